#include "ui/lab/lab_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QStyleOption>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "analysis/amplification.h"
#include "analysis/comparison_report.h"
#include "model/numbers.h"
#include "texts/translation.h"
#include "ui/lab/lab_exports.h"
#include "ui/lab/setup_source.h"
#include "ui/widgets/platform.h"
#include "ui/widgets/save_from_screen.h"

namespace tonvale {

using analysis::ComparisonResult;
using analysis::Sample;
using analysis::SchemeRun;

namespace {

// What an export of the table or the series says before the first result.
QString NoResultToExport() { return LabWindow::tr("The lab has no results yet: press Run first."); }
// Follow runs the lab at most this often.
constexpr int kFollowMilliseconds = 300;

QString Text(const std::string& s) { return QString::fromStdString(s); }

// A number for the table: three decimals in exponent form, locale-free.
QString Sci(double v) { return Text(analysis::ShortNumber(v)); }

QString Fixed(double v, const char* format) { return Text(FormatNumber(v, format)); }

QString Path(const std::filesystem::path& path) { return Text(path.string()); }

// The file dialog's filter of CSV files: descriptions, then patterns, parted
// by bars.
QString CsvFilter() {
  //: File dialog filter: translate the descriptions, keep the bars and the patterns.
  return LabWindow::tr("CSV Files (*.csv)|*.csv|All Files (*.*)|*.*");
}

QString SchemeName(int32_t s) {
  //: A scheme's name in the lab: its check box and the table's first column.
  return LabWindow::tr("scheme %1").arg(s);
}

// A text of the layers below the window, looked up in its context.
QString Looked(const char* text) { return Text(Translation("Comparison", text)); }

// The name of a file to save through the platform's dialog, by a title and
// a filter in the user's language.
std::optional<std::filesystem::path> ChooseExportFile(Platform& platform, const QString& filter,
                                                      const QString& title, const char* suffix) {
  return ChooseFileToSave(platform, filter.toStdString().c_str(), title.toStdString(), suffix);
}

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

}  // namespace

LabWindow::LabWindow(SetupSource& source, Platform& platform, QWidget* parent)
    : QWidget(parent), source_(source), platform_(platform) {
  setWindowTitle(tr("Scheme lab"));
  setAttribute(Qt::WA_DeleteOnClose, false);
  designedFont_ = font();
  resize(kWidth, kHeight);

  // Everything scrolls when the lab is smaller than its contents: it opens
  // within the screen at any zoom.
  auto* page = new QWidget();
  auto* scroll = new QScrollArea(this);
  scroll->setWidget(page);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* frame = new QVBoxLayout(this);
  frame->setContentsMargins(0, 0, 0, 0);
  frame->addWidget(scroll);
  auto* outer = new QVBoxLayout(page);
  // The margins of a window's own layout, as the lab had before it scrolled.
  QStyleOption window;
  window.initFrom(this);
  window.state |= QStyle::State_Window;
  auto margin = [&](QStyle::PixelMetric metric) {
    return style()->pixelMetric(metric, &window, this);
  };
  outer->setContentsMargins(margin(QStyle::PM_LayoutLeftMargin), margin(QStyle::PM_LayoutTopMargin),
                            margin(QStyle::PM_LayoutRightMargin),
                            margin(QStyle::PM_LayoutBottomMargin));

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
    auto* box = new QCheckBox(SchemeName(s), page);
    box->setChecked(true);
    box->setStyleSheet(
        QStringLiteral("QCheckBox { color: %1; font-weight: bold; }").arg(LabColour(s).name()));
    schemeBoxes[static_cast<std::size_t>(s - 1)] = box;
    curves->addWidget(box);
  }
  truthBox = new QCheckBox(
      //: The check box that shows the exact (or the reference) solution's curves.
      tr("exact / reference"), page);
  truthBox->setChecked(true);
  curves->addWidget(truthBox);
  curves->addStretch();
  outer->addLayout(curves);

