#pragma once
// The exact solution of the continuous wave equation for a uniform string
// fixed at cells 0 and N+1, whose initial displacement f and velocity g are
// the set-up's profiles joined by straight lines between the cell centres.
//
// d'Alembert's formula with the odd extensions of f and g about both ends
// (period 2 in string lengths):
//   y(x, t) = (f(x - ct) + f(x + ct)) / 2 + (G(x + ct) - G(x - ct)) / (2c),
// where G is the integral of g from 0. Both f and G are closed forms on each
// cell, so the whole string at one time costs O(N).

#include <cstdint>
#include <span>
#include <vector>

#include "analysis/string_setup.h"

namespace tonvale::analysis {

class ExactSolution {
 public:
  // The set-up must be uniform (IsUniform); the wave speed is that of cell 1.
  explicit ExactSolution(const StringSetup& s);

  int32_t NGridCells() const { return n_; }
  double WaveSpeed() const { return c_; }

  // Displacement and velocity at the centres of cells 0..N+1 at time t
  // (both spans hold N+2 values).
  void Evaluate(double t, std::span<double> y, std::span<double> vy) const;

  // The same at the centres of cells 0..n+1 of a grid of n cells that lines
  // up with the set-up's (GridsLineUp).
  void EvaluateOnGrid(double t, int32_t n, std::span<double> y, std::span<double> vy) const;

 private:
  // y and its time derivative at position s (in set-up cells) for waves
  // shifted by `shift` cells each way.
  void At(double s, double shift, double& y, double& vy) const;

  int32_t n_ = 0;
  double c_ = 0.0;
  double period_ = 0.0;         // 2(N+1) cells
  double integralScale_ = 0.0;  // 1/(2c) with the integral in cells: 1 / (2c(N+1))
  double slopeScale_ = 0.0;     // c/2 with slopes per cell: c(N+1)/2
  // Everything about the straight piece from cell k to cell k+1 that the
  // formula reads, side by side so that one look-up fetches it (k = 0..N).
  struct PieceData {
    double f;          // f at cell k
    double slope;      // f(k+1) - f(k)
    double nodeSlope;  // mean of the slopes on both sides of cell k
    double g;          // g at cell k
    double dg;         // g(k+1) - g(k)
    double integral;   // integral of g from cell 0 to cell k, in cells
  };
  std::vector<PieceData> pieces_;
};

}  // namespace tonvale::analysis
