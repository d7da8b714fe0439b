/*
 * Draws a tool window that charts the displacement, and optionally the velocity, recorded at a
 * probe cell and at an optional second probe cell over the last few periods of the string's
 * fundamental, beside readouts of the strongest frequencies, the pulse speed between the probes
 * and the swing's decay rate. While the panel is shown a timer calls Refresh. Refresh reruns
 * UpdateReadouts at a slower pace, then redraws only when the record, the velocity choice or the
 * plot width changed, thinning each line through ProbeChartPoints. The second probe's steps are
 * matched to the first probe's by SecondProbeOffset in the chart, the CSV and the pulse timing.
 * Whether the panel is shown is kept in QSettings and mirrored by a checkable menu action, and
 * each export reports its outcome through the told signal.
 */
#include "ui/desktop/probe_chart_panel.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>

#include "analysis/probe_readouts.h"
#include "files/csv_writer.h"
#include "model/string_modes.h"
#include "texts/translation.h"
#include "ui/binding/frm_tonvale.h"
#include "ui/desktop/high_contrast.h"
#include "ui/desktop/settings_values.h"
#include "ui/desktop/zoom.h"
#include "ui/lab/lab_exports.h"
#include "ui/widgets/save_from_screen.h"

namespace tonvale {
namespace {

// Settings key for whether the panel is shown: read by AddMenuItem, and written by SetShown and
// closeEvent.
const QString kProbeChartKey = QStringLiteral("view/probeChart");

// The chart's colours on the designed light background and in high contrast.
const QColor kDisplacementColour(31, 119, 180);
const QColor kVelocityColour(214, 39, 40);
const QColor kContrastDisplacement(255, 255, 0);
const QColor kContrastVelocity(0, 255, 255);
const QColor kDisplacement2Colour(44, 160, 44);
const QColor kVelocity2Colour(255, 127, 14);
const QColor kContrastDisplacement2(255, 128, 255);
const QColor kContrastVelocity2(144, 238, 144);

// Below this many pixels the chart is not yet laid out; it is drawn as if
// this wide.
constexpr int kFewestColumns = 200;

// Picks the plotted quantity of a sample, vy for velocity and y for displacement, so that one
// drawing routine serves both lines.
double Value(const ProbeSample& s, bool velocity) { return velocity ? s.vy : s.y; }

// The period of the string's fundamental as theory gives it for its ends
// and tension; 0 when there is none to give.
double FundamentalPeriod(const StringModel& m) {
  const double f = ModeFrequency(ModeFamilyOf(m.Experiment), 1, TheoryWaveSpeed(m));
  // A zero, negative, NaN or infinite frequency gives 0, which Refresh takes as "show the whole
  // record" and which is passed on unchanged to DecayRate.
  return f > 0.0 && std::isfinite(f) ? 1.0 / f : 0.0;
}

// Ticks at round numbers (1, 2 or 5 times a power of ten), about four over
// the axis's range, wherever the range begins: a scrolling axis keeps its
// ticks on the same times.
void RoundTicks(QValueAxis* axis) {
  const double span = axis->max() - axis->min();
  // A zero, negative, NaN or infinite span leaves the axis's ticks as they were.
  if (!(span > 0.0) || !std::isfinite(span)) return;
  const double raw = span / 4.0;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  const double f = raw / power;
  // Rounds a quarter of the span to 1, 2, 5 or 10 times its power of ten; for example a span of
  // 0.37 gives raw 0.0925, power 0.01, f 9.25 and so a step of 0.1.
  const double step = (f < 1.5 ? 1.0 : f < 3.5 ? 2.0 : f < 7.5 ? 5.0 : 10.0) * power;
  // Anchoring at 0 puts the ticks on multiples of the step, so they stay on the same values as the
  // range slides.
  axis->setTickAnchor(0.0);
  axis->setTickInterval(step);
}

// An axis over the values of the lines, with a little room above and
// below; a flat line sits in the middle.
void FitValues(QValueAxis* axis, std::initializer_list<const QList<QPointF>*> lines) {
  // Starts as an empty range, so the first finite value sets both ends.
  double lo = INFINITY, hi = -INFINITY;
  for (const QList<QPointF>* points : lines) {
    for (const QPointF& p : *points) {
      if (!std::isfinite(p.y())) continue;
      lo = std::min(lo, p.y());
      hi = std::max(hi, p.y());
    }
  }
  // No finite value in any line (for example every line empty) gives the range -1..1.
  if (!(lo <= hi)) lo = -1.0, hi = 1.0;
  // Pads by 5% of the spread, or for a flat line by its own size: lo -2 and hi 3 give -2.25..3.25,
  // a flat 0.5 gives 0..1, and a flat 0 gives ±0.001.
  const double pad = hi > lo ? 0.05 * (hi - lo) : std::max(std::abs(hi), 1e-3);
  axis->setRange(lo - pad, hi + pad);
  RoundTicks(axis);
}

// Dynamic ticks let RoundTicks' anchor and interval place the ticks; labels show up to four
// significant digits. The chart takes the axis when it is added.
QValueAxis* NewAxis(const QString& title) {
  auto* axis = new QValueAxis();
  axis->setTitleText(title);
  axis->setLabelFormat(QStringLiteral("%.4g"));
  axis->setTickType(QValueAxis::TicksDynamic);
  return axis;
}

// Gives a widget its object name, accessible name and tooltip and hands it back, so that it can be
// made and named in one expression.
template <class Widget>
Widget* Named(Widget* widget, const char* name, const QString& accessible, const QString& tip) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setAccessibleName(accessible);
  widget->setToolTip(tip);
  return widget;
}

// The second probe records the same steps as the first from the step it
// was chosen: its step k is the first probe's step k + offset.
int64_t SecondProbeOffset(const StringModel& m) { return m.Probe.Recorded() - m.Probe2.Recorded(); }

// High contrast draws the lines wider, 2 pixels against 1.5.
QPen Pen(const QColor& colour, bool highContrast) {
  QPen pen(colour);
  pen.setWidthF(highContrast ? 2.0 : 1.5);
  return pen;
}

// The modes whose theory frequencies a measured peak is matched to.
constexpr int32_t kModesCompared = 20;

// Steps first..last of a record, every `stride`-th, as the readouts take it.
analysis::ProbeTrace TraceOf(const ProbeRecorder& probe, int64_t first, int64_t last,
                             int64_t stride) {
  analysis::ProbeTrace trace;
  // An empty step range gives an empty trace with default t0 and dt.
  if (first > last) return trace;
  trace.t0 = probe.At(first).time;
  // Reserves one slot per taken step; for example first 0, last 9 and stride 4 take steps 0, 4 and
  // 8, and 9 / 4 + 1 = 3.
  trace.y.reserve(static_cast<std::size_t>((last - first) / stride + 1));
  for (int64_t step = first; step <= last; step += stride) trace.y.push_back(probe.At(step).y);
  const auto taken = static_cast<int64_t>(trace.y.size());
  // dt is the mean spacing from the first to the last taken step, which can fall before `last`:
  // steps 0, 4 and 8 at times 0, 0.4 and 0.8 give dt 0.4. A single sample leaves dt at its
  // default.
  if (taken > 1) {
    trace.dt =
        (probe.At(first + (taken - 1) * stride).time - trace.t0) / static_cast<double>(taken - 1);
  }
  return trace;
}

// Formats a readout number with `digits` significant digits, five by default.
QString Number(double v, int digits = 5) { return QString::number(v, 'g', digits); }

}  // namespace

