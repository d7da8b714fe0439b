#pragma once
// The status line below the designed window: the run state, the time, the
// scheme in force, the overlay mode and the number of stored snapshots,
// the experiment's options that are not at their defaults, with a hint
// when Begin would end the run at once.

#include <QElapsedTimer>
#include <QStatusBar>
#include <QString>
#include <optional>

#include "model/string_model.h"

class QAbstractSlider;
class QLabel;
class QTimer;

namespace tonvale {

enum class RunState { Ready, Running, Paused, Ended };

// From the run flags and the time: Ended once Time has reached TEnd (Begin
// would end at once), Running while not paused, Ready at t = 0, else Paused.
RunState RunStateOf(const StringModel& m);

// What the status line shows, one text per field.
struct StatusTexts {
  QString state;      // "Ready", "Running", "Paused" or "Ended"
  QString time;       // "t = 0.25 of 2.0"
  QString scheme;     // "Scheme 3: smoothed"
  QString overlay;    // "Single" or "Multi"
  QString snapshots;  // "41 snapshots"
  // "right end free · damping 0.10"; empty (and the field hidden) with
  // every option at its default.
  QString experiment;
  QString hint;  // "Press Restart to start again from t = 0", or empty
  friend bool operator==(const StatusTexts&, const StatusTexts&) = default;
};

// With `browsed`, the plots show that snapshot instead of the run's present
// state, and the time field says so: "Snapshot 3: t = 0.15 (run at 0.5 of 2.0)".
StatusTexts StatusTextsOf(const StringModel& m, std::optional<int32_t> browsed = std::nullopt);

class StatusLine : public QStatusBar {
  Q_OBJECT

 public:
  // How often the line reads the model: during a run it follows the ticks
  // at most this often, apart from them, so a tick costs it nothing.
  static constexpr int kRefreshMilliseconds = 50;

  StatusLine(const StringModel& model, QWidget* parent = nullptr);

  // Reads the model now and shows what changed.
  void Refresh();
  const StatusTexts& Shown() const { return shown_; }

  // Follows the stored-state browser: when the student moves it while the
  // run stands, the plots show that snapshot, and so does the time field.
  void FollowSnapshotBrowser(const QAbstractSlider& browser);
  // The snapshot the plots show in place of the run's present state, if any.
  std::optional<int32_t> BrowsedSnapshot() const;

  // With the exact solution shown: its largest difference from the
  // displacement on display; nothing hides the field. The curve follows
  // every tick of a run, the field at most every kRefreshMilliseconds (the
  // last value is shown then), and it keeps one size whatever the number,
  // so that a new number is no reason to lay out the main window again.
  void SetExactError(std::optional<double> error);
  QString ExactErrorText() const;

 private:
  const StringModel& m_;
  // The snapshot the browser last loaded, and the run's time then: it stays
  // on display until the run moves on or another snapshot is loaded.
  struct Loaded {
    int32_t number;
    double runTime;
  };
  std::optional<Loaded> loaded_;
  StatusTexts shown_;
  QLabel* state_;
  QLabel* time_;
  QLabel* scheme_;
  QLabel* overlay_;
  QLabel* snapshots_;
  QLabel* experiment_;
  QLabel* hint_;
  QLabel* exact_;
  QTimer* refresh_;
  std::optional<double> exactToShow_;
  bool exactDue_ = false;
  QElapsedTimer exactShownAt_;
  void ShowExactError();
};

}  // namespace tonvale
