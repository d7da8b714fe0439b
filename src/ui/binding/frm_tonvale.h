#pragma once
// The main window: the widgets of the designed window, built from the
// control table, bound to the form (form/form.h) that holds their state and
// handlers. A widget's event is forwarded to the form's handler; whatever the
// form changes is shown in its widget. Writing a widget's text or value from
// code runs the form's handler too, as the user's typing does.

#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "form/form.h"
#include "model/string_model.h"
#include "ui/widgets/platform.h"

class QLabel;
class QLineEdit;
class QScrollBar;
class QTimer;

namespace tonvale {

namespace analysis {
class ExactSolution;
}

class CaptionButton;
class CommonDialog;
class PictureSurface;
struct ControlRow;

// A text of the control table (a tool tip, the window's title) in the user's
// language.
QString ControlText(const char* text);

// A caption of the control table in the user's language, as translated for
// its control (named `control`).
QString CaptionText(const char* caption, const char* control);

// What a label or button of the table shows: its caption from the table in
// the user's language, or a text the form gave it since (the student's
// title, say) as it is.
QString ShownCaption(const ControlRow& row, const std::string& text);

class frmTonvale : public QWidget, private FormPort {
  Q_OBJECT

 public:
  explicit frmTonvale(Platform& platform, QWidget* parent = nullptr);
  ~frmTonvale() override;

 private:
  Form form_;

 public:
  // The form the widgets show, and its record of the string.
  Form& form() { return form_; }
  const Form& form() const { return form_; }
  StringModel& m;
  // The boxes and the file dialog.
  Platform& platform;

  // Controls, in the order they are created.
  QLineEdit* txtDensityMax = nullptr;
  QLineEdit* txtDensityMin = nullptr;
  QLineEdit* txtVelocityMax = nullptr;
  QLineEdit* txtVelocityMin = nullptr;
  QLineEdit* txtDisplacementMax = nullptr;
  QLineEdit* txtDisplacementMin = nullptr;
  QLineEdit* txtTime = nullptr;
  QScrollBar* hsbDisplacement = nullptr;
  QScrollBar* hsbDensity = nullptr;
  QScrollBar* hsbVelocity = nullptr;
  QLineEdit* txtDisplacement = nullptr;
  QLineEdit* txtDensity = nullptr;
  QLineEdit* txtVelocity = nullptr;
  PictureSurface* pctSpaceTime = nullptr;
  CaptionButton* cmdBegin = nullptr;
  CaptionButton* cmdPrint = nullptr;
  QTimer* tmrMetronome = nullptr;
  CaptionButton* cmdRestart = nullptr;
  CaptionButton* cmdContinue = nullptr;
  CaptionButton* cmdPause = nullptr;
  QLineEdit* txtMSec = nullptr;
  QLineEdit* txtNPeriods = nullptr;
  QLineEdit* txtNPlotsPerPeriod = nullptr;
  CaptionButton* cmdWritePlotFile = nullptr;
  CaptionButton* cmdWriteSetUp = nullptr;
  CaptionButton* cmdReadSetUp = nullptr;
  PictureSurface* pctDensityPlot = nullptr;
  QLineEdit* txtSchemeNumber = nullptr;
  CaptionButton* cmdGetTitle = nullptr;
  CaptionButton* cmdTravelingWave = nullptr;
  PictureSurface* pctVelocityPlot = nullptr;
  CaptionButton* cmdClearPlots = nullptr;
  CaptionButton* cmdMultiplePlots = nullptr;
  CaptionButton* cmdSinglePlots = nullptr;
  QLineEdit* txtStoredStateNumber = nullptr;
  QScrollBar* vsbStoredStateNumber = nullptr;
  PictureSurface* pctDisplacementPlot = nullptr;
  CaptionButton* cmdReset = nullptr;
  CaptionButton* cmdDeselect = nullptr;
  CaptionButton* cmdSelect = nullptr;
  QScrollBar* hsbMSelected = nullptr;
  QLineEdit* txtMSelected = nullptr;
  QLineEdit* txtNGridCells = nullptr;
  CommonDialog* CommonDialog1 = nullptr;
  QLabel* lblDensitySpaceTimePlot = nullptr;
  QLabel* lblDensityPlot = nullptr;
  QLabel* lblVelocityPlot = nullptr;
  QLabel* lblDisplacementPlot = nullptr;
  QLabel* lblDisplacement = nullptr;
  QLabel* lblDensity = nullptr;
  QLabel* lblVelocity = nullptr;
  QLabel* lblMSec = nullptr;
  QLabel* lblNPeriods = nullptr;
  QLabel* lblNPlotsPerPeriod = nullptr;
  QLabel* lblSchemeNumber = nullptr;
  QLabel* lblStudentID = nullptr;
  QLabel* lblStoredState = nullptr;
  QLabel* lblMSelected = nullptr;
  QLabel* lblNGridCells = nullptr;

