#pragma once
// The set-up the scheme lab works from: the initial profiles of the string,
// copied out of a model, and that set-up carried over to a finer or coarser
// grid whose cells line up with the model's.

#include <cstdint>
#include <vector>

#include "model/experiment.h"
#include "model/string_model.h"

namespace tonvale::analysis {

// Profiles of cells 0..N+1 (element i is cell i). The fixed ends hold no
// displacement and no velocity, whatever the model's end cells say; a free
// or open end point starts where the model's end cell is, a driven one where
// the driver puts it at time 0. `experiment` is the model's options (the
// tension is `tension`).
struct StringSetup {
  int32_t nGridCells = 0;
  double tension = 1.0;
  std::vector<double> y, vy, rho, waveSpeedSq;
  ExperimentOptions experiment;
};

StringSetup SetupOf(const StringModel& m);

// The driver's displacement of a driven left end at time t of a run that
// starts at 0 (its first pulse sent then), or its k-th time derivative
// (k = 0..4); 0 when the left end is not driven.
double DriverAt(const ExperimentOptions& o, double t, int32_t k = 0);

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
