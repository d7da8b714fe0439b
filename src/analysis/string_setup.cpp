/*
 * Copies a model's initial profiles into a StringSetup with one extra end cell on each side,
 * evaluates the left-end driver and its time derivatives, and tests a setup for uniform material.
 * ModelOnGrid ties these together: it takes the model's setup and samples each profile with
 * ProfileAt at the new grid's cells, exactly where the cells coincide and linearly between them.
 */
#include "analysis/string_setup.h"

#include <cmath>
#include <numbers>
#include <numeric>

namespace tonvale::analysis {

StringSetup SetupOf(const StringModel& m) {
  StringSetup s;
  const int32_t n = m.NGridCells;
  s.nGridCells = n;
  s.tension = m.Tension0;
  // N interior cells plus end cells 0 and N+1; every vector starts zeroed, so a fixed end keeps
  // displacement and velocity 0 unless a branch below sets them.
  const auto cells = static_cast<std::size_t>(n) + 2;
  s.y.assign(cells, 0.0);
  s.vy.assign(cells, 0.0);
  s.rho.assign(cells, 0.0);
  s.waveSpeedSq.assign(cells, 0.0);
  for (int32_t i = 1; i <= n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    s.y[k] = m.Y[i];
    s.vy[k] = m.VY[i];
    s.rho[k] = m.Rho[i];
    s.waveSpeedSq[k] = m.WaveSpeedSq[i];
  }
  // The end points carry their neighbour's material values, as a tick sets them.
  s.rho[0] = s.rho[1];
  s.waveSpeedSq[0] = s.waveSpeedSq[1];
  s.rho[cells - 1] = s.rho[cells - 2];
  s.waveSpeedSq[cells - 1] = s.waveSpeedSq[cells - 2];
  s.experiment = m.Experiment;
  // An end point that moves starts where the run starts it.
  const EndKind left = m.Experiment.LeftEnd;
  if (left == EndKind::Free || left == EndKind::Open) {
    s.y[0] = m.Y[0];
    s.vy[0] = m.VY[0];
  } else if (left == EndKind::Driven) {
    s.y[0] = DriverAt(m.Experiment, 0.0);
    s.vy[0] = DriverAt(m.Experiment, 0.0, 1);
  }
  const EndKind right = m.Experiment.RightEnd;
  if (right == EndKind::Free || right == EndKind::Open) {
    s.y[cells - 1] = m.Y[n + 1];
    s.vy[cells - 1] = m.VY[n + 1];
  }
  return s;
}

double DriverAt(const ExperimentOptions& o, double t, int32_t k) {
  if (o.LeftEnd != EndKind::Driven) return 0.0;
  // The k-th derivative of sin(wt) is w^k sin(wt + k pi/2), so k quarter turns of phase give
  // derivative k; the same shift derives the pulse's cosine.
  const double quarterTurn = 0.5 * std::numbers::pi * k;
  if (o.Drive == DriveKind::Oscillator) {
    const double w = 2.0 * std::numbers::pi * o.DriveFrequency;
    return o.DriveAmplitude * std::pow(w, k) * std::sin(w * t + quarterTurn);
  }
  // A sin^2(pi t / W) = A/2 (1 - cos(2 pi t / W)) while the pulse lasts.
  if (!(t > 0.0) || t >= o.PulseWidth) return 0.0;
  const double w = 2.0 * std::numbers::pi / o.PulseWidth;
  const double wave = std::pow(w, k) * std::cos(w * t + quarterTurn);
  // For k = 0 the value is A/2 (1 - cos wt); for k >= 1 the constant drops out, e.g. k = 1 gives
  // -A/2 w cos(wt + pi/2) = A/2 w sin wt.
  return 0.5 * o.DriveAmplitude * (k == 0 ? 1.0 - wave : -wave);
}

bool IsUniform(const StringSetup& s) {
  for (int32_t i = 2; i <= s.nGridCells; ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (s.rho[k] != s.rho[1] || s.waveSpeedSq[k] != s.waveSpeedSq[1]) return false;
  }
  // Every cell is compared exactly with cell 1; with no interior cells the loop refuses nothing,
  // so this test returns false.
  return s.nGridCells >= 1;
}

double LargestDisplacement(const StringSetup& s) {
  double a = 0.0;
  for (int32_t i = 1; i <= s.nGridCells; ++i) {
    a = std::max(a, std::fabs(s.y[static_cast<std::size_t>(i)]));
  }
  return a;
}

bool GridsLineUp(int32_t n, int32_t m) {
  // In 64 bits so that N+1 cannot overflow at INT32_MAX; e.g. n = 4, m = 9 gives 5 and 10, and 10
  // % 5 == 0.
  const int64_t a = int64_t{n} + 1;
  const int64_t b = int64_t{m} + 1;
  return n >= 1 && m >= 1 && (a % b == 0 || b % a == 0);
}

double ProfileAt(const std::vector<double>& profile, int32_t j, int32_t n) {
  // Cell j of the other grid lies at j (N+1)/(n+1) cells of the profile's;
  // the integer division keeps coinciding cells exact.
  const int64_t cells = static_cast<int64_t>(profile.size()) - 1;  // N+1
  // E.g. a profile of N = 4 (cells = 5) read at j = 3 of n = 9: at = 15, k = 1, rest = 5, frac =
  // 0.5, the midpoint of cells 1 and 2; at j = n+1 rest is 0, so cell N+1 is returned without
  // reading past it.
  const int64_t at = int64_t{j} * cells;
  const int64_t k = at / (int64_t{n} + 1);
  const int64_t rest = at % (int64_t{n} + 1);
  const double a = profile[static_cast<std::size_t>(k)];
  if (rest == 0) return a;
  const double b = profile[static_cast<std::size_t>(k) + 1];
  const double frac = static_cast<double>(rest) / static_cast<double>(int64_t{n} + 1);
  return a + (b - a) * frac;
}

StringModel ModelOnGrid(const StringModel& m, int32_t n) {
  const StringSetup s = SetupOf(m);
  StringModel g = m;
  g.NGridCells = n;
  RebuildModel(g);
  for (int32_t j = 0; j <= n + 1; ++j) {
    g.Y[j] = ProfileAt(s.y, j, n);
    g.VY[j] = ProfileAt(s.vy, j, n);
    g.Rho[j] = ProfileAt(s.rho, j, n);
    g.WaveSpeedSq[j] = ProfileAt(s.waveSpeedSq, j, n);
    // Taken from the interpolated square, so WaveSpeed always matches WaveSpeedSq rather than
    // being interpolated on its own.
    g.WaveSpeed[j] = std::sqrt(g.WaveSpeedSq[j]);
  }
  g.Time = 0.0;
  g.TPlotNext = g.DtPlot;
  g.NStoredStates = 0;
  return g;
}

}  // namespace tonvale::analysis
