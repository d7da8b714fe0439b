#include "ui/widgets/metronome.h"

#include <QSocketNotifier>
#include <QTimerEvent>
#include <cstdint>

#if defined(__linux__)
#include <sys/timerfd.h>
#include <unistd.h>
#endif

namespace tonvale {

MetronomeTimer::MetronomeTimer(QObject* parent) : QTimer(parent) {
#if defined(__linux__)
  fd_ = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
  if (fd_ >= 0) {
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { Beat(); });
  }
#endif
}

MetronomeTimer::~MetronomeTimer() {
#if defined(__linux__)
  delete notifier_;
  if (fd_ >= 0) ::close(fd_);
#endif
}

void MetronomeTimer::Follow() {
#if defined(__linux__)
  if (fd_ < 0) return;
  itimerspec beat{};
  armed_ = isActive() && interval() > 0;
  if (armed_) {
    const auto ns = static_cast<long>(interval()) * 1000000L;
    beat.it_interval.tv_sec = ns / 1000000000L;
    beat.it_interval.tv_nsec = ns % 1000000000L;
    beat.it_value = beat.it_interval;
  }
  if (::timerfd_settime(fd_, 0, &beat, nullptr) != 0) armed_ = false;
#endif
}

void MetronomeTimer::timerEvent(QTimerEvent* event) {
  // The kernel timer sets the beat: Qt's own wake-ups are let pass.
  if (armed_ && event->timerId() == timerId()) return;
  QTimer::timerEvent(event);
}

void MetronomeTimer::Beat() {
#if defined(__linux__)
  uint64_t expirations = 0;
  if (::read(fd_, &expirations, sizeof expirations) != static_cast<ssize_t>(sizeof expirations)) {
    return;
  }
  // Beats missed while the window was busy are not made up: one tick per
  // wake-up, as with any timer.
  if (!armed_ || !isActive()) return;
  QTimerEvent tick(timerId());
  QTimer::timerEvent(&tick);
#endif
}

}  // namespace tonvale
