#pragma once
// The scheme lab: the main window's set-up run under the five difference
// schemes side by side, with the exact solution (or the reference) as the
// yardstick. The comparison runs on a copy of the main window's model in a
// thread of its own; the window stays responsive, shows the progress and can
// cancel, and takes the result back as a value.

#include <QWidget>
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "analysis/comparison.h"
#include "analysis/convergence.h"

class QAction;
class QCheckBox;
class QChart;
class QChartView;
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

class frmTonvale;

// The colour every chart and the table give a scheme (1..5), and the truth (0).
QColor LabColour(int32_t scheme);

// The sentence the lab shows for a scheme: what it does to a wave, from what
// the run measured (its verdict, its energy drift, its phase speed).
std::string SchemeSentence(const analysis::ComparisonResult& r, int32_t scheme);

class LabWindow : public QWidget {
  Q_OBJECT

 public:
  explicit LabWindow(frmTonvale& main, QWidget* parent = nullptr);
  ~LabWindow() override;

  // Runs the comparison again on the main window's present set-up.
  void Run();
  // Asks the running work to stop; its result comes back marked cancelled.
  void Cancel();
  // Runs the observed orders of accuracy for the Order column.
  void RunConvergence();

  bool Running() const { return worker_.joinable(); }
  const std::optional<analysis::ComparisonResult>& Result() const { return result_; }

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

  enum Chart { kDisplacement, kError, kEnergy, kAmplification, kModes, kProbe, kCharts };
  // The chart, brought up to date first when it waits to be drawn.
  QChart* ChartOf(Chart c);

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
  enum class Work { Comparison, Convergence };
  void Start(Work work);
  void StopAndWait();
  void Progress(uint64_t generation, double fraction);
  // A finished comparison or convergence run posted back: false when it is
  // stale or a run asked for meanwhile has started instead.
  bool TakeFinishedWork(uint64_t generation);
  void ComparisonDone(uint64_t generation, analysis::ComparisonResult result);
  void ConvergenceDone(uint64_t generation, analysis::ConvergenceResult result);
  void SetBusy(bool busy);
  // The probe cell's range; with `defaults`, also the probe and end time
  // the main window's string starts with.
  void TakeSetupFromMain(bool defaults);
  analysis::ComparisonOptions Options() const;

  void ShowResult();
  void FillTable();
  void FillExplanation();
  // The chart of a view as it stands.
  QChart* ViewChart(Chart c) const;
  // Draws the chart when it is on show, or marks it to be drawn when it is.
  void Refresh(Chart c);
  void DrawShownChart();
  void DrawChart(Chart c);
  void DrawTimeChart(Chart which);  // error, energy, probe
  void DrawDisplacementChart();
  void DrawModesChart();
  void DrawAmplification();
  // The time the slider stands at, and its sample number `k`.
  double SliderTime(std::size_t& k) const;
  // Shows an export's result in the status text.
  void Exported(const std::string& text);
  void FollowMain();

  frmTonvale& main_;
  std::array<QChartView*, kCharts> views_{};
  QTimer* followTimer_ = nullptr;
  // Draws the chart on show after a result, in a turn of the event loop of
  // its own; the charts not on show wait until they are.
  QTimer* drawTimer_ = nullptr;
  std::array<bool, kCharts> stale_{};
  bool finishPending_ = false;
  std::optional<analysis::ComparisonResult> result_;
  std::optional<analysis::ConvergenceResult> convergence_;
  std::jthread worker_;
  // Results and progress of work that was replaced are dropped.
  uint64_t generation_ = 0;
  bool rerunPending_ = false;
};

// Opens the lab beside the main window and runs it, or brings the open one
// forward.
LabWindow& OpenSchemeLab(frmTonvale& main);

}  // namespace tonvale
