#include "analysis/comparison.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "model/run_control.h"
#include "model/time_stepping.h"
#include "setups.h"

namespace tonvale::analysis {
namespace {

using test::Loaded;
using test::Uneven;

// The window's run of the model: Begin, then ticks until the run ends,
// which pauses it.
class WindowRun : public StringView {
 public:
  explicit WindowRun(StringModel& m) : m_(m) {}
  void EndRun() override {
    m_.Paused = 1;
    m_.JustBegun = 0;
  }
  void Run() {
    BeginRun(m_);
    while (m_.Paused == 0) AdvanceTick(m_, *this);
  }

 private:
  StringModel& m_;
};

bool AllFinite(const Sample& s) {
  auto finite = [](const std::vector<double>& v) {
    for (double x : v) {
      if (!std::isfinite(x)) return false;
    }
    return true;
  };
  return finite(s.y) && finite(s.vy) && std::isfinite(s.error.max) && std::isfinite(s.error.rms) &&
         std::isfinite(s.energy.total) && std::isfinite(s.energy.drift) &&
         std::isfinite(s.probeY) && std::isfinite(s.probeVY);
}

TEST(Comparison, EachRunIsBitForBitTheWindowsRun) {
  // An uneven string, so that every face has its own Courant number.
  const StringModel setup = Uneven(101);
  ComparisonOptions options;
  const ComparisonResult r = RunComparison(setup, options);
  ASSERT_TRUE(r.refused.empty()) << r.refused;
  EXPECT_EQ(r.truthKind, TruthKind::Reference);
  for (int32_t scheme = 1; scheme <= 5; ++scheme) {
    StringModel window = setup;
    window.NDifferenceScheme = scheme;
    WindowRun(window).Run();
    const SchemeRun& run = r.runs[static_cast<std::size_t>(scheme - 1)];
    const int32_t n = window.NGridCells;
    const auto compared =
        std::min<std::size_t>(run.samples.size(), static_cast<std::size_t>(window.NStoredStates));
    ASSERT_GT(compared, scheme == 1 ? 0u : 40u) << scheme;
    for (std::size_t k = 0; k < compared; ++k) {
      const Sample& s = run.samples[k];
      if (k > 0) {
        EXPECT_EQ(s.time, window.StoredTime[static_cast<int32_t>(k)]) << scheme;
      }
      for (int32_t i = 0; i <= n + 1; ++i) {
        const int32_t at = static_cast<int32_t>(k) * (n + 2) + i;
        ASSERT_EQ(static_cast<float>(s.y[static_cast<std::size_t>(i)]), window.StoredY[at])
            << "scheme " << scheme << " snapshot " << k << " cell " << i;
        ASSERT_EQ(static_cast<float>(s.vy[static_cast<std::size_t>(i)]), window.StoredVY[at])
            << "scheme " << scheme << " snapshot " << k << " cell " << i;
      }
    }
    if (scheme != 1) {
      // The run's last state is the window's, in full precision.
      EXPECT_EQ(run.end, RunEnd::ReachedEnd);
      EXPECT_EQ(run.samples.back().time, window.Time);
      for (int32_t i = 0; i <= n + 1; ++i) {
        ASSERT_EQ(run.samples.back().y[static_cast<std::size_t>(i)], window.Y[i]) << scheme;
      }
    }
  }
}

TEST(Comparison, SchemeOneIsStoppedWithoutANonFiniteValueInTheResults) {
  const ComparisonResult r = RunComparison(Loaded(501), {});
  ASSERT_TRUE(r.refused.empty());
  EXPECT_EQ(r.truthKind, TruthKind::Exact);
  EXPECT_DOUBLE_EQ(r.courantNumber, 0.5);
  const SchemeRun& one = r.runs[0];
  EXPECT_EQ(one.end, RunEnd::Diverged);
  EXPECT_LT(one.stopTime, 0.5);
  for (const SchemeRun& run : r.runs) {
    if (run.scheme != 1) {
      EXPECT_EQ(run.end, RunEnd::ReachedEnd) << run.scheme;
      EXPECT_GE(run.samples.back().time, 2.0);
      // 81 samples: the start and the 80 snapshots up to t = 2.
      EXPECT_EQ(run.samples.size(), 81u);
      ASSERT_EQ(run.periods.size(), 2u);
      EXPECT_EQ(run.periods[1].time, run.samples[80].time);
      // Stable schemes stay close to the exact solution over a whole oscillation.
      EXPECT_LT(run.periods[1].error.max, 0.2) << run.scheme;
      EXPECT_LT(std::fabs(run.samples.back().energy.drift), 0.2) << run.scheme;
    }
    for (const Sample& s : run.samples) EXPECT_TRUE(AllFinite(s)) << run.scheme << " " << s.time;
  }
  ASSERT_EQ(r.truth.size(), 81u);
  for (const Sample& s : r.truth) EXPECT_TRUE(AllFinite(s));
}

TEST(Comparison, TheResultDoesNotDependOnTheThreads) {
  ComparisonOptions one;
  one.threads = 1;
  one.courantFactor = 0.8;
  ComparisonOptions two = one;
  two.threads = 2;
  const StringModel setup = Loaded(201);
  const ComparisonResult a = RunComparison(setup, one);
  const ComparisonResult b = RunComparison(setup, two);
  for (std::size_t s = 0; s < 5; ++s) {
    ASSERT_EQ(a.runs[s].samples.size(), b.runs[s].samples.size());
    EXPECT_EQ(a.runs[s].end, b.runs[s].end);
    for (std::size_t k = 0; k < a.runs[s].samples.size(); ++k) {
      const Sample& x = a.runs[s].samples[k];
      const Sample& y = b.runs[s].samples[k];
      ASSERT_EQ(x.y, y.y);
      ASSERT_EQ(x.vy, y.vy);
      ASSERT_EQ(std::memcmp(&x.error, &y.error, sizeof x.error), 0);
    }
  }
}

TEST(Comparison, ProgressRisesToTheEndAndAStopCancels) {
  const StringModel setup = Loaded(301);
  std::vector<double> seen;
  const ComparisonResult r = RunComparison(setup, {}, [&](double f) { seen.push_back(f); });
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), 1.0);
  for (std::size_t k = 1; k < seen.size(); ++k) EXPECT_GE(seen[k], seen[k - 1]);
  EXPECT_FALSE(r.cancelled);

