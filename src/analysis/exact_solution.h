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
#include "model/experiment.h"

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

namespace tonvale::analysis {

// d'Alembert's formula for a uniform string whose ends each are fixed, free
// or open, from displacement f and velocity g of cells 0..N+1 joined by
// straight lines between the cell centres:
//   fixed  the odd extension about the end point (the wave comes back inverted),
//   free   the even extension (it comes back upright),
//   open   none: beyond the end point the string goes on at rest, so a wave
//          that reaches the end leaves.
// Two closed ends make the extension periodic (2(N+1) cells when both are of
// one kind, 4(N+1) when one is fixed and the other free); an open end makes
// it end, with the string at rest beyond.
class DAlembertSolution {
 public:
  DAlembertSolution(int32_t nGridCells, double waveSpeed, const std::vector<double>& f,
                    const std::vector<double>& g, EndKind left, EndKind right);
  // The set-up's profiles, ends and wave speed (that of cell 1).
  explicit DAlembertSolution(const StringSetup& s);

  int32_t NGridCells() const { return n_; }

  // Displacement and velocity at the centres of cells 0..N+1 at time t.
  void Evaluate(double t, std::span<double> y, std::span<double> vy) const;

 private:
  // f, g, the slope of f and the integral of g at position p of the
  // extension (in cells from the left end point).
  struct Point {
    double f, g, slope, integral;
  };
  Point At(double p) const;

  int32_t n_ = 0;
  double c_ = 0.0;
  EndKind left_ = EndKind::Fixed, right_ = EndKind::Fixed;
  bool periodic_ = false;
  double period_ = 0.0;                   // of a periodic extension, in cells
  double perPeriod_ = 0.0;                // the integral of g over one period
  int32_t lo_ = 0;                        // the extension's first node
  std::vector<double> f_, g_, integral_;  // nodes lo_.. (integral from node lo_)
};

}  // namespace tonvale::analysis