// Writes the single-probe layout when there is no second probe or it has recorded nothing.
// Otherwise each row of the first probe is joined by the second probe's y and vy at the matching
// step. Returns what the writer's Finish reports.
bool WriteProbeChartCsv(const StringModel& m, TextSink& sink) {
  CsvWriter out(sink);
  if (SecondProbeCellOf(m) == 0 || m.Probe2.Recorded() == 0) {
    out.Line(kProbeHeader);
    WriteProbeCsvRows(m.Probe, 0, out);
    return out.Finish();
  }
  out.Line(kTwoProbesHeader);
  const int64_t offset = SecondProbeOffset(m);
  const int64_t oldest2 = m.Probe2.OldestKept();
  // Every step the first probe still keeps, oldest to newest, inclusive.
  for (int64_t step = m.Probe.OldestKept(); step <= m.Probe.Recorded(); ++step) {
    const ProbeSample s = m.Probe.At(step);
    out.Integer(s.step);
    out.Number(s.time);
    out.Number(s.y);
    out.Number(s.vy);
    // Steps the second probe never kept get two empty cells; with offset 100 and oldest2 1, the
    // first probe's step 50 maps to -50 and is left empty.
    if (step - offset >= oldest2) {
      const ProbeSample s2 = m.Probe2.At(step - offset);
      out.Number(s2.y);
      out.Number(s2.vy);
    } else {
      out.Empty();
      out.Empty();
    }
    out.EndRow();
  }
  return out.Finish();
}

