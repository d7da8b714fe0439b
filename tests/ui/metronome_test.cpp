// The run's timer: one timeout per beat at its interval, none while it is
// stopped, and Qt's own wake-ups never add beats of their own.

#include "ui/widgets/metronome.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>

#include "qt_app.h"

namespace tonvale {
namespace {

int TimeoutsWithin(MetronomeTimer& timer, int milliseconds) {
  int timeouts = 0;
  const QMetaObject::Connection counting =
      QObject::connect(&timer, &QTimer::timeout, [&timeouts] { ++timeouts; });
  QTest::qWait(milliseconds);
  QObject::disconnect(counting);
  return timeouts;
}

TEST(MetronomeTimer, BeatsAtItsIntervalOnlyWhileItRuns) {
  test::TestApplication();
  MetronomeTimer timer(nullptr);
  timer.setTimerType(Qt::PreciseTimer);
  timer.start(20);
  timer.Follow();
#if defined(__linux__)
  EXPECT_TRUE(timer.KernelBeat());
#endif
  EXPECT_TRUE(timer.isActive());
  EXPECT_EQ(timer.interval(), 20);
  // 300 ms at 20 ms: 15 beats, fewer on a busy machine, never the twice as
  // many that Qt's own timer and the kernel's together would give.
  const int beats = TimeoutsWithin(timer, 300);
  EXPECT_GE(beats, 3);
  EXPECT_LE(beats, 17);

  timer.stop();
  timer.Follow();
  EXPECT_FALSE(timer.KernelBeat());
  EXPECT_EQ(TimeoutsWithin(timer, 100), 0);

  // Stopped behind its back, it stays silent too.
  timer.start(10);
  timer.Follow();
  timer.stop();
  EXPECT_EQ(TimeoutsWithin(timer, 100), 0);
}

}  // namespace
}  // namespace tonvale