  // The run's settings and buttons.
  auto* settings = new QHBoxLayout();
  settings->addWidget(new QLabel(tr("Courant factor"), this));
  courantBox = new QDoubleSpinBox(page);
  courantBox->setRange(analysis::kSmallestCourantFactor, analysis::kLargestCourantFactor);
  courantBox->setSingleStep(0.05);
  courantBox->setDecimals(2);
  courantBox->setValue(kWindowCourantFactor);
  courantBox->setToolTip(tr("0.5 = the main window"));
  courantBox->setLocale(QLocale::c());
  settings->addWidget(courantBox);
  settings->addWidget(new QLabel(tr("(0.5 = the main window)"), this));
  settings->addSpacing(12);
  //: Label of the field of the time the runs end at.
  settings->addWidget(new QLabel(tr("end time"), this));
  endTimeBox = new QLineEdit(page);
  endTimeBox->setMaximumWidth(90);
  endTimeBox->setToolTip(tr("Problem time at which the runs end"));
  settings->addWidget(endTimeBox);
  settings->addSpacing(12);
  //: Label of the field of the cell whose displacement is charted.
  settings->addWidget(new QLabel(tr("probe cell"), this));
  probeBox = new QSpinBox(page);
  probeBox->setRange(1, 1);
  settings->addWidget(probeBox);
  settings->addSpacing(12);
  //: Button that runs the five schemes; short.
  runButton = new QPushButton(tr("Run"), page);
  convergenceButton = new QPushButton(tr("Convergence"), page);
  convergenceButton->setToolTip(
      tr("Runs the set-up on finer and coarser grids for the observed order"));
  //: Check box: run again when the main window changes; short.
  followBox = new QCheckBox(tr("Follow"), page);
  followBox->setToolTip(tr("Run again whenever the set-up in the main window changes"));
  settings->addWidget(runButton);
  settings->addWidget(convergenceButton);
  settings->addWidget(followBox);
  settings->addSpacing(12);
  //: Button with the menu of the lab's exports; short.
  exportButton = new QPushButton(tr("Export"), page);
  exportButton->setToolTip(
      tr("Saves the chart on show as a picture, or the table or the series as CSV"));
  auto* exportMenu = new QMenu(exportButton);
  exportPngAction = exportMenu->addAction(tr("Export chart as PNG…"));
  exportSvgAction = exportMenu->addAction(tr("Export chart as SVG…"));
  exportMenu->addSeparator();
  exportTableAction = exportMenu->addAction(tr("Export table as CSV…"));
  exportSeriesAction = exportMenu->addAction(tr("Export series as CSV…"));
  exportButton->setMenu(exportMenu);
  settings->addWidget(exportButton);
  settings->addStretch();
  outer->addLayout(settings);

  auto* progressRow = new QHBoxLayout();
  progressBar = new QProgressBar(page);
  progressBar->setRange(0, 1000);
  progressBar->setValue(0);
  progressBar->setTextVisible(false);
  cancelButton = new QPushButton(tr("Cancel"), page);
  cancelButton->setEnabled(false);
  statusText = new QLabel(page);
  statusText->setText(tr("Run compares the five schemes on the main window's string."));
  progressRow->addWidget(progressBar, 1);
  progressRow->addWidget(cancelButton);
  progressRow->addWidget(statusText, 2);
  outer->addLayout(progressRow);

  auto* sliderRow = new QHBoxLayout();
  //: Label of the slider that picks the time shown; short.
  sliderRow->addWidget(new QLabel(tr("time"), this));
  timeSlider = new QSlider(Qt::Horizontal, page);
  timeSlider->setRange(0, 0);
  //: The time shown by the slider; t is the time of the wave equation
  timeLabel = new QLabel(tr("t = %1").arg(QStringLiteral("0")), page);
  timeLabel->setMinimumWidth(110);
  sliderRow->addWidget(timeSlider, 1);
  sliderRow->addWidget(timeLabel);
  outer->addLayout(sliderRow);

