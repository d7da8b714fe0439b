#pragma once
// What the lab measures on one state of the string: its error against the
// exact (or reference) state and its energy.

#include <cstdint>
#include <span>

#include "model/experiment.h"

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
//
// With the experiment options the energy flows too, and the drift is the
// balance (E(t) - E(0) - W(t) + out(t) + damped(t)) / (E(0) + |W(t)|): W the
// work the driver did on the left end, out what left through an open end,
// damped what damping took, all since the start; the balance is told
// against all the energy the string was given (0 while it was given none).
// It is 0 for the continuous string, so it still tells the scheme's error.
struct Energy {
  double kinetic = 0.0;
  double potential = 0.0;
  double total = 0.0;
  double drift = 0.0;
  double driverWork = 0.0;
  double out = 0.0;
  double damped = 0.0;
};

Energy EnergyOf(std::span<const double> y, std::span<const double> vy, std::span<const double> rho,
                double tension);

// The same for a string whose end points move: a free end point is stepped
// as a cell of half the width (its mirror holds the other half), so it adds
// 1/4 Rho_0 VY_0^2 h; a driven or open end point is the driver's or the
// world beyond, and adds nothing.
Energy EnergyOf(std::span<const double> y, std::span<const double> vy, std::span<const double> rho,
                double tension, EndKind left, EndKind right);

// How fast energy flows in one state, per unit of time:
//   driver   the driver's power on a driven left end, -T (Y_1 - Y_0)/h VY_0,
//   out      what leaves through open ends, T (Y_1 - Y_0)/h VY_0 at the left
//            and -T (Y_(N+1) - Y_N)/h VY_(N+1) at the right,
//   damping  b times twice the kinetic energy (the end points as above).
// These are the terms by which the energy of the cells changes when each
// cell's acceleration is T (Y_(i+1) - 2 Y_i + Y_(i-1)) / (Rho_i h^2) - b VY_i.
struct EnergyFlow {
  double driver = 0.0;
  double out = 0.0;
  double damping = 0.0;
};

EnergyFlow EnergyFlowOf(std::span<const double> y, std::span<const double> vy,
                        std::span<const double> rho, double tension, const ExperimentOptions& o);

// Adds the flows between two states dt apart to e's sums (trapezoids),
// from the sums of `before`.
void AddFlows(Energy& e, const Energy& before, const EnergyFlow& from, const EnergyFlow& to,
              double dt);

// Sets e's drift to its balance against the energy at the start.
void SetBalanceDrift(Energy& e, double startTotal);

// Fills in the drift of e relative to the energy at the start.
void SetDrift(Energy& e, double startTotal);

// The energy scheme 2 keeps. Its steps, v' = v + Dt a(y) and then
// y' = y + Dt v', keep the staggered energy
//   E = 1/2 sum over cells of Rho h ((y' - y) / Dt)^2
//     + 1/2 sum over faces of Rho c_f^2 h (dy'/h) (dy/h)
// (dy the difference across a face, c_f^2 the face's squared wave speed,
// the mean of its two cells') from step to step, up to rounding. On a
// uniform string Rho c^2 = T, and E is 1/2 sum Rho h v'^2 + 1/2 sum T h
// (dy'/h) (dy/h). Where the density varies the scheme keeps the sum with one
// density for every cell: Rho is the mean density of cells 1..N.
//
// Given a state after a step (y', v'), with cells 0..N+1 and the fixed ends
// at 0, the state before the step is y = y' - Dt v'; `waveSpeedSq` is that
// of cells 0..N+1 (the end points take their neighbours').
double StaggeredEnergy(std::span<const double> y, std::span<const double> vy,
                       std::span<const double> rho, std::span<const double> waveSpeedSq, double dt);

}  // namespace tonvale::analysis
