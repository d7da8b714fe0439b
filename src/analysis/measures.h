#pragma once
// What the lab measures on one state of the string: its error against the
// exact (or reference) state and its energy.

#include <cstdint>
#include <span>

namespace tonvale::analysis {

// Largest and root-mean-square difference over cells 1..N, divided by the
// scale (the largest |Y| at the start).
struct ErrorNorms {
  double max = 0.0;
  double rms = 0.0;
};

// Profiles hold cells 0..N+1. A scale of 0 (a string that starts flat)
// leaves the differences as they are.
ErrorNorms ErrorAgainst(std::span<const double> y, std::span<const double> truth, double scale);

// The physical energy of the string with tension T:
//   kinetic   = 1/2 sum over cells 1..N of Rho_i VY_i^2 h,
//   potential = 1/2 T sum over faces 1..N+1 of ((Y_i - Y_(i-1)) / h)^2 h,
// with h the cell width 1/(N+1). Drift is E(t)/E(0) - 1 once E(0) is known
// (0 for a string that starts with no energy).
struct Energy {
  double kinetic = 0.0;
  double potential = 0.0;
  double total = 0.0;
  double drift = 0.0;
};

Energy EnergyOf(std::span<const double> y, std::span<const double> vy, std::span<const double> rho,
                double tension);

// Fills in the drift of e relative to the energy at the start.
void SetDrift(Energy& e, double startTotal);

}  // namespace tonvale::analysis
