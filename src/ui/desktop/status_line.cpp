#include "ui/desktop/status_line.h"

#include <QAbstractSlider>
#include <QCoreApplication>
#include <QLabel>
#include <QTimer>

#include "model/numbers.h"
#include "model/scheme_names.h"
#include "model/snapshot_store.h"

namespace tonvale {
namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }

QString Translated(const char* text) { return QCoreApplication::translate("StatusLine", text); }

QLabel* Field(QStatusBar* bar, const char* name) {
  auto* label = new QLabel(bar);
  label->setObjectName(QString::fromUtf8(name));
  label->setTextFormat(Qt::PlainText);
  return label;
}

//: The status line: the largest difference from the exact solution, "largest error 0.0123"
QString LargestErrorText(const QString& number) {
  return QCoreApplication::translate("StatusLine", "largest error %1").arg(number);
}

}  // namespace

RunState RunStateOf(const StringModel& m) {
  if (m.Time >= m.TEnd) return RunState::Ended;
  if (m.Paused == 0) return RunState::Running;
  return m.Time == 0.0 ? RunState::Ready : RunState::Paused;
}

StatusTexts StatusTextsOf(const StringModel& m, std::optional<int32_t> browsed) {
  //: The state of the run, first in the status line (bold, about 10 characters)
  static const char* const kStates[] = {
      QT_TRANSLATE_NOOP("StatusLine", "Ready"), QT_TRANSLATE_NOOP("StatusLine", "Running"),
      QT_TRANSLATE_NOOP("StatusLine", "Paused"), QT_TRANSLATE_NOOP("StatusLine", "Ended")};
  const RunState state = RunStateOf(m);
  StatusTexts t;
  t.state = Translated(kStates[static_cast<int>(state)]);
  //: The time reached and the end time of the run, "0.25 of 4.0"
  const QString run =
      QCoreApplication::translate("StatusLine", "%1 of %2")
          .arg(Text(FormatNumber(m.Time, "#0.0####")), Text(FormatNumber(m.TEnd, "#0.0####")));
  if (browsed && *browsed >= 0 && *browsed < kStoredTimeEntries) {
    t.time = QCoreApplication::translate("StatusLine", "Snapshot %1: t = %2 (run at %3)")
                 .arg(Text(IntText(*browsed)),
                      Text(FormatNumber(m.StoredTime[*browsed], "#0.0####")), run);
  } else {
    //: The time of the run in the status line; t is the time of the wave equation
    t.time = QCoreApplication::translate("StatusLine", "t = %1").arg(run);
  }
  //: The number of the difference scheme in the status line
  t.scheme = QCoreApplication::translate("StatusLine", "Scheme %1")
                 .arg(Text(IntText(m.NDifferenceScheme)));
  if (const char* name = SchemeShortName(m.NDifferenceScheme); *name != '\0') {
    t.scheme += QStringLiteral(": ") + QCoreApplication::translate("Schemes", name);
  }
  //: Status line: each new plot is drawn over the earlier ones (one short word)
  t.overlay = m.MultiplePlots != 0 ? QCoreApplication::translate("StatusLine", "Multi")
                                   //: Status line: each new plot replaces the last (one short word)
                                   : QCoreApplication::translate("StatusLine", "Single");
  const int32_t stored = StoreEmptied(m) ? 0 : m.NStoredStates;
  t.snapshots = (stored == 1 ? QCoreApplication::translate("StatusLine", "%1 snapshot")
                             : QCoreApplication::translate("StatusLine", "%1 snapshots"))
                    .arg(Text(IntText(stored)));
  t.experiment = QString::fromStdString(DescribeExperiment(m));
  if (state == RunState::Ended)
    t.hint = QCoreApplication::translate("StatusLine", "Press Restart to start again from t = 0");
  return t;
}

StatusLine::StatusLine(const StringModel& model, QWidget* parent)
    : QStatusBar(parent),
      m_(model),
      state_(Field(this, "statusState")),
      time_(Field(this, "statusTime")),
      scheme_(Field(this, "statusScheme")),
      overlay_(Field(this, "statusOverlay")),
      snapshots_(Field(this, "statusSnapshots")),
      experiment_(Field(this, "statusExperiment")),
      hint_(Field(this, "statusHint")),
      exact_(Field(this, "statusExactError")),
      refresh_(new QTimer(this)) {
  setObjectName(QStringLiteral("statusLine"));
  setSizeGripEnabled(false);
  QFont bold = state_->font();
  bold.setBold(true);
  state_->setFont(bold);
  hint_->setFont(bold);
  for (QLabel* label : {state_, time_, scheme_, overlay_, snapshots_}) addWidget(label);
  addWidget(experiment_);
  experiment_->hide();
  addWidget(exact_);
  // As wide as the widest number the field can show.
  exact_->setText(LargestErrorText(QStringLiteral("-8.88e-888")));
  exact_->setFixedSize(exact_->sizeHint());
  exact_->clear();
  exact_->hide();
  addWidget(hint_, 1);
  connect(refresh_, &QTimer::timeout, this, &StatusLine::Refresh);
  refresh_->start(kRefreshMilliseconds);
  Refresh();
}

void StatusLine::FollowSnapshotBrowser(const QAbstractSlider& browser) {
  connect(&browser, &QAbstractSlider::valueChanged, this, [this](int k) {
    loaded_ = Loaded{k, m_.Time};
    // During a run every stored snapshot moves the bar; the timed refresh
    // shows the run, so the line is not laid out again at each snapshot.
    if (m_.Paused != 0) Refresh();
  });
}

std::optional<int32_t> StatusLine::BrowsedSnapshot() const {
  if (!loaded_ || m_.Paused == 0) return std::nullopt;
  const int32_t k = loaded_->number;
  // A step since, or another snapshot named in the field, or one the store
  // does not hold (nothing was loaded then).
  if (m_.Time != loaded_->runTime || m_.StoredStateNumber != k) return std::nullopt;
  if (!SnapshotInStore(m_, k) || StoreEmptied(m_)) return std::nullopt;
  // The newest snapshot taken at the run's present time is the run's state.
  if (k == m_.NStoredStates - 1 && m_.StoredTime[k] == m_.Time) return std::nullopt;
  return k;
}

void StatusLine::Refresh() {
  const StatusTexts now = StatusTextsOf(m_, BrowsedSnapshot());
  if (exactDue_) ShowExactError();
  if (now == shown_) return;
  shown_ = now;
  state_->setText(now.state);
  time_->setText(now.time);
  scheme_->setText(now.scheme);
  overlay_->setText(now.overlay);
  snapshots_->setText(now.snapshots);
  experiment_->setText(now.experiment);
  experiment_->setVisible(!now.experiment.isEmpty());
  hint_->setText(now.hint);
}

void StatusLine::SetExactError(std::optional<double> error) {
  exactToShow_ = error;
  exactDue_ = true;
  // Switching the field on or off, or a change seen alone, is shown at once;
  // during a run the refresh shows the last number.
  if (!error || exact_->isHidden() || !exactShownAt_.isValid() ||
      exactShownAt_.hasExpired(kRefreshMilliseconds)) {
    ShowExactError();
  }
}

void StatusLine::ShowExactError() {
  exactDue_ = false;
  exactShownAt_.start();
  if (!exactToShow_) {
    exact_->hide();
    exact_->clear();
    return;
  }
  exact_->setText(LargestErrorText(QString::number(*exactToShow_, 'g', 3)));
  exact_->show();
}

QString StatusLine::ExactErrorText() const { return exact_->text(); }

}  // namespace tonvale
