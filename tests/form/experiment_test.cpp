// The form's experiment: the options, the tension and the probe cell as the
// Experiment panel sets them. Refused values leave the model as it was; a
// value taken acts as the designed fields do, at the initial state as a
// step of the set-up and during a run from the next tick.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "form/form.h"
#include "form/set_up.h"
#include "form_fixture.h"
#include "model/time_stepping.h"

namespace tonvale::test {
namespace {

class ExperimentTest : public FormTest {
 protected:
  ExperimentOptions With(const std::function<void(ExperimentOptions&)>& change) const {
    ExperimentOptions o = form.m.Experiment;
    change(o);
    return o;
  }
  int32_t Redraws() const { return port.displacement.clears; }
};

TEST_F(ExperimentTest, RefusedValuesLeaveTheModelAndTheHistoryAsTheyWere) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    std::function<bool(Form&)> set;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"negative damping",
       [](Form& f) {
         ExperimentOptions o;
         o.Damping = -0.1;
         return f.SetExperiment(o);
       },
       "The damping must be a number from 0 to 1e+06."},
      {"damping not a number",
       [nan](Form& f) {
         ExperimentOptions o;
         o.Damping = nan;
         return f.SetExperiment(o);
       },
       "The damping must be a number from 0 to 1e+06."},
      {"drive frequency 0",
       [](Form& f) {
         ExperimentOptions o;
         o.LeftEnd = EndKind::Driven;
         o.DriveFrequency = 0.0;
         return f.SetExperiment(o);
       },
       "The drive frequency must be a number above 0 and at most 1e+06."},
      {"pulse width too long",
       [](Form& f) {
         ExperimentOptions o;
         o.PulseWidth = 2.0e6;
         return f.SetExperiment(o);
       },
       "The pulse width must be a number above 0 and at most 1e+06."},
      {"driven right end",
       [](Form& f) {
         ExperimentOptions o;
         o.RightEnd = EndKind::Driven;
         return f.SetExperiment(o);
       },
       "The right end cannot be driven."},
      {"tension 0", [](Form& f) { return f.SetStringTension(0.0); },
       "The tension must be a number from 1e-06 to 1e+06."},
      {"infinite tension", [inf](Form& f) { return f.SetStringTension(inf); },
       "The tension must be a number from 1e-06 to 1e+06."},
      {"probe cell below 0", [](Form& f) { return f.SetProbeCell(-1); },
       "The probe cell must be 0 (a quarter along the string) or a cell from 1 to 502."},
      {"probe cell beyond the end", [](Form& f) { return f.SetProbeCell(503); },
       "The probe cell must be 0 (a quarter along the string) or a cell from 1 to 502."},
      {"second probe cell below 0", [](Form& f) { return f.SetSecondProbeCell(-1); },
       "The second probe cell must be 0 (none) or a cell from 1 to 502."},
      {"second probe cell beyond the end", [](Form& f) { return f.SetSecondProbeCell(503); },
       "The second probe cell must be 0 (none) or a cell from 1 to 502."},
  };
  const StringSetUp before = CaptureSetUp(form.m);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Forget();
    const int32_t redraws = Redraws();
    EXPECT_FALSE(c.set(form));
    EXPECT_EQ(port.messages, std::vector<std::string>{c.message});
    EXPECT_TRUE(CaptureSetUp(form.m) == before);
    EXPECT_EQ(port.experimentChanges, 0);
    EXPECT_EQ(Redraws(), redraws);
    EXPECT_FALSE(form.CanUndo());
    EXPECT_FALSE(form.SetUpChangedSinceFile());
  }
}

TEST_F(ExperimentTest, ATensionOrAnEndAtTheInitialStateRedrawsThePlots) {
  const StringSetUp start = CaptureSetUp(form.m);
  const int32_t redraws = Redraws();
  ASSERT_TRUE(form.SetStringTension(4.0));
  EXPECT_EQ(Redraws(), redraws + 1);
  EXPECT_EQ(port.experimentChanges, 1);
  const int32_t n = form.m.NGridCells;
  for (int32_t i : {0, 1, n / 2, n + 1}) EXPECT_EQ(form.m.WaveSpeed[i], 2.0) << i;

  ASSERT_TRUE(form.SetExperiment(With([](ExperimentOptions& o) { o.RightEnd = EndKind::Free; })));
  EXPECT_EQ(Redraws(), redraws + 2);
  // Damping changes nothing a plot shows at the initial state.
  ASSERT_TRUE(form.SetExperiment(With([](ExperimentOptions& o) { o.Damping = 0.1; })));
  EXPECT_EQ(Redraws(), redraws + 2);
  EXPECT_EQ(port.experimentChanges, 3);
  // The same value again is no change.
  ASSERT_TRUE(form.SetStringTension(4.0));
  EXPECT_EQ(port.experimentChanges, 3);
  EXPECT_EQ(DescribeExperiment(form.m),
            "right end free \xC2\xB7 damping 0.10 \xC2\xB7 tension 4.00");

  // Set back by hand, every value is as before, to the bit.
  ASSERT_TRUE(form.SetStringTension(1.0));
  form.DefaultExperiment();
  EXPECT_TRUE(CaptureSetUp(form.m) == start);
}

