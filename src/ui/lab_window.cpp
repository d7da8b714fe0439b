#include "ui/lab_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "analysis/amplification.h"
#include "analysis/modes.h"
#include "model/numbers.h"
#include "ui/exports.h"
#include "ui/frm_tonvale.h"
#include "ui/lab_exports.h"

namespace tonvale {

using analysis::ComparisonResult;
using analysis::RunEnd;
using analysis::Sample;
using analysis::SchemeRun;

namespace {

// The mode amplitudes cost N^2 per profile; above this many cells the chart
// would hold up the window at every move of the slider.
constexpr int32_t kModesCellsMax = 1000;
// What an export of the table or the series says before the first result.
constexpr const char* kNoResultToExport = "The lab has no results yet: press Run first.";
// Follow runs the lab at most this often.
constexpr int kFollowMilliseconds = 300;
// Errors and mode amplitudes below this are not drawn on a log scale.
constexpr double kLogFloor = 1e-16;

// The lab's work yields to the interface thread and to the main window's
// own run: its thread (and the threads it starts, which inherit it) runs
// at a lower priority. Nothing changes when the system refuses.
constexpr int kWorkNiceness = 5;

void YieldToTheWindow() {
#ifdef __linux__
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kWorkNiceness);
#endif
}

QString Text(const std::string& s) { return QString::fromStdString(s); }

// A number for the table and the charts' labels: three decimals in exponent
// form, locale-free.
QString Sci(double v) {
  if (!std::isfinite(v)) return QStringLiteral("-");
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 3);
  return QString::fromLatin1(buf, static_cast<int>(r.ptr - buf));
}

QString Fixed(double v, const char* format) { return Text(FormatNumber(v, format)); }

// Whether a value can go onto a chart.
bool Drawable(double v) { return std::isfinite(v); }

QString SchemeName(int32_t s) { return QStringLiteral("scheme %1").arg(s); }

