#include "analysis/exact_solution.h"

#include <cmath>

namespace tonvale::analysis {

ExactSolution::ExactSolution(const StringSetup& s)
    : n_(s.nGridCells),
      c_(std::sqrt(s.waveSpeedSq[1])),
      period_(2.0 * (s.nGridCells + 1)),
      integralScale_(0.5 / (c_ * (n_ + 1.0))),
      slopeScale_(c_ * (n_ + 1.0) * 0.5) {
  // The fixed ends hold neither displacement nor velocity.
  std::vector<double> f = s.y;
  std::vector<double> g = s.vy;
  f.front() = f.back() = 0.0;
  g.front() = g.back() = 0.0;
  const auto count = static_cast<std::size_t>(n_) + 1;
  pieces_.resize(count);
  double integral = 0.0;
  for (std::size_t k = 0; k < count; ++k) {
    PieceData& p = pieces_[k];
    p.f = f[k];
    p.slope = f[k + 1] - f[k];
    p.g = g[k];
    p.dg = g[k + 1] - g[k];
    // Trapezoids: exact for the straight pieces.
    p.integral = integral;
    integral += (g[k] + g[k + 1]) * 0.5;
  }
  // At the near end the odd extension continues piece 0 with its own slope.
  pieces_[0].nodeSlope = pieces_[0].slope;
  for (std::size_t k = 1; k < count; ++k) {
    pieces_[k].nodeSlope = (pieces_[k - 1].slope + pieces_[k].slope) * 0.5;
  }
}

namespace {

// Where position r of the extension (0 <= r <= 2(N+1)) falls: on piece k of
// the profile at fraction frac, mirrored (sign -1) beyond the far end.
struct Piece {
  std::size_t k;
  double frac;
  double sign;
};

inline Piece Locate(double r, int32_t n, double period) {
  double sign = 1.0;
  if (r > n + 1.0) {
    r = period - r;
    sign = -1.0;
  }
  int32_t k = static_cast<int32_t>(r);
  // The last piece also serves the far end itself.
  if (k > n) k = n;
  return {static_cast<std::size_t>(k), r - k, sign};
}

}  // namespace

// The extension is odd about both ends: beyond the far end it is the profile
// mirrored and negated. Its integral G is even about both ends, and its
// slope takes the mirrored piece's slope unchanged.
void ExactSolution::At(double s, double shift, double& y, double& vy) const {
  double left = s - shift;  // the wave arriving from the left: f(x - ct)
  if (left < 0.0) left += period_;
  double right = s + shift;  // f(x + ct)
  if (right >= period_) right -= period_;
  const Piece a = Locate(left, n_, period_);
  const Piece b = Locate(right, n_, period_);
  const PieceData& pa = pieces_[a.k];
  const PieceData& pb = pieces_[b.k];
  const double fa = a.sign * (pa.f + pa.slope * a.frac);
  const double fb = b.sign * (pb.f + pb.slope * b.frac);
  const double ga = a.sign * (pa.g + pa.dg * a.frac);
  const double gb = b.sign * (pb.g + pb.dg * b.frac);
  const double ia = pa.integral + (pa.g + pa.dg * (a.frac * 0.5)) * a.frac;
  const double ib = pb.integral + (pb.g + pb.dg * (b.frac * 0.5)) * b.frac;
  // On a cell centre the slope may jump (a corner of the profile); there
  // the velocity takes the mean of the two sides.
  const double sa = a.frac == 0.0 ? pa.nodeSlope : pa.slope;
  const double sb = b.frac == 0.0 ? pb.nodeSlope : pb.slope;
  y = (fa + fb) * 0.5 + (ib - ia) * integralScale_;
  vy = (sb - sa) * slopeScale_ + (gb + ga) * 0.5;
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
