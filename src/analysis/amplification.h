#pragma once
// Stability and dispersion of the five difference schemes on a uniform
// string, from their amplification matrices.
//
// A sine mode of wavenumber k with phase kh per cell is carried by a step
// from (Y, Dt VY) to G (Y, Dt VY). With the Courant number nu = c Dt / h
// and S = 4 sin^2(kh/2), the unsmoothed velocity of every scheme is
//   Dt w = Dt v - nu^2 S y.
// Scheme 1 advances Y with the mean of the old and new velocity, scheme 2
// with the new one; schemes 3 to 5 smooth the new velocity first, which on a
// sine mode multiplies it by
//   scheme 3:    sigma = (1 - q) + q cos kh,                      q = 0.25 nu
//   schemes 4-5: sigma = (1 - q) + (2/3) q (2 cos kh - cos 2kh / 2), q = 0.15 nu
// (q from the face Courant numbers of the cell's two faces, each nu on a
// uniform string). Scheme 5's stretch factor is 1 + O(amplitude^2), so at
// small amplitude it is scheme 4.

#include <array>
#include <cstdint>
#include <vector>

#include "model/string_model.h"

namespace tonvale::analysis {

// Rows act on (Y, Dt VY): {g11, g12, g21, g22}.
using Matrix2 = std::array<double, 4>;

Matrix2 AmplificationMatrix(int32_t scheme, double courantNumber, double kh);

struct AmplificationRow {
  double kh = 0.0;
  Matrix2 g{};
  double spectralRadius = 0.0;  // |G|: the largest eigenvalue magnitude
  // Phase turned per step by the eigenvalue of largest magnitude, over the
  // exact c k Dt: 1 is the exact speed, 0 a mode that does not travel.
  double phaseSpeed = 0.0;
};

struct AmplificationTable {
  int32_t scheme = 0;
  double courantNumber = 0.0;
  std::vector<AmplificationRow> rows;  // kh = pi j / count, j = 1..count
  double maxRadius = 0.0;
  double maxRadiusKh = 0.0;
  bool stable = true;  // maxRadius <= 1 + 1e-12
  // When unstable: the wavelength that grows fastest, in cells (2 pi / kh),
  // and its growth per step (maxRadius).
  double fastestWavelengthCells = 0.0;
  double growthPerStep = 1.0;
};

inline constexpr double kStabilityTolerance = 1e-12;

AmplificationTable Amplification(int32_t scheme, double courantNumber, int32_t wavenumbers = 512);

// Eigenvalues of a 2 x 2 real matrix as (re, im) pairs.
struct Eigen2 {
  double re[2];
  double im[2];
};
Eigen2 Eigenvalues(const Matrix2& g);

// The Courant number a run of the model at this factor steps with on a
// uniform string: c Dt / h, with Dt and h formed as a tick forms them
// (including the clamp of Dt to DtPlot).
double CourantNumberOf(const StringModel& m, double courantFactor);

// The largest Courant number up to `upTo` at which the scheme is stable by
// its amplification matrices (0 when it is stable at none), to 1e-9.
double StabilityLimitFromAmplification(int32_t scheme, double upTo = 2.0,
                                       int32_t wavenumbers = 512);

}  // namespace tonvale::analysis
