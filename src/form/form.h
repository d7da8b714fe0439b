#pragma once
// The designed window without a screen: the state of its controls, the model
// it shows, and one handler per control event, as the window runs them. The
// window shows this state in widgets and forwards its events here; the
// command line drives it as the window does, with no screen; the tests drive
// it with a port that records what it is asked.
//
// Writing a field runs its Change handler at once, nested in the writer,
// when the text changes (form/controls.h); the handlers rely on that.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "files/setup_file.h"
#include "form/control_table.h"
#include "form/controls.h"
#include "form/port.h"
#include "form/set_up.h"
#include "model/string_model.h"
#include "model/string_modes.h"
#include "model/string_view.h"
#include "plots/plot_fields.h"
#include "texts/translation.h"

namespace tonvale {

// The box at the end of a run; the pause follows when it is closed.
// Shown in the user's language: Translation("Form", kEndOfRunMessage).
inline constexpr const char* kEndOfRunMessage = TONVALE_TEXT(
    "Form",
    "Click on OK to pause now.  You may then change the number of periods to run to extend the "
    "calculation, or you may click on the Restart button to prepare to run it again from the "
    "beginning.");

class Form : public StringView, public PlotFields {
 public:
  explicit Form(FormPort& port);
  ~Form() override;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // The record of the string, from its creation values on.
  StringModel m;

 private:
  friend class Control;
  FormPort& port_;
  std::vector<Control*> controls_;

 public:
  // Controls, in the order they are created.
  TextField txtDensityMax{*this, "txtDensityMax"};
  TextField txtDensityMin{*this, "txtDensityMin"};
  TextField txtVelocityMax{*this, "txtVelocityMax"};
  TextField txtVelocityMin{*this, "txtVelocityMin"};
  TextField txtDisplacementMax{*this, "txtDisplacementMax"};
  TextField txtDisplacementMin{*this, "txtDisplacementMin"};
  TextField txtTime{*this, "txtTime"};
  ScrollBar hsbDisplacement{*this, "hsbDisplacement", &Form::hsbDisplacement_Change};
  ScrollBar hsbDensity{*this, "hsbDensity", &Form::hsbDensity_Change};
  ScrollBar hsbVelocity{*this, "hsbVelocity", &Form::hsbVelocity_Change};
  TextField txtDisplacement{*this, "txtDisplacement", &Form::txtDisplacement_Change};
  TextField txtDensity{*this, "txtDensity", &Form::txtDensity_Change};
  TextField txtVelocity{*this, "txtVelocity", &Form::txtVelocity_Change};
  Control pctSpaceTime{*this, "pctSpaceTime"};
  TextField cmdBegin{*this, "cmdBegin"};
  TextField cmdPrint{*this, "cmdPrint"};
  Metronome tmrMetronome{*this, "tmrMetronome"};
  TextField cmdRestart{*this, "cmdRestart"};
  TextField cmdContinue{*this, "cmdContinue"};
  TextField cmdPause{*this, "cmdPause"};
  TextField txtMSec{*this, "txtMSec", &Form::txtMSec_Change};
  TextField txtNPeriods{*this, "txtNPeriods", &Form::txtNPeriods_Change};
  TextField txtNPlotsPerPeriod{*this, "txtNPlotsPerPeriod", &Form::txtNPlotsPerPeriod_Change};
  TextField cmdWritePlotFile{*this, "cmdWritePlotFile"};
  TextField cmdWriteSetUp{*this, "cmdWriteSetUp"};
  TextField cmdReadSetUp{*this, "cmdReadSetUp"};
  Control pctDensityPlot{*this, "pctDensityPlot"};
  TextField txtSchemeNumber{*this, "txtSchemeNumber", &Form::txtSchemeNumber_Change};
  TextField cmdGetTitle{*this, "cmdGetTitle"};
  TextField cmdTravelingWave{*this, "cmdTravelingWave"};
  Control pctVelocityPlot{*this, "pctVelocityPlot"};
  TextField cmdClearPlots{*this, "cmdClearPlots"};
  TextField cmdMultiplePlots{*this, "cmdMultiplePlots"};
  TextField cmdSinglePlots{*this, "cmdSinglePlots"};
  TextField txtStoredStateNumber{*this, "txtStoredStateNumber", &Form::txtStoredStateNumber_Change};
  ScrollBar vsbStoredStateNumber{*this, "vsbStoredStateNumber", &Form::vsbStoredStateNumber_Change};
  Control pctDisplacementPlot{*this, "pctDisplacementPlot"};
  TextField cmdReset{*this, "cmdReset"};
  TextField cmdDeselect{*this, "cmdDeselect"};
  TextField cmdSelect{*this, "cmdSelect"};
  ScrollBar hsbMSelected{*this, "hsbMSelected", &Form::hsbMSelected_Change};
  TextField txtMSelected{*this, "txtMSelected", &Form::txtMSelected_Change};
  TextField txtNGridCells{*this, "txtNGridCells", &Form::txtNGridCells_Change};
  FileDialog CommonDialog1{*this, "CommonDialog1"};
  TextField lblDensitySpaceTimePlot{*this, "lblDensitySpaceTimePlot"};
  TextField lblDensityPlot{*this, "lblDensityPlot"};
  TextField lblVelocityPlot{*this, "lblVelocityPlot"};
  TextField lblDisplacementPlot{*this, "lblDisplacementPlot"};
  TextField lblDisplacement{*this, "lblDisplacement"};
  TextField lblDensity{*this, "lblDensity"};
  TextField lblVelocity{*this, "lblVelocity"};
  TextField lblMSec{*this, "lblMSec"};
  TextField lblNPeriods{*this, "lblNPeriods"};
  TextField lblNPlotsPerPeriod{*this, "lblNPlotsPerPeriod"};
  TextField lblSchemeNumber{*this, "lblSchemeNumber"};
  TextField lblStudentID{*this, "lblStudentID"};
  TextField lblStoredState{*this, "lblStoredState"};
  TextField lblMSelected{*this, "lblMSelected"};
  TextField lblNGridCells{*this, "lblNGridCells"};
  // Every control above, in the order of the control table.
  const std::vector<Control*>& Controls() const { return controls_; }
  FormPort& Port() { return port_; }

