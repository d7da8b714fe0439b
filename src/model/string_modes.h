#pragma once
// The normal modes of a uniform string with the present ends, and the
// frequencies theory gives them. The string runs from cell 0 (x = 0) to
// cell N+1 (x = 1); cell i is at x = i / (N+1).
//
//   both ends fixed   sin(n pi x)              f = n c / 2
//   both ends free    cos(n pi x)              f = n c / 2
//   fixed left, free right  sin((2n-1) pi x / 2)  f = (2n-1) c / 4
//   free left, fixed right  cos((2n-1) pi x / 2)  f = (2n-1) c / 4
//
// A driven end holds still at the start of a run, so it counts as fixed; an
// open end lets waves leave and has no modes of its own, so the editor uses
// the shapes of a fixed end there (which vanish at the end cell, leaving no
// jump to send off). On the grid the same shapes are exact modes of the
// loaded string of N+1 cell widths h = 1/(N+1), whose frequencies are
//   f = c sin(k h / 2) / (pi h),   k the mode's wavenumber (n pi or (2n-1) pi / 2).

#include <cstdint>
#include <span>
#include <vector>

#include "model/experiment.h"

namespace tonvale {

enum class ModeFamily { FixedFixed, FreeFree, FixedFree, FreeFixed };

ModeFamily ModeFamilyOf(const ExperimentOptions& o);

// The wavenumber k of mode n >= 1 (shape sin(k x) or cos(k x)).
double ModeWavenumber(ModeFamily f, int32_t n);
// The mode's shape at x (0..1).
double ModeShape(ModeFamily f, int32_t n, double x);
// The mode's frequency on a continuous string of wave speed c, and on the
// grid's loaded string of `cells` cells (N).
double ModeFrequency(ModeFamily f, int32_t n, double c);
double LoadedModeFrequency(ModeFamily f, int32_t n, double c, int32_t cells);

// The wave speed theory takes for the string: sqrt(T / rho) of cell 1.
double TheoryWaveSpeed(const StringModel& m);

// Amplitude and phase (radians) of one mode: it moves as
//   a cos(2 pi f t - phase) shape(x),
// so at t = 0 it has displacement a cos(phase) shape(x) and velocity
// 2 pi f a sin(phase) shape(x).
struct ModeAmplitude {
  double amplitude = 0.0;
  double phase = 0.0;
};

inline constexpr int32_t kEditableModes = 20;

// The start displacement and velocity of cells 0..N+1 (N+2 values each)
// from modes 1..modes.size() of the model's ends, with the frequencies of
// the continuous string of TheoryWaveSpeed(m).
struct ModeProfiles {
  std::vector<double> y, vy;
};
ModeProfiles ProfilesFromModes(const StringModel& m, std::span<const ModeAmplitude> modes);

}  // namespace tonvale
