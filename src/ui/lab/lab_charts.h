#pragma once
// The scheme lab's seven charts: built from a comparison's result, the
// schemes and the truth chosen to be shown, and a recorded time (the
// slider's). Only the chart on show is drawn at once; the others wait until
// their tab is shown or their chart is asked for, so that a result never
// holds up the window for long.

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>

#include "analysis/comparison.h"
#include "analysis/convergence.h"

class QChart;
class QChartView;
class QColor;
class QTabWidget;
class QTimer;

namespace tonvale {

// The colour every chart and the table give a scheme (1..5), and the truth (0).
QColor LabColour(int32_t scheme);

class LabCharts : public QObject {
  Q_OBJECT

 public:
  enum Chart {
    kDisplacement,
    kError,
    kEnergy,
    kAmplification,
    kModes,
    kProbe,
    kConvergence,
    kCharts
  };

  // What the charts show besides the result.
  struct Shown {
    std::array<bool, 5> schemes{true, true, true, true, true};
    bool truth = true;
    std::size_t sample = 0;  // the recorded time of the displacement and modes charts
    // The Courant factor chosen, and the Courant number it gives on the
    // string now: the amplification chart's, before a run at that factor.
    double courantFactor = 0.0;
    double courantNumber = 0.0;
  };

  // Adds a tab with a chart view per chart to `tabs`.
  explicit LabCharts(QTabWidget& tabs, QObject* parent = nullptr);

  // The result the charts show (null: none); it must outlive its use here.
  // Every chart is drawn anew: the one on show in a turn of the event loop
  // of its own, after which shownChartDrawn is sent.
  void SetResult(const analysis::ComparisonResult* result);
  // The convergence runs the convergence chart shows (null: none); it must
  // outlive its use here.
  void SetConvergence(const analysis::ConvergenceResult* convergence);
  const Shown& Showing() const { return shown_; }
  // Draws again what the change touches.
  void SetShown(const Shown& shown);

  // The chart, brought up to date first when it waits to be drawn.
  QChart* ChartOf(Chart c);
  QChartView& View(Chart c) { return *views_[static_cast<std::size_t>(c)]; }
  // The chart on show.
  Chart Current() const;
  // The time of the shown sample (0 before a result).
  double SampleTime() const;

 signals:
  void shownChartDrawn();

 private:
  QChart* ViewChart(Chart c) const;
  // Draws the chart when it is on show, or marks it to be drawn when it is.
  void Refresh(Chart c);
  void DrawShownChart();
  void DrawChart(Chart c);
  void DrawTimeChart(Chart which);  // error, energy, probe
  void DrawDisplacementChart();
  void DrawModesChart();
  void DrawAmplification();
  void DrawConvergence();

  QTabWidget& tabs_;
  std::array<QChartView*, kCharts> views_{};
  std::array<bool, kCharts> stale_{};
  QTimer* drawTimer_ = nullptr;
  const analysis::ComparisonResult* result_ = nullptr;
  const analysis::ConvergenceResult* convergence_ = nullptr;
  Shown shown_;
};

}  // namespace tonvale