// Records with no more than two samples per column are drawn whole. Longer ones are bucketed into
// `columns` slices of time, and each slice keeps only its lowest and highest sample, plus the
// record's first and last. That is at most 2 * columns + 2 points: 10000 steps over 200 columns
// become about 50 steps per column and at most 402 points.
QList<QPointF> ProbeChartPoints(const ProbeRecorder& probe, int64_t first, int64_t last,
                                bool velocity, int columns) {
  QList<QPointF> points;
  if (first > last) return points;
  // At least one column, so that the bucket arithmetic never divides by zero or clamps to a
  // negative bound.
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
  // -1 means no bucket has been opened yet, so the first flush adds nothing.
  int column = -1;
  ProbeSample lo, hi;
  int64_t drawn = 0;  // the last step drawn
  // Appends only steps later than the last one drawn, so an extreme that is also the start sample
  // or an earlier point is never added twice and the line only moves forward in step.
  const auto add = [&](const ProbeSample& s) {
    if (s.step <= drawn) return;
    points.append({s.time, Value(s, velocity)});
    drawn = s.step;
  };
  const auto flush = [&] {
    if (column < 0) return;
    // The extreme with the earlier step goes first, so the line runs forward in time within each
    // column.
    add(lo.step <= hi.step ? lo : hi);
    add(lo.step <= hi.step ? hi : lo);
  };
  // The line begins at the first sample and ends at the last.
  add(start);
  for (int64_t step = first; step <= last; ++step) {
    const ProbeSample s = probe.At(step);
    // Buckets by the fraction of the time span: t0 0, span 2, 200 columns and time 0.5 give column
    // 50, and the last sample's 200 is clamped to 199. With no time span, buckets go by step index
    // instead.
    const int c = span > 0.0
                      ? std::clamp(static_cast<int>((s.time - t0) / span * columns), 0, columns - 1)
                      : static_cast<int>((step - first) * columns / n);
    // A new column starts its bucket with this sample as both its low and its high.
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

// A Qt::Tool window owned by `owner`; the chart, axes and series are created here and owned by Qt
// parents.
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
  y2_ = new QLineSeries();
  y2_->setName(tr("y at the second probe"));
  v2_ = new QLineSeries();
  v2_->setName(tr("v at the second probe"));
  for (QLineSeries* series : {y_, v_, y2_, v2_}) {
    chart->addSeries(series);
    series->attachAxis(time_);
    // Displacement lines use the left axis and velocity lines the right, and all four share the
    // time axis.
    series->attachAxis(series == y_ || series == y2_ ? yAxis_ : vAxis_);
  }
  view_ = Named(new QChartView(chart), "probeChart", tr("Probe chart"),
                tr("The displacement at the probe cell over the last few periods of the "
                   "string's fundamental, as the run goes on"));
  // Lines without antialiasing: drawn four times a second beside a run, they
  // take a fraction of the time.
  view_->setRenderHint(QPainter::Antialiasing, false);
  view_->setMinimumSize(560, 320);

  cell_ = Named(new QLabel, "probeCellShown", tr("Probe cell"),
                tr("The cell the probe records; choose it in the Experiment panel"));
  showVelocity_ =
      Named(new QCheckBox(tr("Show &velocity v(t)")), "probeShowVelocity", tr("Show velocity"),
            tr("Draws the velocity at the probe cell too, on the scale at the right"));
  second_ = Named(new QSpinBox, "probeSecondCell", tr("Second probe cell"),
                  tr("A second cell whose displacement is drawn too, from the next step on; "
                     "none draws only the probe cell"));
  // The minimum, 0, shows as "none" and means no second probe, matching the `!= 0` tests on
  // SecondProbeCellOf.
  second_->setSpecialValueText(tr("none"));
  // Without keyboard tracking the value is sent when typing is confirmed, not once per digit, so
  // partial cell numbers never reach the form.
  second_->setKeyboardTracking(false);
  // Any cell the program's largest string has: the form refuses one beyond
  // this string's end with a message.
  second_->setRange(0, form_.m.NGridCellsLimit + 1);
  // Five columns, matching the five header labels; column 4 is hidden by UpdateReadouts when the
  // string has too many cells.
  frequencies_ = Named(new QTableWidget(0, 5), "probeFrequencies", tr("Strongest frequencies"),
                       tr("The strongest frequencies of the probe's record (a windowed Fourier "
                          "transform, each peak refined), each beside the nearest mode's "
                          "frequency on the continuous string and, for few cells, on the grid's "
                          "loaded string"));
  frequencies_->setHorizontalHeaderLabels(
      {tr("measured f"), tr("mode n"), tr("theory"), tr("off by"), tr("loaded string")});
  frequencies_->verticalHeader()->hide();
  frequencies_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  frequencies_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  frequencies_->setMinimumWidth(330);
  pulse_ = Named(new QLabel, "probePulse", tr("Pulse speed"),
                 tr("The time a pulse takes from the probe to the second probe (each probe's "
                    "first arrival), and the speed it gives, beside the wave speed "
                    "\u221a(T/\u03c1) of the string"));
  decay_ = Named(new QLabel, "probeDecay", tr("Decay rate"),
                 tr("The decay rate r of the swing's envelope, y ~ e^(-rt), measured over pieces "
                    "one fundamental period long, beside b/2 of the damping"));
  for (QLabel* label : {pulse_, decay_}) {
    label->setWordWrap(true);
    // Lets the readout text be selected and copied.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  }
  saveCsv_ =
      Named(new QPushButton(tr("Save Record as &CSV…")), "probeSaveCsv", tr("Save record as CSV"),
            tr("Saves every step the probe recorded: step, time, displacement, velocity"));
  savePng_ = Named(new QPushButton(tr("Save Chart as P&NG…")), "probeSavePng",
                   tr("Save chart as PNG"), tr("Saves the chart as it is shown, as a PNG image"));
  saveSvg_ =
      Named(new QPushButton(tr("Save Chart as &SVG…")), "probeSaveSvg", tr("Save chart as SVG"),
            tr("Saves the chart as it is shown, as an SVG drawing"));

  auto* top = new QHBoxLayout;
  auto* secondLabel = new QLabel(tr("Second p&robe cell:"));
  secondLabel->setBuddy(second_);
  top->addWidget(secondLabel);
  top->addWidget(second_);
  top->addStretch(1);
  top->addWidget(showVelocity_);
  auto* saves = new QHBoxLayout;
  saves->addWidget(saveCsv_);
  saves->addWidget(savePng_);
  saves->addWidget(saveSvg_);
  saves->addStretch(1);
  auto* column = new QVBoxLayout(this);
  column->addWidget(cell_);
  column->addLayout(top);
  auto* readouts = new QGroupBox(tr("What the record tells"));
  auto* readoutsForm = new QFormLayout(readouts);
  readoutsForm->addRow(new QLabel(tr("Strongest frequencies:")));
  readoutsForm->addRow(frequencies_);
  readoutsForm->addRow(tr("Pulse from probe to second probe:"), pulse_);
  readoutsForm->addRow(tr("Decay rate of the swing:"), decay_);
  readoutsForm->setRowWrapPolicy(QFormLayout::WrapAllRows);
  auto* middle = new QHBoxLayout;
  middle->addWidget(view_, 1);
  middle->addWidget(readouts);
  column->addLayout(middle, 1);
  column->addLayout(saves);

  connect(showVelocity_, &QCheckBox::toggled, this, [this] { Refresh(); });
  connect(second_, &QSpinBox::valueChanged, this, &ProbeChartPanel::TakeSecondProbe);
  connect(saveCsv_, &QPushButton::clicked, this, [this] { Told(ExportCsv()); });
  connect(savePng_, &QPushButton::clicked, this, [this] { Told(ExportPng()); });
  connect(saveSvg_, &QPushButton::clicked, this, [this] { Told(ExportSvg()); });
  // Either change can move or remove a probe cell, so the label and spin box are reread.
  connect(&form_, &frmTonvale::experimentChanged, this, &ProbeChartPanel::ShowCell);
  connect(&form_, &frmTonvale::setupChanged, this, &ProbeChartPanel::ShowCell);
  // The timer is started in showEvent and stopped in hideEvent, so it runs only while the panel is
  // visible.
  refresh_.setInterval(kRefreshMilliseconds);
  connect(&refresh_, &QTimer::timeout, this, &ProbeChartPanel::Refresh);

  // The unzoomed font and the normal palette are kept, so that zoom and high contrast are always
  // derived from them and never compound.
  designedFont_ = font();
  designedPalette_ = palette();
  ApplyChartColours();
  ApplyChartFonts();
  // Fills the label and the chart once, before the panel is first shown.
  ShowCell();
  Refresh();
}

// The action starts checked from the saved setting; toggling it shows or hides the panel. The
// panel must have an owner widget, since the event filter is installed on it.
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
  // Keeps the menu tick in step when SetShown is called from elsewhere than the action.
  if (item_ != nullptr && item_->isChecked() != shown) item_->setChecked(shown);
  // Remembered so that the next session opens the panel as it was left.
  QSettings().setValue(kProbeChartKey, shown);
}

bool ProbeChartPanel::eventFilter(QObject* watched, QEvent* event) {
  // Reacts only to the owner being shown, and only when the panel should be open but is hidden.
  if (watched == parentWidget() && event->type() == QEvent::Show && item_ != nullptr &&
      item_->isChecked() && isHidden()) {
    ShowBeside();
  }
  // The event is passed on, never swallowed.
  return QWidget::eventFilter(watched, event);
}

void ProbeChartPanel::ShowBeside() {
  // Placed only on its first showing; later showings keep wherever the user moved it.
  if (!placed_) {
    adjustSize();
    // Beside the owner's right edge, level with its foot, so that the
    // Experiment panel (level with its top) and the chart can both be seen.
    const QWidget* owner = parentWidget();
    const QRect frame = owner->frameGeometry();
    // For example an owner frame with right edge 800 and bottom 600, and a panel 400 high, give
    // (808, 200).
    QPoint place(frame.right() + 8, frame.bottom() - height());
    MoveOnOwnersScreen(*this, place);
    placed_ = true;
  }
  show();
  raise();
}

void ProbeChartPanel::closeEvent(QCloseEvent* event) {
  // Closing by the window's own button unticks the action and records the panel as hidden, as
  // SetShown(false) would.
  QWidget::closeEvent(event);
  if (item_ != nullptr) item_->setChecked(false);
  QSettings().setValue(kProbeChartKey, false);
}

void ProbeChartPanel::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Drawn at once, so the panel never shows stale lines until the first tick.
  Refresh();
  refresh_.start();
}