// A table cell that sorts by its number, not by its text.
class NumberItem : public QTableWidgetItem {
 public:
  NumberItem(const QString& text, double value) : QTableWidgetItem(text) {
    setData(Qt::UserRole, value);
    setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  bool operator<(const QTableWidgetItem& other) const override {
    return data(Qt::UserRole).toDouble() < other.data(Qt::UserRole).toDouble();
  }
};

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
  Curve c{QStringLiteral("scheme %1 blew up").arg(scheme), LabColour(scheme), {at}};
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

// The longest list of recorded times: the truth's, or the longest run's when
// the truth was cancelled.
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

const std::vector<Sample>* Timeline(const ComparisonResult& r) {
  const std::vector<Sample>* longest = &r.truth;
  for (const SchemeRun& run : r.runs) {
    if (run.samples.size() > longest->size()) longest = &run.samples;
  }
  return longest;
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

std::string SchemeSentence(const ComparisonResult& r, int32_t scheme) {
  const SchemeRun& run = r.runs[static_cast<std::size_t>(scheme - 1)];
  const std::string name = "Scheme " + IntText(scheme);
  if (!run.Ran()) return name + " was not run.";
  const analysis::AmplificationTable table =
      analysis::Amplification(run.scheme, run.courantNumber, 64);
  const std::string nu = FormatNumber(run.courantNumber, "0.00");
  if (!table.stable || RunBlewUp(run)) {
    std::string s = name + " is unstable at Courant number " + nu;
    if (!table.stable) {
      s += ": waves " + FormatNumber(table.fastestWavelengthCells, "0.0") + " cells long grow x" +
           FormatNumber(table.growthPerStep, "0.0000") + " per step";
    }
    if (RunBlewUp(run)) s += "; the run blew up at t = " + FormatNumber(run.stopTime, "0.0###");
    return s + ".";
  }
  // kh = pi/2: waves four cells long, short enough to show what the scheme does.
  const analysis::AmplificationRow& quarter = table.rows[table.rows.size() / 2 - 1];
  // Where the density varies the physical energy of the reference drifts
  // too: the scheme's drift is told against the reference's at that time.
  const std::size_t last = run.samples.size() - 1;
  double drift = run.samples[last].energy.drift;
  if (r.truthKind == analysis::TruthKind::Reference && last < r.truth.size()) {
    drift -= r.truth[last].energy.drift;
  }
  const std::string change = FormatNumber(std::fabs(drift) * 100.0, "0.0##");
  const std::string at = FormatNumber(run.samples[last].time, "0.0###");
  const std::string speed = FormatNumber(quarter.phaseSpeed, "0.00");
  const std::string against =
      r.truthKind == analysis::TruthKind::Exact ? "" : " against the reference";
  if (quarter.spectralRadius < 1.0 - 1e-9 || drift < -1e-3) {
    return name + " is dissipative: a wave four cells long keeps " +
           FormatNumber(quarter.spectralRadius, "0.000") +
           " of its amplitude per step and travels at " + speed +
           " of the true speed; the energy " + (drift < 0.0 ? "fell " : "rose ") + change + " %" +
           against + " by t = " + at + ".";
  }
  return name + " is dispersive: it keeps the energy (" + change + " %" + against +
         " by t = " + at + ") but a wave four cells long travels at " + speed +
         " of the true speed, so a sharp pluck trails ripples.";
}

LabWindow::LabWindow(frmTonvale& main, QWidget* parent) : QWidget(parent), main_(main) {
  setWindowTitle(QStringLiteral("Scheme lab"));
  setAttribute(Qt::WA_DeleteOnClose, false);
  resize(1100, 900);

  auto* outer = new QVBoxLayout(this);

  // The explanation scrolls in a pane of its own above the charts: a long
  // one (the reference's note) never squeezes the charts or the table.
  explanation = new QLabel();
  explanation->setWordWrap(true);
  explanation->setTextFormat(Qt::PlainText);
  explanation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  explanation->setContentsMargins(4, 2, 4, 2);
  auto* explanationPane = new QScrollArea();
  explanationPane->setWidget(explanation);
  explanationPane->setWidgetResizable(true);
  explanationPane->setFrameShape(QFrame::NoFrame);
  explanationPane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  // Which curves: one box per scheme in its colour, and the truth.
  auto* curves = new QHBoxLayout();
  for (int32_t s = 1; s <= 5; ++s) {
    auto* box = new QCheckBox(SchemeName(s), this);
    box->setChecked(true);
    box->setStyleSheet(
        QStringLiteral("QCheckBox { color: %1; font-weight: bold; }").arg(LabColour(s).name()));
    schemeBoxes[static_cast<std::size_t>(s - 1)] = box;
    curves->addWidget(box);
  }
  truthBox = new QCheckBox(QStringLiteral("exact / reference"), this);
  truthBox->setChecked(true);
  curves->addWidget(truthBox);
  curves->addStretch();
  outer->addLayout(curves);

  // The run's settings and buttons.
  auto* settings = new QHBoxLayout();
  settings->addWidget(new QLabel(QStringLiteral("Courant factor"), this));
  courantBox = new QDoubleSpinBox(this);
  courantBox->setRange(analysis::kSmallestCourantFactor, analysis::kLargestCourantFactor);
  courantBox->setSingleStep(0.05);
  courantBox->setDecimals(2);
  courantBox->setValue(kWindowCourantFactor);
  courantBox->setToolTip(QStringLiteral("0.5 = the main window"));
  courantBox->setLocale(QLocale::c());
  settings->addWidget(courantBox);
  settings->addWidget(new QLabel(QStringLiteral("(0.5 = the main window)"), this));
  settings->addSpacing(12);
  settings->addWidget(new QLabel(QStringLiteral("end time"), this));
  endTimeBox = new QLineEdit(this);
  endTimeBox->setMaximumWidth(90);
  endTimeBox->setToolTip(QStringLiteral("Problem time at which the runs end"));
  settings->addWidget(endTimeBox);
  settings->addSpacing(12);
  settings->addWidget(new QLabel(QStringLiteral("probe cell"), this));
  probeBox = new QSpinBox(this);
  probeBox->setRange(1, 1);
  settings->addWidget(probeBox);
  settings->addSpacing(12);
  runButton = new QPushButton(QStringLiteral("Run"), this);
  convergenceButton = new QPushButton(QStringLiteral("Convergence"), this);
  convergenceButton->setToolTip(
      QStringLiteral("Runs the set-up on finer and coarser grids for the observed order"));
  followBox = new QCheckBox(QStringLiteral("Follow"), this);
  followBox->setToolTip(QStringLiteral("Run again whenever the set-up in the main window changes"));
  settings->addWidget(runButton);
  settings->addWidget(convergenceButton);
  settings->addWidget(followBox);
  settings->addSpacing(12);
  exportButton = new QPushButton(QStringLiteral("Export"), this);
  exportButton->setToolTip(
      QStringLiteral("Saves the chart on show as a picture, or the table or the series as CSV"));
  auto* exportMenu = new QMenu(exportButton);
  exportPngAction = exportMenu->addAction(QStringLiteral("Export chart as PNG…"));
  exportSvgAction = exportMenu->addAction(QStringLiteral("Export chart as SVG…"));
  exportMenu->addSeparator();
  exportTableAction = exportMenu->addAction(QStringLiteral("Export table as CSV…"));
  exportSeriesAction = exportMenu->addAction(QStringLiteral("Export series as CSV…"));
  exportButton->setMenu(exportMenu);
  settings->addWidget(exportButton);
  settings->addStretch();
  outer->addLayout(settings);

  auto* progressRow = new QHBoxLayout();
  progressBar = new QProgressBar(this);
  progressBar->setRange(0, 1000);
  progressBar->setValue(0);
  progressBar->setTextVisible(false);
  cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
  cancelButton->setEnabled(false);
  statusText = new QLabel(this);
  statusText->setText(QStringLiteral("Run compares the five schemes on the main window's string."));
  progressRow->addWidget(progressBar, 1);
  progressRow->addWidget(cancelButton);
  progressRow->addWidget(statusText, 2);
  outer->addLayout(progressRow);

  auto* sliderRow = new QHBoxLayout();
  sliderRow->addWidget(new QLabel(QStringLiteral("time"), this));
  timeSlider = new QSlider(Qt::Horizontal, this);
  timeSlider->setRange(0, 0);
  timeLabel = new QLabel(QStringLiteral("t = 0"), this);
  timeLabel->setMinimumWidth(110);
  sliderRow->addWidget(timeSlider, 1);
  sliderRow->addWidget(timeLabel);
  outer->addLayout(sliderRow);

  auto* split = new QSplitter(Qt::Vertical, this);
  tabs = new QTabWidget(split);
  const std::array<QString, kCharts> titles = {
      QStringLiteral("Displacement"),  QStringLiteral("Error"), QStringLiteral("Energy"),
      QStringLiteral("Amplification"), QStringLiteral("Modes"), QStringLiteral("Probe")};
  for (std::size_t c = 0; c < views_.size(); ++c) {
    views_[c] = new QChartView(NewChart(titles[c]), tabs);
    views_[c]->setRenderHint(QPainter::Antialiasing);
    views_[c]->setRubberBand(QChartView::RectangleRubberBand);
    tabs->addTab(views_[c], titles[c]);
  }
  table = new QTableWidget(0, 9, split);
  // Headers of two lines, so that every column fits beside the verdict.
  table->setHorizontalHeaderLabels(
      {QStringLiteral("scheme"), QStringLiteral("Dt"), QStringLiteral("Courant"),
       QStringLiteral("verdict"), QStringLiteral("error after\n1 period"),
       QStringLiteral("error\nat end"), QStringLiteral("energy drift\nat end"),
       QStringLiteral("observed\norder"), QStringLiteral("wall\ntime (s)")});
  table->verticalHeader()->setVisible(false);
  // Rows of one line of text: the five schemes fit without scrolling.
  table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().lineSpacing() + 8);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSortingEnabled(true);
  // Scheme 1 first until the user sorts otherwise.
  table->sortByColumn(0, Qt::AscendingOrder);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  split->insertWidget(0, explanationPane);
  split->addWidget(tabs);
  split->addWidget(table);
  split->setStretchFactor(0, 0);
  split->setStretchFactor(1, 4);
  split->setStretchFactor(2, 1);
  split->setCollapsible(1, false);
  split->setSizes({150, 430, 190});
  outer->addWidget(split, 1);

  auto* copy = new QShortcut(QKeySequence::Copy, table);
  copy->setContext(Qt::WidgetWithChildrenShortcut);
  connect(copy, &QShortcut::activated, this,
          [this] { QApplication::clipboard()->setText(TableText()); });

  followTimer_ = new QTimer(this);
  followTimer_->setSingleShot(true);
  followTimer_->setInterval(kFollowMilliseconds);
  connect(followTimer_, &QTimer::timeout, this, &LabWindow::Run);
  drawTimer_ = new QTimer(this);
  drawTimer_->setSingleShot(true);
  drawTimer_->setInterval(0);
  connect(drawTimer_, &QTimer::timeout, this, &LabWindow::DrawShownChart);
  connect(exportPngAction, &QAction::triggered, this, [this] { Exported(ExportChart(false)); });
  connect(exportSvgAction, &QAction::triggered, this, [this] { Exported(ExportChart(true)); });
  connect(exportTableAction, &QAction::triggered, this, [this] { Exported(ExportTableCsv()); });
  connect(exportSeriesAction, &QAction::triggered, this, [this] { Exported(ExportSeriesCsv()); });

  connect(runButton, &QPushButton::clicked, this, &LabWindow::Run);
  connect(convergenceButton, &QPushButton::clicked, this, &LabWindow::RunConvergence);
  connect(cancelButton, &QPushButton::clicked, this, &LabWindow::Cancel);
  connect(timeSlider, &QSlider::valueChanged, this, [this] {
    Refresh(kDisplacement);
    Refresh(kModes);
  });
  connect(tabs, &QTabWidget::currentChanged, this, [this](int tab) {
    // The amplitudes are worked out only while their tab is shown.
    if (tab == kModes || (tab >= 0 && tab < kCharts && stale_[static_cast<std::size_t>(tab)])) {
      DrawChart(static_cast<Chart>(tab));
    }
  });
  for (QCheckBox* box : schemeBoxes) {
    connect(box, &QCheckBox::toggled, this, [this] { ShowResult(); });
  }
  connect(truthBox, &QCheckBox::toggled, this, [this] { ShowResult(); });
  connect(courantBox, &QDoubleSpinBox::valueChanged, this, [this] { Refresh(kAmplification); });
  connect(&main_, &frmTonvale::setupChanged, this, &LabWindow::FollowMain);

  TakeSetupFromMain(true);
  FillExplanation();
  // Before a run only the amplification chart has something to show.
  Refresh(kAmplification);
}

LabWindow::~LabWindow() { StopAndWait(); }

QChart* LabWindow::ChartOf(Chart c) {
  if (stale_[static_cast<std::size_t>(c)]) DrawChart(c);
  return ViewChart(c);
}

QChart* LabWindow::ViewChart(Chart c) const { return views_[static_cast<std::size_t>(c)]->chart(); }

void LabWindow::Refresh(Chart c) {
  if (tabs->currentIndex() == c) {
    DrawChart(c);
  } else {
    stale_[static_cast<std::size_t>(c)] = true;
  }
}

void LabWindow::closeEvent(QCloseEvent* event) {
  followTimer_->stop();
  rerunPending_ = false;
  StopAndWait();
  QWidget::closeEvent(event);
}

void LabWindow::StopAndWait() {
  if (worker_.joinable()) {
    worker_.request_stop();
    worker_.join();
  }
  ++generation_;  // whatever the stopped work posted is dropped
  SetBusy(false);
}

void LabWindow::TakeSetupFromMain(bool defaults) {
  const StringModel& m = main_.m;
  probeBox->setRange(1, std::max(1, m.NGridCells));
  if (!defaults) return;
  probeBox->setValue(std::clamp(m.MSelected, 1, std::max(1, m.NGridCells)));
  endTimeBox->setText(Text(FormatNumber(m.TEnd, "#0.0####")));
}

analysis::ComparisonOptions LabWindow::Options() const {
  analysis::ComparisonOptions o;
  o.courantFactor = courantBox->value();
  const std::optional<double> end = ReadNumber(endTimeBox->text().toStdString());
  o.endTime = end && *end > 0.0 ? *end : 0.0;
  o.probeCell = probeBox->value();
  // Every scheme runs; the boxes only choose what the charts show.
  return o;
}

void LabWindow::FollowMain() {
  if (!followBox->isChecked()) return;
  // At most one run per interval, however fast the set-up changes.
  if (!followTimer_->isActive()) followTimer_->start();
}

void LabWindow::Run() {
  // The probe cell and the end time the user chose stay, unless the string
  // has another number of cells now.
  TakeSetupFromMain(!result_ || result_->nGridCells != main_.m.NGridCells);
  Start(Work::Comparison);
}

void LabWindow::RunConvergence() { Start(Work::Convergence); }

void LabWindow::Cancel() {
  rerunPending_ = false;
  if (worker_.joinable()) worker_.request_stop();
}

void LabWindow::SetBusy(bool busy) {
  cancelButton->setEnabled(busy);
  convergenceButton->setEnabled(!busy);
  if (!busy) progressBar->setValue(0);
}

void LabWindow::Start(Work work) {
  if (worker_.joinable()) {
    // The running work stops first; its (cancelled) result starts this one.
    rerunPending_ = work == Work::Comparison;
    worker_.request_stop();
    return;
  }
  // The worker reads its own copy: the main window's model goes on running.
  auto model = std::make_shared<const StringModel>(main_.m);
  const uint64_t generation = ++generation_;
  SetBusy(true);
  statusText->setText(work == Work::Comparison ? QStringLiteral("Running the five schemes…")
                                               : QStringLiteral("Running the convergence grids…"));
  auto progress = [this, generation](double f) {
    QMetaObject::invokeMethod(
        this, [this, generation, f] { Progress(generation, f); }, Qt::QueuedConnection);
  };
  if (work == Work::Comparison) {
    const analysis::ComparisonOptions options = Options();
    worker_ = std::jthread([this, model, options, progress, generation](std::stop_token stop) {
      YieldToTheWindow();
      auto result = std::make_shared<ComparisonResult>(
          analysis::RunComparison(*model, options, progress, stop));
      QMetaObject::invokeMethod(
          this, [this, generation, result] { ComparisonDone(generation, std::move(*result)); },
          Qt::QueuedConnection);
    });
  } else {
    analysis::ConvergenceOptions options;
    options.courantFactor = courantBox->value();
    options.endTime = Options().endTime;
    worker_ = std::jthread([this, model, options, progress, generation](std::stop_token stop) {
      YieldToTheWindow();
      auto result = std::make_shared<analysis::ConvergenceResult>(
          analysis::RunConvergence(*model, options, progress, stop));
      QMetaObject::invokeMethod(
          this, [this, generation, result] { ConvergenceDone(generation, std::move(*result)); },
          Qt::QueuedConnection);
    });
  }
}

void LabWindow::Progress(uint64_t generation, double fraction) {
  if (generation != generation_) return;
  progressBar->setValue(static_cast<int>(std::lround(fraction * 1000.0)));
}

bool LabWindow::TakeFinishedWork(uint64_t generation) {
  // Work that was stopped and waited for posts a result nobody wants.
  if (generation != generation_) return false;
  if (worker_.joinable()) worker_.join();  // it has nothing left to do but return
  SetBusy(false);
  if (rerunPending_) {
    rerunPending_ = false;
    Run();
    return false;
  }
  return true;
}

void LabWindow::ComparisonDone(uint64_t generation, ComparisonResult result) {
  if (!TakeFinishedWork(generation)) return;
  if (!result.refused.empty()) {
    statusText->setText(QStringLiteral("Not run: ") + Text(result.refused));
  } else if (result.cancelled) {
    statusText->setText(QStringLiteral("Cancelled; the charts show the runs up to then."));
  } else {
    statusText->setText(QStringLiteral("%1 cells to t = %2, errors against the %3 solution")
                            .arg(result.nGridCells)
                            .arg(Fixed(result.endTime, "#0.0####"))
                            .arg(QString::fromLatin1(analysis::TruthLabel(result.truthKind))));
  }
  if (result.refused.empty()) {
    result_ = std::move(result);
    convergence_.reset();
    const std::vector<Sample>* times = Timeline(*result_);
    const QSignalBlocker block(timeSlider);
    timeSlider->setRange(0, std::max<int>(0, static_cast<int>(times->size()) - 1));
    timeSlider->setValue(0);
  }
  // Told once the last chart is drawn.
  finishPending_ = true;
  ShowResult();
}

void LabWindow::ConvergenceDone(uint64_t generation, analysis::ConvergenceResult result) {
  if (!TakeFinishedWork(generation)) return;
  if (!result.refused.empty()) {
    statusText->setText(QStringLiteral("Convergence not run: ") + Text(result.refused));
  } else if (result.cancelled) {
    statusText->setText(QStringLiteral("Convergence cancelled."));
  } else {
    QString grids;
    for (int32_t n : result.grids.cells)
      grids += (grids.isEmpty() ? "" : ", ") + QString::number(n);
    statusText->setText(QStringLiteral("Orders from the grids of %1 cells").arg(grids));
    convergence_ = std::move(result);
  }
  FillTable();
  emit finished();
}

void LabWindow::ShowResult() {
  FillExplanation();
  FillTable();
  // Only the chart on show is drawn, in a turn of the event loop of its
  // own; the others when their tab is shown (or their chart is asked for),
  // so that a result never holds up the window for long.
  stale_.fill(true);
  drawTimer_->start();
}

void LabWindow::DrawShownChart() {
  const int shown = tabs->currentIndex();
  if (shown >= 0 && shown < kCharts && stale_[static_cast<std::size_t>(shown)]) {
    DrawChart(static_cast<Chart>(shown));
  }
  if (finishPending_) {
    finishPending_ = false;
    emit finished();
  }
}

void LabWindow::DrawChart(Chart c) {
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

void LabWindow::FillExplanation() {
  QString text = QStringLiteral(
      "The exact solution is what the continuous string does: its initial shape splits into two "
      "waves that run apart, reflect upside down at the fixed ends and meet again after one "
      "period. The schemes step the string's cells in time instead; the Courant factor sets how "
      "far a wave may travel in one step, as a fraction of a cell (c Dt / h). Where the density "
      "varies there is no exact solution, and a reference solved on a much finer grid stands in "
      "for it.");
  // What the run found first; the note on the truth after it.
  if (result_) {
    for (int32_t s = 1; s <= 5; ++s)
      text += QStringLiteral("\n") + Text(SchemeSentence(*result_, s));
    text += QStringLiteral("\n") + QString::fromLatin1(analysis::TruthNote(result_->truthKind));
  }
  explanation->setText(text);
}

void LabWindow::FillTable() {
  table->setSortingEnabled(false);
  table->setRowCount(0);
  if (!result_) return;
  for (const SchemeRun& run : result_->runs) {
    if (!run.Ran()) continue;
    const int row = table->rowCount();
    table->insertRow(row);
    double growth = 1.0;
    const bool stable = RunVerdict(run, growth);
    QString verdict = stable
                          ? QStringLiteral("stable")
                          : QStringLiteral("unstable, x%1 per step").arg(Fixed(growth, "0.0000"));
    if (RunBlewUp(run))
      verdict += QStringLiteral(", blew up at t = ") + Fixed(run.stopTime, "0.0###");
    if (run.end == RunEnd::Cancelled) verdict += QStringLiteral(", cancelled");
    const Sample& last = run.samples.back();
    const double onePeriod = run.periods.empty() ? NAN : run.periods[0].error.max;
    double order = NAN;
    if (convergence_) {
      const auto& orders = convergence_->schemes[static_cast<std::size_t>(run.scheme - 1)].orderMax;
      if (!orders.empty()) order = orders.back();
    }
    auto* name = new NumberItem(SchemeName(run.scheme), run.scheme);
    name->setForeground(LabColour(run.scheme));
    name->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->setItem(row, 0, name);
    table->setItem(row, 1, new NumberItem(Sci(run.dt), run.dt));
    table->setItem(row, 2, new NumberItem(Fixed(run.courantNumber, "0.0000"), run.courantNumber));
    auto* v = new NumberItem(verdict, stable ? 1.0 : growth);
    v->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->setItem(row, 3, v);
    table->setItem(row, 4,
                   new NumberItem(Sci(onePeriod), std::isfinite(onePeriod) ? onePeriod : INFINITY));
    table->setItem(row, 5, new NumberItem(Sci(last.error.max), last.error.max));
    table->setItem(row, 6, new NumberItem(Sci(last.energy.drift), last.energy.drift));
    table->setItem(
        row, 7,
        new NumberItem(std::isfinite(order) ? Fixed(order, "#0.00") : QStringLiteral("-"),
                       std::isfinite(order) ? order : -INFINITY));
    table->setItem(row, 8, new NumberItem(Fixed(run.wallSeconds, "0.000"), run.wallSeconds));
  }
  table->setSortingEnabled(true);
}

QString LabWindow::TableText() const {
  QString text;
  for (int c = 0; c < table->columnCount(); ++c) {
    text += (c ? "\t" : "") + table->horizontalHeaderItem(c)->text().replace('\n', ' ');
  }
  text += "\n";
  for (int r = 0; r < table->rowCount(); ++r) {
    for (int c = 0; c < table->columnCount(); ++c) {
      const QTableWidgetItem* item = table->item(r, c);
      text += (c ? "\t" : "") + (item ? item->text() : QString());
    }
    text += "\n";
  }
  return text;
}

void LabWindow::DrawTimeChart(Chart which) {
  QChart* chart = ViewChart(which);
  if (!result_) {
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
  if (which != kError && truthBox->isChecked() && !r.truth.empty()) {
    Curve truth{QString::fromLatin1(analysis::TruthLabel(r.truthKind)), LabColour(0)};
    truth.style = Qt::DashLine;
    for (const Sample& s : r.truth) {
      Widen(range, value(s));
      if (drawable(value(s))) truth.points.append({s.time, value(s)});
    }
    curves.push_back(std::move(truth));
  }
  for (const SchemeRun& run : r.runs) {
    if (!run.Ran() || !schemeBoxes[static_cast<std::size_t>(run.scheme - 1)]->isChecked()) continue;
    Curve line{SchemeName(run.scheme), LabColour(run.scheme)};
    for (const Sample& s : run.samples) {
      // A run that blew up would squash every other curve to a flat line:
      // the axes are fitted to the truth and the runs that were not stopped.
      if (!RunBlewUp(run)) Widen(range, value(s));
      if (drawable(value(s))) line.points.append({s.time, value(s)});
    }
    const bool marked = RunBlewUp(run) && !line.points.isEmpty();
    const QPointF stop = marked ? line.points.back() : QPointF();
    curves.push_back(std::move(line));
    if (marked) curves.push_back(StopMarker(run.scheme, stop));
  }
  const QString time = QStringLiteral("time");
  switch (which) {
    case kError:
      Build(chart, curves, time, QStringLiteral("error / largest |Y(0)|"), true);
      break;
    case kEnergy:
      Build(chart, curves, time, QStringLiteral("energy drift E(t)/E(0) - 1"), false, range);
      break;
    default:
      Build(chart, curves, time, QStringLiteral("Y at cell %1").arg(r.probeCell), false, range);
      break;
  }
}

double LabWindow::SliderTime(std::size_t& k) const {
  k = static_cast<std::size_t>(std::max(0, timeSlider->value()));
  const std::vector<Sample>* times = Timeline(*result_);
  return k < times->size() ? (*times)[k].time : 0.0;
}

void LabWindow::DrawDisplacementChart() {
  QChart* shape = ViewChart(kDisplacement);
  if (!result_) {
    ClearChart(shape);
    return;
  }
  const ComparisonResult& r = *result_;
  std::size_t k = 0;
  const double t = SliderTime(k);
  timeLabel->setText(QStringLiteral("t = ") + Fixed(t, "#0.0####"));
  QString title = QStringLiteral("Displacement at t = %1").arg(Fixed(t, "#0.0###"));
  std::vector<Curve> curves;
  // As on the time charts, a run that blows up would squash every other
  // curve flat: y is fitted to the truth and the runs that were not stopped.
  Range range;
  auto fit = [&range](const QList<QPointF>& points) {
    for (const QPointF& p : points) Widen(range, p.y());
  };
  if (truthBox->isChecked() && k < r.truth.size() && !r.truth[k].y.empty()) {
    Curve truth{QString::fromLatin1(analysis::TruthLabel(r.truthKind)), LabColour(0),
                ProfilePoints(r.truth[k].y)};
    truth.style = Qt::DashLine;
    fit(truth.points);
    curves.push_back(std::move(truth));
  }
  for (const SchemeRun& run : r.runs) {
    if (!run.Ran() || !schemeBoxes[static_cast<std::size_t>(run.scheme - 1)]->isChecked()) continue;
    if (k >= run.samples.size()) {  // stopped before this time
      title += QStringLiteral("; scheme %1 stopped at t = %2")
                   .arg(run.scheme)
                   .arg(Fixed(run.stopTime, "#0.0###"));
      continue;
    }
    curves.push_back(
        {SchemeName(run.scheme), LabColour(run.scheme), ProfilePoints(run.samples[k].y)});
    if (!RunBlewUp(run)) fit(curves.back().points);
  }
  shape->setTitle(title);
  Build(shape, curves, QStringLiteral("cell"), QStringLiteral("displacement Y"), false, range);
}

void LabWindow::DrawModesChart() {
  QChart* modes = ViewChart(kModes);
  if (!result_) {
    ClearChart(modes);
    return;
  }
  const ComparisonResult& r = *result_;
  std::size_t k = 0;
  const double t = SliderTime(k);
  // The amplitudes cost N^2 per profile: worked out only while their tab is shown.
  const bool modesFit = r.nGridCells <= kModesCellsMax;
  const bool withModes = modesFit && tabs->currentIndex() == kModes;
  modes->setTitle(
      modesFit
          ? QStringLiteral("Mode amplitudes at t = %1").arg(Fixed(t, "#0.0###"))
          : QStringLiteral("Mode amplitudes are shown for up to %1 cells").arg(kModesCellsMax));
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
    if (truthBox->isChecked() && k < r.truth.size() && !r.truth[k].y.empty()) {
      add(r.truth[k], QString::fromLatin1(analysis::TruthLabel(r.truthKind)), LabColour(0),
          Qt::DashLine);
    }
    for (const SchemeRun& run : r.runs) {
      if (!run.Ran() || !schemeBoxes[static_cast<std::size_t>(run.scheme - 1)]->isChecked() ||
          k >= run.samples.size()) {
        continue;
      }
      add(run.samples[k], SchemeName(run.scheme), LabColour(run.scheme), Qt::SolidLine);
    }
  }
  Build(modes, curves, QStringLiteral("mode number m"), QStringLiteral("|amplitude|"), true);
}

void LabWindow::DrawAmplification() {
  QChart* chart = ViewChart(kAmplification);
  // The Courant number each scheme stepped with, or, before a run, the one
  // the chosen factor gives on the main window's string.
  const double fallback = analysis::CourantNumberOf(main_.m, courantBox->value());
  double largest = 1.0;
  std::vector<Curve> curves;
  for (int32_t s = 1; s <= 5; ++s) {
    if (!schemeBoxes[static_cast<std::size_t>(s - 1)]->isChecked()) continue;
    double nu = fallback;
    if (result_ && result_->runs[static_cast<std::size_t>(s - 1)].Ran() &&
        result_->courantFactor == courantBox->value()) {
      nu = result_->runs[static_cast<std::size_t>(s - 1)].courantNumber;
    }
    const analysis::AmplificationTable t = analysis::Amplification(s, nu, 128);
    Curve g{SchemeName(s), LabColour(s)};
    // One legend entry per scheme: the dotted line is told apart in the title.
    Curve phase{QStringLiteral("phase speed %1").arg(s), LabColour(s)};
    phase.style = Qt::DotLine;
    phase.inLegend = false;
    for (const analysis::AmplificationRow& row : t.rows) {
      if (Drawable(row.spectralRadius)) g.points.append({row.kh, row.spectralRadius});
      if (Drawable(row.phaseSpeed)) phase.points.append({row.kh, row.phaseSpeed});
      if (Drawable(row.spectralRadius)) largest = std::max(largest, row.spectralRadius);
    }
    curves.push_back(std::move(g));
    curves.push_back(std::move(phase));
  }
  Curve unit{QStringLiteral("|G| = 1"), Qt::gray, {{0.0, 1.0}, {std::numbers::pi, 1.0}}};
  unit.style = Qt::DashLine;
  unit.width = 1.0;
  curves.push_back(std::move(unit));
  chart->setTitle(QStringLiteral("Amplification |G| (solid) and phase-speed ratio (dotted) at "
                                 "Courant number %1")
                      .arg(Fixed(fallback, "0.000")));
  Build(chart, curves, QStringLiteral("k h (radians per cell)"), QStringLiteral("|G|; phase speed"),
        false, std::pair{0.0, std::min(largest, 3.0)});
}

std::string LabWindow::ExportChart(bool svg) {
  const auto c = static_cast<std::size_t>(std::clamp(tabs->currentIndex(), 0, kCharts - 1));
  Platform& platform = main_.platform;
  const std::optional<std::filesystem::path> path =
      svg ? ChooseFileToSave(platform, "SVG Image (*.svg)|*.svg", "Export Chart as SVG", ".svg")
          : ChooseFileToSave(platform, "PNG Image (*.png)|*.png", "Export Chart as PNG", ".png");
  if (!path) return {};
  // A chart still waiting for its turn is drawn now: the file holds the result.
  ChartOf(static_cast<Chart>(c));
  QChartView& view = *views_[c];
  const QByteArray bytes = svg ? ChartSvg(view, view.chart()->title()) : ChartPng(view);
  return ReportSave(platform, SaveBytes(*path, bytes), "Chart saved to " + path->string());
}

std::string LabWindow::ExportTableCsv() {
  Platform& platform = main_.platform;
  if (!result_) {
    platform.ShowMessage(kNoResultToExport);
    return {};
  }
  const std::optional<std::filesystem::path> path =
      ChooseFileToSave(platform, kCsvFileFilter, "Export Table as CSV", ".csv");
  if (!path) return {};
  const SaveResult saved = SaveTextFile(*path, [this](TextSink& sink) {
    return WriteLabTableCsv(*result_, convergence_ ? &*convergence_ : nullptr, sink);
  });
  return ReportSave(platform, saved, "Table saved to " + path->string());
}

std::string LabWindow::ExportSeriesCsv() {
  Platform& platform = main_.platform;
  if (!result_) {
    platform.ShowMessage(kNoResultToExport);
    return {};
  }
  const std::optional<std::filesystem::path> path =
      ChooseFileToSave(platform, kCsvFileFilter, "Export Series as CSV", ".csv");
  if (!path) return {};
  const SaveResult saved =
      SaveTextFile(*path, [this](TextSink& sink) { return WriteLabSeriesCsv(*result_, sink); });
  return ReportSave(platform, saved, "Series saved to " + path->string());
}

void LabWindow::Exported(const std::string& text) {
  if (!text.empty()) statusText->setText(Text(text));
}

LabWindow& OpenSchemeLab(frmTonvale& main) {
  LabWindow* lab = main.findChild<LabWindow*>(QString(), Qt::FindDirectChildrenOnly);
  if (lab == nullptr) {
    lab = new LabWindow(main, &main);
    lab->setWindowFlag(Qt::Window);
    // A first comparison straight away, so that the charts are not empty.
    lab->Run();
  }
  lab->show();
  lab->raise();
  lab->activateWindow();
  return *lab;
}

}  // namespace tonvale
