#include "model/time_stepping.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "model/run_control.h"
#include "model/snapshot_store.h"
#include "support/run_view.h"

namespace tonvale {
namespace {

using test::RunView;

StringModel Loaded(int32_t n, int32_t scheme = 3) {
  StringModel m;
  m.NGridCells = n;
  m.NDifferenceScheme = scheme;
  LoadModel(m);
  return m;
}

// Ticks until the run pauses; returns the number of ticks.
int RunToEnd(StringModel& m, RunView& view, int limit = 100000) {
  int ticks = 0;
  while (m.Paused == 0 && ticks < limit) {
    AdvanceTick(m, view);
    ++ticks;
  }
  return ticks;
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The count of steps a run's end time needs is an upper bound of the steps
// the run takes, and a close one: the command line refuses end times by it.
TEST(TimeStepping, TheStepsToTheEndTimeBoundTheStepsARunTakes) {
  class CountingView : public RunView {
   public:
    using RunView::RunView;
    void ShowTime(double time) override {
      RunView::ShowTime(time);
      ++steps;
    }
    int64_t steps = 0;
  };
  const struct {
    int32_t cells;
    double courantFactor;
    double periods;
    int32_t plotsPerPeriod;
    bool fastCell;  // one cell four times as stiff: its faces set the time step
  } cases[] = {
      {1, 0.5, 3, 40, false},   {51, 0.5, 0.3, 10, false}, {501, 0.5, 2, 40, false},
      {501, 1.2, 1, 40, false}, {101, 0.5, 1, 0, false},   {101, 0.5, 1, 1000, false},
      {101, 0.5, 1, 40, true},
  };
  for (const auto& c : cases) {
    StringModel m = Loaded(c.cells);
    m.NPlotsPerPeriod = c.plotsPerPeriod;
    m.Periods = c.periods;
    m.TEnd = m.Period * m.Periods;
    m.DtPlot = m.Period / m.NPlotsPerPeriod;
    m.TPlotNext = m.DtPlot;
    if (c.fastCell) m.WaveSpeedSq[c.cells / 2] *= 4.0;
    const double bound = StepsToEndTime(m, m.TEnd, c.courantFactor);
    CountingView view(m);
    BeginRun(m);
    for (int ticks = 0; m.Paused == 0 && ticks < 100000; ++ticks) {
      AdvanceTick(m, view, StepKernel::Fused, c.courantFactor);
    }
    ASSERT_EQ(view.endRuns, 1) << c.cells;
    EXPECT_LE(static_cast<double>(view.steps), bound) << c.cells;
    EXPECT_GE(static_cast<double>(view.steps), 0.7 * bound) << c.cells;
    EXPECT_NEAR(StepsToEndTime(m, LatestEndTime(m, c.courantFactor), c.courantFactor),
                kMostStepsOfARun, 1e-6 * kMostStepsOfARun);
  }
  // An end time that is no number of steps at all.
  const StringModel m = Loaded(501);
  EXPECT_FALSE(StepsToEndTime(m, std::numeric_limits<double>::infinity()) <= kMostStepsOfARun);
  EXPECT_FALSE(StepsToEndTime(m, 1e308) <= kMostStepsOfARun);
}

// Many steps in one call are those steps taken tick by tick: the same
// state, time, snapshots and probe record, with the designed step and the
// experiment's (a free end and damping).
TEST(TimeStepping, StepsInOneCallAreTheTicksSteps) {
  for (const bool options : {false, true}) {
    StringModel ticks;
    ticks.NGridCells = 301;
    ticks.NDifferenceScheme = 4;
    LoadModel(ticks);
    if (options) {
      ticks.Experiment.RightEnd = EndKind::Free;
      ticks.Experiment.Damping = 0.2;
    }
    BeginRun(ticks);
    ticks.Paused = 0;
    StringModel call = ticks;
    test::RunView tickView(ticks), callView(call);
    // 37 ticks of 3 steps; a snapshot falls due inside several of them.
    for (int k = 0; k < 37; ++k) AdvanceTick(ticks, tickView);
    AdvanceSteps(call, callView, 37 * StepsPerTick(301));
    SCOPED_TRACE(options ? "options" : "designed");
    EXPECT_EQ(call.Time, ticks.Time);
    EXPECT_EQ(call.NStoredStates, ticks.NStoredStates);
    EXPECT_EQ(0, std::memcmp(call.Y.At(0), ticks.Y.At(0), sizeof(double) * 303));
    EXPECT_EQ(0, std::memcmp(call.VY.At(0), ticks.VY.At(0), sizeof(double) * 303));
    ASSERT_EQ(call.Probe.Recorded(), ticks.Probe.Recorded());
    for (int64_t step = 1; step <= ticks.Probe.Recorded(); ++step) {
      EXPECT_EQ(call.Probe.At(step).y, ticks.Probe.At(step).y) << step;
      EXPECT_EQ(call.Probe.At(step).time, ticks.Probe.At(step).time) << step;
    }
  }
}

// The second probe records its cell's displacement and velocity after
// every step, in every stepping path: the plain loops, the fused kernel on
// every level (cells at the ends, inside a block and where blocks meet) and
// the experiment step. The reference takes one step at a time and reads
// the cell. The run itself keeps its bits.
TEST(TimeStepping, TheSecondProbeRecordsItsCellAfterEveryStep) {
  constexpr int32_t n = 1201;  // blocks of the fused kernel meet inside it
  struct Options {
    const char* name;
    void (*apply)(StringModel&);
  };
  const Options optionSets[] = {
      {"designed", [](StringModel&) {}},
      {"free right end, damping",
       [](StringModel& m) {
         m.Experiment.RightEnd = EndKind::Free;
         m.Experiment.Damping = 0.3;
       }},
      {"driven pulse, open right end, physical equation",
       [](StringModel& m) {
         m.Experiment.LeftEnd = EndKind::Driven;
         m.Experiment.Drive = DriveKind::Pulse;
         m.Experiment.RightEnd = EndKind::Open;
         m.Experiment.Equation = StringEquation::Physical;
         for (int32_t i = n / 2; i <= n + 1; ++i) m.Rho[i] = 2.0;
       }},
  };
  const int32_t cells[] = {1, 300, 513, n, n + 1};
  constexpr int kTicks = 25;
  for (const Options& options : optionSets) {
    for (int32_t scheme = 1; scheme <= 5; ++scheme) {
      SCOPED_TRACE(std::string(options.name) + ", scheme " + std::to_string(scheme));
      StringModel start = Loaded(n, scheme);
      options.apply(start);
      SetTension(start, 1.0);  // the wave speeds of the densities set above
      // The reference: every cell after every step, one step at a time.
      std::vector<std::vector<double>> y, vy;
      {
        StringModel m = start;
        RunView view(m);
        BeginRun(m);
        for (int32_t k = 0; k < kTicks * StepsPerTick(n); ++k) {
          AdvanceSteps(m, view, 1);
          y.emplace_back(m.Y.At(0), m.Y.At(0) + n + 2);
          vy.emplace_back(m.VY.At(0), m.VY.At(0) + n + 2);
        }
      }
      std::vector<std::pair<std::string, void (*)(StringModel&, RunView&)>> kernels = {
          {"plain", [](StringModel& m, RunView& v) { AdvanceTick(m, v, StepKernel::Plain); }}};
      if (!NeedsExperimentStep(start.Experiment)) {
        kernels.push_back({"baseline", [](StringModel& m, RunView& v) {
                             AdvanceTickOnPath(m, v, KernelPath::Baseline);
                           }});
        kernels.push_back({"best", [](StringModel& m, RunView& v) { AdvanceTick(m, v); }});
      }
      for (const auto& [kernel, tick] : kernels) {
        for (int32_t cell : cells) {
          StringModel m = start;
          m.ProbeCell2 = cell;
          RunView view(m);
          BeginRun(m);
          for (int t = 0; t < kTicks; ++t) tick(m, view);
          ASSERT_EQ(m.Probe2.Recorded(), static_cast<int64_t>(y.size())) << kernel << " " << cell;
          for (int64_t k = 1; k <= m.Probe2.Recorded(); ++k) {
            const ProbeSample s = m.Probe2.At(k);
            ASSERT_TRUE(SameBits(s.y, y[k - 1][cell]) && SameBits(s.vy, vy[k - 1][cell]))
                << kernel << " cell " << cell << " step " << k;
            ASSERT_TRUE(SameBits(s.time, m.Probe.At(k).time));
          }
          for (int32_t i = 0; i <= n + 1; ++i) {
            ASSERT_TRUE(SameBits(m.Y[i], y.back()[i])) << kernel << " cell " << i;
          }
        }
      }
    }
  }
}

// Without a second probe nothing is recorded; a run that starts again at
// time 0 starts its record again, and a cell beyond a smaller string is none.
TEST(TimeStepping, TheSecondProbeRecordsNothingWithoutACell) {
  StringModel m = Loaded(501);
  RunView view(m);
  BeginRun(m);
  for (int t = 0; t < 3; ++t) AdvanceTick(m, view);
  EXPECT_EQ(m.Probe2.Recorded(), 0);
  EXPECT_GT(m.Probe.Recorded(), 0);

  m.ProbeCell2 = 100;
  AdvanceTick(m, view);
  EXPECT_EQ(m.Probe2.Recorded(), StepsPerTick(501));
  RestartFromSnapshotZero(m);
  EXPECT_EQ(m.Probe2.Recorded(), 0);
  m.Paused = 0;
  AdvanceTick(m, view);
  EXPECT_EQ(m.Probe2.Recorded(), StepsPerTick(501));

  m.ProbeCell2 = 503;  // beyond cell N+1
  EXPECT_EQ(SecondProbeCellOf(m), 0);
  m.ProbeCell2 = 502;
  EXPECT_EQ(SecondProbeCellOf(m), 502);
}

TEST(TimeStepping, StepsPerTick) {
  const int32_t cases[][2] = {{1, 1}, {199, 1}, {200, 2}, {299, 2}, {501, 5}, {5001, 50}};
  for (const auto& c : cases) EXPECT_EQ(StepsPerTick(c[0]), c[1]) << c[0];
}

TEST(TimeStepping, AStringAtRestStaysExactlyAtRest) {
  for (int32_t scheme = 1; scheme <= 5; ++scheme) {
    for (int32_t n : {1, 2, 501}) {
      StringModel m = Loaded(n, scheme);
      for (int32_t i = 0; i <= n + 1; ++i) m.Y[i] = 0.0;
      RunView view(m);
      BeginRun(m);
      for (int t = 0; t < 20; ++t) AdvanceTick(m, view);
      for (int32_t i = 0; i <= n + 1; ++i) {
        ASSERT_EQ(m.Y[i], 0.0) << "scheme " << scheme << " n " << n << " cell " << i;
        ASSERT_EQ(m.VY[i], 0.0) << "scheme " << scheme << " n " << n << " cell " << i;
      }
    }
  }
}

TEST(TimeStepping, TheEndsStayFixedAfterEveryTick) {
  for (int32_t scheme = 1; scheme <= 5; ++scheme) {
    StringModel m = Loaded(101, scheme);
    RunView view(m);
    BeginRun(m);
    for (int t = 0; t < 50; ++t) {
      AdvanceTick(m, view);
      ASSERT_EQ(m.Y[0], 0.0);
      ASSERT_EQ(m.VY[0], 0.0);
      ASSERT_EQ(m.Y[102], 0.0);
      ASSERT_EQ(m.VY[102], 0.0);
    }
  }
}

TEST(TimeStepping, TimeStepAtStartUpAndItsClamp) {
  StringModel m = Loaded(501);
  RunView view(m);
  BeginRun(m);
  AdvanceTick(m, view);
  EXPECT_EQ(m.Dt, ((m.X[2] - m.X[1]) * 0.5) / 1.0);
  EXPECT_EQ(m.Time, 5 * m.Dt);
  EXPECT_EQ(view.lastTime, m.Time);

  // Every face wave speed 0: the quotient is infinite and the clamp gives DtPlot.
  StringModel still = Loaded(11);
  for (int32_t i = -4; i <= 18; ++i) still.WaveSpeedSq[i] = still.WaveSpeed[i] = 0.0;
  RunView stillView(still);
  AdvanceTick(still, stillView);
  EXPECT_EQ(still.Dt, still.DtPlot);
}

TEST(TimeStepping, TheCourantFactorSetsTheTimeStepAndTheWindowsIsOneHalf) {
  // Another factor scales the step, and the clamp still holds it to DtPlot.
  const double cases[][2] = {{0.05, 0.05 / 502}, {1.5, 1.5 / 502}, {20.0, 0.025}};
  for (const auto& c : cases) {
    StringModel m = Loaded(501);
    RunView view(m);
    BeginRun(m);
    AdvanceTick(m, view, StepKernel::Fused, c[0]);
    EXPECT_NEAR(m.Dt, c[1], 1e-17) << c[0];
  }
  // The window's factor is the default: the same bits with or without it.
  StringModel a = Loaded(501);
  StringModel b = a;
  RunView viewA(a);
  RunView viewB(b);
  BeginRun(a);
  BeginRun(b);
  for (int k = 0; k < 50; ++k) {
    AdvanceTick(a, viewA);
    AdvanceTick(b, viewB, StepKernel::Fused, kWindowCourantFactor);
  }
  for (int32_t i = 0; i <= 502; ++i) ASSERT_TRUE(SameBits(a.Y[i], b.Y[i])) << i;
}

TEST(TimeStepping, GhostCellsOfASingleCellFollowTheirOrder) {
  StringModel m = Loaded(1);
  m.VY[1] = 0.5;
  m.Rho[1] = 2.0;
  RunView view(m);
  AdvanceTick(m, view);
  // X: 0, N+2, -1, N+3, -2, N+4 in that order, each reading what came before.
  EXPECT_EQ(m.X[0], -0.25);
  EXPECT_EQ(m.X[3], 2.0 - 0.75);
  EXPECT_EQ(m.X[-1], -0.75);
  EXPECT_EQ(m.X[4], 2.0 - 0.25);
  EXPECT_EQ(m.X[-2], -(2.0 - 0.75));
  EXPECT_EQ(m.X[5], 2.0 - (-0.25));
  // Material values are even about the ends, cell N-1 being cell 0.
  EXPECT_EQ(m.Rho[0], 2.0);
  EXPECT_EQ(m.Rho[2], 2.0);
  EXPECT_EQ(m.Rho[-2], 2.0);
  EXPECT_EQ(m.Rho[4], 2.0);
  EXPECT_EQ(m.VY[-1], -0.5);
  EXPECT_EQ(m.VY[3], -0.5);
}

TEST(TimeStepping, EpsilonFlushSetsSmallValuesAndNaNToZero) {
  StringModel m = Loaded(3, 2);
  for (int32_t i = 0; i <= 4; ++i) m.Y[i] = m.VY[i] = 0.0;
  m.VY[2] = 5e-11;  // below the epsilon after the step
  RunView view(m);
  AdvanceTick(m, view);
  EXPECT_EQ(m.VY[2], 0.0);
  EXPECT_EQ(m.Y[2], 0.0);

  StringModel bad = Loaded(3, 2);
  bad.Y[2] = std::numeric_limits<double>::quiet_NaN();
  RunView badView(bad);
  AdvanceTick(bad, badView);
  for (int32_t i = 0; i <= 4; ++i) {
    EXPECT_FALSE(std::isnan(bad.Y[i])) << i;
    EXPECT_FALSE(std::isnan(bad.VY[i])) << i;
  }
}

TEST(TimeStepping, DefaultRunStoresEightySnapshotsAndEndsAtTheFirstAtOrAfterTwo) {
  StringModel m = Loaded(501);
  RunView view(m);
  BeginRun(m);
  const int ticks = RunToEnd(m, view);
  EXPECT_EQ(ticks, 402);
  EXPECT_EQ(view.endRuns, 1);
  EXPECT_EQ(m.Paused, 1);
  EXPECT_EQ(m.NStoredStates, 80);
  EXPECT_EQ(m.StoredStateNumber, 79);
  ASSERT_EQ(view.shownSnapshots.size(), 79u);
  EXPECT_EQ(view.shownSnapshots.front(), 1);
  EXPECT_EQ(view.shownSnapshots.back(), 79);
  EXPECT_EQ(m.StoredTime[0], 0.0);
  EXPECT_NEAR(m.StoredTime[79], 1.975, m.Dt);
  EXPECT_GE(m.Time, m.TEnd);
  EXPECT_LT(m.Time - m.Dt, m.TEnd + m.DtPlot);
  EXPECT_EQ(m.StoredTime[80], 0.0);  // the snapshot that ended the run is not kept
  for (int k = 1; k < 80; ++k) {
    ASSERT_GE(m.StoredTime[k], k * m.DtPlot - 1e-12) << k;
    ASSERT_LT(m.StoredTime[k], k * m.DtPlot + m.Dt) << k;
  }
}

// Largest deviation from the initial triangle after one full oscillation
// (t = 2, the end of a default run), relative to the amplitude.
double DeviationAfterOneOscillation(int32_t scheme) {
  StringModel m = Loaded(501, scheme);
  const StringModel start = m;
  RunView view(m);
  BeginRun(m);
  RunToEnd(m, view);
  double worst = 0.0;
  for (int32_t i = 0; i <= 502; ++i) worst = std::max(worst, std::fabs(m.Y[i] - start.Y[i]));
  return worst / 0.01;
}

TEST(TimeStepping, StableSchemesBringThePluckBackAfterOneOscillation) {
  // Measured: 0.0084, 0.036, 0.0086, 0.0086 for schemes 2 to 5.
  const double limits[] = {0, 0, 0.02, 0.05, 0.02, 0.02};
  for (int32_t scheme = 2; scheme <= 5; ++scheme) {
    const double deviation = DeviationAfterOneOscillation(scheme);
    RecordProperty("scheme" + std::to_string(scheme), std::to_string(deviation));
    EXPECT_LT(deviation, limits[scheme]) << "scheme " << scheme;
  }
}

TEST(TimeStepping, SchemeOneGrowsWithoutBoundAndNothingBreaks) {
  StringModel m = Loaded(501, 1);
  RunView view(m);
  BeginRun(m);
  double largest = 0.0;
  bool sawInfinity = false;
  int ticks = 0;
  while (m.Paused == 0 && ticks < 5000) {
    AdvanceTick(m, view);
    ++ticks;
    for (int32_t i = 0; i <= 502; ++i) {
      ASSERT_FALSE(std::isnan(m.Y[i]));
      ASSERT_FALSE(std::isnan(m.VY[i]));
      if (std::isinf(m.Y[i]) || std::isinf(m.VY[i])) sawInfinity = true;
      if (std::isfinite(m.Y[i])) largest = std::max(largest, std::fabs(m.Y[i]));
    }
  }
  EXPECT_EQ(view.endRuns, 1);
  EXPECT_TRUE(sawInfinity || largest > 1e100);
  EXPECT_EQ(m.NStoredStates, 80);
}

// Every instruction-set level of the fused step that this processor runs
// gives the bits of the plain loops.
TEST(TimeStepping, FusedLoopsGiveTheBitsOfThePlainLoopsOnEveryLevel) {
  const std::vector<KernelPath> paths = SupportedKernelPaths();
  ASSERT_FALSE(paths.empty());
  ASSERT_EQ(paths.front(), KernelPath::Baseline);
  for (KernelPath path : paths) {
    SCOPED_TRACE(KernelPathName(path));
    for (int32_t scheme = 1; scheme <= 5; ++scheme) {
      for (int32_t n : {1, 2, 3, 17, 501, 1203, 5001}) {
        StringModel plain = Loaded(n, scheme);
        // A string of uneven density and a velocity of its own, so that every
        // term of the schemes matters.
        for (int32_t i = 0; i <= n + 1; ++i) {
          plain.Rho[i] = 1.0 + 0.5 * std::sin(0.37 * i);
          plain.WaveSpeedSq[i] = plain.Tension0 / plain.Rho[i];
          plain.WaveSpeed[i] = std::sqrt(plain.WaveSpeedSq[i]);
          plain.VY[i] = 0.003 * std::cos(0.11 * i);
        }
        StringModel fused = plain;
        RunView plainView(plain), fusedView(fused);
        BeginRun(plain);
        BeginRun(fused);
        // 60 ticks; at 5001 cells 8 ticks, which pass the first snapshot (step 250).
        for (int t = 0; t < (n > 2000 ? 8 : 60); ++t) {
          AdvanceTick(plain, plainView, StepKernel::Plain);
          AdvanceTickOnPath(fused, fusedView, path);
        }
        ASSERT_TRUE(SameBits(plain.Time, fused.Time));
        for (int32_t i = 0; i <= n + 1; ++i) {
          ASSERT_TRUE(SameBits(plain.Y[i], fused.Y[i]))
              << "scheme " << scheme << " n " << n << " cell " << i << ": " << plain.Y[i] << " "
              << fused.Y[i];
          ASSERT_TRUE(SameBits(plain.VY[i], fused.VY[i]))
              << "scheme " << scheme << " n " << n << " cell " << i;
        }
        for (int32_t e = 0; e < plain.StoreCapacity; ++e) {
          ASSERT_EQ(plain.StoredY[e], fused.StoredY[e]) << e;
        }
      }
    }
  }
  std::string names;
  for (KernelPath path : paths) names += std::string(" ") + KernelPathName(path);
  RecordProperty("kernel_levels", names);
}

// Adds dividends a (and their neighbours, times powers of two) for which
// a / b lies within a few units of 2^-105 of a quotient halfway between two
// doubles.
template <class Add>
void AddNearHalfway(double b, Add add, std::mt19937_64& random) {
  int e = 0;
  uint64_t bOdd = static_cast<uint64_t>(std::ldexp(std::frexp(b, &e), 53));
  e -= 53;
  while ((bOdd & 1) == 0) bOdd >>= 1, ++e;
  for (int s : {53, 54}) {
    const uint64_t mask = (uint64_t{1} << s) - 1;
    uint64_t inverse = bOdd;  // Newton's iteration for 1 / B modulo 2^64
    for (int k = 0; k < 6; ++k) inverse *= 2 - bOdd * inverse;
    for (int64_t r = -61; r <= 61; r += 2) {
      const uint64_t m = (inverse * static_cast<uint64_t>(r)) & mask;
      if (m < (uint64_t{1} << 53) || m >= (uint64_t{1} << 54)) continue;
      const unsigned __int128 product = static_cast<unsigned __int128>(m) * bOdd;
      const unsigned __int128 a =
          (product - static_cast<unsigned __int128>(static_cast<__int128>(r))) >> s;
      if (a < (uint64_t{1} << 52) || a >= (uint64_t{1} << 53)) continue;
      const double dividend = std::ldexp(static_cast<double>(static_cast<uint64_t>(a)), s - 53 + e);
      for (int t = 0; t < 3; ++t) {
        const double x = std::ldexp(dividend, static_cast<int>(random() % 80) - 40);
        add(x);
        add(std::nextafter(x, 0.0));
        add(std::nextafter(x, 2 * x));
      }
    }
  }
}

// The steps divide by the cell width without the divider where the processor
// has a fused multiply-add. Every level must give the bits of the division,
// also for dividends whose quotient lies a hair beside a halfway point
// between two doubles, and at the ends of the range of the quicker way.
TEST(TimeStepping, EveryLevelDividesByTheCellWidthWithTheBitsOfTheDivision) {
  std::mt19937_64 random(20261213);
  std::vector<double> widths;
  for (int32_t n : {1, 2, 3, 7, 100, 501, 1000, 1203, 4999, 5000, 5001}) {
    const StringModel m = Loaded(n);
    widths.push_back((m.X[1] + m.X[2]) * 0.5 - (m.X[0] + m.X[1]) * 0.5);  // as the step forms it
  }
  for (int k = 0; k < 8; ++k)
    widths.push_back(std::ldexp(1.0 + static_cast<double>(random() >> 12) * 0x1p-52, -k));
  widths.push_back(1.0);
  widths.push_back(0x1p-70);  // outside the range the quicker way handles

  std::vector<double> dividends;
  auto add = [&](double x) {
    dividends.push_back(x);
    dividends.push_back(-x);
  };
  for (double special :
       {0.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
        std::numeric_limits<double>::denorm_min(), 0x1p-901, 0x1p-900, 0x1p900,
        0x1.fffffffffffffp900, std::numeric_limits<double>::max()}) {
    add(special);
  }
  const size_t fixed = dividends.size();

  for (KernelPath path : SupportedKernelPaths()) {
    SCOPED_TRACE(KernelPathName(path));
    const QuotientsFn quotients = QuotientsFor(path);
    for (double b : widths) {
      dividends.resize(fixed);
      // Any bits, most of them in the range the steps meet.
      for (int k = 0; k < 20000; ++k) {
        const uint64_t exponent = 1023 - 60 + random() % 120;
        add(std::bit_cast<double>((exponent << 52) | (random() >> 12)));
      }
      for (int k = 0; k < 2000; ++k) add(std::bit_cast<double>(random() >> 1));
      // Dividends whose quotient lies a hair beside the point halfway
      // between two doubles, where a once-corrected product of the
      // reciprocal can round the wrong way: with b = B 2^e (B odd) and an odd
      // 54-bit M for which M B = A 2^s + r with r small, a = A 2^(s-53+e)
      // gives a / b = M 2^-53 - r 2^-53 / B.
      AddNearHalfway(b, add, random);
      // Quotients at and beside powers of two, where the doubles below lie
      // twice as close as those above.
      for (int k = -30; k <= 30; ++k) {
        double x = std::ldexp(b, k);
        for (int step = 0; step < 8; ++step) x = std::nextafter(x, 0.0);
        for (int step = 0; step < 17; ++step, x = std::nextafter(x, 2 * x)) add(x);
      }
      std::vector<double> got(dividends.size());
      quotients(dividends.data(), b, got.data(), static_cast<int32_t>(dividends.size()));
      for (size_t i = 0; i < dividends.size(); ++i) {
        ASSERT_TRUE(SameBits(got[i], dividends[i] / b))
            << std::hexfloat << dividends[i] << " / " << b << ": " << got[i] << " instead of "
            << dividends[i] / b;
      }
      // A batch without the rare dividends takes the quicker way throughout.
      std::vector<double> usual = dividends;
      usual.erase(std::remove_if(usual.begin(), usual.end(),
                                 [](double x) {
                                   return x != 0.0 &&
                                          !(std::fabs(x) >= 0x1p-900 && std::fabs(x) <= 0x1p900);
                                 }),
                  usual.end());
      got.resize(usual.size());
      quotients(usual.data(), b, got.data(), static_cast<int32_t>(usual.size()));
      for (size_t i = 0; i < usual.size(); ++i) {
        ASSERT_TRUE(SameBits(got[i], usual[i] / b))
            << std::hexfloat << usual[i] << " / " << b << ": " << got[i] << " instead of "
            << usual[i] / b;
      }
    }
  }
}

TEST(TimeStepping, AnUnknownSchemeAsksOnceAndTakesNoStep) {
  struct Case {
    const char* answer;
    int32_t scheme;
    int32_t paused;
  };
  const Case cases[] = {
      {"4", 4, 0}, {" 2.5 ", 2, 0}, {"7", 7, 0}, {"", 9, 1}, {"abc", 9, 1}, {"1e30", 2147483647, 0},
  };
  for (const Case& c : cases) {
    StringModel m = Loaded(501, 9);
    BeginRun(m);
    const StringModel before = m;
    RunView view(m);
    view.answers = {c.answer};
    AdvanceTick(m, view);
    ASSERT_EQ(view.asked.size(), 1u) << c.answer;
    EXPECT_EQ(view.asked[0].prompt,
              "Oh Gosh!  You have not selected a valid difference scheme number.\r\n"
              "Type one in now, please.");
    EXPECT_EQ(view.asked[0].title, "Difference Scheme?");
    EXPECT_EQ(view.asked[0].defaultAnswer, "3");
    EXPECT_EQ(m.NDifferenceScheme, c.scheme) << c.answer;
    EXPECT_EQ(m.Paused, c.paused) << c.answer;
    EXPECT_EQ(m.Time, before.Time);
    for (int32_t i = 0; i <= 502; ++i) {
      ASSERT_EQ(m.Y[i], before.Y[i]);
      ASSERT_EQ(m.VY[i], before.VY[i]);
    }
    if (c.paused == 0) {
      ASSERT_EQ(view.shownSchemes.size(), 1u);
      EXPECT_EQ(view.shownSchemes[0], c.scheme);
    } else {
      EXPECT_TRUE(view.shownSchemes.empty());
    }
  }
}

// A view whose box lets a timer tick through, as a modal box's event loop does.
class ReenteringView : public RunView {
 public:
  explicit ReenteringView(StringModel& m) : RunView(m), m_(m) {}
  void EndRun() override {
    const double time = m_.Time;
    AdvanceTick(m_, *this);
    nestedTickStepped = m_.Time != time;
    RunView::EndRun();
  }
  bool nestedTickStepped = true;

 private:
  StringModel& m_;
};

TEST(TimeStepping, ATickDuringAnEndOfRunBoxDoesNotStep) {
  StringModel m = Loaded(501);
  ReenteringView view(m);
  BeginRun(m);
  RunToEnd(m, view);
  EXPECT_EQ(view.endRuns, 1);
  EXPECT_FALSE(view.nestedTickStepped);
}

TEST(TimeStepping, WithNoSnapshotsPerPeriodTheRunStillEnds) {
  StringModel m = Loaded(101);
  m.NPlotsPerPeriod = 0;
  m.DtPlot = m.Period / m.NPlotsPerPeriod;
  m.TPlotNext = m.DtPlot;
  UpdateStoreSlots(m);
  ASSERT_TRUE(std::isinf(m.DtPlot));
  RunView view(m);
  BeginRun(m);
  const int ticks = RunToEnd(m, view);
  EXPECT_LT(ticks, 100000);
  EXPECT_EQ(view.endRuns, 1);
  EXPECT_GE(m.Time, m.TEnd);
  EXPECT_EQ(m.NStoredStates, 1);
  EXPECT_TRUE(view.shownSnapshots.empty());
}

TEST(RunControl, RestartRestoresSnapshotZeroInSinglePrecision) {
  StringModel m = Loaded(501);
  const StringModel start = m;
  RunView view(m);
  BeginRun(m);
  for (int t = 0; t < 30; ++t) AdvanceTick(m, view);
  RestartFromSnapshotZero(m);
  EXPECT_EQ(m.Time, 0.0);
  EXPECT_EQ(m.Paused, 1);
  EXPECT_EQ(m.NStoredStates, 1);
  EXPECT_EQ(m.TPlotNext, m.DtPlot);
  EXPECT_DOUBLE_EQ(m.Dt, 0.5 / 502);
  for (int32_t i = 0; i <= 502; ++i) {
    ASSERT_EQ(m.Y[i], static_cast<double>(static_cast<float>(start.Y[i])));
    ASSERT_EQ(m.VY[i], 0.0);
  }
}

TEST(RunControl, RestartWithoutSnapshotZeroKeepsTheProfiles) {
  StringModel m = Loaded(501);
  m.Rho[7] = 2.0;
  const StringModel before = m;
  RestartFromSnapshotZero(m);  // the store holds zeros after the rebuild
  EXPECT_EQ(m.Y[251], before.Y[251]);
  EXPECT_EQ(m.Rho[7], 2.0);
  EXPECT_EQ(m.WaveSpeedSq[7], 0.5);
  EXPECT_GT(m.Dt, 0.0);
  EXPECT_TRUE(std::isfinite(m.Dt));
  EXPECT_TRUE(HasSnapshotZero(m));  // the present profiles became snapshot 0
}

TEST(SnapshotStore, CaptureIntoAFullStoreChangesNothingButTheProfiles) {
  StringModel m = Loaded(501);
  RunView view(m);
  BeginRun(m);
  RunToEnd(m, view);
  ASSERT_EQ(m.NStoredStates, 80);
  const int32_t shown = m.StoredStateNumber;
  ContinueRun(m);
  RunToEnd(m, view);  // continued without more periods: the next snapshot ends it again
  EXPECT_EQ(view.endRuns, 2);
  EXPECT_EQ(m.NStoredStates, 80);
  EXPECT_EQ(m.StoredStateNumber, shown);
}

TEST(SnapshotStore, AnExtendedRunGrowsTheStoreAndKeepsItsSnapshots) {
  StringModel m = Loaded(501);
  RunView view(m);
  BeginRun(m);
  RunToEnd(m, view);
  const float kept = m.StoredY[79 * 503 + 100];
  m.Periods = 3.0;
  m.TEnd = m.Period * m.Periods;
  UpdateStoreSlots(m);
  ContinueRun(m);
  RunToEnd(m, view);
  EXPECT_EQ(m.StoredY[79 * 503 + 100], kept);
  EXPECT_EQ(m.NStoredStates, 120);
}

TEST(SnapshotStore, ContinueWithoutBeginStoresItsFirstSnapshotAsSnapshotZero) {
  StringModel m = Loaded(501);
  m.NStoredStates = 0;
  RunView view(m);
  ContinueRun(m);
  while (m.NStoredStates == 0) AdvanceTick(m, view);
  EXPECT_EQ(view.shownSnapshots.front(), 0);
  EXPECT_GE(m.StoredTime[0], m.DtPlot - 1e-12);
  EXPECT_LT(m.StoredTime[0], m.DtPlot + m.Dt);
}

}  // namespace
}  // namespace tonvale
