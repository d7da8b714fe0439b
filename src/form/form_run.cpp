// Run control: Begin, Pause, Continue, Restart, the timer's tick and the end
// of a run; the drawing of the plots; what the model asks of the window.

#include "form/form.h"
#include "model/numbers.h"
#include "model/run_control.h"
#include "model/time_stepping.h"
#include "plots/profile_plot.h"
#include "plots/space_time.h"
#include "texts/translation.h"

namespace tonvale {
namespace {

bool IsYes(const std::string& answer) {
  return answer == "y" || answer == "yes" || answer == "Yes" || answer == "YES" || answer == "Y";
}

}  // namespace

void Form::cmdBegin_Click() {
  // Begin after a finished run starts from its end; Back to Set-Up keeps
  // the set-up of the last Begin from time 0.
  if (m.Time == 0.0) beganFrom_ = CaptureSetUp(m);
  BeginRun(m);
}

void Form::cmdPause_Click() { PauseRun(m); }

void Form::cmdContinue_Click() { ContinueRun(m); }

void Form::cmdRestart_Click() {
  RestartFromSnapshotZero(m);
  txtTime.SetText(TimeText(m.Time));
  vsbStoredStateNumber.SetRange(0, m.NStoredStates - 1);
  txtSchemeNumber.SetText(FormatNumber(m.NDifferenceScheme, "0"));
  ClearProfilePlots();
  PaintProfilePlots();
}

void Form::tmrMetronome_Timer() {
  // A tick that falls due while a box opened by a tick is open waits for the
  // next one: the string is not stepped twice at once. Nor is it stepped
  // while a plot file is being written.
  if (m.Paused != 0 || m.TickInProgress != 0 || savingFile_) return;
  AdvanceTick(m, *this);
  ShowPendingTime();
  if (m.Time >= m.TEnd) return;
  ExtendRangesToProfiles(m);
  ClearPicture(pctDisplacementPlot);
  pctDisplacementPlot_Paint();
  ClearPicture(pctVelocityPlot);
  pctVelocityPlot_Paint();
}

bool Form::CanStep() const {
  if (m.TickInProgress != 0 || savingFile_) return false;
  return AtInitialState() || !(runEnded_ && m.Time >= m.TEnd);
}

// The tick is the metronome's own handler, run once with the run going, so
// that a step and a tick cannot differ.
void Form::StepOnce() {
  if (!CanStep()) return;
  if (AtInitialState()) cmdBegin_Click();
  m.Paused = 0;
  tmrMetronome_Timer();
  PauseRun(m);
}

void Form::EndRun() {
  runEnded_ = true;
  ShowPendingTime();
  const std::string answer =
      //: The box at the end of a run. The answer is read in English: keep 'yes' and 'no'.
      port_.AskText(Translation("Form",
                                "Do you really want to plot all stored states on "
                                "top of each other?  Type 'yes' or 'no'"),
                    //: Title of the box at the end of a run.
                    Translation("Form", "Plot it all?"), "no", kInputBoxPlace);
  if (IsYes(answer)) {
    m.MultiplePlots = 1;
    ClearPicture(pctDisplacementPlot);
    PlotAllStoredDisplacements(m, port_.Picture(pctDisplacementPlot), *this);
    ClearPicture(pctVelocityPlot);
    PlotAllStoredVelocities(m, port_.Picture(pctVelocityPlot), *this);
  }
  pctSpaceTime_Paint();
  port_.ShowMessage(Translation("Form", kEndOfRunMessage));
  m.Paused = 1;
  m.JustBegun = 0;
}

// The time field has no Change handler, so a text no one could see before
// the next step replaced it is never written: the field is written once, when
// the tick ends or before the window does anything else on the model's behalf
// (a snapshot moves the browser, which writes the field too; a box shows it).
void Form::ShowTime(double time) {
  runEnded_ = false;
  shownTime_ = time;
  timeToShow_ = time;
}

void Form::ShowPendingTime() {
  if (!timeToShow_) return;
  const double time = *timeToShow_;
  timeToShow_.reset();
  txtTime.SetText(TimeText(time));
}

void Form::ShowStoredSnapshot(int32_t k) {
  ShowPendingTime();
  vsbStoredStateNumber.SetMaximum(k);
  txtStoredStateNumber.SetText(IntText(k));
}

void Form::ShowSchemeNumber(int32_t scheme) {
  ShowPendingTime();
  txtSchemeNumber.SetText(IntText(scheme));
}

void Form::ShowMessage(const std::string& text) {
  ShowPendingTime();
  port_.ShowMessage(text);
}

std::string Form::AskText(const std::string& prompt, const std::string& title,
                          const std::string& defaultAnswer) {
  ShowPendingTime();
  return port_.AskText(prompt, title, defaultAnswer, kInputBoxPlace);
}

bool Form::DeselectThroughWindow(int32_t /*cell*/) {
  ShowPendingTime();
  cmdDeselect_Click();
  return true;
}

void Form::RedrawDisplacementPlot() {
  ShowPendingTime();
  ClearPicture(pctDisplacementPlot);
  pctDisplacementPlot_Paint();
}

void Form::RedrawDensityPlot() {
  ShowPendingTime();
  ClearPicture(pctDensityPlot);
  pctDensityPlot_Paint();
}

void Form::RedrawVelocityPlot() {
  ShowPendingTime();
  ClearPicture(pctVelocityPlot);
  pctVelocityPlot_Paint();
}

void Form::ClearProfilePlots() {
  ClearPicture(pctDisplacementPlot);
  ClearPicture(pctDensityPlot);
  ClearPicture(pctVelocityPlot);
}

void Form::PaintProfilePlots() {
  pctDisplacementPlot_Paint();
  pctDensityPlot_Paint();
  pctVelocityPlot_Paint();
}

// A plot refreshes the value boxes one after the other, and each write can
// move a value bar whose handler re-applies a Select in progress. That Select
// reads all three boxes, so it waits until the plot has written all three:
// read earlier, a box would still show the value of the state before.
void Form::PaintAndReapply(ProfilePlot plot, Control& picture) {
  ++paintDepth_;
  PaintProfilePlot(m, plot, port_.Picture(picture), *this);
  if (plot == ProfilePlot::Displacement) port_.DisplacementPlotDrawn();
  --paintDepth_;
  if (paintDepth_ == 0 && reapplyPending_) {
    reapplyPending_ = false;
    ReapplySelectIfDue();
  }
}

void Form::pctDisplacementPlot_Paint() {
  PaintAndReapply(ProfilePlot::Displacement, pctDisplacementPlot);
}

void Form::pctDensityPlot_Paint() { PaintAndReapply(ProfilePlot::Density, pctDensityPlot); }

void Form::pctVelocityPlot_Paint() { PaintAndReapply(ProfilePlot::Velocity, pctVelocityPlot); }

void Form::pctSpaceTime_Paint() { PaintSpaceTime(m, port_.Picture(pctSpaceTime)); }

int32_t Form::CellScrollValue() const { return hsbMSelected.Value(); }

void Form::SetCellScrollValue(int32_t value) { hsbMSelected.SetValue(value); }

void Form::ShowDensityValue(const std::string& text) { txtDensity.SetText(text); }

void Form::ShowDisplacementValue(const std::string& text) { txtDisplacement.SetText(text); }

void Form::ShowVelocityValue(const std::string& text) { txtVelocity.SetText(text); }

void Form::ShowLowerLimit(ProfilePlot plot, const std::string& text) {
  TextField& field = plot == ProfilePlot::Displacement ? txtDisplacementMin
                     : plot == ProfilePlot::Density    ? txtDensityMin
                                                       : txtVelocityMin;
  field.SetText(text);
}

void Form::ShowUpperLimit(ProfilePlot plot, const std::string& text) {
  TextField& field = plot == ProfilePlot::Displacement ? txtDisplacementMax
                     : plot == ProfilePlot::Density    ? txtDensityMax
                                                       : txtVelocityMax;
  field.SetText(text);
}

}  // namespace tonvale