  // Sets the metronome's interval in milliseconds; 0 (or less) stops it.
  void SetMetronomeInterval(int32_t milliseconds);

  // The form as the program starts it: the metronome at its designed
  // interval, then Load.
  void Start();

  // Window events.
  void Form_Load();

  // Read Setup once the dialog has named a file: the file is read and
  // checked, then applied; a refused file is reported in a message box and
  // changes nothing.
  void ReadSetupFrom(const std::string& fileName);
  // A setup file read and checked, applied through the same fields and
  // buttons a student uses: the grid size (which reloads the form), Reset,
  // each selected cell with its values and Select, then the run parameters
  // and the scheme.
  void ApplySetup(const SetupData& d);

  // Handlers, one per control event.
  void txtDisplacement_Change();
  void txtDensity_Change();
  void txtVelocity_Change();
  void txtMSec_Change();
  void txtNPeriods_Change();
  void txtNPlotsPerPeriod_Change();
  void txtSchemeNumber_Change();
  void txtStoredStateNumber_Change();
  void txtMSelected_Change();
  void txtNGridCells_Change();

  // Leaving the snapshot box shows the snapshot on display again, whatever
  // was typed there.
  void txtStoredStateNumber_LostFocus();

  // A scroll bar's Scroll (thumb dragged) runs its Change handler too.
  void hsbDisplacement_Change();
  void hsbDensity_Change();
  void hsbVelocity_Change();
  void vsbStoredStateNumber_Change();
  void hsbMSelected_Change();

