/*
 * Turns the experiment's end kinds into one of four mode families, then gives each family's
 * wavenumber, sine or cosine shape, and frequency, both on a continuous string and on the grid's
 * loaded string. ProfilesFromModes sums modes 1.. given as amplitude and phase into start
 * displacement and velocity profiles over cells 0..N+1.
 */
#include "model/string_modes.h"

#include <cmath>
#include <numbers>

#include "model/string_model.h"

namespace tonvale {
namespace {

// Every end kind but Free counts as held, so driven and open ends fall into the fixed families.
bool HeldStill(EndKind e) { return e != EndKind::Free; }

bool QuarterWave(ModeFamily f) { return f == ModeFamily::FixedFree || f == ModeFamily::FreeFixed; }

}  // namespace

ModeFamily ModeFamilyOf(const ExperimentOptions& o) {
  const bool left = HeldStill(o.LeftEnd);
  const bool right = HeldStill(o.RightEnd);
  if (left && right) return ModeFamily::FixedFixed;
  if (!left && !right) return ModeFamily::FreeFree;
  return left ? ModeFamily::FixedFree : ModeFamily::FreeFixed;
}

double ModeWavenumber(ModeFamily f, int32_t n) {
  const double pi = std::numbers::pi;
  // For mode 2, a quarter-wave family gives 3 pi/2 and a half-wave family gives 2 pi.
  return QuarterWave(f) ? (2.0 * n - 1.0) * pi * 0.5 : n * pi;
}

double ModeShape(ModeFamily f, int32_t n, double x) {
  const double k = ModeWavenumber(f, n);
  // The sine families vanish at x = 0, where the left end is held. The cosine families have zero
  // slope there.
  const bool sine = f == ModeFamily::FixedFixed || f == ModeFamily::FixedFree;
  return sine ? std::sin(k * x) : std::cos(k * x);
}

double ModeFrequency(ModeFamily f, int32_t n, double c) {
  // With both ends fixed, mode 1 and c = 1 give k = pi, so f = 0.5.
  return ModeWavenumber(f, n) * c / (2.0 * std::numbers::pi);
}

double LoadedModeFrequency(ModeFamily f, int32_t n, double c, int32_t cells) {
  const double h = 1.0 / (cells + 1.0);
  // With 501 cells h = 1/502. For k h much smaller than 1 the sine tends to k h/2, which brings
  // back ModeFrequency.
  return c * std::sin(ModeWavenumber(f, n) * h * 0.5) / (std::numbers::pi * h);
}

double TheoryWaveSpeed(const StringModel& m) { return std::sqrt(m.Tension0 / m.Rho[1]); }

ModeProfiles ProfilesFromModes(const StringModel& m, std::span<const ModeAmplitude> modes) {
  const int32_t n = m.NGridCells;
  const ModeFamily family = ModeFamilyOf(m.Experiment);
  const double c = TheoryWaveSpeed(m);
  ModeProfiles p;
  p.y.assign(static_cast<std::size_t>(n) + 2, 0.0);
  p.vy.assign(static_cast<std::size_t>(n) + 2, 0.0);
  for (std::size_t k = 0; k < modes.size(); ++k) {
    const int32_t mode = static_cast<int32_t>(k) + 1;
    const double a = modes[k].amplitude;
    // A zero amplitude adds nothing, so the mode is skipped.
    if (a == 0.0) continue;
    const double omega = 2.0 * std::numbers::pi * ModeFrequency(family, mode, c);
    const double yFactor = a * std::cos(modes[k].phase);
    // A phase of 0 puts the whole mode into displacement, and a phase of pi/2 puts it all into
    // velocity.
    const double vFactor = omega * a * std::sin(modes[k].phase);
    for (int32_t i = 0; i <= n + 1; ++i) {
      // Cell i sits at i/(N+1), so cell N+1 lands exactly on x = 1.
      const double shape = ModeShape(family, mode, static_cast<double>(i) / (n + 1.0));
      p.y[static_cast<std::size_t>(i)] += yFactor * shape;
      p.vy[static_cast<std::size_t>(i)] += vFactor * shape;
    }
  }
  // A held end is exactly still, whatever sin(n pi) rounds to.
  const bool leftHeld = family == ModeFamily::FixedFixed || family == ModeFamily::FixedFree;
  const bool rightHeld = family == ModeFamily::FixedFixed || family == ModeFamily::FreeFixed;
  if (leftHeld) p.y.front() = p.vy.front() = 0.0;
  if (rightHeld) p.y.back() = p.vy.back() = 0.0;
  return p;
}

}  // namespace tonvale
