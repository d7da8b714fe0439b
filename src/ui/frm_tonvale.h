#pragma once
// The main window: every control of the program, the model it shows, and
// one handler per control event. Setting a control's text or value from
// code runs its handler at once, nested in the writer, when the text or
// value changes; the handlers rely on that.

#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/string_model.h"
#include "model/string_view.h"
#include "plots/plot_fields.h"
#include "ui/platform.h"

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

inline constexpr const char* kWindowCaption = "Lumivex Vibrating String Experiment";
inline constexpr int32_t kClientWidthTwips = 14880;
inline constexpr int32_t kClientHeightTwips = 10485;
// What lblStudentID shows until the student gives a name and a title.
inline constexpr const char* kStudentIdInvitation =
    "Your name and your title for this experiment go here.  To provide this information, just "
    "click on the \"get title\" button at the top middle of this form.   Please note that the "
    "current problem time is displayed in the box just above this title.";
// The timer's interval as designed; loading sets the pacing of the run.
inline constexpr int32_t kDesignedTimerInterval = 10;

class frmTonvale : public QWidget, public StringView, public PlotFields {
  Q_OBJECT

 public:
  explicit frmTonvale(Platform& platform, QWidget* parent = nullptr);
  ~frmTonvale() override;

  // The record of the string, from its creation values on.
  StringModel m;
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
  void SetMetronomeInterval(int32_t milliseconds);

  // Window events.
  void Form_Load();

  // What Read Setup does once the dialog has named a file: the file is read
  // and checked, then applied through the fields; a refused file is
  // reported in a message box and changes nothing.
  void ReadSetupFrom(const std::string& fileName);

  // The exact solution as a thin red curve over the displacement plot, at
  // the time the plot shows; off at start. Only a uniform string has one.
  void SetExactCurveShown(bool shown);
  bool ExactCurveShown() const { return exactShown_; }
  // Why the curve cannot be drawn for the present string, or "" when it can.
  std::string ExactCurveRefusal() const;
  // The largest |Y - exact| over cells 1..N of the plotted profile, while
  // the curve is drawn.
  std::optional<double> ExactLargestError() const { return exactError_; }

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

  // x in twips from the left edge of the plot's drawing area.
  void pctDisplacementPlot_MouseDown(double xTwips);
  void pctDensityPlot_MouseDown(double xTwips);
  void pctVelocityPlot_MouseDown(double xTwips);

  // Drawing routines of the surfaces; only the program calls them, never
  // the desktop, since the surfaces keep their drawing.
  void pctDisplacementPlot_Paint();
  void pctDensityPlot_Paint();
  void pctVelocityPlot_Paint();
  void pctSpaceTime_Paint();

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

  // While a long export is written, timer ticks wait, so that the file
  // holds one state of the run.
  void SetSavingFile(bool saving) { savingFile_ = saving; }
 signals:
  // A setup file was read and applied, or written: the desktop keeps it
  // among the recent files.
  void setupFileUsed(const QString& fileName);
  // The string's set-up may have changed: a Select, a Deselect, a Reset, the
  // Wave button, a reload or a setup file read. Sent after the handler.
  void setupChanged();
  // The exact curve was drawn again (or removed): its largest error changed.
  void exactCurveChanged();

 protected:
  bool event(QEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void CreateControls();
  void ConnectHandlers();

  // The three profile plots cleared and drawn, displacement first.
  void ClearProfilePlots();
  void PaintProfilePlots();
  // One value box of the selected-cell editor and its scroll bar.
  struct ValueEditor;
  void ValueBoxChanged(const ValueEditor& editor);
  void ValueBarChanged(const ValueEditor& editor);
  ValueEditor DisplacementEditor();
  ValueEditor DensityEditor();
  ValueEditor VelocityEditor();
  void PickCellAt(double xTwips, const PictureSurface& surface);
  // Draws one profile plot; a re-application of Select that its field
  // refresh set off runs once all three value boxes show the new values.
  void PaintAndReapply(ProfilePlot plot, PictureSurface& surface);
  void ReapplySelectIfDue();
  // Draws (or removes) the exact curve over the displacement plot.
  void UpdateExactCurve();
  // The number a box holds, or a message to the user and nothing.
  std::optional<double> NumberInBox(const QLineEdit* box, const char* what);

  // Shortest time between two pictures on the screen: about 60 a second.
  static constexpr qint64 kFrameMilliseconds = 16;

  QImage background_;
  QPixmap backgroundPixmap_;
  QElapsedTimer presented_;
  int frameTimer_ = 0;  // a held screen update is due when it fires
  std::vector<QObject*> controls_;
  int32_t paintDepth_ = 0;
  bool savingFile_ = false;
  bool reapplyPending_ = false;
  // The exact curve: whether it is on, the solution for the string's start,
  // the time the displacement plot shows, and the largest error drawn.
  bool exactShown_ = false;
  std::unique_ptr<analysis::ExactSolution> exact_;
  double shownTime_ = 0.0;
  std::optional<double> exactError_;
  // The run time a tick's steps reached, not yet written to the time field:
  // the steps of a tick come by the dozen, and only the last one's text can
  // be seen. Written before anything else of the window is touched.
  std::optional<double> timeToShow_;
  void ShowPendingTime();
};

}  // namespace tonvale