  auto* split = new QSplitter(Qt::Vertical, page);
  tabs = new QTabWidget(split);
  charts_ = new LabCharts(*tabs, this);
  table = new QTableWidget(0, 11, split);
  // Headers of two lines, so that every column fits beside the verdict.
  table->setHorizontalHeaderLabels(
      {//: Heading of the lab table's first column; short.
       tr("scheme"),
       //: Heading of the lab table's time step column: the symbol of the time step.
       tr("Dt"),
       //: Heading of the lab table's Courant number column; short.
       tr("Courant"), tr("verdict"), tr("error after\n1 period"), tr("error\nat end"),
       tr("energy drift\nat end"), tr("observed\norder"), tr("wall\ntime (s)"),
       tr("Courant limit\nin theory"), tr("kept energy\ndrift at end")});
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
  connect(charts_, &LabCharts::shownChartDrawn, this, [this] {
    if (finishPending_) {
      finishPending_ = false;
      emit finished();
    }
  });
  connect(exportPngAction, &QAction::triggered, this, [this] { Exported(ExportChart(false)); });
  connect(exportSvgAction, &QAction::triggered, this, [this] { Exported(ExportChart(true)); });
  connect(exportTableAction, &QAction::triggered, this, [this] { Exported(ExportTableCsv()); });
  connect(exportSeriesAction, &QAction::triggered, this, [this] { Exported(ExportSeriesCsv()); });

  connect(runButton, &QPushButton::clicked, this, &LabWindow::Run);
  connect(convergenceButton, &QPushButton::clicked, this, &LabWindow::RunConvergence);
  connect(cancelButton, &QPushButton::clicked, this, &LabWindow::Cancel);
  connect(timeSlider, &QSlider::valueChanged, this, &LabWindow::UpdateShown);
  for (QCheckBox* box : schemeBoxes) {
    connect(box, &QCheckBox::toggled, this, [this] { ShowResult(); });
  }
  connect(truthBox, &QCheckBox::toggled, this, [this] { ShowResult(); });
  connect(courantBox, &QDoubleSpinBox::valueChanged, this, &LabWindow::UpdateShown);
  connect(&source_, &SetupSource::setupChanged, this, &LabWindow::FollowMain);

  worker_.onProgress = [this](double f) {
    progressBar->setValue(static_cast<int>(std::lround(f * 1000.0)));
  };
  worker_.onBusy = [this](bool busy) { SetBusy(busy); };

  TakeSetup(source_.Snapshot(), true);
  FillExplanation();
  UpdateShown();
}

LabWindow::~LabWindow() {
  worker_.StopAndWait();
  worker_.onBusy = {};
  worker_.onProgress = {};
}

void LabWindow::closeEvent(QCloseEvent* event) {
  followTimer_->stop();
  worker_.StopAndWait();
  Forget();
  QWidget::closeEvent(event);
}

void LabWindow::Forget() {
  finishPending_ = false;
  charts_->SetResult(nullptr);
  result_.reset();
  convergence_.reset();
  charts_->SetConvergence(nullptr);
  {
    const QSignalBlocker block(timeSlider);
    timeSlider->setRange(0, 0);
  }
  UpdateShown();
  FillTable();
  FillExplanation();
  statusText->setText(tr("Run compares the five schemes on the main window's string."));
#ifdef __GLIBC__
  // The profiles were many blocks of the heap: hand the freed pages back.
  malloc_trim(0);
#endif
}

void LabWindow::SetZoomPercent(int percent) {
  zoom_ = std::clamp(percent, 25, 400);
  QFont f = designedFont_;
  if (f.pointSizeF() > 0.0) {
    f.setPointSizeF(designedFont_.pointSizeF() * zoom_ / 100.0);
  } else if (f.pixelSize() > 0) {
    f.setPixelSize(std::max(1, designedFont_.pixelSize() * zoom_ / 100));
  }
  setFont(f);
  table->verticalHeader()->setDefaultSectionSize(QFontMetrics(f).lineSpacing() + 8);
  for (int c = 0; c < LabCharts::kCharts; ++c) {
    QChart* chart = charts_->View(static_cast<Chart>(c)).chart();
    QFont title = chart->titleFont();
    title.setPointSizeF(f.pointSizeF() > 0.0 ? f.pointSizeF() : title.pointSizeF());
    chart->setTitleFont(title);
  }
  if (!placed_) resize(kWidth * zoom_ / 100, kHeight * zoom_ / 100);
}