  // Every control above, in the order of creation.
  const std::vector<QObject*>& Controls() const { return controls_; }

  // The picture behind the controls, drawn from the top-left corner.
  const QImage& BackgroundPicture() const { return background_; }

  // Sets the timer's interval in milliseconds; 0 (or less) stops the ticks.
  void SetMetronomeInterval(int32_t milliseconds) { form_.SetMetronomeInterval(milliseconds); }

  // Window events.
  void Form_Load() { form_.Form_Load(); }

  // What Read Setup does once the dialog has named a file.
  void ReadSetupFrom(const std::string& fileName) { form_.ReadSetupFrom(fileName); }

  // The exact solution as a thin red curve over the displacement plot, at
  // the time the plot shows; off at start. Only a uniform string has one.
  void SetExactCurveShown(bool shown);
  bool ExactCurveShown() const { return exactShown_; }
  // Why the curve cannot be drawn for the present string, or "" when it can.
  std::string ExactCurveRefusal() const;
  // The largest |Y - exact| over cells 1..N of the plotted profile, while
  // the curve is drawn.
  std::optional<double> ExactLargestError() const { return exactError_; }

  // The form's handlers, for the menus, the keyboard and the tests.
  void txtDisplacement_Change() { form_.txtDisplacement_Change(); }
  void txtDensity_Change() { form_.txtDensity_Change(); }
  void txtVelocity_Change() { form_.txtVelocity_Change(); }
  void txtMSec_Change() { form_.txtMSec_Change(); }
  void txtNPeriods_Change() { form_.txtNPeriods_Change(); }
  void txtNPlotsPerPeriod_Change() { form_.txtNPlotsPerPeriod_Change(); }
  void txtSchemeNumber_Change() { form_.txtSchemeNumber_Change(); }
  void txtStoredStateNumber_Change() { form_.txtStoredStateNumber_Change(); }
  void txtMSelected_Change() { form_.txtMSelected_Change(); }
  void txtNGridCells_Change() { form_.txtNGridCells_Change(); }
  void txtStoredStateNumber_LostFocus() { form_.txtStoredStateNumber_LostFocus(); }
  void hsbDisplacement_Change() { form_.hsbDisplacement_Change(); }
  void hsbDensity_Change() { form_.hsbDensity_Change(); }
  void hsbVelocity_Change() { form_.hsbVelocity_Change(); }
  void vsbStoredStateNumber_Change() { form_.vsbStoredStateNumber_Change(); }
  void hsbMSelected_Change() { form_.hsbMSelected_Change(); }
  void cmdBegin_Click() { form_.cmdBegin_Click(); }
  void cmdPrint_Click() { form_.cmdPrint_Click(); }
  void cmdRestart_Click() { form_.cmdRestart_Click(); }
  void cmdContinue_Click() { form_.cmdContinue_Click(); }
  void cmdPause_Click() { form_.cmdPause_Click(); }
  void cmdWritePlotFile_Click() { form_.cmdWritePlotFile_Click(); }
  void cmdWriteSetUp_Click() { form_.cmdWriteSetUp_Click(); }
  void cmdReadSetUp_Click() { form_.cmdReadSetUp_Click(); }
  void cmdGetTitle_Click() { form_.cmdGetTitle_Click(); }
  void cmdTravelingWave_Click() { form_.cmdTravelingWave_Click(); }
  void cmdClearPlots_Click() { form_.cmdClearPlots_Click(); }
  void cmdMultiplePlots_Click() { form_.cmdMultiplePlots_Click(); }
  void cmdSinglePlots_Click() { form_.cmdSinglePlots_Click(); }
  void cmdReset_Click() { form_.cmdReset_Click(); }
  void cmdDeselect_Click() { form_.cmdDeselect_Click(); }
  void cmdSelect_Click() { form_.cmdSelect_Click(); }
  void tmrMetronome_Timer() { form_.tmrMetronome_Timer(); }
  void pctDisplacementPlot_Paint() { form_.pctDisplacementPlot_Paint(); }
  void pctDensityPlot_Paint() { form_.pctDensityPlot_Paint(); }
  void pctVelocityPlot_Paint() { form_.pctVelocityPlot_Paint(); }
  void pctSpaceTime_Paint() { form_.pctSpaceTime_Paint(); }
  void pctDisplacementPlot_MouseDown(double xTwips) { form_.pctDisplacementPlot_MouseDown(xTwips); }
  void pctDensityPlot_MouseDown(double xTwips) { form_.pctDensityPlot_MouseDown(xTwips); }
  void pctVelocityPlot_MouseDown(double xTwips) { form_.pctVelocityPlot_MouseDown(xTwips); }
  // One profile plot cleared and drawn again.
  void RedrawDisplacementPlot() { form_.RedrawDisplacementPlot(); }
  void RedrawDensityPlot() { form_.RedrawDensityPlot(); }
  void RedrawVelocityPlot() { form_.RedrawVelocityPlot(); }

