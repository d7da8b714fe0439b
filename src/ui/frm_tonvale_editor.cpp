// The selected-cell editor, picking cells on the plots, the stored-state
// browser and plot modes, the Wave button, the title and print buttons.

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include "model/numbers.h"
#include "model/shape_editor.h"
#include "model/snapshot_store.h"
#include "model/traveling_wave.h"
#include "plots/picking.h"
#include "ui/field_text.h"
#include "ui/frm_tonvale.h"
#include "ui/picture_surface.h"
#include "ui/value_bar.h"

namespace tonvale {
// One value box with its scroll bar: the pending value, its plot range, the
// guard flags that stop the echo between the two, and its small-value rule.
struct frmTonvale::ValueEditor {
  QLineEdit* box;
  QScrollBar* bar;
  ValueBox kind;
  double& value;
  double& lo;
  double& hi;
  int32_t& inTxt;
  int32_t& inHsb;
};

frmTonvale::ValueEditor frmTonvale::DisplacementEditor() {
  return {txtDisplacement, hsbDisplacement, ValueBox::Displacement, m.YSelected,
          m.YMin,          m.YMax,          m.InTxtDisplacement,    m.InHsbDisplacement};
}

frmTonvale::ValueEditor frmTonvale::DensityEditor() {
  return {txtDensity, hsbDensity, ValueBox::Density, m.RhoSelected,
          m.RhoMin,   m.RhoMax,   m.InTxtDensity,    m.InHsbDensity};
}

frmTonvale::ValueEditor frmTonvale::VelocityEditor() {
  return {txtVelocity, hsbVelocity, ValueBox::Velocity, m.VYSelected,
          m.VYMin,     m.VYMax,     m.InTxtVelocity,    m.InHsbVelocity};
}

// Typing into a value box changes only the pending value and widens its
// range; the profiles change when Select is pressed. Partial texts ("",
// ".", "-") and texts that are no number are ignored.
void frmTonvale::ValueBoxChanged(const ValueEditor& e) {
  const std::string text = TextOf(e.box);
  if (!ParseNumber(text).IsNumber()) return;
  e.inTxt = 1;
  const double x = *TakeValueText(m, e.kind, text);
  // While a run goes on the bar does not follow the box.
  if (e.inHsb == 0 && m.Paused == 1) e.bar->setValue(BarPosition(x, e.lo, e.hi));
  e.inTxt = 0;
}

void frmTonvale::ValueBarChanged(const ValueEditor& e) {
  const int32_t boxWriting = e.inTxt;
  e.inHsb = 1;
  if (boxWriting == 0) {
    e.value = BarValue(e.bar->value(), e.lo, e.hi);
    SetText(e.box, FormatNumber(e.value, "##0.0####"));
  }
  // Inside a Select at the initial state, a value that moved during the
  // Select's own redraw is applied to the selected cell again.
  if (paintDepth_ > 0) {
    if (m.SelectInProgress == 1) reapplyPending_ = true;
  } else {
    ReapplySelectIfDue();
  }
  e.inHsb = 0;
}

// Applies the values the boxes show to the cell being selected, when they
// differ from the values its list entry holds (a value shown rounded by its
// box, say). Values that agree need no second Select; re-selecting a
// selected cell passes through its removal, whose redraw changes the boxes
// and back again, so without the comparison the Select would repeat itself.
void frmTonvale::ReapplySelectIfDue() {
  if (m.SelectInProgress != 1 || m.JustBegun != 0 || m.Time != 0.0) return;
  const std::optional<double> number = ReadNumber(TextOf(txtMSelected));
  const std::optional<int32_t> cell = number ? NearestInt32(*number) : std::nullopt;
  if (!cell) return;
  for (int32_t i = 1; i <= m.NSelected; ++i) {
    if (m.SelectedCells[i] != *cell) continue;
    const std::optional<double> y = ReadNumber(TextOf(txtDisplacement));
    const std::optional<double> rho = ReadNumber(TextOf(txtDensity));
    const std::optional<double> v = ReadNumber(TextOf(txtVelocity));
    if (!y || !rho || !v) return;
    if (*y == m.SelectedY[i] && *rho == m.SelectedRho[i] && *v == m.SelectedVY[i]) return;
    cmdSelect_Click();
    return;
  }
}

void frmTonvale::txtDisplacement_Change() { ValueBoxChanged(DisplacementEditor()); }
void frmTonvale::txtDensity_Change() { ValueBoxChanged(DensityEditor()); }
void frmTonvale::txtVelocity_Change() { ValueBoxChanged(VelocityEditor()); }
void frmTonvale::hsbDisplacement_Change() { ValueBarChanged(DisplacementEditor()); }
void frmTonvale::hsbDensity_Change() { ValueBarChanged(DensityEditor()); }
void frmTonvale::hsbVelocity_Change() { ValueBarChanged(VelocityEditor()); }

void frmTonvale::txtMSelected_Change() {
  m.SelectInProgress = 0;
  const ParsedText parsed = ParseNumber(TextOf(txtMSelected));
  if (!parsed.IsNumber() || !(parsed.value > 0.0)) return;
  // A cell that is not on the string cannot be made current; the bar could
  // not show it either.
  const std::optional<int32_t> cell = NearestInt32(parsed.value);
  if (!cell || *cell < 1 || *cell > m.NGridCells) return;

  m.InTxtMSelected = 1;
  m.MSelected = *cell;
  if (m.InHsbMSelected == 0 && hsbMSelected->value() != m.MSelected) {
    hsbMSelected->setValue(m.MSelected);
  }
  m.RhoSelected = m.Rho[m.MSelected];
  SetText(txtDensity, FormatNumber(m.RhoSelected, "0.0000##"));
  m.YSelected = m.Y[m.MSelected];
  SetText(txtDisplacement, FormatNumber(m.YSelected, "#0.00####"));
  m.VYSelected = m.VY[m.MSelected];
  SetText(txtVelocity, FormatNumber(m.VYSelected, "#0.00####"));
  if (m.MultiplePlots == 0) ClearProfilePlots();
  PaintProfilePlots();
  m.InTxtMSelected = 0;
}

void frmTonvale::hsbMSelected_Change() {
  m.SelectInProgress = 0;
  const int32_t cell = hsbMSelected->value();
  // The bar's range follows the grid only once loading has set it.
  if (cell < 1 || cell > m.NGridCells) return;
  m.InHsbMSelected = 1;
  m.MSelected = cell;
  if (m.InTxtMSelected == 0) SetText(txtMSelected, FormatNumber(m.MSelected, "###0"));
  m.YSelected = m.Y[m.MSelected];
  SetText(txtDisplacement, FormatNumber(m.YSelected, "##0.0####"));
  m.RhoSelected = m.Rho[m.MSelected];
  SetText(txtDensity, FormatNumber(m.RhoSelected, "##0.0####"));
  m.VYSelected = m.VY[m.MSelected];
  SetText(txtVelocity, FormatNumber(m.VYSelected, "##0.0####"));
  m.InHsbMSelected = 0;
}

std::optional<double> frmTonvale::NumberInBox(const QLineEdit* box, const char* what) {
  const std::optional<double> number = ReadNumber(TextOf(box));
  if (!number) platform.ShowMessage(BoxWithoutNumberMessage(what));
  return number;
}

void frmTonvale::cmdSelect_Click() {
  const int32_t cell = m.MSelected;
  // A cell number typed into the box that is not on the string was not
  // taken; Select tells the user instead of acting on another cell.
  const std::optional<double> typed = NumberInBox(txtMSelected, "cell number");
  if (!typed) return;
  const int32_t typedCell = NearestInt32Saturated(*typed);
  std::optional<double> y = NumberInBox(txtDisplacement, "displacement");
  if (!y) return;
  const std::optional<double> rho = NumberInBox(txtDensity, "density");
  if (!rho) return;
  const std::optional<double> v = NumberInBox(txtVelocity, "velocity");
  if (!v) return;
  const std::string refusal = SelectRefusal(m, typedCell != cell ? typedCell : cell, *y, *rho, *v);
  if (!refusal.empty()) {
    platform.ShowMessage(refusal);
    m.SelectInProgress = 0;
    return;
  }

  m.SelectInProgress = 1;
  if (SmallDisplacementWarningDue(*y)) {
    platform.ShowMessage(SmallDisplacementWarning());
    y = ReadNumber(TextOf(txtDisplacement));
    if (!y) {
      m.SelectInProgress = 0;
      return;
    }
  }
  ContinueSelectCell(m, *this, cell, *y, *rho, *v);
  emit setupChanged();
}

void frmTonvale::cmdDeselect_Click() {
  const std::optional<double> typed = NumberInBox(txtMSelected, "cell number");
  if (!typed) {
    m.SelectInProgress = 0;
    return;
  }
  DeselectCell(m, *this, NearestInt32Saturated(*typed));
  emit setupChanged();
}

void frmTonvale::cmdReset_Click() {
  if (m.NSelected > 2) {
    for (int32_t i = m.NSelected - 1; i >= 2; --i) {
      SetText(txtMSelected, IntText(m.SelectedCells[i]));
      cmdDeselect_Click();
    }
  }
  ClearProfilePlots();
  PaintProfilePlots();
  emit setupChanged();
}

void frmTonvale::cmdTravelingWave_Click() {
  SetTravelingWave(m, *this);
  emit setupChanged();
}

void frmTonvale::PickCellAt(double xTwips, const PictureSurface& surface) {
  const int32_t cell = PickCell(m, xTwips, surface.InnerWidth());
  m.MSelected = cell;
  m.YSelected = m.Y[cell];
  m.RhoSelected = m.Rho[cell];
  m.VYSelected = m.VY[cell];
  SetText(txtDisplacement, FormatNumber(m.YSelected, "##0.0####"));
  SetText(txtDensity, FormatNumber(m.RhoSelected, "##0.0####"));
  SetText(txtVelocity, FormatNumber(m.VYSelected, "##0.0####"));
  SetText(txtMSelected, FormatNumber(m.MSelected, "###0"));
  PaintProfilePlots();
}

void frmTonvale::pctDisplacementPlot_MouseDown(double xTwips) {
  PickCellAt(xTwips, *pctDisplacementPlot);
}
void frmTonvale::pctDensityPlot_MouseDown(double xTwips) { PickCellAt(xTwips, *pctDensityPlot); }
void frmTonvale::pctVelocityPlot_MouseDown(double xTwips) { PickCellAt(xTwips, *pctVelocityPlot); }

void frmTonvale::vsbStoredStateNumber_Change() {
  const int32_t k = vsbStoredStateNumber->value();
  m.StoredStateNumber = k;
  SetText(txtStoredStateNumber, FormatNumber(k, "###0"));
  if (k >= 0 && k < kStoredTimeEntries) {
    shownTime_ = m.StoredTime[k];
    SetText(txtTime, TimeText(m.StoredTime[k], "#0.0####"));
  }
  // The bar can name snapshots the store does not hold (after a reload, a
  // shrink or a new Begin): for them nothing is loaded or drawn.
  if (!LoadSnapshot(m, k)) return;
  if (m.MultiplePlots == 0) ClearProfilePlots();
  PaintProfilePlots();
}

void frmTonvale::txtStoredStateNumber_Change() {
  const ParsedText parsed = ParseNumber(TextOf(txtStoredStateNumber));
  if (!parsed.IsNumber() || parsed.value < 0.0) return;
  // A number the bar cannot show names no snapshot: ignored like a partial text.
  const std::optional<int32_t> k = NearestInt32(parsed.value);
  if (!k || *k > vsbStoredStateNumber->maximum()) return;
  m.StoredStateNumber = *k;
  if (vsbStoredStateNumber->value() != *k) vsbStoredStateNumber->setValue(*k);
  if (*k < kStoredTimeEntries) SetText(txtTime, TimeText(m.StoredTime[*k], "#0.####"));
}

void frmTonvale::txtStoredStateNumber_LostFocus() {
  SetText(txtStoredStateNumber, FormatNumber(vsbStoredStateNumber->value(), "###0"));
}

void frmTonvale::cmdSinglePlots_Click() { m.MultiplePlots = 0; }

void frmTonvale::cmdMultiplePlots_Click() { m.MultiplePlots = 1; }

void frmTonvale::cmdClearPlots_Click() { ClearProfilePlots(); }

void frmTonvale::cmdGetTitle_Click() {
  m.TitleText = platform.AskText(
      std::string("Enter your name, the date, and a title for this") + " experiment:",
      "Get ID and Title", "");
  lblStudentID->setText(QString::fromStdString(m.TitleText));
}

void frmTonvale::cmdPrint_Click() {
  platform.ShowMessage(
      std::string("The form can be printed by invoking the Windows method for ") +
      "capturing the screen contents and placing it on the clipboard.  " +
      "To capture just the active form, press Alt and PrntScrn simultaneously.  " +
      "To capture the entire screen, press only PrntScrn.  Then open a WORD document " +
      "and paste the contents of the clipboard into it.  The document can then " +
      "itself be printed.");
}

}  // namespace tonvale