  // A stop asked for halfway through ends every run where it stands.
  std::stop_source source;
  const ComparisonResult stopped = RunComparison(
      setup, {},
      [&](double f) {
        if (f >= 0.5) source.request_stop();
      },
      source.get_token());
  EXPECT_TRUE(stopped.cancelled);
  // A run goes on past its end time to the snapshot that ends it, so a
  // cancelled run stands before where the whole run ended, not before 2.
  bool someCancelled = false;
  for (std::size_t s = 0; s < stopped.runs.size(); ++s) {
    if (stopped.runs[s].end == RunEnd::Cancelled) {
      someCancelled = true;
      EXPECT_LT(stopped.runs[s].stopTime, r.runs[s].stopTime);
    }
  }
  EXPECT_TRUE(someCancelled);
}

TEST(Comparison, RefusesWhatItCannotRunAndLeavesTheModelAlone) {
  const StringModel setup = Loaded(51);
  const StringModel before = setup;
  struct Case {
    double factor;
    double end;
  };
  for (const Case c : {Case{0.04, 0.0}, Case{1.51, 0.0}, Case{0.5, -1.0},
                       Case{0.5, std::numeric_limits<double>::infinity()}}) {
    ComparisonOptions o;
    o.courantFactor = c.factor;
    o.endTime = c.end;
    const ComparisonResult r = RunComparison(setup, o);
    EXPECT_FALSE(r.refused.empty()) << c.factor << " " << c.end;
    for (const SchemeRun& run : r.runs) EXPECT_EQ(run.end, RunEnd::NotRun);
  }
  // A run changes nothing in the model it was given.
  const ComparisonResult r = RunComparison(setup, {});
  EXPECT_TRUE(r.refused.empty());
  EXPECT_EQ(setup.Time, before.Time);
  for (int32_t i = 0; i <= 52; ++i) EXPECT_EQ(setup.Y[i], before.Y[i]);
}

