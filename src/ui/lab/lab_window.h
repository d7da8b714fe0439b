#pragma once
// The scheme lab: a set-up run under the five difference schemes side by
// side, with the exact solution (or the reference) as the yardstick. The
// screen: its controls and their wiring. The set-up comes from a source (the
// main window); the work runs on a copy of it in the worker's thread, the
// window stays responsive, shows the progress and can cancel, and takes the
// result back as a value. The charts draw it; the comparison's report tells
// the table, the sentences and the exports.
//
// The end time is the lab's own: it is taken from the source when the lab
// is made, and only the user changes it. A closed lab gives back the memory
// of its results.

#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "analysis/comparison.h"
#include "analysis/convergence.h"
#include "ui/lab/lab_charts.h"
#include "ui/lab/lab_worker.h"

class QAction;
class QCheckBox;
class QChart;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSlider;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QTimer;

namespace tonvale {

class Platform;
class SetupSource;

class LabWindow : public QWidget {
  Q_OBJECT

 public:
  // The size the lab opens at, at 100 %.
  static constexpr int kWidth = 1100;
  static constexpr int kHeight = 900;

  LabWindow(SetupSource& source, Platform& platform, QWidget* parent = nullptr);
  ~LabWindow() override;

  // Runs the comparison again on the source's present set-up.
  void Run();
  // Asks the running work to stop; its result comes back marked cancelled.
  void Cancel();
  // Runs the observed orders of accuracy for the Order column.
  void RunConvergence();

  bool Running() const { return worker_.Running(); }
  const std::optional<analysis::ComparisonResult>& Result() const { return result_; }

  // Scales the lab's text (and its size when it has not been shown yet)
  // with the main window's zoom, in percent.
  void SetZoomPercent(int percent);
  int ZoomPercent() const { return zoom_; }
  // Sizes the lab at its size for the zoom, within the available area of
  // `screen` (the primary screen when null), and places it there.
  void PlaceOnScreen(const QScreen* screen);

  // Controls, for the tests and the desktop.
  std::array<QCheckBox*, 5> schemeBoxes{};
  QCheckBox* truthBox = nullptr;
  QDoubleSpinBox* courantBox = nullptr;
  QLineEdit* endTimeBox = nullptr;
  QSpinBox* probeBox = nullptr;
  QSlider* timeSlider = nullptr;
  QLabel* timeLabel = nullptr;
  QPushButton* runButton = nullptr;
  QPushButton* convergenceButton = nullptr;
  QPushButton* cancelButton = nullptr;
  QCheckBox* followBox = nullptr;
  // Export: a menu of the chart on show as PNG or SVG, the table and the
  // time series as CSV.
  QPushButton* exportButton = nullptr;
  QAction* exportPngAction = nullptr;
  QAction* exportSvgAction = nullptr;
  QAction* exportTableAction = nullptr;
  QAction* exportSeriesAction = nullptr;
  QProgressBar* progressBar = nullptr;
  QLabel* explanation = nullptr;
  QLabel* statusText = nullptr;
  QTabWidget* tabs = nullptr;
  QTableWidget* table = nullptr;

  using Chart = LabCharts::Chart;
  using enum LabCharts::Chart;
  // The chart, brought up to date first when it waits to be drawn.
  QChart* ChartOf(Chart c) { return charts_->ChartOf(c); }

  // The exports: each asks for a file through the platform's file dialog,
  // writes it through the safe save, reports a failure in the platform's
  // message box, and returns the text for the lab's status (empty when the
  // user cancelled or it failed).
  std::string ExportChart(bool svg);
  std::string ExportTableCsv();
  std::string ExportSeriesCsv();

  // The summary table as tab-separated text, header first, in the order
  // shown; what Ctrl+C puts on the clipboard.
  QString TableText() const;

 signals:
  // A comparison or a convergence run came back (also when cancelled).
  void finished();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void SetBusy(bool busy);
  // The probe cell's range from the set-up; with `defaults`, also the probe
  // and end time its string starts with.
  void TakeSetup(const StringModel& m, bool defaults);
  analysis::ComparisonOptions Options() const;
  void ComparisonDone(analysis::ComparisonResult result);
  void ConvergenceDone(analysis::ConvergenceResult result);
  // Drops the results and gives their memory back.
  void Forget();

  void ShowResult();
  void FillTable();
  void FillExplanation();
  // What the charts show: the boxes, the slider, the Courant factor.
  void UpdateShown();
  // Shows an export's result in the status text.
  void Exported(const std::string& text);
  void FollowMain();

  SetupSource& source_;
  Platform& platform_;
  LabCharts* charts_ = nullptr;
  LabWorker worker_;
  QTimer* followTimer_ = nullptr;
  bool finishPending_ = false;
  int zoom_ = 100;
  bool placed_ = false;
  QFont designedFont_;
  std::optional<analysis::ComparisonResult> result_;
  std::optional<analysis::ConvergenceResult> convergence_;
};

}  // namespace tonvale
