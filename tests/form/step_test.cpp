// Run > Step: one tick of the metronome's, then paused. Two forms are driven
// side by side, one with the metronome's ticks and one with Step, and must
// end with the same string, run records and shown fields.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/form.h"
#include "form_fixture.h"
#include "support/recording_port.h"

namespace tonvale::test {
namespace {

// Everything a tick changes, compared exactly.
void ExpectSameRun(const StringModel& a, const StringModel& b) {
  ASSERT_EQ(a.NGridCells, b.NGridCells);
  EXPECT_EQ(a.Time, b.Time);
  EXPECT_EQ(a.Dt, b.Dt);
  EXPECT_EQ(a.TPlotNext, b.TPlotNext);
  for (int32_t i = a.Y.lo(); i <= a.Y.hi(); ++i) {
    ASSERT_EQ(a.Y[i], b.Y[i]) << "cell " << i;
    ASSERT_EQ(a.VY[i], b.VY[i]) << "cell " << i;
  }
  EXPECT_EQ(a.NStoredStates, b.NStoredStates);
  EXPECT_EQ(a.StoreNext, b.StoreNext);
  EXPECT_EQ(a.StoredStateNumber, b.StoredStateNumber);
  for (auto stored : {&StringModel::StoredY, &StringModel::StoredVY, &StringModel::StoredRho}) {
    const Bounded<float>& p = a.*stored;
    const Bounded<float>& q = b.*stored;
    ASSERT_EQ(p.lo(), q.lo());
    ASSERT_EQ(p.hi(), q.hi());
    for (int32_t i = p.lo(); i <= p.hi(); ++i) ASSERT_EQ(p[i], q[i]) << "stored " << i;
  }
  for (int32_t k = 0; k < kStoredTimeEntries; ++k) EXPECT_EQ(a.StoredTime[k], b.StoredTime[k]) << k;
  ASSERT_EQ(a.Probe.Recorded(), b.Probe.Recorded());
  ASSERT_EQ(a.Probe.OldestKept(), b.Probe.OldestKept());
  for (int64_t s = a.Probe.OldestKept(); s <= a.Probe.Recorded(); ++s) {
    const ProbeSample p = a.Probe.At(s);
    const ProbeSample q = b.Probe.At(s);
    ASSERT_EQ(p.time, q.time) << "probe step " << s;
    ASSERT_EQ(p.y, q.y) << "probe step " << s;
    ASSERT_EQ(p.vy, q.vy) << "probe step " << s;
  }
  EXPECT_EQ(a.YMin, b.YMin);
  EXPECT_EQ(a.YMax, b.YMax);
  EXPECT_EQ(a.VYMin, b.VYMin);
  EXPECT_EQ(a.VYMax, b.VYMax);
  EXPECT_EQ(a.RhoMin, b.RhoMin);
  EXPECT_EQ(a.RhoMax, b.RhoMax);
}

class StepTest : public FormTest {
 protected:
  StepTest() {
    ticked.Start();
    tickedPort.shown.clear();
  }

  // What the ticking form's port was asked since the last look, and this
  // form's: the fields shown and the plots drawn must agree.
  void ExpectSameShown() {
    EXPECT_EQ(port.shown, tickedPort.shown);
    EXPECT_EQ(port.displacement.clears, tickedPort.displacement.clears);
    EXPECT_EQ(port.velocity.clears, tickedPort.velocity.clears);
    port.shown.clear();
    tickedPort.shown.clear();
  }

  void BeginBoth() {
    form.cmdBegin_Click();
    ticked.cmdBegin_Click();
  }
  void TickBoth(int ticks) {
    for (int k = 0; k < ticks; ++k) {
      form.tmrMetronome_Timer();
      ticked.tmrMetronome_Timer();
    }
  }

  RecordingPort tickedPort;
  Form ticked{tickedPort};
};

TEST_F(StepTest, AtTheInitialStateStepBeginsTheRunAndTakesItsFirstTickPaused) {
  ASSERT_TRUE(form.AtInitialState());
  EXPECT_TRUE(form.CanStep());
  ticked.cmdBegin_Click();
  ticked.tmrMetronome_Timer();
  form.StepOnce();

  ExpectSameRun(form.m, ticked.m);
  ExpectSameShown();
  EXPECT_GT(form.m.Time, 0.0);
  EXPECT_EQ(form.m.Paused, 1);
  EXPECT_EQ(form.m.JustBegun, 0);
  // A Begin from time 0: Back to Set-Up knows where to go.
  EXPECT_TRUE(form.CanGoBackToSetUp());
  // Paused, the metronome's own ticks do nothing.
  const double time = form.m.Time;
  form.tmrMetronome_Timer();
  EXPECT_EQ(form.m.Time, time);
}

TEST_F(StepTest, EachStepOfAPausedRunIsOneTick) {
  BeginBoth();
  TickBoth(3);
  form.cmdPause_Click();
  ExpectSameShown();

  // Step after step is tick after tick, through snapshots falling due.
  const int32_t stored = form.m.NStoredStates;
  for (int k = 1; k <= 14; ++k) {
    ticked.tmrMetronome_Timer();
    form.StepOnce();
    ExpectSameRun(form.m, ticked.m);
    ExpectSameShown();
    EXPECT_EQ(form.m.Paused, 1) << "step " << k;
  }
  EXPECT_GT(form.m.NStoredStates, stored);
}

TEST_F(StepTest, StepWhileRunningPausesAfterOneTick) {
  BeginBoth();
  TickBoth(2);
  ASSERT_EQ(form.m.Paused, 0);
  ticked.tmrMetronome_Timer();
  form.StepOnce();
  ExpectSameRun(form.m, ticked.m);
  EXPECT_EQ(form.m.Paused, 1);
}

TEST_F(StepTest, AfterTheEndStepDoesNothingUntilTheRunIsLengthened) {
  form.cmdBegin_Click();
  int ticks = 0;
  while (form.m.Paused == 0 && ticks++ < 10000) form.tmrMetronome_Timer();
  ASSERT_GE(form.m.Time, form.m.TEnd);
  ASSERT_EQ(port.messages.size(), 1u);  // the end-of-run message

  EXPECT_FALSE(form.CanStep());
  const double time = form.m.Time;
  const int64_t recorded = form.m.Probe.Recorded();
  Forget();
  form.StepOnce();
  EXPECT_EQ(form.m.Time, time);
  EXPECT_EQ(form.m.Probe.Recorded(), recorded);
  EXPECT_TRUE(port.messages.empty());
  EXPECT_TRUE(port.prompts.empty());
  EXPECT_TRUE(port.shown.empty());

  // More periods to run: the run can go on, a step at a time.
  Paste(form.txtNPeriods, "3");
  ASSERT_LT(form.m.Time, form.m.TEnd);
  EXPECT_TRUE(form.CanStep());
  form.StepOnce();
  EXPECT_GT(form.m.Time, time);
  EXPECT_EQ(form.m.Paused, 1);

  // Restart goes back to the initial state, where Step begins again.
  form.cmdRestart_Click();
  EXPECT_TRUE(form.CanStep());
}

TEST_F(StepTest, NoStepWhileAFileIsSaved) {
  form.SetSavingFile(true);
  EXPECT_FALSE(form.CanStep());
  form.StepOnce();
  EXPECT_TRUE(form.AtInitialState());
  form.SetSavingFile(false);
}

}  // namespace
}  // namespace tonvale::test
