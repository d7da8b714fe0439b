#include "analysis/exact_solution.h"

#include <cmath>

namespace tonvale::analysis {

ExactSolution::ExactSolution(const StringSetup& s)
    : n_(s.nGridCells),
      c_(std::sqrt(s.waveSpeedSq[1])),
      period_(2.0 * (s.nGridCells + 1)),
      f_(s.y),
      g_(s.vy) {
  // The fixed ends hold neither displacement nor velocity.
  f_.front() = f_.back() = 0.0;
  g_.front() = g_.back() = 0.0;
  // Integral of g in cells from cell 0 to each cell centre: trapezoids, exact
  // for the straight pieces.
  gIntegral_.assign(f_.size(), 0.0);
  for (std::size_t k = 1; k < g_.size(); ++k) {
    gIntegral_[k] = gIntegral_[k - 1] + (g_[k - 1] + g_[k]) * 0.5;
  }
}

namespace {

// Splits a position in [0, N+1] into its cell k in 0..N and the fraction
// beyond it, so that the last cell's piece also serves s = N+1.
inline void Split(double s, int32_t n, int32_t& k, double& frac) {
  k = static_cast<int32_t>(s);
  if (k > n) k = n;
  frac = s - k;
}

}  // namespace

// The extension is odd about both ends: on (N+1, 2(N+1)) it is the profile
// mirrored and negated. Its integral G is even about both ends.
double ExactSolution::Displacement(double s) const {
  const double ends = n_ + 1.0;
  double sign = 1.0;
  if (s > ends) {
    s = period_ - s;
    sign = -1.0;
  }
  int32_t k;
  double frac;
  Split(s, n_, k, frac);
  const auto i = static_cast<std::size_t>(k);
  return sign * (f_[i] + (f_[i + 1] - f_[i]) * frac);
}

double ExactSolution::Velocity0(double s) const {
  const double ends = n_ + 1.0;
  double sign = 1.0;
  if (s > ends) {
    s = period_ - s;
    sign = -1.0;
  }
  int32_t k;
  double frac;
  Split(s, n_, k, frac);
  const auto i = static_cast<std::size_t>(k);
  return sign * (g_[i] + (g_[i + 1] - g_[i]) * frac);
}

double ExactSolution::Integral(double s) const {
  if (s > n_ + 1.0) s = period_ - s;
  int32_t k;
  double frac;
  Split(s, n_, k, frac);
  const auto i = static_cast<std::size_t>(k);
  return gIntegral_[i] + (g_[i] + (g_[i + 1] - g_[i]) * (frac * 0.5)) * frac;
}

// Slope of the piece that holds s (s not on a cell centre).
double ExactSolution::SegmentSlope(double s) const {
  if (s < 0.0) s += period_;
  if (s >= period_) s -= period_;
  // The mirrored, negated piece has the slope of the piece it mirrors.
  if (s > n_ + 1.0) s = period_ - s;
  int32_t k;
  double frac;
  Split(s, n_, k, frac);
  const auto i = static_cast<std::size_t>(k);
  return f_[i + 1] - f_[i];
}

// On a cell centre the slope jumps where the profile has a corner; there
// the velocity takes the mean of the two sides.
double ExactSolution::Slope(double s) const {
  if (s == std::floor(s)) return (SegmentSlope(s - 0.5) + SegmentSlope(s + 0.5)) * 0.5;
  return SegmentSlope(s);
}

void ExactSolution::At(double s, double shift, double& y, double& vy) const {
  double left = s - shift;  // the wave coming from the left, f(x - ct)
  if (left < 0.0) left += period_;
  double right = s + shift;  // f(x + ct)
  if (right >= period_) right -= period_;
  y = (Displacement(left) + Displacement(right)) * 0.5 +
      (Integral(right) - Integral(left)) * 0.5 / (c_ * (n_ + 1.0));
  vy = (Slope(right) - Slope(left)) * (c_ * (n_ + 1.0)) * 0.5 +
       (Velocity0(right) + Velocity0(left)) * 0.5;
}

void ExactSolution::Evaluate(double t, std::span<double> y, std::span<double> vy) const {
  EvaluateOnGrid(t, n_, y, vy);
}

void ExactSolution::EvaluateOnGrid(double t, int32_t n, std::span<double> y,
                                   std::span<double> vy) const {
  // The distance a wave runs in time t, in set-up cells, taken once modulo
  // the period of the extension.
  double shift = std::fmod(c_ * t * (n_ + 1.0), period_);
  if (shift < 0.0) shift += period_;
  const double cells = n_ + 1.0;
  for (int32_t j = 0; j <= n + 1; ++j) {
    const double s = (n == n_) ? j : (j * cells) / (n + 1.0);
    At(s, shift, y[static_cast<std::size_t>(j)], vy[static_cast<std::size_t>(j)]);
  }
  // The ends are fixed.
  y.front() = y[static_cast<std::size_t>(n) + 1] = 0.0;
  vy.front() = vy[static_cast<std::size_t>(n) + 1] = 0.0;
}

}  // namespace tonvale::analysis
