// Run control: Begin, Pause, Continue, Restart, the timer's tick and the end
// of a run; the drawing of the plots; what the model asks of the window.

#include <QLineEdit>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "analysis/exact_solution.h"
#include "analysis/string_setup.h"
#include "model/numbers.h"
#include "model/run_control.h"
#include "model/time_stepping.h"
#include "plots/plot_mapping.h"
#include "plots/profile_plot.h"
#include "plots/space_time.h"
#include "ui/field_text.h"
#include "ui/frm_tonvale.h"
#include "ui/picture_surface.h"

namespace tonvale {
namespace {

bool IsYes(const std::string& answer) {
  return answer == "y" || answer == "yes" || answer == "Yes" || answer == "YES" || answer == "Y";
}

}  // namespace

void frmTonvale::cmdBegin_Click() { BeginRun(m); }

void frmTonvale::cmdPause_Click() { PauseRun(m); }

void frmTonvale::cmdContinue_Click() { ContinueRun(m); }

void frmTonvale::cmdRestart_Click() {
  RestartFromSnapshotZero(m);
  SetText(txtTime, TimeText(m.Time));
  vsbStoredStateNumber->setRange(0, m.NStoredStates - 1);
  SetText(txtSchemeNumber, FormatNumber(m.NDifferenceScheme, "0"));
  ClearProfilePlots();
  PaintProfilePlots();
}

void frmTonvale::tmrMetronome_Timer() {
  // A tick that falls due while a box opened by a tick is open waits for the
  // next one: the string is not stepped twice at once. Nor is it stepped
  // while a plot file is being written.
  if (m.Paused != 0 || m.TickInProgress != 0 || savingFile_) return;
  AdvanceTick(m, *this);
  ShowPendingTime();
  if (m.Time >= m.TEnd) return;
  ExtendRangesToProfiles(m);
  pctDisplacementPlot->Clear();
  pctDisplacementPlot_Paint();
  pctVelocityPlot->Clear();
  pctVelocityPlot_Paint();
}

void frmTonvale::EndRun() {
  ShowPendingTime();
  const std::string answer =
      platform.AskText(std::string("Do you really want to plot all stored states on ") +
                           "top of each other?  Type 'yes' or 'no'",
                       "Plot it all?", "no", kInputBoxPlace);
  if (IsYes(answer)) {
    m.MultiplePlots = 1;
    pctDisplacementPlot->Clear();
    PlotAllStoredDisplacements(m, *pctDisplacementPlot, *this);
    pctVelocityPlot->Clear();
    PlotAllStoredVelocities(m, *pctVelocityPlot, *this);
  }
  pctSpaceTime_Paint();
  platform.ShowMessage(std::string("Click on OK to pause now.  You may then change ") +
                       "the number of periods to run to extend the calculation, " +
                       "or you may click on the " +
                       "Restart button to prepare to run it again from the beginning.");
  m.Paused = 1;
  m.JustBegun = 0;
}

// The time field has no Change handler, so a text no one could see before
// the next step replaced it is never written: the field is written once, when
// the tick ends or before the window does anything else on the model's behalf
// (a snapshot moves the browser, which writes the field too; a box shows it).
void frmTonvale::ShowTime(double time) {
  shownTime_ = time;
  timeToShow_ = time;
}

void frmTonvale::ShowPendingTime() {
  if (!timeToShow_) return;
  const double time = *timeToShow_;
  timeToShow_.reset();
  SetText(txtTime, TimeText(time));
}

void frmTonvale::ShowStoredSnapshot(int32_t k) {
  ShowPendingTime();
  vsbStoredStateNumber->setMaximum(k);
  SetText(txtStoredStateNumber, IntText(k));
}

void frmTonvale::ShowSchemeNumber(int32_t scheme) {
  ShowPendingTime();
  SetText(txtSchemeNumber, IntText(scheme));
}

void frmTonvale::ShowMessage(const std::string& text) {
  ShowPendingTime();
  platform.ShowMessage(text);
}

std::string frmTonvale::AskText(const std::string& prompt, const std::string& title,
                                const std::string& defaultAnswer) {
  ShowPendingTime();
  return platform.AskText(prompt, title, defaultAnswer, kInputBoxPlace);
}

bool frmTonvale::DeselectThroughWindow(int32_t /*cell*/) {
  ShowPendingTime();
  cmdDeselect_Click();
  return true;
}

void frmTonvale::RedrawDisplacementPlot() {
  ShowPendingTime();
  pctDisplacementPlot->Clear();
  pctDisplacementPlot_Paint();
}

void frmTonvale::RedrawDensityPlot() {
  ShowPendingTime();
  pctDensityPlot->Clear();
  pctDensityPlot_Paint();
}

void frmTonvale::RedrawVelocityPlot() {
  ShowPendingTime();
  pctVelocityPlot->Clear();
  pctVelocityPlot_Paint();
}

void frmTonvale::ClearProfilePlots() {
  pctDisplacementPlot->Clear();
  pctDensityPlot->Clear();
  pctVelocityPlot->Clear();
}

void frmTonvale::PaintProfilePlots() {
  pctDisplacementPlot_Paint();
  pctDensityPlot_Paint();
  pctVelocityPlot_Paint();
}

// A plot refreshes the value boxes one after the other, and each write can
// move a value bar whose handler re-applies a Select in progress. That Select
// reads all three boxes, so it waits until the plot has written all three:
// read earlier, a box would still show the value of the state before.
void frmTonvale::PaintAndReapply(ProfilePlot plot, PictureSurface& surface) {
  ++paintDepth_;
  PaintProfilePlot(m, plot, surface, *this);
  if (plot == ProfilePlot::Displacement) UpdateExactCurve();
  --paintDepth_;
  if (paintDepth_ == 0 && reapplyPending_) {
    reapplyPending_ = false;
    ReapplySelectIfDue();
  }
}

std::string frmTonvale::ExactCurveRefusal() const {
  for (int32_t i = 2; i <= m.NGridCells; ++i) {
    if (m.Rho[i] != m.Rho[1]) {
      return "The exact solution is known only for a string of one density throughout; this "
             "string's density varies.";
    }
  }
  return {};
}

void frmTonvale::SetExactCurveShown(bool shown) {
  exactShown_ = shown;
  UpdateExactCurve();
}

void frmTonvale::UpdateExactCurve() {
  const bool had = exactError_.has_value();
  exactError_.reset();
  // Whether the density is uniform is asked only when the answer is used:
  // at the start, or while the curve is shown (not on every tick of a run).
  const bool uniform = (m.Time == 0.0 || exactShown_) && ExactCurveRefusal().empty();
  // At the start the profiles are the set-up the solution starts from: it
  // is taken then, so that the curve can be switched on later in the run.
  if (m.Time == 0.0) {
    exact_.reset();
    if (uniform) exact_ = std::make_unique<analysis::ExactSolution>(analysis::SetupOf(m));
  }
  if (!exactShown_ || !uniform || !exact_ || exact_->NGridCells() != m.NGridCells) {
    pctDisplacementPlot->SetOverlay({}, Qt::red);
    if (had) emit exactCurveChanged();
    return;
  }
  const int32_t n = m.NGridCells;
  const auto cells = static_cast<std::size_t>(n) + 2;
  std::vector<double> y(cells), vy(cells);
  exact_->Evaluate(shownTime_, y, vy);

  // The plot's own mapping of cells and values to twips.
  const PictureSurface& s = *pctDisplacementPlot;
  const double mx = s.InnerWidth() / (m.X[n + 1] + m.X[n + 2] - m.X[0] - m.X[1]);
  const ValueScale scale(m.YMin, m.YMax, s.InnerHeight());
  QPolygonF curve;
  curve.reserve(static_cast<qsizetype>(cells));
  double largest = 0.0;
  for (int32_t i = 0; i <= n + 1; ++i) {
    const double v = y[static_cast<std::size_t>(i)];
    if (i >= 1 && i <= n) largest = std::max(largest, std::fabs(m.Y[i] - v));
    curve.append(QPointF(mx * (m.X[i] + m.X[i + 1]), scale.Y(v)));
  }
  exactError_ = largest;
  pctDisplacementPlot->SetOverlay(std::move(curve), Qt::red);
  emit exactCurveChanged();
}

void frmTonvale::pctDisplacementPlot_Paint() {
  PaintAndReapply(ProfilePlot::Displacement, *pctDisplacementPlot);
}

void frmTonvale::pctDensityPlot_Paint() { PaintAndReapply(ProfilePlot::Density, *pctDensityPlot); }

void frmTonvale::pctVelocityPlot_Paint() {
  PaintAndReapply(ProfilePlot::Velocity, *pctVelocityPlot);
}

void frmTonvale::pctSpaceTime_Paint() { PaintSpaceTime(m, *pctSpaceTime); }

int32_t frmTonvale::CellScrollValue() const { return hsbMSelected->value(); }

void frmTonvale::SetCellScrollValue(int32_t value) { hsbMSelected->setValue(value); }

void frmTonvale::ShowDensityValue(const std::string& text) { SetText(txtDensity, text); }

void frmTonvale::ShowDisplacementValue(const std::string& text) { SetText(txtDisplacement, text); }

void frmTonvale::ShowVelocityValue(const std::string& text) { SetText(txtVelocity, text); }

void frmTonvale::ShowLowerLimit(ProfilePlot plot, const std::string& text) {
  QLineEdit* field = plot == ProfilePlot::Displacement ? txtDisplacementMin
                     : plot == ProfilePlot::Density    ? txtDensityMin
                                                       : txtVelocityMin;
  SetText(field, text);
}

void frmTonvale::ShowUpperLimit(ProfilePlot plot, const std::string& text) {
  QLineEdit* field = plot == ProfilePlot::Displacement ? txtDisplacementMax
                     : plot == ProfilePlot::Density    ? txtDensityMax
                                                       : txtVelocityMax;
  SetText(field, text);
}

}  // namespace tonvale