void ProbeChartPanel::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  refresh_.stop();
}

void ProbeChartPanel::ShowCell() {
  const StringModel& m = form_.m;
  const auto x = [&m](int32_t cell) {
    // A cell's position as a fraction of the string: cell 25 of 99 cells gives 25 / 100 = 0.25.
    return QString::number(static_cast<double>(cell) / (m.NGridCells + 1), 'g', 4);
  };
  const int32_t first = ProbeCellOf(m);
  QString text = tr("Probe at cell %1 of %2 (x = %3)").arg(first).arg(m.NGridCells).arg(x(first));
  if (const int32_t second = SecondProbeCellOf(m); second != 0) {
    text += tr("; second probe at cell %1 (x = %2)").arg(second).arg(x(second));
  }
  cell_->setText(text);
  // Blocked so that writing the form's cell into the spin box does not fire valueChanged and call
  // TakeSecondProbe again.
  const QSignalBlocker quiet(second_);
  second_->setValue(m.ProbeCell2);
}

void ProbeChartPanel::TakeSecondProbe(int cell) {
  // A refusal is told by the form in a message box; the box shows the cell
  // in force again.
  form_.form().SetSecondProbeCell(cell);
  // Rereads the cell in force, which after a refusal is the old one, then marks everything stale
  // and redraws.
  ShowCell();
  Redraw();
  Refresh();
}

