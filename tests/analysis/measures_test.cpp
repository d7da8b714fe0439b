#include "analysis/measures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "analysis/modes.h"

namespace tonvale::analysis {
namespace {

TEST(Measures, ErrorIsRelativeToTheStartAndSkipsTheEnds) {
  // Cells 0..4; the ends differ wildly but are not string cells.
  const std::vector<double> y{9.0, 1.0, 2.0, 3.0, -9.0};
  const std::vector<double> truth{0.0, 1.0, 2.5, 2.0, 0.0};
  const ErrorNorms e = ErrorAgainst(y, truth, 2.0);
  EXPECT_DOUBLE_EQ(e.max, 0.5);
  EXPECT_DOUBLE_EQ(e.rms, std::sqrt((0.25 + 1.0) / 3.0) / 2.0);
  // A string that starts flat has no scale: the differences stay absolute.
  EXPECT_DOUBLE_EQ(ErrorAgainst(y, truth, 0.0).max, 1.0);
}

TEST(Measures, EnergyOfASineModeSplitsBetweenItsTwoForms) {
  // Y = A sin(pi m i/(N+1)) on a string of density rho: the potential energy
  // is (T/2) (A^2 (N+1)/2) S / h with S = 4 sin^2(pi m / (2(N+1))), and a
  // velocity V sin(...) carries (rho/2) V^2 h (N+1)/2 of kinetic energy.
  const int n = 99;
  const int mode = 7;
  const double a = 0.01;
  const double v = 0.3;
  const double rho = 2.0;
  const double tension = 1.0;
  std::vector<double> y(n + 2), vy(n + 2), density(n + 2, rho);
  for (int i = 0; i <= n + 1; ++i) {
    const double s = std::sin(std::numbers::pi * mode * i / (n + 1.0));
    y[static_cast<std::size_t>(i)] = a * s;
    vy[static_cast<std::size_t>(i)] = v * s;
  }
  y[n + 1] = vy[n + 1] = 0.0;
  const double h = 1.0 / (n + 1);
  const double half = std::sin(std::numbers::pi * mode / (2.0 * (n + 1)));
  Energy e = EnergyOf(y, vy, density, tension);
  EXPECT_NEAR(e.potential, 0.5 * tension * a * a * (n + 1) / 2.0 * 4.0 * half * half / h, 1e-13);
  EXPECT_NEAR(e.kinetic, 0.5 * rho * v * v * h * (n + 1) / 2.0, 1e-13);
  EXPECT_DOUBLE_EQ(e.total, e.kinetic + e.potential);
  SetDrift(e, e.total / 1.25);
  EXPECT_NEAR(e.drift, 0.25, 1e-15);
  SetDrift(e, 0.0);
  EXPECT_EQ(e.drift, 0.0);
}

TEST(Modes, TheSineTransformFindsTheModesAProfileIsMadeOf) {
  const int n = 50;
  std::vector<double> y(n + 2, 0.0);
  for (int i = 1; i <= n; ++i) {
    y[static_cast<std::size_t>(i)] = 0.3 * std::sin(std::numbers::pi * 1 * i / (n + 1.0)) -
                                     0.02 * std::sin(std::numbers::pi * 17 * i / (n + 1.0)) +
                                     1e-3 * std::sin(std::numbers::pi * 50 * i / (n + 1.0));
  }
  const std::vector<double> a = SineModeAmplitudes(y);
  ASSERT_EQ(a.size(), 50u);
  for (int m = 1; m <= n; ++m) {
    const double expected = m == 1 ? 0.3 : m == 17 ? -0.02 : m == 50 ? 1e-3 : 0.0;
    EXPECT_NEAR(a[static_cast<std::size_t>(m - 1)], expected, 1e-15) << m;
  }
  // A single cell: its one mode is its displacement.
  EXPECT_NEAR(SineModeAmplitudes(std::vector<double>{0.0, 0.25, 0.0})[0], 0.25, 1e-17);
}

}  // namespace
}  // namespace tonvale::analysis