void LabWindow::PlaceOnScreen(const QScreen* screen) {
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  placed_ = true;
  QSize size(kWidth * zoom_ / 100, kHeight * zoom_ / 100);
  if (screen == nullptr) {
    resize(size);
    return;
  }
  // The title bar and the frame come on top of the lab's own area.
  const QRect area = screen->availableGeometry();
  const QSize frame(16, 48);
  size = size.boundedTo(area.size() - frame).expandedTo(QSize(200, 150));
  resize(size);
  move(area.topLeft() + QPoint(std::max(0, (area.width() - size.width() - frame.width()) / 2),
                               std::max(0, (area.height() - size.height() - frame.height()) / 2)));
}

void LabWindow::TakeSetup(const StringModel& m, bool defaults) {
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
  if (worker_.Running()) {
    // The running work stops first; its (cancelled) result starts this run.
    worker_.Start({}, [this] { Run(); });
    return;
  }
  // The worker reads its own copy: the main window's model goes on running.
  auto model = std::make_shared<const StringModel>(source_.Snapshot());
  // The probe cell the user chose stays, unless the string has another
  // number of cells now; the end time stays the lab's own.
  TakeSetup(*model, false);
  if (result_ && result_->nGridCells != model->NGridCells) {
    probeBox->setValue(std::clamp(model->MSelected, 1, std::max(1, model->NGridCells)));
  }
  statusText->setText(tr("Running the five schemes…"));
  const analysis::ComparisonOptions options = Options();
  {
    // The amplification chart before the result: the Courant number on this string.
    LabCharts::Shown shown = charts_->Showing();
    shown.courantNumber = analysis::CourantNumberOf(*model, shown.courantFactor);
    charts_->SetShown(shown);
  }
  worker_.Start([this, model, options](const std::stop_token& stop,
                                       const std::function<void(double)>& progress) {
    auto result = std::make_shared<ComparisonResult>(
        analysis::RunComparison(*model, options, progress, stop));
    return [this, result] { ComparisonDone(std::move(*result)); };
  });
}

void LabWindow::RunConvergence() {
  if (worker_.Running()) return;
  auto model = std::make_shared<const StringModel>(source_.Snapshot());
  analysis::ConvergenceOptions options;
  options.courantFactor = courantBox->value();
  options.endTime = Options().endTime;
  statusText->setText(tr("Running the convergence grids…"));
  worker_.Start([this, model, options](const std::stop_token& stop,
                                       const std::function<void(double)>& progress) {
    auto result = std::make_shared<analysis::ConvergenceResult>(
        analysis::RunConvergence(*model, options, progress, stop));
    return [this, result] { ConvergenceDone(std::move(*result)); };
  });
}

void LabWindow::Cancel() { worker_.Cancel(); }

void LabWindow::SetBusy(bool busy) {
  cancelButton->setEnabled(busy);
  convergenceButton->setEnabled(!busy);
  if (!busy) progressBar->setValue(0);
}

void LabWindow::ComparisonDone(ComparisonResult result) {
  if (!result.refused.empty()) {
    statusText->setText(tr("Not run: %1").arg(Looked(result.refused.c_str())));
  } else if (result.cancelled) {
    statusText->setText(Text(analysis::CancelledNote(result)));
  } else {
    statusText->setText((result.truthKind == analysis::TruthKind::Exact
                             ? tr("%1 cells to t = %2, errors against the exact solution")
                             : tr("%1 cells to t = %2, errors against the reference solution"))
                            .arg(result.nGridCells)
                            .arg(Fixed(result.endTime, "#0.0####")));
  }
  if (result.refused.empty()) {
    // The old result goes before the new one is shown.
    charts_->SetResult(nullptr);
    result_ = std::move(result);
    convergence_.reset();
    charts_->SetConvergence(nullptr);
    const std::vector<Sample>& times = analysis::Timeline(*result_);
    const QSignalBlocker block(timeSlider);
    timeSlider->setRange(0, std::max<int>(0, static_cast<int>(times.size()) - 1));
    timeSlider->setValue(0);
  }
  // Told once the chart on show is drawn.
  finishPending_ = true;
  ShowResult();
}