void ProbeChartPanel::Redraw() {
  // -1 matches no recorded count, so the next Refresh draws the chart again and the readouts
  // become due again.
  drawnRecorded_ = -1;
  readRecorded_ = -1;
}

void ProbeChartPanel::UpdateReadouts() {
  const StringModel& m = form_.m;
  const ProbeRecorder& probe = m.Probe;
  const int64_t last = probe.Recorded(), oldest = probe.OldestKept();
  // Notes which record the readouts reflect and restarts the count of refreshes until the next
  // reading.
  readRecorded_ = last;
  refreshes_ = 0;
  const auto strideFor = [](int64_t steps) {
    // Ceiling division keeps a trace to at most kReadoutSamples samples: 2.5 times that many steps
    // give stride 3.
    return std::max<int64_t>(1, (steps + kReadoutSamples - 1) / kReadoutSamples);
  };
  const analysis::ProbeTrace trace = TraceOf(probe, oldest, last, strideFor(last - oldest + 1));

  // The strongest frequencies, each beside the nearest mode's.
  const std::vector<analysis::FrequencyPeak> peaks = analysis::StrongestFrequencies(trace);
  const std::vector<analysis::TheoryFrequency> theory =
      analysis::TheoryFrequencies(m, kModesCompared);
  // The loaded-string column is shown only for strings with few enough cells.
  const bool loaded = m.NGridCells <= kLoadedCellsMost;
  frequencies_->setColumnHidden(4, !loaded);
  frequencies_->setRowCount(static_cast<int>(peaks.size()));
  for (int row = 0; row < static_cast<int>(peaks.size()); ++row) {
    const double f = peaks[static_cast<std::size_t>(row)].frequency;
    const auto nearest =
        std::min_element(theory.begin(), theory.end(), [f](const auto& a, const auto& b) {
          return std::abs(a.continuous - f) < std::abs(b.continuous - f);
        });
    QStringList cells = {Number(f)};
    // With no theory frequencies a row holds only the measured frequency.
    if (nearest != theory.end()) {
      // The deviation is a percentage of the reference: 101 measured against 100 shows "1 %".
      const double against = loaded ? nearest->loaded : nearest->continuous;
      cells << QString::number(nearest->mode) << Number(nearest->continuous)
            << tr("%1 %").arg(Number(100.0 * (f - against) / against, 2))
            << Number(nearest->loaded);
    }
    for (int c = 0; c < cells.size(); ++c) {
      frequencies_->setItem(row, c, new QTableWidgetItem(cells[c]));
    }
  }

  // The pulse from the probe to the second probe, on the steps both hold.
  const int32_t cell1 = ProbeCellOf(m), cell2 = SecondProbeCellOf(m);
  const double speed = TheoryWaveSpeed(m);
  // Needs a second probe cell that has recorded at least one step.
  if (cell2 == 0 || m.Probe2.Recorded() == 0) {
    pulse_->setText(tr("\u2013 (choose a second probe cell)"));
  } else {
    const int64_t offset = SecondProbeOffset(m);
    // Starts at the later of the first probe's oldest kept step and the first-probe step matching
    // the second probe's oldest; offset 100 and oldest2 1 give at least 101.
    const int64_t from = std::max(oldest, m.Probe2.OldestKept() + offset);
    const int64_t stride = strideFor(last - from + 1);
    const analysis::PulseTiming timing = analysis::TimePulse(
        TraceOf(probe, from, last, stride), TraceOf(m.Probe2, from - offset, last - offset, stride),
        std::abs(cell2 - cell1) / static_cast<double>(m.NGridCells + 1));
    pulse_->setText(timing.found
                        ? tr("%1 from cell %2 to cell %3: speed %4 (theory \u221a(T/\u03c1) = %5)")
                              .arg(Number(timing.travelTime))
                              .arg(cell1)
                              .arg(cell2)
                              .arg(Number(timing.speed))
                              .arg(Number(speed))
                        : tr("\u2013 (no pulse seen at both probes; theory \u221a(T/\u03c1) = %1)")
                              .arg(Number(speed)));
  }

  // The swing's decay over pieces one fundamental period long.
  const analysis::Decay decay = analysis::DecayRate(trace, FundamentalPeriod(m));
  // Theory's decay rate of the envelope is half the damping b.
  const double half = m.Experiment.Damping / 2.0;
  decay_->setText(
      decay.found
          ? tr("%1 per unit of time (theory b/2 = %2)").arg(Number(decay.rate, 4)).arg(Number(half))
          : tr("\u2013 (fewer than 3 periods recorded; theory b/2 = %1)").arg(Number(half)));
}

