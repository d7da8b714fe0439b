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
#include <optional>
#include <string>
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

// |G| and the phase-speed ratio of a scheme in closed form, from the trace
// and determinant of its matrix. With a = nu^2 S, schemes 2 to 5 have
//   det = sigma,  tr = 1 + sigma (1 - a),
// and scheme 1 (sigma = 1, Y by the mean velocity) det = 1 + a/2,
// tr = 2 - a/2. While tr^2 < 4 det the eigenvalues are a complex pair:
// |G| = sqrt(det), turning acos(tr / (2 sqrt(det))) per step; otherwise
// they are real, |G| is the larger root's size and the phase is 0 (or pi
// when that root is negative).
struct ClosedFormAmplification {
  double radius = 0.0;
  double phaseSpeed = 0.0;  // phase per step over nu kh
};
ClosedFormAmplification ClosedForm(int32_t scheme, double courantNumber, double kh);

// |G| and the phase speed measured on the model's own stepping code: a
// uniform string of `nGridCells` cells with fixed ends carries the sine
// modes kh = pi j / (N+1), j = 1..N. One step of the fused kernel from the
// mode in Y alone and one from the mode in VY alone, each projected back on
// the mode, give the columns of the 2 x 2 matrix; its eigenvalues give |G|
// and the phase speed. Scheme 5's stretch factor depends on the slope, so
// its modes are tiny, and the flush of dust is off so that they keep their
// size.
struct MeasuredAmplification {
  int32_t scheme = 0;
  double courantFactor = 0.0;
  double courantNumber = 0.0;  // c Dt / h of the step taken
  std::vector<AmplificationRow> rows;
};
MeasuredAmplification MeasureAmplification(int32_t scheme, double courantFactor,
                                           int32_t nGridCells);

// The largest Courant number at which the scheme is stable, from its closed
// form; none for scheme 1, which lets some wave grow at every nu > 0.
//   Scheme 1:    |G|^2 = det = 1 + a/2 > 1 on the complex branch.
//   Schemes 2-5: with s = sin^2(kh/2) the complex branch has |G|^2 = sigma
//                <= 1, and a real root stays within [-1, 1] while
//                f(s) = 2 + sigma (2 - a) >= 0 (the root reaching -1).
//   Scheme 2:    sigma = 1, a = 4 nu^2 s: f >= 0 for all s while nu <= 1.
//   Scheme 3:    sigma = 1 - nu s / 2: f = 4 - (4 nu^2 + nu) s + 2 nu^3 s^2,
//                least at s = 1/nu + 1/(4 nu^2); it touches 0 where
//                16 nu^2 - 24 nu + 1 = 0: nu = ((1 + sqrt 2) / 2)^2.
//   Schemes 4-5: sigma = 1 - 0.4 nu s^2: f is a cubic in s whose least
//                value on [0, 1] is at s = (2 + sqrt(4 + 120 nu^3)) / (12 nu^2)
//                or s = 1; the limit is the nu where that least value is 0,
//                found by bisection.
std::optional<double> TheoreticalCourantLimit(int32_t scheme);

// "none (unstable at every Courant number)" or the limit to 7 decimals.
std::string CourantLimitText(int32_t scheme);

}  // namespace tonvale::analysis
