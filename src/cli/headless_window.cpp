#include "cli/headless_window.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "model/numbers.h"
#include "model/run_control.h"
#include "model/run_parameters.h"
#include "model/snapshot_store.h"
#include "model/time_stepping.h"
#include "plots/profile_plot.h"
#include "plots/surface.h"

namespace tonvale::cli {
namespace {

// A profile plot's drawing area as the window has it: 6740 by 1740 twips,
// 449 pixels wide. The plots draw nothing here; they run for the fields
// they refresh.
class NoSurface final : public Surface {
 public:
  void Clear() override {}
  double InnerWidth() const override { return 6740.0; }
  double InnerHeight() const override { return 1740.0; }
  int32_t InnerWidthPixels() const override { return 449; }
  void Line(int32_t, int32_t, int32_t, int32_t) override {}
  void LineTo(int32_t, int32_t) override {}
  void RectOutline(int32_t, int32_t, int32_t, int32_t) override {}
  void FillRect(int32_t, int32_t, int32_t, int32_t) override {}
  void FillRect(int32_t, int32_t, int32_t, int32_t, Rgb) override {}
};

NoSurface& Nowhere() {
  static NoSurface surface;
  return surface;
}

}  // namespace

HeadlessWindow::HeadlessWindow(StringModel& m, std::function<void(const std::string&)> message)
    : m_(m), message_(std::move(message)) {}

void HeadlessWindow::Load() {
  LoadModel(m_);
  SetBoxText(ValueBox::Displacement, FormatNumber(m_.YSelected, "##0.0####"));
  SetBoxText(ValueBox::Density, FormatNumber(m_.RhoSelected, "##0.0####"));
  SetBoxText(ValueBox::Velocity, FormatNumber(m_.VYSelected, "#0.00####"));
  // The cell bar's range follows the grid; a value outside it moves.
  const int32_t selected = m_.MSelected;
  SetCellScrollValue(std::clamp(cellBar_, 1, std::max(1, m_.NGridCells)));
  m_.MSelected = selected;
  SetCellNumberText(FormatNumber(m_.MSelected, "###0"));
  SetCellScrollValue(m_.MSelected);
  // A grid-size field that shows another number (at the first load) runs
  // its handler, which loads once more.
  const std::string cells = FormatNumber(m_.NGridCells, "###0");
  if (cells != gridCells_) TakeGridCellsText(cells);
  browserMax_ = std::max(0, m_.NStoredStates);
  PaintProfilePlots();
}

bool HeadlessWindow::TakeGridCellsText(const std::string& text) {
  gridCells_ = text;
  const std::optional<int32_t> cells = GridCellsFromText(m_, text);
  if (!cells) return false;
  m_.JustBegun = 0;
  m_.Paused = 1;
  m_.NGridCells = *cells;
  Load();
  return true;
}

void HeadlessWindow::ApplySetup(const SetupData& d) {
  m_.NGridCells = std::min(d.NGridCells, m_.NGridCellsLimit);
  const std::string cells = IntText(d.NGridCells);
  if (cells != gridCells_) TakeGridCellsText(cells);
  TakeGridCellsText(cells);

  Reset();
  if (d.NSelected < 1) return;

  for (int32_t i = 1; i <= d.NSelected; ++i) {
    const SetupRow& row = d.Rows[static_cast<size_t>(i)];
    m_.MSelected = row.Cell;
    SetCellNumberText(FormatNumber(row.Cell, "###0"));
    CellNumberChanged();
    SetBoxText(ValueBox::Density, FormatNumber(row.Rho, "0.0000##"));
    TakeValueText(m_, ValueBox::Density, boxes_[1]);
    SetBoxText(ValueBox::Displacement, FormatNumber(row.Y, "#0.0000##"));
    TakeValueText(m_, ValueBox::Displacement, boxes_[0]);
    SetBoxText(ValueBox::Velocity, FormatNumber(row.VY, "#0.0000##"));
    TakeValueText(m_, ValueBox::Velocity, boxes_[2]);
    Select();
  }

  TakePeriods(m_, RealText(d.Periods));
  TakePlotsPerPeriod(m_, IntText(d.NPlotsPerPeriod));
  m_.NDifferenceScheme = d.NDifferenceScheme;
  TakeSchemeNumber(m_, IntText(d.NDifferenceScheme));
}

void HeadlessWindow::Begin() { BeginRun(m_); }

bool HeadlessWindow::Tick() {
  if (m_.Paused != 0 || m_.TickInProgress != 0) return false;
  AdvanceTick(m_, *this);
  if (m_.Time >= m_.TEnd) return m_.Paused == 0;
  ExtendRangesToProfiles(m_);
  RedrawDisplacementPlot();
  RedrawVelocityPlot();
  return m_.Paused == 0;
}

void HeadlessWindow::RedrawDisplacementPlot() {
  PaintProfilePlot(m_, ProfilePlot::Displacement, Nowhere(), *this);
}

void HeadlessWindow::RedrawDensityPlot() {
  PaintProfilePlot(m_, ProfilePlot::Density, Nowhere(), *this);
}

void HeadlessWindow::RedrawVelocityPlot() {
  PaintProfilePlot(m_, ProfilePlot::Velocity, Nowhere(), *this);
}

void HeadlessWindow::PaintProfilePlots() {
  RedrawDisplacementPlot();
  RedrawDensityPlot();
  RedrawVelocityPlot();
}

// The browser's field names snapshot k, and its bar follows: the snapshot
// is loaded into the profiles and the plots are drawn from it.
void HeadlessWindow::ShowStoredSnapshot(int32_t k) {
  browserMax_ = k;
  browserBar_ = std::min(browserBar_, browserMax_);
  m_.StoredStateNumber = k;
  if (browserBar_ == k) return;
  browserBar_ = k;
  if (!LoadSnapshot(m_, k)) return;
  PaintProfilePlots();
}

// The end of a run with "no" to plotting all snapshots: the space-time
// picture (nothing to draw here), then the pause.
void HeadlessWindow::EndRun() { PauseRun(m_); }

void HeadlessWindow::ShowMessage(const std::string& text) {
  if (message_) message_(text);
}

std::string HeadlessWindow::AskText(const std::string&, const std::string&,
                                    const std::string& defaultAnswer) {
  return defaultAnswer;
}

// The cell bar moved: the cell becomes current and the value boxes show its
// values.
void HeadlessWindow::SetCellScrollValue(int32_t value) {
  value = std::clamp(value, 1, std::max(1, m_.NGridCells));
  if (value == cellBar_) return;
  cellBar_ = value;
  m_.SelectInProgress = 0;
  const int32_t cell = cellBar_;
  if (cell < 1 || cell > m_.NGridCells) return;
  m_.InHsbMSelected = 1;
  m_.MSelected = cell;
  if (m_.InTxtMSelected == 0) SetCellNumberText(FormatNumber(m_.MSelected, "###0"));
  m_.YSelected = m_.Y[m_.MSelected];
  SetBoxText(ValueBox::Displacement, FormatNumber(m_.YSelected, "##0.0####"));
  m_.RhoSelected = m_.Rho[m_.MSelected];
  SetBoxText(ValueBox::Density, FormatNumber(m_.RhoSelected, "##0.0####"));
  m_.VYSelected = m_.VY[m_.MSelected];
  SetBoxText(ValueBox::Velocity, FormatNumber(m_.VYSelected, "##0.0####"));
  m_.InHsbMSelected = 0;
}

void HeadlessWindow::ShowDensityValue(const std::string& text) {
  SetBoxText(ValueBox::Density, text);
}

void HeadlessWindow::ShowDisplacementValue(const std::string& text) {
  SetBoxText(ValueBox::Displacement, text);
}

void HeadlessWindow::ShowVelocityValue(const std::string& text) {
  SetBoxText(ValueBox::Velocity, text);
}

void HeadlessWindow::SetBoxText(ValueBox box, const std::string& text) {
  std::string& shown = boxes_[static_cast<int>(box)];
  if (shown == text) return;
  shown = text;
  TakeValueText(m_, box, text);
}

void HeadlessWindow::SetCellNumberText(const std::string& text) {
  if (cellNumber_ == text) return;
  cellNumber_ = text;
  CellNumberChanged();
}

// A cell number typed into the editor becomes the current cell, and the
// value boxes show its values.
void HeadlessWindow::CellNumberChanged() {
  m_.SelectInProgress = 0;
  const ParsedText parsed = ParseNumber(cellNumber_);
  if (!parsed.IsNumber() || !(parsed.value > 0.0)) return;
  const std::optional<int32_t> cell = NearestInt32(parsed.value);
  if (!cell || *cell < 1 || *cell > m_.NGridCells) return;

  m_.InTxtMSelected = 1;
  m_.MSelected = *cell;
  if (m_.InHsbMSelected == 0 && cellBar_ != m_.MSelected) SetCellScrollValue(m_.MSelected);
  m_.RhoSelected = m_.Rho[m_.MSelected];
  SetBoxText(ValueBox::Density, FormatNumber(m_.RhoSelected, "0.0000##"));
  m_.YSelected = m_.Y[m_.MSelected];
  SetBoxText(ValueBox::Displacement, FormatNumber(m_.YSelected, "#0.00####"));
  m_.VYSelected = m_.VY[m_.MSelected];
  SetBoxText(ValueBox::Velocity, FormatNumber(m_.VYSelected, "#0.00####"));
  PaintProfilePlots();
  m_.InTxtMSelected = 0;
}

// Select with the values the boxes show.
void HeadlessWindow::Select() {
  const int32_t cell = m_.MSelected;
  const auto number = [this](const std::string& text, const char* what) {
    const std::optional<double> v = ReadNumber(text);
    if (!v) ShowMessage(BoxWithoutNumberMessage(what));
    return v;
  };
  const std::optional<double> typed = number(cellNumber_, "cell number");
  if (!typed) return;
  const int32_t typedCell = NearestInt32Saturated(*typed);
  std::optional<double> y = number(boxes_[0], "displacement");
  if (!y) return;
  const std::optional<double> rho = number(boxes_[1], "density");
  if (!rho) return;
  const std::optional<double> v = number(boxes_[2], "velocity");
  if (!v) return;
  const std::string refusal = SelectRefusal(m_, typedCell != cell ? typedCell : cell, *y, *rho, *v);
  if (!refusal.empty()) {
    ShowMessage(refusal);
    m_.SelectInProgress = 0;
    return;
  }
  m_.SelectInProgress = 1;
  if (SmallDisplacementWarningDue(*y)) ShowMessage(SmallDisplacementWarning());
  ContinueSelectCell(m_, *this, cell, *y, *rho, *v);
}

// Reset: every selected cell but the ends and the first leaves the list,
// from the top down, each through the cell-number box and Deselect.
void HeadlessWindow::Reset() {
  if (m_.NSelected > 2) {
    for (int32_t i = m_.NSelected - 1; i >= 2; --i) {
      SetCellNumberText(IntText(m_.SelectedCells[i]));
      const std::optional<double> typed = ReadNumber(cellNumber_);
      if (!typed) {
        ShowMessage(BoxWithoutNumberMessage("cell number"));
        m_.SelectInProgress = 0;
        continue;
      }
      DeselectCell(m_, *this, NearestInt32Saturated(*typed));
    }
  }
  PaintProfilePlots();
}

}  // namespace tonvale::cli