void ProbeChartPanel::Refresh() {
  const StringModel& m = form_.m;
  const ProbeRecorder& probe = m.Probe;
  const int64_t last = probe.Recorded(), oldest = probe.OldestKept();
  const bool second = SecondProbeCellOf(m) != 0;
  // 0 when there is no second probe, so adding or removing one changes what the redraw check
  // compares.
  const int64_t last2 = second ? m.Probe2.Recorded() : 0;
  const bool velocity = showVelocity_->isChecked();
  // The readouts: once a second while the run goes on, and once when the
  // record changed while it does not (it paused or ended, or a new probe).
  const bool running = m.Paused == 0;
  ++refreshes_;
  // Readouts run only when the record grew since they were read, and then at once if paused or the
  // run just started or stopped, or else after kReadoutEveryRefreshes refreshes.
  if (last != readRecorded_ &&
      (!running || wasRunning_ != running || refreshes_ >= kReadoutEveryRefreshes)) {
    UpdateReadouts();
  }
  wasRunning_ = running;
  // The plot's pixel width, at least kFewestColumns, sets how finely ProbeChartPoints thins the
  // lines.
  const int columns =
      std::max(kFewestColumns, static_cast<int>(view_->chart()->plotArea().width()));
  // Nothing the chart depends on changed, so the series and axes are left as they are.
  if (last == drawnRecorded_ && oldest == drawnOldest_ && last2 == drawnRecorded2_ &&
      velocity == drawnVelocity_ && columns == drawnColumns_) {
    return;
  }
  drawnRecorded_ = last;
  drawnOldest_ = oldest;
  drawnRecorded2_ = last2;
  drawnVelocity_ = velocity;
  drawnColumns_ = columns;

  const double period = FundamentalPeriod(m);
  // The window is kPeriodsShown fundamental periods long; 0 when there is no period, which shows
  // the whole record.
  const double shown = period > 0.0 ? kPeriodsShown * period : 0.0;
  v_->setVisible(velocity);
  vAxis_->setVisible(velocity);
  y2_->setVisible(second);
  v2_->setVisible(second && velocity);
  QList<QPointF> ys, vs, y2s, v2s;
  double tLast = 0.0;
  if (oldest <= last) {
    tLast = probe.At(last).time;
    // The first kept step within the window of time shown: the record's
    // times grow with the step.
    int64_t first = oldest;
    // Binary search for the first step at or after tLast - shown: with kept times 0, 0.1 … 3.0 and
    // shown 2, it stops at the step at time 1.0.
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
    ys = ProbeChartPoints(probe, first, last, false, columns);
    if (velocity) vs = ProbeChartPoints(probe, first, last, true, columns);
    if (second && last2 > 0) {
      // The same steps of the second probe, as far as it has them.
      const int64_t offset = SecondProbeOffset(m);
      // The second probe's own step matching `first`, but never before the oldest it keeps.
      const int64_t first2 = std::max(first - offset, m.Probe2.OldestKept());
      y2s = ProbeChartPoints(m.Probe2, first2, last2, false, columns);
      if (velocity) v2s = ProbeChartPoints(m.Probe2, first2, last2, true, columns);
    }
  }
  // All of the run while it is shorter than the window, then the window.
  const double from = shown > 0.0 ? std::max(0.0, tLast - shown) : 0.0;
  // The upper end exceeds `from` at least slightly so that the range is never empty, and an empty
  // record shows 0..1.
  time_->setRange(from, std::max(tLast, from + (oldest <= last ? 1e-9 : 1.0)));
  RoundTicks(time_);
  // Both displacement lines share the left axis, so the axis spans both.
  FitValues(yAxis_, {&ys, &y2s});
  // Fitted even while hidden, so the axis is ready when velocity is switched on.
  FitValues(vAxis_, {&vs, &v2s});
  y_->replace(ys);
  v_->replace(vs);
  y2_->replace(y2s);
  v2_->replace(v2s);
}

