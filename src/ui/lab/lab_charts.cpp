#include "ui/lab/lab_charts.h"

#include <QCoreApplication>
#include <QTabWidget>
#include <QTimer>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "analysis/amplification.h"
#include "analysis/comparison_report.h"
#include "analysis/modes.h"
#include "model/numbers.h"

namespace tonvale {

using analysis::ComparisonResult;
using analysis::Sample;
using analysis::SchemeRun;

namespace {

// The mode amplitudes cost N^2 per profile; above this many cells the chart
// would hold up the window at every move of the slider.
constexpr int32_t kModesCellsMax = 1000;
// Errors and mode amplitudes below this are not drawn on a log scale.
constexpr double kLogFloor = 1e-16;

QString Fixed(double v, const char* format) {
  return QString::fromStdString(FormatNumber(v, format));
}

QString SchemeName(int32_t s) {
  //: A scheme's name in the lab's chart legends.
  return LabCharts::tr("scheme %1").arg(s);
}

// The truth's name in a legend.
QString TruthName(analysis::TruthKind kind) {
  //: Legend of the exact solution's curve.
  return kind == analysis::TruthKind::Exact ? LabCharts::tr("exact")
                                            //: Legend of the reference solution's curve.
                                            : LabCharts::tr("reference");
}

// Whether a value can go onto a chart.
bool Drawable(double v) { return std::isfinite(v); }

QChart* NewChart(const QString& title) {
  auto* chart = new QChart();
  chart->setTitle(title);
  chart->legend()->setAlignment(Qt::AlignRight);
  chart->setMargins(QMargins(4, 4, 4, 4));
  return chart;
}

void ClearChart(QChart* chart) {
  chart->removeAllSeries();
  for (QAbstractAxis* axis : chart->axes()) {
    chart->removeAxis(axis);
    delete axis;
  }
}

using Range = std::optional<std::pair<double, double>>;

// Widens a range of values to hold v.
void Widen(Range& range, double v) {
  if (!Drawable(v)) return;
  range =
      range ? std::pair{std::min(range->first, v), std::max(range->second, v)} : std::pair{v, v};
}

// One line of a chart, or the square that marks where a run was stopped.
struct Curve {
  Curve(QString n, QColor c, QList<QPointF> p = {})
      : name(std::move(n)), colour(std::move(c)), points(std::move(p)) {}
  QString name;
  QColor colour;
  QList<QPointF> points;
  Qt::PenStyle style = Qt::SolidLine;
  qreal width = 1.5;
  bool stopMarker = false;
  bool inLegend = true;
};

// The square where a run was stopped, marked on a time chart.
Curve StopMarker(int32_t scheme, QPointF at) {
  Curve c{LabCharts::tr("scheme %1 blew up").arg(scheme), LabColour(scheme), {at}};
  c.stopMarker = true;
  return c;
}

// Ticks at round numbers (1, 2 or 5 times a power of ten), about five
// over the range, wherever the range begins.
void RoundTicks(QValueAxis* axis, double lo, double hi) {
  const double span = hi - lo;
  if (!(span > 0.0) || !std::isfinite(span)) return;
  const double raw = span / 5.0;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  const double f = raw / power;
  const double step = (f < 1.5 ? 1.0 : f < 3.5 ? 2.0 : f < 7.5 ? 5.0 : 10.0) * power;
  axis->setTickType(QValueAxis::TicksDynamic);
  axis->setTickAnchor(0.0);
  axis->setTickInterval(step);
}

// The chart anew with the curves, and axes for all of them; a log axis for
// y when asked. Ranges come from the points (y from `yRange` when given) so
// that an empty or flat chart still has sane axes.
//
// The axes are made first and every series is added and attached while it
// is still empty; only then does each get its points. Qt Charts lays a line
// out (and strokes its outline) whenever its series or axes change, so a
// line that came with its points would be laid out three times.
void Build(QChart* chart, const std::vector<Curve>& curves, const QString& xTitle,
           const QString& yTitle, bool logY, Range yRange = std::nullopt) {
  ClearChart(chart);
  double xLo = INFINITY, xHi = -INFINITY, yLo = INFINITY, yHi = -INFINITY;
  for (const Curve& c : curves) {
    for (const QPointF& p : c.points) {
      xLo = std::min(xLo, p.x());
      xHi = std::max(xHi, p.x());
      yLo = std::min(yLo, p.y());
      yHi = std::max(yHi, p.y());
    }
  }
  if (!(xLo <= xHi)) xLo = 0.0, xHi = 1.0;
  if (xLo == xHi) xHi = xLo + 1.0;
  if (yRange) std::tie(yLo, yHi) = *yRange;
  if (!(yLo <= yHi)) yLo = logY ? 1e-6 : -1.0, yHi = 1.0;
  if (yLo == yHi) {
    yLo = logY ? yLo / 10.0 : yLo - 1.0;
    yHi = logY ? yHi * 10.0 : yHi + 1.0;
  }
  auto* x = new QValueAxis();
  x->setTitleText(xTitle);
  x->setRange(xLo, xHi);
  x->setLabelFormat(QStringLiteral("%.4g"));
  RoundTicks(x, xLo, xHi);
  chart->addAxis(x, Qt::AlignBottom);
  QAbstractAxis* y = nullptr;
  if (logY) {
    auto* log = new QLogValueAxis();
    log->setBase(10.0);
    log->setLabelFormat(QStringLiteral("%.0e"));
    log->setRange(std::pow(10.0, std::floor(std::log10(yLo))),
                  std::pow(10.0, std::ceil(std::log10(yHi))));
    y = log;
  } else {
    auto* lin = new QValueAxis();
    const double pad = 0.05 * (yHi - yLo);
    lin->setRange(yLo - pad, yHi + pad);
    lin->setLabelFormat(QStringLiteral("%.3g"));
    RoundTicks(lin, yLo - pad, yHi + pad);
    y = lin;
  }
  y->setTitleText(yTitle);
  chart->addAxis(y, Qt::AlignLeft);

  std::vector<QXYSeries*> made;
  made.reserve(curves.size());
  for (const Curve& c : curves) {
    QXYSeries* series = nullptr;
    if (c.stopMarker) {
      auto* marker = new QScatterSeries();
      marker->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
      marker->setMarkerSize(11.0);
      marker->setColor(c.colour);
      marker->setBorderColor(Qt::black);
      series = marker;
    } else {
      series = new QLineSeries();
      QPen pen(c.colour);
      pen.setWidthF(c.width);
      pen.setStyle(c.style);
      series->setPen(pen);
    }
    series->setName(c.name);
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
    if (!c.inLegend) {
      for (QLegendMarker* marker : chart->legend()->markers(series)) marker->setVisible(false);
    }
    made.push_back(series);
  }
  for (std::size_t i = 0; i < made.size(); ++i) made[i]->replace(curves[i].points);
}

// The points of a profile of cells 0..N+1. A long string is drawn as the
// lowest and highest value of each run of cells, about two points per pixel
// column of a wide chart: the same picture, far fewer points to draw.
QList<QPointF> ProfilePoints(const std::vector<double>& y) {
  constexpr std::size_t kBuckets = 1000;
  QList<QPointF> points;
  const std::size_t n = y.size();
  if (n <= 2 * kBuckets) {
    points.reserve(static_cast<qsizetype>(n));
    for (std::size_t i = 0; i < n; ++i) {
      if (Drawable(y[i])) points.append({static_cast<double>(i), y[i]});
    }
    return points;
  }
  points.reserve(2 * kBuckets);
  for (std::size_t b = 0; b < kBuckets; ++b) {
    const std::size_t from = b * n / kBuckets, to = (b + 1) * n / kBuckets;
    std::size_t lo = to, hi = to;
    for (std::size_t i = from; i < to; ++i) {
      if (!Drawable(y[i])) continue;
      if (lo == to || y[i] < y[lo]) lo = i;
      if (hi == to || y[i] > y[hi]) hi = i;
    }
    if (lo == to) continue;
    const std::size_t first = std::min(lo, hi), second = std::max(lo, hi);
    points.append({static_cast<double>(first), y[first]});
    if (second != first) points.append({static_cast<double>(second), y[second]});
  }
  return points;
}

}  // namespace

QColor LabColour(int32_t scheme) {
  static const std::array<QColor, 6> colours = {
      QColor(0, 0, 0),       // the exact solution or the reference
      QColor(214, 39, 40),   // 1
      QColor(31, 119, 180),  // 2
      QColor(44, 160, 44),   // 3
      QColor(255, 127, 14),  // 4
      QColor(148, 103, 189)  // 5
  };
  return colours[static_cast<std::size_t>(std::clamp(scheme, 0, 5))];
}

LabCharts::LabCharts(QTabWidget& tabs, QObject* parent) : QObject(parent), tabs_(tabs) {
  // The tabs' titles, short: seven tabs share the width of the lab.
  const std::array<QString, kCharts> titles = {
      //: Tab of the lab's chart of the string's shape at one time.
      tr("Displacement"),
      //: Tab of the lab's chart of each scheme's error over time.
      tr("Error"),
      //: Tab of the lab's chart of the energy drift over time.
      tr("Energy"),
      //: Tab of the lab's chart of what one step does to a wave.
      tr("Amplification"),
      //: Tab of the lab's chart of the mode amplitudes.
      tr("Modes"),
      //: Tab of the lab's chart of the probe cell's displacement over time.
      tr("Probe"),
      //: Tab of the lab's chart of the error on finer grids.
      tr("Convergence")};
  for (std::size_t c = 0; c < views_.size(); ++c) {
    views_[c] = new QChartView(NewChart(titles[c]), &tabs);
    views_[c]->setRenderHint(QPainter::Antialiasing);
    views_[c]->setRubberBand(QChartView::RectangleRubberBand);
    tabs.addTab(views_[c], titles[c]);
  }
  drawTimer_ = new QTimer(this);
  drawTimer_->setSingleShot(true);
  drawTimer_->setInterval(0);
  connect(drawTimer_, &QTimer::timeout, this, &LabCharts::DrawShownChart);
  connect(&tabs, &QTabWidget::currentChanged, this, [this](int tab) {
    // The amplitudes are worked out only while their tab is shown.
    if (tab == kModes || (tab >= 0 && tab < kCharts && stale_[static_cast<std::size_t>(tab)])) {
      DrawChart(static_cast<Chart>(tab));
    }
  });
  // Before a run only the amplification chart has something to show.
  Refresh(kAmplification);
}

void LabCharts::SetResult(const ComparisonResult* result) {
  result_ = result;
  stale_.fill(true);
  drawTimer_->start();
}

void LabCharts::SetConvergence(const analysis::ConvergenceResult* convergence) {
  convergence_ = convergence;
  Refresh(kConvergence);
}

void LabCharts::SetShown(const Shown& shown) {
  const Shown was = shown_;
  shown_ = shown;
  if (was.schemes != shown.schemes || was.truth != shown.truth) {
    stale_.fill(true);
    drawTimer_->start();
    return;
  }
  if (was.sample != shown.sample) {
    Refresh(kDisplacement);
    Refresh(kModes);
  }
  if (was.courantFactor != shown.courantFactor || was.courantNumber != shown.courantNumber) {
    Refresh(kAmplification);
  }
}

QChart* LabCharts::ChartOf(Chart c) {
  if (stale_[static_cast<std::size_t>(c)]) DrawChart(c);
  return ViewChart(c);
}

QChart* LabCharts::ViewChart(Chart c) const { return views_[static_cast<std::size_t>(c)]->chart(); }

LabCharts::Chart LabCharts::Current() const {
  return static_cast<Chart>(std::clamp(tabs_.currentIndex(), 0, kCharts - 1));
}

double LabCharts::SampleTime() const {
  if (result_ == nullptr) return 0.0;
  const std::vector<Sample>& times = analysis::Timeline(*result_);
  return shown_.sample < times.size() ? times[shown_.sample].time : 0.0;
}

void LabCharts::Refresh(Chart c) {
  if (tabs_.currentIndex() == c) {
    DrawChart(c);
  } else {
    stale_[static_cast<std::size_t>(c)] = true;
  }
}

void LabCharts::DrawShownChart() {
  const int shown = tabs_.currentIndex();
  if (shown >= 0 && shown < kCharts && stale_[static_cast<std::size_t>(shown)]) {
    DrawChart(static_cast<Chart>(shown));
  }
  emit shownChartDrawn();
}

void LabCharts::DrawChart(Chart c) {
  stale_[static_cast<std::size_t>(c)] = false;
  switch (c) {
    case kDisplacement:
      DrawDisplacementChart();
      break;
    case kModes:
      DrawModesChart();
      break;
    case kAmplification:
      DrawAmplification();
      break;
    case kConvergence:
      DrawConvergence();
      break;
    case kError:
    case kEnergy:
    case kProbe:
      DrawTimeChart(c);
      break;
    case kCharts:
      break;
  }
  // The chart lays itself out now rather than in the next turn, so that it
  // is painted once, laid out, instead of once before and once after.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void LabCharts::DrawTimeChart(Chart which) {
  QChart* chart = ViewChart(which);
  if (result_ == nullptr) {
    ClearChart(chart);
    return;
  }
  const ComparisonResult& r = *result_;
  const bool log = which == kError;
  auto value = [which](const Sample& s) {
    return which == kError ? s.error.max : which == kEnergy ? s.energy.drift : s.probeY;
  };
  // The start has no error and cannot go on a log scale.
  auto drawable = [log](double v) { return Drawable(v) && (!log || v > kLogFloor); };
  std::vector<Curve> curves;
  Range range;
  if (which != kError && shown_.truth && !r.truth.empty()) {
    Curve truth{TruthName(r.truthKind), LabColour(0)};
    truth.style = Qt::DashLine;
    for (const Sample& s : r.truth) {
      Widen(range, value(s));
      if (drawable(value(s))) truth.points.append({s.time, value(s)});
    }
    curves.push_back(std::move(truth));
  }
  for (const SchemeRun& run : r.runs) {
    if (!analysis::RunShown(run) || !shown_.schemes[static_cast<std::size_t>(run.scheme - 1)])
      continue;
    Curve line{SchemeName(run.scheme), LabColour(run.scheme)};
    for (const Sample& s : run.samples) {
      // A run that blew up would squash every other curve to a flat line:
      // the axes are fitted to the truth and the runs that were not stopped.
      if (!analysis::RunBlewUp(run)) Widen(range, value(s));
      if (drawable(value(s))) line.points.append({s.time, value(s)});
    }
    // Where a long run stopped between two recorded times.
    if (run.lastSound && drawable(value(*run.lastSound))) {
      line.points.append({run.lastSound->time, value(*run.lastSound)});
    }
    const bool marked = analysis::RunBlewUp(run) && !line.points.isEmpty();
    const QPointF stop = marked ? line.points.back() : QPointF();
    curves.push_back(std::move(line));
    if (marked) curves.push_back(StopMarker(run.scheme, stop));
  }
  // Beside the physical energy, the energy a scheme keeps (scheme 2's
  // staggered energy), dashed in the scheme's colour.
  for (const SchemeRun& run : r.runs) {
    if (which != kEnergy || !analysis::RunShown(run) ||
        !shown_.schemes[static_cast<std::size_t>(run.scheme - 1)]) {
      continue;
    }
    Curve kept{tr("scheme %1 kept energy").arg(run.scheme), LabColour(run.scheme)};
    kept.style = Qt::DashLine;
    for (const Sample& s : run.samples) {
      if (Drawable(s.conservedDrift)) kept.points.append({s.time, s.conservedDrift});
    }
    if (run.lastSound && Drawable(run.lastSound->conservedDrift)) {
      kept.points.append({run.lastSound->time, run.lastSound->conservedDrift});
    }
    if (kept.points.isEmpty()) continue;
    for (const QPointF& p : kept.points) Widen(range, p.y());
    curves.push_back(std::move(kept));
  }
  //: Title of the time axis of the lab's charts.
  const QString time = tr("time");
  switch (which) {
    case kError:
      Build(chart, curves, time, tr("error / largest |Y(0)|"), true);
      break;
    case kEnergy:
      Build(chart, curves, time, tr("energy drift E(t)/E(0) - 1"), false, range);
      break;
    default:
      Build(chart, curves, time, tr("Y at cell %1").arg(r.probeCell), false, range);
      break;
  }
}

void LabCharts::DrawDisplacementChart() {
  QChart* shape = ViewChart(kDisplacement);
  if (result_ == nullptr) {
    ClearChart(shape);
    return;
  }
  const ComparisonResult& r = *result_;
  const std::size_t k = shown_.sample;
  const double t = SampleTime();
  QString title = tr("Displacement at t = %1").arg(Fixed(t, "#0.0###"));
  std::vector<Curve> curves;
  // As on the time charts, a run that blows up would squash every other
  // curve flat: y is fitted to the truth and the runs that were not stopped.
  Range range;
  auto fit = [&range](const QList<QPointF>& points) {
    for (const QPointF& p : points) Widen(range, p.y());
  };
  if (shown_.truth && k < r.truth.size() && !r.truth[k].y.empty()) {
    Curve truth{TruthName(r.truthKind), LabColour(0), ProfilePoints(r.truth[k].y)};
    truth.style = Qt::DashLine;
    fit(truth.points);
    curves.push_back(std::move(truth));
  }
  for (const SchemeRun& run : r.runs) {
    if (!analysis::RunShown(run) || !shown_.schemes[static_cast<std::size_t>(run.scheme - 1)])
      continue;
    if (k >= run.samples.size()) {  // stopped before this time
      title +=
          tr("; scheme %1 stopped at t = %2").arg(run.scheme).arg(Fixed(run.stopTime, "#0.0###"));
      continue;
    }
    curves.push_back(
        {SchemeName(run.scheme), LabColour(run.scheme), ProfilePoints(run.samples[k].y)});
    if (!analysis::RunBlewUp(run)) fit(curves.back().points);
  }
  shape->setTitle(title);
  //: Title of the displacement chart's horizontal axis: the cell number.
  Build(shape, curves, tr("cell"), tr("displacement Y"), false, range);
}

void LabCharts::DrawModesChart() {
  QChart* modes = ViewChart(kModes);
  if (result_ == nullptr) {
    ClearChart(modes);
    return;
  }
  const ComparisonResult& r = *result_;
  const std::size_t k = shown_.sample;
  const double t = SampleTime();
  // The amplitudes cost N^2 per profile: worked out only while their tab is shown.
  const bool modesFit = r.nGridCells <= kModesCellsMax;
  const bool withModes = modesFit && tabs_.currentIndex() == kModes;
  modes->setTitle(modesFit
                      ? tr("Mode amplitudes at t = %1").arg(Fixed(t, "#0.0###"))
                      : tr("Mode amplitudes are shown for up to %1 cells").arg(kModesCellsMax));
  std::vector<Curve> curves;
  auto add = [&](const Sample& s, const QString& name, const QColor& colour, Qt::PenStyle style) {
    const std::vector<double> a = analysis::SineModeAmplitudes(s.y);
    Curve c{name, colour};
    c.style = style;
    for (std::size_t j = 0; j < a.size(); ++j) {
      const double v = std::fabs(a[j]);
      if (Drawable(v) && v > kLogFloor) c.points.append({static_cast<double>(j + 1), v});
    }
    curves.push_back(std::move(c));
  };
  if (withModes) {
    if (shown_.truth && k < r.truth.size() && !r.truth[k].y.empty()) {
      add(r.truth[k], TruthName(r.truthKind), LabColour(0), Qt::DashLine);
    }
    for (const SchemeRun& run : r.runs) {
      if (!analysis::RunShown(run) || !shown_.schemes[static_cast<std::size_t>(run.scheme - 1)] ||
          k >= run.samples.size()) {
        continue;
      }
      add(run.samples[k], SchemeName(run.scheme), LabColour(run.scheme), Qt::SolidLine);
    }
  }
  Build(modes, curves, tr("mode number m"), tr("|amplitude|"), true);
}

void LabCharts::DrawAmplification() {
  QChart* chart = ViewChart(kAmplification);
  // The Courant number each scheme stepped with, or, before a run, the one
  // the chosen factor gives on the main window's string.
  const double fallback = shown_.courantNumber;
  double largest = 1.0;
  std::vector<Curve> curves;
  // The measure steps a uniform string of this many cells; the closed form
  // is drawn over it at twice as many wavenumbers.
  constexpr int32_t kMeasuredCells = 127;
  constexpr int32_t kTheoryPoints = 256;
  for (int32_t s = 1; s <= 5; ++s) {
    if (!shown_.schemes[static_cast<std::size_t>(s - 1)]) continue;
    double nu = fallback;
    if (result_ && analysis::RunShown(result_->runs[static_cast<std::size_t>(s - 1)]) &&
        result_->courantFactor == shown_.courantFactor) {
      nu = result_->runs[static_cast<std::size_t>(s - 1)].courantNumber;
    }
    // On a uniform string the Courant factor is the Courant number.
    const analysis::MeasuredAmplification measured =
        analysis::MeasureAmplification(s, nu, kMeasuredCells);
    Curve g{SchemeName(s), LabColour(s)};
    // One legend entry per scheme: the dotted line is told apart in the title.
    Curve phase{tr("phase speed %1").arg(s), LabColour(s)};
    phase.style = Qt::DotLine;
    phase.inLegend = false;
    for (const analysis::AmplificationRow& row : measured.rows) {
      if (Drawable(row.spectralRadius)) g.points.append({row.kh, row.spectralRadius});
      if (Drawable(row.phaseSpeed)) phase.points.append({row.kh, row.phaseSpeed});
      if (Drawable(row.spectralRadius)) largest = std::max(largest, row.spectralRadius);
    }
    // The closed form, thin and dashed over the measure.
    Curve theoryG{tr("closed form %1").arg(s), LabColour(s).darker(150)};
    Curve theoryPhase{tr("closed-form phase speed %1").arg(s), theoryG.colour};
    for (Curve* c : {&theoryG, &theoryPhase}) {
      c->style = Qt::DashLine;
      c->width = 0.8;
      c->inLegend = false;
    }
    for (int32_t j = 1; j <= kTheoryPoints; ++j) {
      const double kh = std::numbers::pi * j / kTheoryPoints;
      const analysis::ClosedFormAmplification t = analysis::ClosedForm(s, nu, kh);
      if (Drawable(t.radius)) theoryG.points.append({kh, t.radius});
      if (Drawable(t.phaseSpeed)) theoryPhase.points.append({kh, t.phaseSpeed});
    }
    curves.push_back(std::move(g));
    curves.push_back(std::move(phase));
    curves.push_back(std::move(theoryG));
    curves.push_back(std::move(theoryPhase));
  }
  Curve unit{tr("|G| = 1"), Qt::gray, {{0.0, 1.0}, {std::numbers::pi, 1.0}}};
  unit.style = Qt::DashLine;
  unit.width = 1.0;
  curves.push_back(std::move(unit));
  chart->setTitle(tr("Amplification |G| (solid) and phase-speed ratio (dotted) at "
                     "Courant number %1, measured by steps of the schemes; closed "
                     "forms thin and dashed")
                      .arg(Fixed(fallback, "0.000")));
  Build(chart, curves, tr("k h (radians per cell)"), tr("|G|; phase speed"), false,
        std::pair{0.0, std::min(largest, 3.0)});
}

void LabCharts::DrawConvergence() {
  QChart* chart = ViewChart(kConvergence);
  ClearChart(chart);
  if (convergence_ == nullptr) {
    chart->setTitle(tr("Convergence: press Convergence to run the grids"));
    return;
  }
  const analysis::ConvergenceResult& c = *convergence_;
  std::vector<Curve> curves;
  double hLo = INFINITY, hHi = -INFINITY, eLo = INFINITY, eHi = -INFINITY;
  double eAtCoarsest = -INFINITY;
  for (const analysis::SchemeConvergence& sc : c.schemes) {
    if (sc.scheme < 1 || sc.grids.empty()) continue;
    const QString order = sc.orderMax.empty()
                              ? tr("no order")
                              : tr("order %1").arg(Fixed(sc.orderMax.back(), "#0.00"));
    Curve line{QStringLiteral("%1 (%2)").arg(SchemeName(sc.scheme), order), LabColour(sc.scheme)};
    for (const analysis::GridError& g : sc.grids) {
      if (g.end != analysis::RunEnd::ReachedEnd) continue;
      const double h = 1.0 / (g.nGridCells + 1.0);
      const double e = g.error.max;
      if (!Drawable(e) || !(e > kLogFloor)) continue;
      line.points.append({h, e});
      hLo = std::min(hLo, h), hHi = std::max(hHi, h);
      eLo = std::min(eLo, e), eHi = std::max(eHi, e);
      if (h >= hHi) eAtCoarsest = std::max(eAtCoarsest, e);
    }
    curves.push_back(std::move(line));
  }
  // Slope lines of orders 1 and 2 from the largest error on the coarsest grid.
  if (hLo < hHi && std::isfinite(eAtCoarsest)) {
    for (int order : {1, 2}) {
      Curve slope{tr("order %1 slope").arg(order),
                  Qt::gray,
                  {{hHi, eAtCoarsest}, {hLo, eAtCoarsest * std::pow(hLo / hHi, order)}}};
      slope.style = order == 1 ? Qt::DashLine : Qt::DotLine;
      slope.width = 1.0;
      eLo = std::min(eLo, slope.points.back().y());
      curves.push_back(std::move(slope));
    }
  }
  QString grids;
  for (int32_t n : c.grids.cells) grids += (grids.isEmpty() ? "" : ", ") + QString::number(n);
  chart->setTitle(tr("Largest error against cell width h = 1/(N+1), grids of %1 cells").arg(grids));
  if (!(eLo <= eHi)) eLo = 1e-6, eHi = 1.0;
  if (!(hLo < hHi))
    hLo = hLo < INFINITY ? hLo / 2.0 : 1e-3, hHi = hHi > -INFINITY ? hHi * 2.0 : 1.0;
  auto logAxis = [](const QString& title, double lo, double hi, const char* format) {
    auto* axis = new QLogValueAxis();
    axis->setBase(10.0);
    axis->setLabelFormat(QString::fromLatin1(format));
    axis->setRange(std::pow(10.0, std::floor(std::log10(lo))),
                   std::pow(10.0, std::ceil(std::log10(hi))));
    axis->setTitleText(title);
    return axis;
  };
  QLogValueAxis* x = logAxis(tr("cell width h"), hLo, hHi, "%.0e");
  QLogValueAxis* y = logAxis(tr("largest error / largest |Y(0)|"), eLo, eHi, "%.0e");
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  std::vector<QLineSeries*> made;
  for (const Curve& curve : curves) {
    auto* series = new QLineSeries();
    QPen pen(curve.colour);
    pen.setWidthF(curve.width);
    pen.setStyle(curve.style);
    series->setPen(pen);
    series->setName(curve.name);
    // The grids' points are marked on the schemes' lines.
    series->setPointsVisible(curve.style == Qt::SolidLine);
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
    made.push_back(series);
  }
  for (std::size_t i = 0; i < made.size(); ++i) made[i]->replace(curves[i].points);
}

}  // namespace tonvale