void LabWindow::ConvergenceDone(analysis::ConvergenceResult result) {
  if (!result.refused.empty()) {
    statusText->setText(tr("Convergence not run: %1").arg(Looked(result.refused.c_str())));
  } else if (result.cancelled) {
    statusText->setText(tr("Convergence cancelled."));
  } else {
    QString grids;
    for (int32_t n : result.grids.cells)
      grids += (grids.isEmpty() ? "" : ", ") + QString::number(n);
    statusText->setText(tr("Orders from the grids of %1 cells").arg(grids));
    convergence_ = std::move(result);
    charts_->SetConvergence(&*convergence_);
  }
  FillTable();
  emit finished();
}

void LabWindow::ShowResult() {
  FillExplanation();
  FillTable();
  UpdateShown();
  charts_->SetResult(result_ ? &*result_ : nullptr);
}

void LabWindow::UpdateShown() {
  LabCharts::Shown shown;
  for (std::size_t s = 0; s < 5; ++s) shown.schemes[s] = schemeBoxes[s]->isChecked();
  shown.truth = truthBox->isChecked();
  shown.sample = static_cast<std::size_t>(std::max(0, timeSlider->value()));
  shown.courantFactor = courantBox->value();
  // The set-up is copied only when the factor changed since it was last asked.
  if (shown.courantFactor != charts_->Showing().courantFactor) {
    shown.courantNumber = analysis::CourantNumberOf(source_.Snapshot(), shown.courantFactor);
  } else {
    shown.courantNumber = charts_->Showing().courantNumber;
  }
  charts_->SetShown(shown);
  timeLabel->setText(tr("t = %1").arg(Fixed(charts_->SampleTime(), "#0.0####")));
}

void LabWindow::FillExplanation() {
  QString text =
      tr("The exact solution is what the continuous string does: its initial shape splits into two "
         "waves that run apart, reflect upside down at the fixed ends and meet again after one "
         "period. The schemes step the string's cells in time instead; the Courant factor sets how "
         "far a wave may travel in one step, as a fraction of a cell (c Dt / h). Where the density "
         "varies there is no exact solution, and a reference solved on a much finer grid stands in "
         "for it.");
  // What the run found first; the note on the truth after it.
  if (result_) {
    for (int32_t s = 1; s <= 5; ++s) {
      text += QStringLiteral("\n") + Text(analysis::SchemeSentence(*result_, s));
      // What the theory says beside it: its Courant limit, scheme 2's kept energy.
      const std::string theory = analysis::TheorySentence(*result_, s);
      if (!theory.empty()) text += QStringLiteral(" ") + Text(theory);
    }
    const std::string cancelled = analysis::CancelledNote(*result_);
    if (!cancelled.empty()) text += QStringLiteral("\n") + Text(cancelled);
    if (result_->snapshotStride > 1) {
      text += QStringLiteral("\n") +
              tr("The run is long: the charts and the table show every %1th snapshot (and "
                 "the end of the first period and of the run), so the error at the end is the "
                 "error at the run's last time, and the largest error is that of the times shown.")
                  .arg(result_->snapshotStride);
    }
    text += QStringLiteral("\n") + Looked(analysis::TruthNote(result_->truthKind));
    // With the experiment options: which truth it is, and what the energy counts.
    if (!result_->truthName.empty())
      text += QStringLiteral("\n") + tr("Truth: %1").arg(Text(result_->truthName));
    if (result_->energyBalance) {
      text +=
          QStringLiteral("\n") +
          tr("The energy drift of a scheme is its balance: the energy's change less the driver's "
             "work, plus what left through an open end and what damping took, relative to the "
             "energy at the start. The truth's drift is the change of its own energy.");
    }
  }
  explanation->setText(text);
}

