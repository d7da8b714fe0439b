#pragma once
// The reference solution for a string whose densities differ, where no
// closed form exists: the same set-up on a grid `refinement` times finer,
// solved by a fourth-order method of lines with the classical fourth-order
// Runge-Kutta step, independent of the five schemes.
//
// It solves the equation the schemes solve, velocity change = d/dx (c^2 dY/dx)
// with c^2 the set-up's squared wave speeds joined by straight lines between
// the cell centres (each end taking its neighbour's value, as a tick does).
// Where the density varies that is not the physical string's
// Rho Y_tt = d/dx (T dY/dx); the physical energy's drift shows the difference.
//
// Space: fluxes c^2 Y_x at the faces of the fine grid and their divergence,
// both by the fourth-order staggered difference
//   (a_(j-3/2) - 27 a_(j-1/2) + 27 a_(j+1/2) - a_(j+3/2)) / (24 h_f),
// with Y odd about both fixed ends and c^2 even. Time: the Runge-Kutta step
// at a Courant number of 0.5 on the fine grid, well inside its limit of about
// 1.2 for this operator, shortened to land exactly on every requested time.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "analysis/progress.h"
#include "analysis/string_setup.h"

namespace tonvale::analysis {

// A refinement of 16 for grids up to 255 cells, then less, so that the fine
// grid keeps to about 4096 cells (at least 2): the reference then costs about
// the same on every grid.
int32_t ReferenceRefinement(int32_t nGridCells);

// The fine grid's state: nodes 0..refinement (N+1), node r i on cell i.
struct ReferenceState {
  double time = 0.0;
  std::vector<double> y, vy;
};

// The states at the given times (rising, from 0). Returns fewer when stopped.
std::vector<ReferenceState> SolveReference(const StringSetup& s, int32_t refinement,
                                           std::span<const double> times,
                                           const std::function<void(double)>& progress = {},
                                           const StopToken& stop = {});

// The same, handing each state to `take` as soon as it is reached instead of
// keeping them all: the fine grid's states of a long run need not fit in
// memory together. Returns how many states were handed over.
std::size_t SolveReference(const StringSetup& s, int32_t refinement, std::span<const double> times,
                           const std::function<void(const ReferenceState&)>& take,
                           const std::function<void(double)>& progress = {},
                           const StopToken& stop = {});

// The reference at the centres of cells 0..n+1 of a grid of n cells whose
// cells lie on fine nodes (n+1 divides refinement (N+1)).
void SampleReference(const ReferenceState& state, int32_t n, std::span<double> y,
                     std::span<double> vy);

}  // namespace tonvale::analysis
