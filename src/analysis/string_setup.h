#pragma once
// The set-up the scheme lab works from: the initial profiles of the string,
// copied out of a model, and that set-up carried over to a finer or coarser
// grid whose cells line up with the model's.

#include <cstdint>
#include <vector>

#include "model/string_model.h"

namespace tonvale::analysis {

// Profiles of cells 0..N+1 (element i is cell i). The fixed ends hold no
// displacement and no velocity, whatever the model's end cells say.
struct StringSetup {
  int32_t nGridCells = 0;
  double tension = 1.0;
  std::vector<double> y, vy, rho, waveSpeedSq;
};

StringSetup SetupOf(const StringModel& m);

// Every density of cells 1..N equal, and so every squared wave speed: the
// string for which the exact solution holds.
bool IsUniform(const StringSetup& s);

// The largest |Y| of cells 1..N at the start: errors are relative to it.
double LargestDisplacement(const StringSetup& s);

// Whether a grid of n cells lines up with one of m cells: the cells of the
// coarser one lie on cells of the finer one (their N+1 divide each other).
bool GridsLineUp(int32_t n, int32_t m);

// The value of a profile of cells 0..N+1 at cell j of a grid of n cells
// that lines up with it, interpolated linearly between the cell centres
// (exact where the cells coincide).
double ProfileAt(const std::vector<double>& profile, int32_t j, int32_t n);

// A copy of the model on a grid of n cells that lines up with it: the grid
// is rebuilt for n cells, and displacement, velocity, density and squared
// wave speed are interpolated linearly from the model's cells. Run timing
// (DtPlot, TEnd, Period) and the scheme are the model's; the time is 0.
StringModel ModelOnGrid(const StringModel& m, int32_t n);

}  // namespace tonvale::analysis