void ProbeChartPanel::Told(const std::string& text) {
  // An empty text, as from a cancelled file choice, is not told.
  if (!text.empty()) emit told(QString::fromStdString(text));
}

std::string ProbeChartPanel::ExportCsv() {
  Platform& platform = form_.platform;
  const std::optional<std::filesystem::path> path = ChooseFileToSave(
      platform, kCsvFileFilter, tr("Export Probe Record as CSV").toStdString(), ".csv");
  // Cancelling the file choice saves nothing and tells nothing.
  if (!path) return {};
  const StringModel& m = form_.m;
  const SaveResult saved = SaveShowingBusy(platform, [&] {
    return SaveTextFile(*path, [&m](TextSink& sink) { return WriteProbeChartCsv(m, sink); });
  });
  // The message is made by ReportSave from the save's result and the chosen path.
  return ReportSave(platform, saved,
                    FillIn(tr("Probe record saved to %1").toStdString(), {path->string()}));
}

std::string ProbeChartPanel::ExportPng() {
  Platform& platform = form_.platform;
  const std::optional<std::filesystem::path> path = ChooseFileToSave(
      platform,
      //: File dialog filter: translate the description only, keep | and the pattern
      QT_TRANSLATE_NOOP("FileFilters", "PNG Image (*.png)|*.png"),
      tr("Export Probe Chart as PNG").toStdString(), ".png");
  if (!path) return {};
  // Brought up to the latest record first, so the image shows what the run has reached.
  Refresh();
  const QByteArray bytes = ChartPng(*view_);
  const SaveResult saved =
      SaveShowingBusy(platform, [&path, &bytes] { return SaveBytes(*path, bytes); });
  return ReportSave(platform, saved,
                    FillIn(tr("Chart saved to %1").toStdString(), {path->string()}));
}