TEST_F(ExperimentTest, UndoAndRedoGoOverEachChangeAndTheFileSeesThem) {
  const StringSetUp start = CaptureSetUp(form.m);
  ASSERT_TRUE(form.SetExperiment(With([](ExperimentOptions& o) {
    o.LeftEnd = EndKind::Driven;
    o.Drive = DriveKind::Pulse;
  })));
  const StringSetUp driven = CaptureSetUp(form.m);
  ASSERT_TRUE(form.SetStringTension(2.5));
  ASSERT_TRUE(form.SetProbeCell(40));
  const StringSetUp probed = CaptureSetUp(form.m);
  EXPECT_TRUE(form.SetUpChangedSinceFile());

  Forget();
  form.Undo();
  form.Undo();
  EXPECT_TRUE(CaptureSetUp(form.m) == driven);
  EXPECT_EQ(form.m.Tension0, 1.0);
  EXPECT_EQ(form.m.WaveSpeed[7], 1.0);
  EXPECT_EQ(port.experimentChanges, 2);
  form.Undo();
  EXPECT_TRUE(CaptureSetUp(form.m) == start);
  EXPECT_FALSE(form.SetUpChangedSinceFile());
  form.Redo();
  form.Redo();
  form.Redo();
  EXPECT_TRUE(CaptureSetUp(form.m) == probed);

  // Default Experiment is one step back to every default.
  form.DefaultExperiment();
  EXPECT_TRUE(ExperimentAtDefaults(form.m));
  EXPECT_EQ(form.m.ProbeCell, 0);
  form.Undo();
  EXPECT_TRUE(CaptureSetUp(form.m) == probed);
}

TEST_F(ExperimentTest, DuringARunAChangeIsTakenForTheNextTickAndBackToSetUpUndoesIt) {
  const StringSetUp start = CaptureSetUp(form.m);
  RunUntilStored(2);
  const double dt = form.m.Dt;
  const int32_t redraws = Redraws();
  ASSERT_TRUE(form.SetStringTension(4.0));
  ASSERT_TRUE(form.SetExperiment(With([](ExperimentOptions& o) { o.Damping = 0.5; })));
  EXPECT_EQ(form.m.Experiment.Damping, 0.5);
  EXPECT_EQ(Redraws(), redraws);  // the next tick draws
  // The next tick's time step follows the faster waves.
  form.tmrMetronome_Timer();
  EXPECT_DOUBLE_EQ(form.m.Dt, dt / 2.0);
  EXPECT_GT(Redraws(), redraws);
  // Nothing of a run is undone; Back to Set-Up goes to the options of Begin.
  EXPECT_FALSE(form.CanUndo());
  form.cmdPause_Click();
  form.BackToSetUp();
  EXPECT_TRUE(CaptureSetUp(form.m) == start);
  EXPECT_EQ(form.m.Tension0, 1.0);
}

// The second probe is a choice of the probe chart: no step of the set-up,
// nothing for the setup file, and the port hears nothing. During a run it
// records from the next tick; a new cell starts a new record, and none
// gives its record up.
TEST_F(ExperimentTest, TheSecondProbeIsAChoiceOfTheChartNotOfTheSetUp) {
  const StringSetUp start = CaptureSetUp(form.m);
  ASSERT_TRUE(form.SetSecondProbeCell(40));
  EXPECT_EQ(form.m.ProbeCell2, 40);
  EXPECT_TRUE(CaptureSetUp(form.m) == start);
  EXPECT_FALSE(form.CanUndo());
  EXPECT_FALSE(form.SetUpChangedSinceFile());
  EXPECT_EQ(port.experimentChanges, 0);
  EXPECT_TRUE(port.messages.empty());

  RunUntilStored(2);
  const int64_t recorded = form.m.Probe2.Recorded();
  ASSERT_GT(recorded, 0);
  EXPECT_EQ(recorded, form.m.Probe.Recorded());
  EXPECT_EQ(form.m.Probe2.At(recorded).y, form.m.Y[40]);
  ASSERT_TRUE(form.SetSecondProbeCell(40));  // the same cell: the record goes on
  EXPECT_EQ(form.m.Probe2.Recorded(), recorded);
  ASSERT_TRUE(form.SetSecondProbeCell(300));
  EXPECT_EQ(form.m.Probe2.Recorded(), 0);
  form.tmrMetronome_Timer();
  EXPECT_EQ(form.m.Probe2.Recorded(), StepsPerTick(form.m.NGridCells));
  EXPECT_EQ(form.m.Probe2.At(form.m.Probe2.Recorded()).vy, form.m.VY[300]);
  ASSERT_TRUE(form.SetSecondProbeCell(0));
  form.tmrMetronome_Timer();
  EXPECT_EQ(form.m.Probe2.Recorded(), 0);
  EXPECT_FALSE(form.CanUndo());
}

TEST_F(ExperimentTest, SendPulseOnlyWithThePulseDriver) {
  RunUntilStored(2);
  EXPECT_FALSE(form.CanSendPulse());
  form.SendDriverPulse();
  EXPECT_EQ(form.m.PulseStart, 0.0);
  ASSERT_TRUE(form.SetExperiment(With([](ExperimentOptions& o) {
    o.LeftEnd = EndKind::Driven;
    o.Drive = DriveKind::Pulse;
  })));
  ASSERT_TRUE(form.CanSendPulse());
  form.SendDriverPulse();
  EXPECT_GT(form.m.PulseStart, 0.0);
  EXPECT_EQ(form.m.PulseStart, form.m.Time);
}

}  // namespace
}  // namespace tonvale::test
