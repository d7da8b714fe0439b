#include "ui/desktop/probe_chart_panel.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>

#include "files/csv_writer.h"
#include "model/string_modes.h"
#include "ui/binding/frm_tonvale.h"
#include "ui/desktop/settings_values.h"
#include "ui/lab/lab_exports.h"
#include "ui/widgets/save_from_screen.h"

namespace tonvale {
namespace {

const QString kProbeChartKey = QStringLiteral("view/probeChart");

// The chart's colours on the designed light background and in high contrast.
const QColor kDisplacementColour(31, 119, 180);
const QColor kVelocityColour(214, 39, 40);
const QColor kContrastDisplacement(255, 255, 0);
const QColor kContrastVelocity(0, 255, 255);

// Below this many pixels the chart is not yet laid out; it is drawn as if
// this wide.
constexpr int kFewestColumns = 200;

double Value(const ProbeSample& s, bool velocity) { return velocity ? s.vy : s.y; }

// The period of the string's fundamental as theory gives it for its ends
// and tension; 0 when there is none to give.
double FundamentalPeriod(const StringModel& m) {
  const double f = ModeFrequency(ModeFamilyOf(m.Experiment), 1, TheoryWaveSpeed(m));
  return f > 0.0 && std::isfinite(f) ? 1.0 / f : 0.0;
}

// Ticks at round numbers (1, 2 or 5 times a power of ten), about four over
// the axis's range, wherever the range begins: a scrolling axis keeps its
// ticks on the same times.
void RoundTicks(QValueAxis* axis) {
  const double span = axis->max() - axis->min();
  if (!(span > 0.0) || !std::isfinite(span)) return;
  const double raw = span / 4.0;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  const double f = raw / power;
  const double step = (f < 1.5 ? 1.0 : f < 3.5 ? 2.0 : f < 7.5 ? 5.0 : 10.0) * power;
  axis->setTickAnchor(0.0);
  axis->setTickInterval(step);
}

// An axis over the values of `points`, with a little room above and below;
// a flat line sits in the middle.
void FitValues(QValueAxis* axis, const QList<QPointF>& points) {
  double lo = INFINITY, hi = -INFINITY;
  for (const QPointF& p : points) {
    if (!std::isfinite(p.y())) continue;
    lo = std::min(lo, p.y());
    hi = std::max(hi, p.y());
  }
  if (!(lo <= hi)) lo = -1.0, hi = 1.0;
  const double pad = hi > lo ? 0.05 * (hi - lo) : std::max(std::abs(hi), 1e-3);
  axis->setRange(lo - pad, hi + pad);
  RoundTicks(axis);
}

QValueAxis* NewAxis(const QString& title) {
  auto* axis = new QValueAxis();
  axis->setTitleText(title);
  axis->setLabelFormat(QStringLiteral("%.4g"));
  axis->setTickType(QValueAxis::TicksDynamic);
  return axis;
}

template <class Widget>
Widget* Named(Widget* widget, const char* name, const QString& accessible, const QString& tip) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setAccessibleName(accessible);
  widget->setToolTip(tip);
  return widget;
}

}  // namespace

QList<QPointF> ProbeChartPoints(const ProbeRecorder& probe, int64_t first, int64_t last,
                                bool velocity, int columns) {
  QList<QPointF> points;
  if (first > last) return points;
  columns = std::max(columns, 1);
  const int64_t n = last - first + 1;
  if (n <= 2 * static_cast<int64_t>(columns)) {
    points.reserve(static_cast<qsizetype>(n));
    for (int64_t step = first; step <= last; ++step) {
      const ProbeSample s = probe.At(step);
      points.append({s.time, Value(s, velocity)});
    }
    return points;
  }
  points.reserve(2 * columns + 2);
  const ProbeSample start = probe.At(first), end = probe.At(last);
  const double t0 = start.time, span = end.time - t0;
  int column = -1;
  ProbeSample lo, hi;
  int64_t drawn = 0;  // the last step drawn
  const auto add = [&](const ProbeSample& s) {
    if (s.step <= drawn) return;
    points.append({s.time, Value(s, velocity)});
    drawn = s.step;
  };
  const auto flush = [&] {
    if (column < 0) return;
    add(lo.step <= hi.step ? lo : hi);
    add(lo.step <= hi.step ? hi : lo);
  };
  // The line begins at the first sample and ends at the last.
  add(start);
  for (int64_t step = first; step <= last; ++step) {
    const ProbeSample s = probe.At(step);
    const int c = span > 0.0
                      ? std::clamp(static_cast<int>((s.time - t0) / span * columns), 0, columns - 1)
                      : static_cast<int>((step - first) * columns / n);
    if (c != column) {
      flush();
      column = c;
      lo = hi = s;
      continue;
    }
    if (Value(s, velocity) < Value(lo, velocity)) lo = s;
    if (Value(s, velocity) > Value(hi, velocity)) hi = s;
  }
  flush();
  add(end);
  return points;
}