  // While a long export is written, timer ticks wait, so that the file
  // holds one state of the run.
  void SetSavingFile(bool saving) { form_.SetSavingFile(saving); }
 signals:
  // A setup file was read and applied, or written: the desktop keeps it
  // among the recent files.
  void setupFileUsed(const QString& fileName);
  // The string's set-up may have changed: a Select, a Deselect, a Reset, the
  // Wave button, a reload or a setup file read. Sent after the handler.
  void setupChanged();
  // The experiment's options, tension or probe cell changed (the panel, a
  // setup file read, Undo ...). Sent after the change.
  void experimentChanged();
  // The exact curve was drawn again (or removed): its largest error changed.
  void exactCurveChanged();

 protected:
  bool event(QEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // FormPort: what the form asks of the screen.
  Surface& Picture(const Control& picture) override;
  void ShowMessage(const std::string& text) override;
  std::string AskText(const std::string& prompt, const std::string& title,
                      const std::string& defaultAnswer, std::optional<ScreenTwips> place) override;
  std::optional<std::string> ChooseFile(FileDialogMode mode, const std::string& filter,
                                        int32_t filterIndex, const std::string& title) override;
  void SetMetronome(int32_t milliseconds) override;
  void ControlChanged(const Control& control) override;
  std::unique_ptr<ProgressBox> BeginProgress(const std::string& label) override;
  void SetBusy(bool busy) override;
  void SetupChanged() override;
  void ExperimentChanged() override;
  void SetupFileUsed(const std::string& fileName) override;
  void DisplacementPlotDrawn() override;

  void CreateControls();
  void ConnectHandlers();
  // Draws (or removes) the exact curve over the displacement plot.
  void UpdateExactCurve();

  // Shortest time between two pictures on the screen: about 60 a second.
  static constexpr qint64 kFrameMilliseconds = 16;

  QImage background_;
  QPixmap backgroundPixmap_;
  QElapsedTimer presented_;
  int frameTimer_ = 0;  // a held screen update is due when it fires
  std::vector<QObject*> controls_;
  // The widget of each control, in the order of the control table.
  std::vector<QObject*> widgets_;
  // While the form's state is being shown in a widget, the widget's own
  // signals are not forwarded back to the form.
  int32_t showing_ = 0;
  // The text field whose typing is being forwarded to the form: it already
  // shows the text.
  const QObject* typing_ = nullptr;
  // The exact curve: whether it is on, the solution for the string's start,
  // and the largest error drawn.
  bool exactShown_ = false;
  std::unique_ptr<analysis::ExactSolution> exact_;
  std::optional<double> exactError_;
};

}  // namespace tonvale
