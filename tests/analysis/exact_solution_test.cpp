#include "analysis/exact_solution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "setups.h"

namespace tonvale::analysis {
namespace {

using test::Loaded;
using test::SetDensity;
using test::SetSineMode;

struct State {
  std::vector<double> y, vy;
};

State At(const ExactSolution& exact, double t) {
  const auto cells = static_cast<std::size_t>(exact.NGridCells()) + 2;
  State s{std::vector<double>(cells), std::vector<double>(cells)};
  exact.Evaluate(t, s.y, s.vy);
  return s;
}

TEST(ExactSolution, TheDefaultPluckIsInvertedAtOneAndBackAtTwo) {
  for (int32_t n : {501, 500, 1}) {
    const StringModel m = Loaded(n);
    const ExactSolution exact(SetupOf(m));
    const State half = At(exact, 1.0);
    const State whole = At(exact, 2.0);
    for (int32_t i = 0; i <= n + 1; ++i) {
      // Inverted and mirrored end for end (the even grid's triangle is not symmetric).
      EXPECT_NEAR(half.y[static_cast<std::size_t>(i)], -m.Y[n + 1 - i], 1e-17) << n << " " << i;
      EXPECT_NEAR(whole.y[static_cast<std::size_t>(i)], m.Y[i], 1e-17) << n << " " << i;
    }
  }
}

TEST(ExactSolution, TheDefaultPluckSplitsIntoTwoHalfTriangles) {
  // At t = 1/4 the two halves of the pluck have run a quarter each way: the
  // middle is flat at half the peak and falls at c times the slope, 0.02.
  const StringModel m = Loaded(501);
  const ExactSolution exact(SetupOf(m));
  const State s = At(exact, 0.25);
  EXPECT_NEAR(s.y[251], 0.005, 1e-15);
  EXPECT_NEAR(s.y[200], 0.005, 1e-15);
  EXPECT_NEAR(s.vy[251], -0.02, 1e-15);
  // Near an end the wave and its reflection keep the straight flank at rest.
  EXPECT_NEAR(s.y[10], m.Y[10], 1e-15);
  EXPECT_NEAR(s.vy[10], 0.0, 1e-15);
}

TEST(ExactSolution, ASineModeStaysAModeWithFrequencyCPi) {
  // A density of 4 gives c = 1/2. Straight lines between the cells make
  // the start a sine only to O(h^2), about 4e-6 here, and the velocity, a
  // slope of those lines, only to O(h): about 1e-4.
  StringModel m = Loaded(501);
  SetDensity(m, 4.0);
  SetSineMode(m, 1, 0.01, 0.0);
  const ExactSolution exact(SetupOf(m));
  ASSERT_DOUBLE_EQ(exact.WaveSpeed(), 0.5);
  const double c = 0.5;
  for (double t : {0.3, 1.0, 2.7, 4.0}) {
    const State s = At(exact, t);
    for (int32_t i = 1; i <= 501; i += 25) {
      const double shape = std::sin(std::numbers::pi * i / 502.0);
      EXPECT_NEAR(s.y[static_cast<std::size_t>(i)],
                  0.01 * shape * std::cos(c * std::numbers::pi * t), 1e-7)
          << t << " " << i;
      EXPECT_NEAR(s.vy[static_cast<std::size_t>(i)],
                  -0.01 * c * std::numbers::pi * shape * std::sin(c * std::numbers::pi * t), 1e-4)
          << t << " " << i;
    }
  }
}

TEST(ExactSolution, APureVelocityStartGivesTheIntegralTerm) {
  // A string flat at the start with velocity V away from its ends moves
  // as V t where the ends' news has not arrived: (1/2c) times the integral of
  // V over [x - ct, x + ct] is V t.
  StringModel m = Loaded(99);
  for (int32_t i = 0; i <= 100; ++i) {
    m.Y[i] = 0.0;
    m.VY[i] = 0.02;
  }
  const ExactSolution exact(SetupOf(m));
  const State s = At(exact, 0.1);
  for (int32_t i = 15; i <= 85; ++i) {
    EXPECT_NEAR(s.y[static_cast<std::size_t>(i)], 0.02 * 0.1, 1e-16) << i;
    EXPECT_NEAR(s.vy[static_cast<std::size_t>(i)], 0.02, 1e-16) << i;
  }
  // A sine velocity: y = V / (c pi) sin(pi x) sin(c pi t), to the O(h^2) of the lines.
  SetSineMode(m, 1, 0.0, 0.02);
  const ExactSolution sine(SetupOf(m));
  const State t = At(sine, 0.7);
  for (int32_t i = 1; i <= 99; i += 7) {
    const double shape = std::sin(std::numbers::pi * i / 100.0);
    EXPECT_NEAR(t.y[static_cast<std::size_t>(i)],
                0.02 / std::numbers::pi * shape * std::sin(std::numbers::pi * 0.7), 2e-6)
        << i;
  }
}

TEST(ExactSolution, OnAFinerGridItAgreesWithTheSetUpsOwnCells) {
  const StringModel m = Loaded(101);
  const ExactSolution exact(SetupOf(m));
  const State own = At(exact, 0.37);
  std::vector<double> y(205), vy(205);
  exact.EvaluateOnGrid(0.37, 203, y, vy);  // 204 = 2 x 102
  for (int32_t i = 0; i <= 102; ++i) {
    EXPECT_NEAR(y[static_cast<std::size_t>(2 * i)], own.y[static_cast<std::size_t>(i)], 1e-17);
  }
}

}  // namespace
}  // namespace tonvale::analysis