ProbeChartPanel::ProbeChartPanel(frmTonvale& form, QWidget* owner)
    : QWidget(owner, Qt::Tool), form_(form) {
  setObjectName(QStringLiteral("probeChartPanel"));
  setWindowTitle(tr("Probe Chart"));
  setAccessibleName(tr("Probe chart panel"));

  auto* chart = new QChart();
  chart->setMargins(QMargins(4, 4, 4, 4));
  chart->legend()->setAlignment(Qt::AlignBottom);
  time_ = NewAxis(tr("time"));
  yAxis_ = NewAxis(tr("displacement y"));
  vAxis_ = NewAxis(tr("velocity v"));
  chart->addAxis(time_, Qt::AlignBottom);
  chart->addAxis(yAxis_, Qt::AlignLeft);
  chart->addAxis(vAxis_, Qt::AlignRight);
  y_ = new QLineSeries();
  y_->setName(tr("y at the probe"));
  v_ = new QLineSeries();
  v_->setName(tr("v at the probe"));
  for (QLineSeries* series : {y_, v_}) chart->addSeries(series);
  y_->attachAxis(time_);
  y_->attachAxis(yAxis_);
  v_->attachAxis(time_);
  v_->attachAxis(vAxis_);
  view_ = Named(new QChartView(chart), "probeChart", tr("Probe chart"),
                tr("The displacement at the probe cell over the last few periods of the "
                   "string's fundamental, as the run goes on"));
  view_->setRenderHint(QPainter::Antialiasing);
  view_->setMinimumSize(560, 320);

  cell_ = Named(new QLabel, "probeCellShown", tr("Probe cell"),
                tr("The cell the probe records; choose it in the Experiment panel"));
  showVelocity_ =
      Named(new QCheckBox(tr("Show &velocity v(t)")), "probeShowVelocity", tr("Show velocity"),
            tr("Draws the velocity at the probe cell too, on the scale at the right"));
  saveCsv_ =
      Named(new QPushButton(tr("Save Record as &CSV…")), "probeSaveCsv", tr("Save record as CSV"),
            tr("Saves every step the probe recorded: step, time, displacement, velocity"));
  savePng_ = Named(new QPushButton(tr("Save Chart as P&NG…")), "probeSavePng",
                   tr("Save chart as PNG"), tr("Saves the chart as it is shown, as a PNG image"));
  saveSvg_ =
      Named(new QPushButton(tr("Save Chart as &SVG…")), "probeSaveSvg", tr("Save chart as SVG"),
            tr("Saves the chart as it is shown, as an SVG drawing"));

  auto* top = new QHBoxLayout;
  top->addWidget(cell_, 1);
  top->addWidget(showVelocity_);
  auto* saves = new QHBoxLayout;
  saves->addWidget(saveCsv_);
  saves->addWidget(savePng_);
  saves->addWidget(saveSvg_);
  saves->addStretch(1);
  auto* column = new QVBoxLayout(this);
  column->addLayout(top);
  column->addWidget(view_, 1);
  column->addLayout(saves);

  connect(showVelocity_, &QCheckBox::toggled, this, [this] { Refresh(); });
  connect(saveCsv_, &QPushButton::clicked, this, [this] { Told(ExportCsv()); });
  connect(savePng_, &QPushButton::clicked, this, [this] { Told(ExportPng()); });
  connect(saveSvg_, &QPushButton::clicked, this, [this] { Told(ExportSvg()); });
  connect(&form_, &frmTonvale::experimentChanged, this, &ProbeChartPanel::ShowCell);
  connect(&form_, &frmTonvale::setupChanged, this, &ProbeChartPanel::ShowCell);
  refresh_.setInterval(kRefreshMilliseconds);
  connect(&refresh_, &QTimer::timeout, this, &ProbeChartPanel::Refresh);

  designedFont_ = font();
  designedPalette_ = palette();
  ApplyChartColours();
  ApplyChartFonts();
  ShowCell();
  Refresh();
}