TEST(Comparison, AChosenEndProbeAndSchemes) {
  ComparisonOptions o;
  o.endTime = 0.5;
  o.probeCell = 10;
  o.schemes = {false, false, true, false, false};
  const StringModel setup = Loaded(101);
  const ComparisonResult r = RunComparison(setup, o);
  EXPECT_EQ(r.runs[1].end, RunEnd::NotRun);
  const SchemeRun& three = r.runs[2];
  EXPECT_EQ(three.end, RunEnd::ReachedEnd);
  EXPECT_GE(three.samples.back().time, 0.5);
  EXPECT_LT(three.samples.back().time, 0.5 + 0.025);
  for (const Sample& s : three.samples) {
    EXPECT_EQ(s.probeY, s.y[10]);
    EXPECT_EQ(s.probeVY, s.vy[10]);
  }
  EXPECT_EQ(r.truth.size(), three.samples.size());
  EXPECT_EQ(r.truth[0].probeY, setup.Y[10]);
}

}  // namespace
}  // namespace tonvale::analysis

namespace tonvale::analysis {
namespace {

TEST(Comparison, ASingleCellAndARunWithoutSnapshots) {
  // One cell: every scheme runs, and the exact solution is the cell's own
  // standing wave.
  const ComparisonResult one = RunComparison(test::Loaded(1), {});
  ASSERT_TRUE(one.refused.empty());
  for (const SchemeRun& run : one.runs) {
    EXPECT_NE(run.end, RunEnd::NotRun) << run.scheme;
    EXPECT_EQ(run.samples.front().y[1], 0.01);
  }
  // No snapshots per period: the run is sampled at its start and its end.
  StringModel m = test::Loaded(51);
  m.NPlotsPerPeriod = 0;
  m.DtPlot = std::numeric_limits<double>::infinity();
  m.TPlotNext = m.DtPlot;
  const ComparisonResult r = RunComparison(m, {});
  ASSERT_TRUE(r.refused.empty());
  const SchemeRun& three = r.runs[2];
  EXPECT_EQ(three.end, RunEnd::ReachedEnd);
  ASSERT_EQ(three.samples.size(), 2u);
  EXPECT_GE(three.samples[1].time, 2.0);
  EXPECT_TRUE(three.periods.empty());
  EXPECT_GT(three.samples[1].error.max, 0.0);
}

TEST(Comparison, SchemeTwoKeepsItsStaggeredEnergy) {
  // The start-up pluck over its two periods: the physical energy of scheme
  // 2 wanders by a fraction of a percent and comes back; the energy the
  // scheme keeps does not move.
  const StringModel setup = Loaded(501);
  const ComparisonResult r = RunComparison(setup, {});
  const SchemeRun& two = r.runs[1];
  ASSERT_EQ(two.end, RunEnd::ReachedEnd);
  ASSERT_GE(two.Last().time, 2.0 * setup.Period);
  double physical = 0.0;
  double kept = 0.0;
  for (const Sample& s : two.samples) {
    physical = std::max(physical, std::fabs(s.energy.drift));
    kept = std::max(kept, std::fabs(s.conservedDrift));
  }
  EXPECT_GT(physical, 1e-4);
  EXPECT_LE(kept, 1e-12);
  EXPECT_GT(two.samples.front().conservedEnergy, 0.0);
  // Only scheme 2 keeps this energy; the truth has none.
  for (const SchemeRun& run : r.runs) {
    if (run.scheme != 2) {
      EXPECT_TRUE(std::isnan(run.Last().conservedDrift)) << run.scheme;
    }
  }
  EXPECT_TRUE(std::isnan(r.truth.back().conservedDrift));

  // Where the density varies the scheme keeps the sum with one density.
  const SchemeRun uneven = RunScheme(Uneven(101), 2, 0.5, 1.0, 1, false, {}, {});
  ASSERT_EQ(uneven.end, RunEnd::ReachedEnd);
  for (const Sample& s : uneven.samples) EXPECT_LE(std::fabs(s.conservedDrift), 1e-12) << s.time;
}

}  // namespace
}  // namespace tonvale::analysis
