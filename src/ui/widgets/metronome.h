#pragma once
// The run's timer. At a pacing of a millisecond Qt's own timer wakes late
// often enough that a run gets only about nine ticks in ten. On Linux a
// kernel interval timer sets the beat instead; the Qt timer still holds the
// interval and whether the timer runs, and its own wake-ups are let pass.

#include <QTimer>

class QSocketNotifier;

namespace tonvale {

class MetronomeTimer : public QTimer {
 public:
  explicit MetronomeTimer(QObject* parent);
  ~MetronomeTimer() override;
  MetronomeTimer(const MetronomeTimer&) = delete;
  MetronomeTimer& operator=(const MetronomeTimer&) = delete;

  // After start() or stop(): the beat takes the interval and stops with the
  // timer.
  void Follow();

  // Whether the kernel timer sets the beat.
  bool KernelBeat() const { return armed_; }

 protected:
  void timerEvent(QTimerEvent* event) override;

 private:
  void Beat();

  int fd_ = -1;
  QSocketNotifier* notifier_ = nullptr;
  bool armed_ = false;
};

}  // namespace tonvale