QAction* ProbeChartPanel::AddMenuItem(QMenu* view) {
  item_ = view->addAction(tr("&Probe Chart"));
  item_->setObjectName(QStringLiteral("actProbeChart"));
  item_->setCheckable(true);
  item_->setChecked(PanelShownSetting(QSettings().value(kProbeChartKey)));
  connect(item_, &QAction::triggered, this, [this](bool on) { SetShown(on); });
  // A panel remembered as shown opens when its owner is shown.
  parentWidget()->installEventFilter(this);
  return item_;
}

void ProbeChartPanel::SetShown(bool shown) {
  if (shown) {
    ShowBeside();
  } else {
    hide();
  }
  if (item_ != nullptr && item_->isChecked() != shown) item_->setChecked(shown);
  QSettings().setValue(kProbeChartKey, shown);
}

bool ProbeChartPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Show && item_ != nullptr &&
      item_->isChecked() && isHidden()) {
    ShowBeside();
  }
  return QWidget::eventFilter(watched, event);
}

void ProbeChartPanel::ShowBeside() {
  if (!placed_) {
    adjustSize();
    // Beside the owner's right edge, level with its foot, so that the
    // Experiment panel (level with its top) and the chart can both be seen.
    const QWidget* owner = parentWidget();
    const QRect frame = owner->frameGeometry();
    QPoint place(frame.right() + 8, frame.bottom() - height());
    if (const QScreen* screen = owner->screen()) {
      const QRect area = screen->availableGeometry();
      place.setX(std::clamp(place.x(), area.left(), std::max(area.left(), area.right() - width())));
      place.setY(std::clamp(place.y(), area.top(), std::max(area.top(), area.bottom() - height())));
    }
    move(place);
    placed_ = true;
  }
  show();
  raise();
}

void ProbeChartPanel::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (item_ != nullptr) item_->setChecked(false);
  QSettings().setValue(kProbeChartKey, false);
}

void ProbeChartPanel::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Refresh();
  refresh_.start();
}

void ProbeChartPanel::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  refresh_.stop();
}

void ProbeChartPanel::ShowCell() {
  const StringModel& m = form_.m;
  const int32_t cell = ProbeCellOf(m);
  const double x = static_cast<double>(cell) / (m.NGridCells + 1);
  cell_->setText(tr("Probe at cell %1 of %2 (x = %3)")
                     .arg(cell)
                     .arg(m.NGridCells)
                     .arg(QString::number(x, 'g', 4)));
}

void ProbeChartPanel::Refresh() {
  const ProbeRecorder& probe = form_.m.Probe;
  const int64_t last = probe.Recorded(), oldest = probe.OldestKept();
  const bool velocity = showVelocity_->isChecked();
  const int columns =
      std::max(kFewestColumns, static_cast<int>(view_->chart()->plotArea().width()));
  if (last == drawnRecorded_ && oldest == drawnOldest_ && velocity == drawnVelocity_ &&
      columns == drawnColumns_) {
    return;
  }
  drawnRecorded_ = last;
  drawnOldest_ = oldest;
  drawnVelocity_ = velocity;
  drawnColumns_ = columns;

  const double period = FundamentalPeriod(form_.m);
  const double shown = period > 0.0 ? kPeriodsShown * period : 0.0;
  v_->setVisible(velocity);
  vAxis_->setVisible(velocity);
  if (oldest > last) {
    y_->clear();
    v_->clear();
    time_->setRange(0.0, 1.0);
    RoundTicks(time_);
    FitValues(yAxis_, {});
    FitValues(vAxis_, {});
    return;
  }
  const double tLast = probe.At(last).time;
  // The first kept step within the window of time shown: the record's
  // times grow with the step.
  int64_t first = oldest;
  if (shown > 0.0) {
    int64_t hi = last;
    while (first < hi) {
      const int64_t mid = first + (hi - first) / 2;
      if (probe.At(mid).time < tLast - shown) {
        first = mid + 1;
      } else {
        hi = mid;
      }
    }
  }
  const QList<QPointF> ys = ProbeChartPoints(probe, first, last, false, columns);
  const QList<QPointF> vs =
      velocity ? ProbeChartPoints(probe, first, last, true, columns) : QList<QPointF>();
  // All of the run while it is shorter than the window, then the window.
  const double from = shown > 0.0 ? std::max(0.0, tLast - shown) : 0.0;
  time_->setRange(from, std::max(tLast, from + 1e-9));
  RoundTicks(time_);
  FitValues(yAxis_, ys);
  FitValues(vAxis_, vs);
  y_->replace(ys);
  v_->replace(vs);
}

void ProbeChartPanel::Told(const std::string& text) {
  if (!text.empty()) emit told(QString::fromStdString(text));
}