std::string ProbeChartPanel::ExportSvg() {
  Platform& platform = form_.platform;
  const std::optional<std::filesystem::path> path = ChooseFileToSave(
      platform,
      //: File dialog filter: translate the description only, keep | and the pattern
      QT_TRANSLATE_NOOP("FileFilters", "SVG Image (*.svg)|*.svg"),
      tr("Export Probe Chart as SVG").toStdString(), ".svg");
  if (!path) return {};
  // Brought up to date first; the window title is passed along with the view for the drawing.
  Refresh();
  const QByteArray bytes = ChartSvg(*view_, windowTitle());
  const SaveResult saved =
      SaveShowingBusy(platform, [&path, &bytes] { return SaveBytes(*path, bytes); });
  return ReportSave(platform, saved,
                    FillIn(tr("Chart saved to %1").toStdString(), {path->string()}));
}

void ProbeChartPanel::SetZoomPercent(int percent) {
  // Zoomed from the designed font, so repeated zooms do not compound.
  setFont(ZoomedFont(designedFont_, percent));
  ApplyChartFonts();
  adjustSize();
}

// The chart's legend and axes do not follow the widget's font, so they are set from it here after
// each change; axis titles are drawn bold.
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
  // White text on black in high contrast, black on white otherwise, with a grid dimmer than the
  // text.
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
  y_->setPen(Pen(highContrast_ ? kContrastDisplacement : kDisplacementColour, highContrast_));
  v_->setPen(Pen(highContrast_ ? kContrastVelocity : kVelocityColour, highContrast_));
  y2_->setPen(Pen(highContrast_ ? kContrastDisplacement2 : kDisplacement2Colour, highContrast_));
  v2_->setPen(Pen(highContrast_ ? kContrastVelocity2 : kVelocity2Colour, highContrast_));
  // The view's background matches the chart's, so no band of another colour shows around the
  // chart.
  view_->setBackgroundBrush(chart->backgroundBrush());
}

// The chart is recoloured in either case; the widget palette goes back to the designed one, or is
// derived from it for high contrast.
void ProbeChartPanel::SetHighContrast(bool on) {
  highContrast_ = on;
  ApplyChartColours();
  if (!on) {
    setPalette(designedPalette_);
    return;
  }
  setPalette(HighContrastPalette(designedPalette_));
}

}  // namespace tonvale
