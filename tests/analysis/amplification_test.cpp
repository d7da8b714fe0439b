#include "analysis/amplification.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>

#include "analysis/comparison.h"
#include "analysis/stability.h"
#include "model/run_control.h"
#include "model/time_stepping.h"
#include "setups.h"

namespace tonvale::analysis {
namespace {

using test::Loaded;
using test::SetSineMode;

TEST(Amplification, AtTheWindowsFactorOnlySchemeOneIsUnstable) {
  for (int32_t scheme = 1; scheme <= 5; ++scheme) {
    const AmplificationTable t = Amplification(scheme, 0.5);
    ASSERT_EQ(t.rows.size(), 512u);
    EXPECT_DOUBLE_EQ(t.rows.back().kh, std::numbers::pi);
    EXPECT_EQ(t.stable, scheme != 1) << scheme;
    if (scheme == 1) {
      // The grid-scale wave grows fastest: two cells long, 1.5 in energy per step.
      EXPECT_NEAR(t.fastestWavelengthCells, 2.0, 1e-12);
      EXPECT_NEAR(t.growthPerStep, std::sqrt(1.5), 1e-12);
    }
    // Long waves travel at nearly the right speed and keep their size.
    EXPECT_NEAR(t.rows.front().phaseSpeed, 1.0, 1e-3) << scheme;
    EXPECT_NEAR(t.rows.front().spectralRadius, 1.0, 1e-4) << scheme;
  }
  // The symplectic scheme 2 neither grows nor fades below its limit.
  for (const AmplificationRow& row : Amplification(2, 0.9).rows) {
    EXPECT_NEAR(row.spectralRadius, 1.0, 1e-14);
  }
}

// The mode's coordinates (Y, Dt VY) in the grid's sine mode m.
std::array<double, 2> ModeCoordinates(const StringModel& m, int32_t mode) {
  const int32_t n = m.NGridCells;
  double y = 0.0;
  double v = 0.0;
  for (int32_t i = 1; i <= n; ++i) {
    const double s = std::sin(std::numbers::pi * mode * i / (n + 1.0));
    y += m.Y[i] * s;
    v += m.VY[i] * s;
  }
  return {2.0 / (n + 1) * y, 2.0 / (n + 1) * v * m.Dt};
}

TEST(Amplification, ASineModeRunByTheKernelFollowsItsMatrix) {
  // 63 cells: one step per tick. Scheme 5 at an amplitude small enough for
  // its stretch factor to be 1 within 1e-8.
  const int32_t n = 63;
  const int32_t steps = 20;
  for (int32_t scheme = 1; scheme <= 5; ++scheme) {
    for (int32_t mode : {3, 40, 63}) {
      for (double factor : {0.5, 0.9}) {
        StringModel m = Loaded(n);
        const double amplitude = scheme == 5 ? 1e-6 : 1e-3;
        SetSineMode(m, mode, amplitude, 0.0);
        m.NDifferenceScheme = scheme;
        m.TEnd = 1e9;
        BeginRun(m);
        StringView quiet;
        std::array<double, 2> expected{amplitude, 0.0};
        const double nu = CourantNumberOf(m, factor);
        const Matrix2 g = AmplificationMatrix(scheme, nu, std::numbers::pi * mode / (n + 1.0));
        for (int32_t k = 0; k < steps; ++k) {
          AdvanceTick(m, quiet, StepKernel::Fused, factor);
          expected = {g[0] * expected[0] + g[1] * expected[1],
                      g[2] * expected[0] + g[3] * expected[1]};
        }
        const std::array<double, 2> got = ModeCoordinates(m, mode);
        const double size = std::hypot(expected[0], expected[1]);
        const double tolerance = (scheme == 5 ? 1e-6 : 1e-10) * size;
        EXPECT_NEAR(got[0], expected[0], tolerance)
            << "scheme " << scheme << " mode " << mode << " factor " << factor;
        EXPECT_NEAR(got[1], expected[1], tolerance)
            << "scheme " << scheme << " mode " << mode << " factor " << factor;
      }
    }
  }
}

TEST(Amplification, StabilityLimitsFromTheMatricesAgreeWithRuns) {
  // The default pluck holds every sine mode of the grid; a run counts as
  // unstable when one of them has grown a millionfold past the start.
  const StringModel m = Loaded(63);
  for (int32_t scheme = 1; scheme <= 5; ++scheme) {
    const double theory = StabilityLimitFromAmplification(scheme);
    const MeasuredLimit measured = MeasureStabilityLimit(m, scheme, 100.0, 0.05, 1.5, 2e-3);
    if (scheme == 1) {
      EXPECT_LT(theory, 0.05);
      EXPECT_EQ(measured.firstUnstable, 0.05);
      continue;
    }
    EXPECT_GT(measured.firstUnstable, 0.0) << scheme;
    EXPECT_GE(theory, measured.lastStable - 0.01 * theory) << scheme;
    EXPECT_LE(theory, measured.firstUnstable + 0.01 * theory) << scheme;
  }
  EXPECT_NEAR(StabilityLimitFromAmplification(2), 1.0, 1e-8);
}

TEST(Amplification, ClosedFormsAgreeWithStepsOfTheKernel) {
  // 512 cells carry the 512 sine modes kh = pi j / 513.
  for (double factor : {0.25, 0.5, 0.9}) {
    for (int32_t scheme = 1; scheme <= 5; ++scheme) {
      const MeasuredAmplification measured = MeasureAmplification(scheme, factor, 512);
      ASSERT_EQ(measured.rows.size(), 512u);
      EXPECT_NEAR(measured.courantNumber, factor, 1e-12);
      double worstRadius = 0.0;
      double worstSpeed = 0.0;
      std::ostringstream where;
      for (const AmplificationRow& row : measured.rows) {
        const ClosedFormAmplification theory = ClosedForm(scheme, measured.courantNumber, row.kh);
        const double radius = std::fabs(row.spectralRadius - theory.radius);
        const double speed = std::fabs(row.phaseSpeed - theory.phaseSpeed);
        if (radius > worstRadius || speed > worstSpeed) where << " kh " << row.kh;
        worstRadius = std::max(worstRadius, radius);
        worstSpeed = std::max(worstSpeed, speed);
      }
      EXPECT_LE(worstRadius, 1e-6) << "scheme " << scheme << " factor " << factor << where.str();
      EXPECT_LE(worstSpeed, 1e-6) << "scheme " << scheme << " factor " << factor << where.str();
    }
  }
}

// The largest |G| over a fine sweep of kh up to pi.
double LargestRadius(int32_t scheme, double nu) {
  double largest = 0.0;
  const int32_t count = 20000;
  for (int32_t j = 1; j <= count; ++j) {
    largest = std::max(largest, ClosedForm(scheme, nu, std::numbers::pi * j / count).radius);
  }
  return largest;
}

TEST(Amplification, TheoreticalLimitsAreWhereTheClosedFormsStartToGrow) {
  EXPECT_FALSE(TheoreticalCourantLimit(1).has_value());
  EXPECT_GT(LargestRadius(1, 0.01), 1.0);
  EXPECT_EQ(TheoreticalCourantLimit(2).value_or(0.0), 1.0);
  EXPECT_NEAR(TheoreticalCourantLimit(3).value_or(0.0), 1.4571067811865475, 1e-15);
  EXPECT_NEAR(TheoreticalCourantLimit(4).value_or(0.0), 1.2081984769, 1e-10);
  EXPECT_EQ(TheoreticalCourantLimit(5), TheoreticalCourantLimit(4));
  for (int32_t scheme = 2; scheme <= 5; ++scheme) {
    const double limit = TheoreticalCourantLimit(scheme).value_or(0.0);
    EXPECT_LE(LargestRadius(scheme, limit * (1.0 - 1e-9)), 1.0 + kStabilityTolerance) << scheme;
    EXPECT_GT(LargestRadius(scheme, limit * (1.0 + 1e-4)), 1.0 + 1e-6) << scheme;
  }
  EXPECT_EQ(CourantLimitText(1), "none (unstable at every Courant number)");
  EXPECT_EQ(CourantLimitText(3), "1.4571068");
}

TEST(Amplification, TheoreticalLimitsLieInTheBracketsOfRuns) {
  // A uniform string plucked at the start: every sine mode of the grid is
  // in it, and the worst of them grows first.
  const StringModel m = Loaded(127);
  for (double factor : {0.05, 0.3, 0.9, 1.5}) {
    const SchemeRun run = RunScheme(m, 1, factor, 100.0, 1, false, {}, {});
    EXPECT_TRUE(run.end == RunEnd::Diverged || run.end == RunEnd::NonFinite) << factor;
  }
  for (int32_t scheme = 2; scheme <= 5; ++scheme) {
    const double limit = TheoreticalCourantLimit(scheme).value_or(0.0);
    const MeasuredLimit measured = MeasureStabilityLimit(m, scheme, 100.0, 0.05, 1.5, 1e-3);
    EXPECT_GE(limit, measured.lastStable - 1e-3) << scheme;
    EXPECT_LE(limit, measured.firstUnstable + 1e-3) << scheme;
  }
}

}  // namespace
}  // namespace tonvale::analysis