std::string ProbeChartPanel::ExportCsv() {
  Platform& platform = form_.platform;
  const std::optional<std::filesystem::path> path =
      ChooseFileToSave(platform, kCsvFileFilter, "Export Probe Record as CSV", ".csv");
  if (!path) return {};
  const StringModel& m = form_.m;
  const SaveResult saved = SaveShowingBusy(platform, [&] {
    return SaveTextFile(*path, [&m](TextSink& sink) {
      CsvWriter out(sink);
      out.Line(kProbeHeader);
      WriteProbeCsvRows(m.Probe, 0, out);
      return out.Finish();
    });
  });
  return ReportSave(platform, saved, "Probe record saved to " + path->string());
}

std::string ProbeChartPanel::ExportPng() {
  Platform& platform = form_.platform;
  const std::optional<std::filesystem::path> path =
      ChooseFileToSave(platform, "PNG Image (*.png)|*.png", "Export Probe Chart as PNG", ".png");
  if (!path) return {};
  Refresh();
  const QByteArray bytes = ChartPng(*view_);
  const SaveResult saved =
      SaveShowingBusy(platform, [&path, &bytes] { return SaveBytes(*path, bytes); });
  return ReportSave(platform, saved, "Chart saved to " + path->string());
}

std::string ProbeChartPanel::ExportSvg() {
  Platform& platform = form_.platform;
  const std::optional<std::filesystem::path> path =
      ChooseFileToSave(platform, "SVG Image (*.svg)|*.svg", "Export Probe Chart as SVG", ".svg");
  if (!path) return {};
  Refresh();
  const QByteArray bytes = ChartSvg(*view_, windowTitle());
  const SaveResult saved =
      SaveShowingBusy(platform, [&path, &bytes] { return SaveBytes(*path, bytes); });
  return ReportSave(platform, saved, "Chart saved to " + path->string());
}

void ProbeChartPanel::SetZoomPercent(int percent) {
  QFont f = designedFont_;
  if (designedFont_.pointSizeF() > 0) {
    f.setPointSizeF(designedFont_.pointSizeF() * percent / 100.0);
  } else {
    f.setPixelSize(std::max(1, designedFont_.pixelSize() * percent / 100));
  }
  setFont(f);
  ApplyChartFonts();
  adjustSize();
}

void ProbeChartPanel::ApplyChartFonts() {
  QChart* chart = view_->chart();
  chart->legend()->setFont(font());
  for (QValueAxis* axis : {time_, yAxis_, vAxis_}) {
    axis->setLabelsFont(font());
    QFont title = font();
    title.setBold(true);
    axis->setTitleFont(title);
  }
}

void ProbeChartPanel::ApplyChartColours() {
  QChart* chart = view_->chart();
  const QColor text = highContrast_ ? QColor(Qt::white) : QColor(Qt::black);
  const QColor grid = highContrast_ ? QColor(128, 128, 128) : QColor(220, 220, 220);
  chart->setBackgroundBrush(highContrast_ ? QColor(Qt::black) : QColor(Qt::white));
  chart->legend()->setLabelColor(text);
  for (QValueAxis* axis : {time_, yAxis_, vAxis_}) {
    axis->setLabelsColor(text);
    axis->setTitleBrush(text);
    axis->setLinePenColor(text);
    axis->setGridLineColor(grid);
  }
  QPen y(highContrast_ ? kContrastDisplacement : kDisplacementColour);
  y.setWidthF(highContrast_ ? 2.0 : 1.5);
  y_->setPen(y);
  QPen v(highContrast_ ? kContrastVelocity : kVelocityColour);
  v.setWidthF(highContrast_ ? 2.0 : 1.5);
  v_->setPen(v);
  view_->setBackgroundBrush(chart->backgroundBrush());
}

void ProbeChartPanel::SetHighContrast(bool on) {
  highContrast_ = on;
  ApplyChartColours();
  if (!on) {
    setPalette(designedPalette_);
    return;
  }
  QPalette p = designedPalette_;
  const QColor black(Qt::black), white(Qt::white), grey(176, 176, 176);
  for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button,
                                   QPalette::AlternateBase, QPalette::ToolTipBase}) {
    p.setColor(role, black);
  }
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                   QPalette::ToolTipText, QPalette::BrightText}) {
    p.setColor(QPalette::Active, role, white);
    p.setColor(QPalette::Inactive, role, white);
    p.setColor(QPalette::Disabled, role, grey);
  }
  p.setColor(QPalette::Highlight, QColor(255, 255, 0));
  p.setColor(QPalette::HighlightedText, black);
  setPalette(p);
}

}  // namespace tonvale