void LabWindow::FillTable() {
  table->setSortingEnabled(false);
  table->setRowCount(0);
  if (!result_) return;
  const analysis::ConvergenceResult* convergence = convergence_ ? &*convergence_ : nullptr;
  for (const analysis::SchemeVerdict& v : analysis::Verdicts(*result_, convergence)) {
    const SchemeRun& run = result_->runs[static_cast<std::size_t>(v.scheme - 1)];
    const int row = table->rowCount();
    table->insertRow(row);
    const QString verdict = Text(analysis::VerdictText(v));
    const double growth = v.growthPerStep;
    const bool stable = v.stable;
    const double onePeriod = v.errorAfterOnePeriod;
    const double order = v.order;
    auto* name = new NumberItem(SchemeName(run.scheme), run.scheme);
    name->setForeground(LabColour(run.scheme));
    name->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->setItem(row, 0, name);
    table->setItem(row, 1, new NumberItem(Sci(run.dt), run.dt));
    table->setItem(row, 2, new NumberItem(Fixed(run.courantNumber, "0.0000"), run.courantNumber));
    auto* verdictItem = new NumberItem(verdict, stable ? 1.0 : growth);
    verdictItem->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->setItem(row, 3, verdictItem);
    table->setItem(row, 4,
                   new NumberItem(Sci(onePeriod), std::isfinite(onePeriod) ? onePeriod : INFINITY));
    table->setItem(row, 5, new NumberItem(Sci(v.errorAtEnd), v.errorAtEnd));
    table->setItem(row, 6, new NumberItem(Sci(v.energyDriftAtEnd), v.energyDriftAtEnd));
    table->setItem(
        row, 7,
        new NumberItem(std::isfinite(order) ? Fixed(order, "#0.00") : QStringLiteral("-"),
                       std::isfinite(order) ? order : -INFINITY));
    table->setItem(row, 8, new NumberItem(Fixed(run.wallSeconds, "0.000"), run.wallSeconds));
    // Beside the verdict, what the theory says.
    const double limit = v.courantLimit;
    table->setItem(
        row, 9,
        new NumberItem(std::isfinite(limit) ? Fixed(limit, "0.0######")
                                            //: No Courant limit: the scheme is never stable.
                                            : tr("none"),
                       std::isfinite(limit) ? limit : -INFINITY));
    table->setItem(row, 10, new NumberItem(Sci(v.conservedDriftAtEnd), v.conservedDriftAtEnd));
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

std::string LabWindow::ExportChart(bool svg) {
  const Chart c = charts_->Current();
  Platform& platform = platform_;
  const std::optional<std::filesystem::path> path =
      svg ? ChooseExportFile(platform, tr("SVG Image (*.svg)|*.svg"), tr("Export Chart as SVG"),
                             ".svg")
          : ChooseExportFile(platform, tr("PNG Image (*.png)|*.png"), tr("Export Chart as PNG"),
                             ".png");
  if (!path) return {};
  // A chart still waiting for its turn is drawn now: the file holds the result.
  ChartOf(c);
  QChartView& view = charts_->View(c);
  const QByteArray bytes = svg ? ChartSvg(view, view.chart()->title()) : ChartPng(view);
  const SaveResult saved =
      SaveShowingBusy(platform, [&path, &bytes] { return SaveBytes(*path, bytes); });
  return ReportSave(platform, saved, tr("Chart saved to %1").arg(Path(*path)).toStdString());
}

std::string LabWindow::ExportTableCsv() {
  Platform& platform = platform_;
  if (!result_) {
    platform.ShowMessage(NoResultToExport().toStdString());
    return {};
  }
  const std::optional<std::filesystem::path> path =
      ChooseExportFile(platform, CsvFilter(), tr("Export Table as CSV"), ".csv");
  if (!path) return {};
  const SaveResult saved = SaveShowingBusy(platform, [this, &path] {
    return SaveTextFile(*path, [this](TextSink& sink) {
      return analysis::WriteLabTableCsv(*result_, convergence_ ? &*convergence_ : nullptr, sink);
    });
  });
  return ReportSave(platform, saved, tr("Table saved to %1").arg(Path(*path)).toStdString());
}

std::string LabWindow::ExportSeriesCsv() {
  Platform& platform = platform_;
  if (!result_) {
    platform.ShowMessage(NoResultToExport().toStdString());
    return {};
  }
  const std::optional<std::filesystem::path> path =
      ChooseExportFile(platform, CsvFilter(), tr("Export Series as CSV"), ".csv");
  if (!path) return {};
  const SaveResult saved = SaveShowingBusy(platform, [this, &path] {
    return SaveTextFile(
        *path, [this](TextSink& sink) { return analysis::WriteLabSeriesCsv(*result_, sink); });
  });
  return ReportSave(platform, saved, tr("Series saved to %1").arg(Path(*path)).toStdString());
}

void LabWindow::Exported(const std::string& text) {
  if (!text.empty()) statusText->setText(Text(text));
}

}  // namespace tonvale