  void cmdBegin_Click();
  void cmdPrint_Click();
  void cmdRestart_Click();
  void cmdContinue_Click();
  void cmdPause_Click();
  void cmdWritePlotFile_Click();
  void cmdWriteSetUp_Click();
  void cmdReadSetUp_Click();
  void cmdGetTitle_Click();
  void cmdTravelingWave_Click();
  void cmdClearPlots_Click();
  void cmdMultiplePlots_Click();
  void cmdSinglePlots_Click();
  void cmdReset_Click();
  void cmdDeselect_Click();
  void cmdSelect_Click();

  void tmrMetronome_Timer();

  // Run > Step: exactly what one tick of the metronome does, then the run
  // is paused. At the initial state it begins the run first; while the run
  // goes on it pauses it and takes one tick. After the run has ended (its
  // end time reached and the end-of-run message shown) it does nothing
  // until Periods to Run is raised; nor while a tick is in progress or a
  // file is being saved.
  void StepOnce();
  bool CanStep() const;

  // Edit > Undo and Redo: the set-up before (after) the last change to it
  // made at the initial state (time 0, not running), Select, Deselect,
  // Reset, Wave, a setup file or example read, the grid size. They act only
  // at the initial state and do nothing during or after a run.
  void Undo();
  void Redo();
  bool CanUndo() const;
  bool CanRedo() const;
  // Run > Back to Set-Up: the set-up as it was at the last Begin from time
  // 0, whatever ran since; nothing when there was no such Begin.
  void BackToSetUp();
  bool CanGoBackToSetUp() const { return beganFrom_.has_value(); }
  // The set-up differs from the one last written or read (or, before any,
  // the one the program started with) in what Write Setup writes of what
  // the student built: the grid size, the selected-cell list and its
  // values, the run length, the plots per period and the scheme, and the
  // experiment (its options, tension and probe cell). The plot ranges,
  // which a run and the editor's boxes widen, do not count.
  bool SetUpChangedSinceFile() const;
  // Time 0 and not running: the set-up can be edited, undone and redone.
  bool AtInitialState() const { return m.Time == 0.0 && m.Paused != 0; }
  // Puts a captured set-up back through the grid size's load, then shows
  // every field and plot as after a load; the snapshot store starts empty.
  void RestoreSetUp(const StringSetUp& s);

  // The experiment (the Experiment panel and its menu items). Each checks
  // its value and refuses a bad one with a message, leaving the model as it
  // was (false); a value taken acts as the designed fields do: during a run
  // the next tick steps with it; at the initial state it is a change of the
  // set-up that can be undone, and a new tension or end kind redraws the
  // plots. The port is told of every change. (Named apart from the model's
  // SetTension and SendPulse, which the form's members call unqualified.)
  bool SetExperiment(const ExperimentOptions& options);
  bool SetStringTension(double tension);
  // 0 lets the probe record the cell a quarter along the string; otherwise
  // a cell 1..N+1.
  bool SetProbeCell(int32_t cell);
  // The probe chart's second probe: 0 for none, otherwise a cell 1..N+1.
  // A choice of the chart, not of the set-up: no step of undo, not written
  // to the setup file, and the port is not told. A new cell starts a new
  // record with the next step.
  bool SetSecondProbeCell(int32_t cell);
  // Every option, the tension and the probe cell back to their defaults.
  void DefaultExperiment();
  // Sends a pulse from the driven left end now; only with the pulse driver.
  bool CanSendPulse() const;
  void SendDriverPulse();

  // The mode editor: the start shape from the amplitudes and phases of
  // modes 1..20 of the present ends (mode k at index k-1). Every cell 1..N
  // becomes a selected cell with the displacement and velocity the modes
  // give it and the density it has, as the editor's Select would leave it,
  // so that Write Setup and the plot file keep the shape; one step of the
  // set-up that Undo takes back. Only at the initial state; more than 20
  // modes, an amplitude that is no number or beyond kModeAmplitudeMax, or a
  // phase that is no number is refused with a message and changes nothing.
  bool ApplyModes(std::span<const ModeAmplitude> modes);
  static constexpr double kModeAmplitudeMax = 1.0;  // the string's length

