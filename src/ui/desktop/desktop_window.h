#pragma once
// The program's main window: the designed window frmTonvale in the middle,
// exactly as designed, with a menu bar above it and a status line below.
// A menu item that stands for a button runs that button's handler.

#include <QMainWindow>
#include <QString>

#include "ui/desktop/recent_files.h"
#include "ui/widgets/platform.h"

class QAction;
class QMenu;

namespace tonvale {

class frmTonvale;
class ExperimentPanel;
class ProbeChartPanel;
class HighContrastCaptions;
class Zoom;
class StatusLine;

class DesktopWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit DesktopWindow(Platform& platform, QWidget* parent = nullptr);
  ~DesktopWindow() override;

  frmTonvale& Form() const { return *form_; }
  ExperimentPanel& Experiment() const { return *experiment_; }
  ProbeChartPanel& ProbeChart() const { return *probeChart_; }
  StatusLine& Status() const { return *status_; }

  // A menu action by its object name ("actBegin", "actReadSetup" ...).
  QAction* Action(const char* name) const;

  // Run ▸ Pause/Continue: Pause while the run goes on, Continue otherwise.
  void PauseOrContinue();
  // File ▸ Open Recent: reads the file as Read Setup does; a file that is
  // gone, or is no regular file, is taken off the list, with a message.
  void OpenRecent(const QString& fileName);
  // Help ▸ Keyboard Shortcuts and Help ▸ About Tonvale, in message boxes.
  void ShowShortcuts();
  void ShowAbout();
  // View ▸ High-Contrast Captions; the choice is kept in the settings by the
  // menu item.
  void SetHighContrast(bool on);
  // View ▸ Zoom In, Zoom Out, Actual Size: the designed window from 50 to
  // 300 %. A zoom the user chooses is kept in the settings. Zoom In offers
  // no step at which the window would not fit the screen's available area,
  // and a zoom remembered from a larger screen is taken only as far as the
  // window fits (or 100 %, the designed size).
  int ZoomPercent() const;
  void SetZoomPercent(int percent, bool remember = true);
  void ZoomIn();
  void ZoomOut();
  void ActualSize();
  // The largest zoom step at which the window fits the screen.
  int LargestFittingZoom() const;
  // View ▸ Experiment Panel: the panel beside the window, shown or hidden;
  // the choice is kept in the settings (hidden at the first start).
  void SetExperimentPanelShown(bool shown);
  void ToggleExperimentPanel();
  // Edit ▸ Default Experiment and Run ▸ Send Pulse.
  void DefaultExperiment();
  void SendPulse();
  // A note from the start of the program (settings that could not be
  // used) on the status line, for a while.
  static constexpr int kStartNoteMilliseconds = 20000;
  void ShowStartNote(const QString& note);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void CreateMenus();
  void FillRecentMenu();
  int FirstStartZoom() const;
  // What the menu bar, the status line and a window frame add to the form.
  QSize AroundForm() const;
  void UpdateZoomActions();
  // The experiment's menu items follow the form's experiment.
  void UpdateExperimentActions();
  int RememberedZoomThatFits(int percent) const;
  QAction* AddAction(QMenu* menu, const char* name, const QString& text,
                     const QKeySequence& shortcut, void (DesktopWindow::*slot)());
  template <class Handler>
  QAction* AddButtonAction(QMenu* menu, const char* name, const QString& text,
                           const QKeySequence& shortcut, Handler handler);

  Platform& platform_;
  frmTonvale* form_;
  StatusLine* status_;
  HighContrastCaptions* highContrast_ = nullptr;
  ExperimentPanel* experiment_ = nullptr;
  ProbeChartPanel* probeChart_ = nullptr;
  Zoom* zoom_ = nullptr;
  QMenu* recentMenu_ = nullptr;
  RecentFiles recent_;
};

// "Tonvale 0.1.0", the Qt versions and the licence, as About shows them.
std::string AboutText();

}  // namespace tonvale
