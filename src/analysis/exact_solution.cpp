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

namespace tonvale::analysis {

DAlembertSolution::DAlembertSolution(const StringSetup& s)
    : DAlembertSolution(s.nGridCells, std::sqrt(s.waveSpeedSq[1]), s.y, s.vy, s.experiment.LeftEnd,
                        s.experiment.RightEnd) {}

DAlembertSolution::DAlembertSolution(int32_t nGridCells, double waveSpeed,
                                     const std::vector<double>& f, const std::vector<double>& g,
                                     EndKind left, EndKind right)
    : n_(nGridCells), c_(waveSpeed), left_(left), right_(right) {
  const int32_t len = n_ + 1;  // the string's length in cells
  const bool leftClosed = left != EndKind::Open;
  const bool rightClosed = right != EndKind::Open;
  const double leftSign = left == EndKind::Free ? 1.0 : -1.0;
  const double rightSign = right == EndKind::Free ? 1.0 : -1.0;
  // The string itself, with a fixed end point at rest.
  std::vector<double> ff(f.begin(), f.begin() + len + 1);
  std::vector<double> gg(g.begin(), g.begin() + len + 1);
  if (left == EndKind::Fixed) ff.front() = gg.front() = 0.0;
  if (right == EndKind::Fixed) ff.back() = gg.back() = 0.0;

  std::vector<double> ef, eg;
  auto push = [&](double a, double b) {
    ef.push_back(a);
    eg.push_back(b);
  };
  if (leftClosed && rightClosed) {
    // Nodes 0..2L: the string and its mirror about the right end; beyond,
    // the whole repeats (same kinds) or repeats negated (one fixed, one free).
    periodic_ = true;
    lo_ = 0;
    for (int32_t j = 0; j <= len; ++j) push(ff[j], gg[j]);
    for (int32_t j = len + 1; j <= 2 * len; ++j) {
      push(rightSign * ff[2 * len - j], rightSign * gg[2 * len - j]);
    }
    if (leftSign != rightSign) {
      for (int32_t j = 2 * len + 1; j <= 4 * len; ++j) push(-ef[j - 2 * len], -eg[j - 2 * len]);
    }
    period_ = static_cast<double>(ef.size() - 1);
  } else if (leftClosed) {
    // The mirror about the left end, then the string; at rest beyond.
    lo_ = -len;
    for (int32_t j = -len; j < 0; ++j) push(leftSign * ff[-j], leftSign * gg[-j]);
    for (int32_t j = 0; j <= len; ++j) push(ff[j], gg[j]);
  } else if (rightClosed) {
    lo_ = 0;
    for (int32_t j = 0; j <= len; ++j) push(ff[j], gg[j]);
    for (int32_t j = len + 1; j <= 2 * len; ++j) {
      push(rightSign * ff[2 * len - j], rightSign * gg[2 * len - j]);
    }
  } else {
    lo_ = 0;
    for (int32_t j = 0; j <= len; ++j) push(ff[j], gg[j]);
  }
  f_ = std::move(ef);
  g_ = std::move(eg);
  integral_.assign(f_.size(), 0.0);
  for (std::size_t k = 1; k < f_.size(); ++k) {
    integral_[k] = integral_[k - 1] + (g_[k - 1] + g_[k]) * 0.5;  // exact for straight pieces
  }
  perPeriod_ = periodic_ ? integral_.back() : 0.0;
}

DAlembertSolution::Point DAlembertSolution::At(double p) const {
  const auto last = static_cast<int64_t>(f_.size()) - 1;
  double turns = 0.0;
  double r = p - lo_;
  if (periodic_) {
    turns = std::floor(r / period_);
    r -= turns * period_;
    if (r >= period_) r -= period_, turns += 1.0;
  } else if (r < 0.0) {
    return {0.0, 0.0, 0.0, 0.0};
  } else if (r > static_cast<double>(last)) {
    return {0.0, 0.0, 0.0, integral_.back()};
  }
  auto k = static_cast<int64_t>(r);
  if (k >= last) k = last - 1;
  const double frac = r - static_cast<double>(k);
  const auto i = static_cast<std::size_t>(k);
  const double slope = f_[i + 1] - f_[i];
  const double dg = g_[i + 1] - g_[i];
  Point pt;
  pt.f = f_[i] + slope * frac;
  pt.g = g_[i] + dg * frac;
  pt.integral = turns * perPeriod_ + integral_[i] + (g_[i] + dg * (frac * 0.5)) * frac;
  pt.slope = slope;
  if (frac == 0.0) {
    // On a node the slope may jump: the mean of both sides (at rest beyond
    // the end of an extension that ends).
    double before = 0.0;
    if (i > 0) {
      before = f_[i] - f_[i - 1];
    } else if (periodic_) {
      before = f_[last] - f_[last - 1];
    }
    pt.slope = (before + slope) * 0.5;
  } else if (!periodic_ && k == last - 1 && frac == 1.0) {
    pt.slope = slope * 0.5;
  }
  return pt;
}

void DAlembertSolution::Evaluate(double t, std::span<double> y, std::span<double> vy) const {
  const double cells = n_ + 1.0;
  const double shift = c_ * t * cells;
  const double integralScale = 0.5 / (c_ * cells);
  const double slopeScale = c_ * cells * 0.5;
  for (int32_t j = 0; j <= n_ + 1; ++j) {
    const Point a = At(j - shift);  // the wave arriving from the left
    const Point b = At(j + shift);
    const auto k = static_cast<std::size_t>(j);
    y[k] = (a.f + b.f) * 0.5 + (b.integral - a.integral) * integralScale;
    vy[k] = (b.slope - a.slope) * slopeScale + (a.g + b.g) * 0.5;
  }
  const auto far = static_cast<std::size_t>(n_) + 1;
  if (left_ == EndKind::Fixed) y[0] = vy[0] = 0.0;
  if (right_ == EndKind::Fixed) y[far] = vy[far] = 0.0;
}

}  // namespace tonvale::analysis