  // x in twips from the left edge of the plot's drawing area.
  void pctDisplacementPlot_MouseDown(double xTwips);
  void pctDensityPlot_MouseDown(double xTwips);
  void pctVelocityPlot_MouseDown(double xTwips);

  // Drawing routines of the pictures; only the program calls them, never
  // the screen, since the pictures keep their drawing.
  void pctDisplacementPlot_Paint();
  void pctDensityPlot_Paint();
  void pctVelocityPlot_Paint();
  void pctSpaceTime_Paint();

  // The time the displacement plot shows.
  double ShownTime() const { return shownTime_; }

  // While a long export is written, timer ticks wait, so that the file
  // holds one state of the run.
  void SetSavingFile(bool saving) { savingFile_ = saving; }
  bool SavingFile() const { return savingFile_; }

  // StringView: what the model asks of the window.
  void ShowMessage(const std::string& text) override;
  std::string AskText(const std::string& prompt, const std::string& title,
                      const std::string& defaultAnswer) override;
  void RedrawDisplacementPlot() override;
  void RedrawDensityPlot() override;
  void RedrawVelocityPlot() override;
  void ShowTime(double time) override;
  void ShowStoredSnapshot(int32_t k) override;
  void EndRun() override;
  void ShowSchemeNumber(int32_t scheme) override;
  bool DeselectThroughWindow(int32_t cell) override;

  // PlotFields: the controls a profile plot writes after drawing.
  int32_t CellScrollValue() const override;
  void SetCellScrollValue(int32_t value) override;
  void ShowDensityValue(const std::string& text) override;
  void ShowDisplacementValue(const std::string& text) override;
  void ShowVelocityValue(const std::string& text) override;
  void ShowLowerLimit(ProfilePlot plot, const std::string& text) override;
  void ShowUpperLimit(ProfilePlot plot, const std::string& text) override;

 private:
  // The three profile plots cleared and drawn, displacement first.
  void ClearProfilePlots();
  void PaintProfilePlots();
  void ClearPicture(Control& picture);
  // One value box of the selected-cell editor and its scroll bar.
  struct ValueEditor;
  void ValueBoxChanged(const ValueEditor& editor);
  void ValueBarChanged(const ValueEditor& editor);
  ValueEditor DisplacementEditor();
  ValueEditor DensityEditor();
  ValueEditor VelocityEditor();
  void PickCellAt(double xTwips, Control& picture);
  // Draws one profile plot; a re-application of Select that its field
  // refresh set off runs once all three value boxes show the new values.
  void PaintAndReapply(ProfilePlot plot, Control& picture);
  void ReapplySelectIfDue();
  // The number a box holds, or `refusal` (looked up in context "Form") to
  // the user and nothing.
  std::optional<double> NumberInBox(const TextField& box, const char* refusal);
  void ShowPendingTime();
  // Fills every control from the loaded model and draws the plots.
  void ShowLoadedModel();

  // One change to the set-up, however many handlers it runs: the set-up
  // before it becomes an Undo step when it changed.
  class SetUpStep;
  SetUpHistory history_;
  int32_t setUpStepDepth_ = 0;
  // Off while the program starts and while a set-up is put back.
  bool recordingSetUp_ = false;
  std::optional<StringSetUp> beganFrom_;
  // The set-up as the last file written or read held it.
  SetupData fileSetUp_;
  ExperimentSetting fileExperiment_;
  void NoteSetUpOfFile();
  // Puts a whole experiment setting in force, with the redraw and the
  // port's notice it calls for.
  void PutExperiment(const ExperimentSetting& setting);

  int32_t paintDepth_ = 0;
  bool savingFile_ = false;
  bool reapplyPending_ = false;
  // The time the displacement plot shows.
  double shownTime_ = 0.0;
  // The run time a tick's steps reached, not yet written to the time field:
  // the steps of a tick come by the dozen, and only the last one's text can
  // be seen. Written before anything else of the form is touched.
  std::optional<double> timeToShow_;
  // The last step of the run ended it (EndRun came after its time).
  bool runEnded_ = false;
};

}  // namespace tonvale
