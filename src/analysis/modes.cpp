#include "analysis/modes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tonvale::analysis {

std::vector<double> SineModeAmplitudes(std::span<const double> y) {
  const std::size_t n = y.size() - 2;
  const std::size_t period = 2 * (n + 1);
  // sin(pi k / (N+1)) for k modulo 2(N+1): the product m i is taken modulo
  // the period, so every sine comes from the one table, exactly.
  std::vector<double> table(period);
  for (std::size_t k = 0; k < period; ++k) {
    table[k] = std::sin(std::numbers::pi * static_cast<double>(k) / static_cast<double>(n + 1));
  }
  std::vector<double> a(n, 0.0);
  const double norm = 2.0 / static_cast<double>(n + 1);
  for (std::size_t m = 1; m <= n; ++m) {
    double sum = 0.0;
    std::size_t k = 0;
    for (std::size_t i = 1; i <= n; ++i) {
      k += m;
      if (k >= period) k -= period;
      sum += y[i] * table[k];
    }
    a[m - 1] = norm * sum;
  }
  return a;
}

}  // namespace tonvale::analysis

namespace tonvale::analysis {

void DampedModeSolution::Mode(double q0, double v0, double w, double b, double t, double& q,
                              double& v) {
  const double l = 0.5 * b;
  const double d = w * w - l * l;
  // q = e^(-lt) (q0 C + (v0 + l q0) S), v = e^(-lt) (v0 C - (l v0 + w^2 q0) S), with
  // C, S = cos, sin(Wt)/W (W^2 = d > 0), cosh, sinh(Wt)/W (W^2 = -d) or 1, t.
  double c = 1.0;
  double s = t;
  double decay = std::exp(-l * t);
  if (d > 0.0) {
    const double big = std::sqrt(d);
    c = std::cos(big * t);
    s = std::sin(big * t) / big;
  } else if (d < 0.0) {
    // e^(-lt) cosh(Wt) and e^(-lt) sinh(Wt) without overflow.
    const double big = std::sqrt(-d);
    const double slow = std::exp((big - l) * t);
    const double fast = std::exp(-(big + l) * t);
    c = 0.5 * (slow + fast);
    s = 0.5 * (slow - fast) / big;
    decay = 1.0;
  }
  q = decay * (q0 * c + (v0 + l * q0) * s);
  v = decay * (v0 * c - (l * v0 + w * w * q0) * s);
}

DampedModeSolution::DampedModeSolution(const StringSetup& s, double endTime)
    : n_(s.nGridCells),
      halfB_(0.5 * s.experiment.Damping),
      fixedLeft_(s.experiment.LeftEnd == EndKind::Fixed),
      fixedRight_(s.experiment.RightEnd == EndKind::Fixed) {
  const double c = std::sqrt(s.waveSpeedSq[1]);
  const EndKind left = s.experiment.LeftEnd;
  const EndKind right = s.experiment.RightEnd;
  const int32_t len = n_ + 1;
  std::vector<double> f = s.y, g = s.vy;
  if (left == EndKind::Fixed) f.front() = g.front() = 0.0;
  if (right == EndKind::Fixed) f.back() = g.back() = 0.0;
  // The undamped part starts with velocity g + b f / 2.
  std::vector<double> lifted = g;
  for (std::size_t i = 0; i < lifted.size(); ++i) lifted[i] = g[i] + halfB_ * f[i];
  undamped_ = std::make_unique<DAlembertSolution>(n_, c, f, lifted, left, right);

  // Mode m: sin(k s + phase) for s in cells from the left end point, k = (m + offset) pi / L.
  const double phase = left == EndKind::Free ? 0.5 * std::numbers::pi : 0.0;
  const double offset = (left == EndKind::Free) == (right == EndKind::Free) ? 0.0 : 0.5;
  const int32_t first = (offset == 0.0 && left == EndKind::Fixed) ? 1 : 0;
  // The projection of a straight-piece profile p on a mode, from its corners:
  // int p phi = -(1/k^2) ([p phi' - p' phi] over the ends + sum of the slope
  // jumps times phi there); for k = 0 (the free string's shift) the trapezoids.
  auto project = [&](const std::vector<double>& p, double k) {
    if (k == 0.0) {
      double sum = 0.0;
      for (int32_t j = 0; j < len; ++j) sum += (p[j] + p[j + 1]) * 0.5;
      return sum / len;
    }
    double corners = 0.0;
    for (int32_t j = 1; j < len; ++j) {
      corners += ((p[j + 1] - p[j]) - (p[j] - p[j - 1])) * std::sin(k * j + phase);
    }
    const double ends = p[len] * k * std::cos(k * len + phase) -
                        (p[len] - p[len - 1]) * std::sin(k * len + phase) -
                        p[0] * k * std::cos(phase) + (p[1] - p[0]) * std::sin(phase);
    return -(ends + corners) / (k * k) / (0.5 * len);
  };
  // Modes are taken until the difference a left-out mode makes by the end
  // time stays below 1e-10 of the largest mode for 32 modes in a row, and
  // every creeping mode (w <= b/2) is taken; the table of their shapes is
  // kept to about 32 MB and 20000 modes (a damping so strong that more
  // modes creep leaves the string all but still).
  const int64_t most =
      std::min<int64_t>(20'000, std::max<int64_t>(64, 4'000'000 / (int64_t{n_} + 2)));
  double largest = 0.0;
  int32_t quiet = 0;
  for (int64_t m = first; m - first < most; ++m) {
    const double k = (static_cast<double>(m) + offset) * std::numbers::pi / len;
    const double w = c * k * len;  // per unit of time: k per cell times N+1 cells per unit length
    const double q0 = project(f, k);
    const double v0 = project(g, k);
    q0_.push_back(q0);
    v0_.push_back(v0);
    w_.push_back(w);
    const double size = std::fabs(q0) + (w > 0.0 ? std::fabs(v0 + halfB_ * q0) / w : 0.0);
    largest = std::max(largest, size);
    // How far the damped frequency falls short of w, over the run.
    const double shortfall = w > halfB_ ? (w - std::sqrt(w * w - halfB_ * halfB_)) * endTime : 1.0;
    quiet = (w > halfB_ && size * std::max(shortfall, 0.0) <= 1e-10 * largest) ? quiet + 1 : 0;
    if (quiet >= 32) break;
  }
  modes_ = static_cast<int32_t>(w_.size());
  const auto cells = static_cast<std::size_t>(n_) + 2;
  shapes_.assign(static_cast<std::size_t>(modes_) * cells, 0.0);
  for (int32_t m = 0; m < modes_; ++m) {
    const double k = (static_cast<double>(m + first) + offset) * std::numbers::pi / len;
    for (std::size_t i = 0; i < cells; ++i) {
      shapes_[static_cast<std::size_t>(m) * cells + i] =
          std::sin(k * static_cast<double>(i) + phase);
    }
  }
}

void DampedModeSolution::Evaluate(double t, std::span<double> y, std::span<double> vy) const {
  undamped_->Evaluate(t, y, vy);
  const auto cells = static_cast<std::size_t>(n_) + 2;
  // e^(-bt/2) u has velocity e^(-bt/2) (u_t - b u / 2).
  const double decay = std::exp(-halfB_ * t);
  for (std::size_t i = 0; i < cells; ++i) {
    vy[i] = decay * (vy[i] - halfB_ * y[i]);
    y[i] = decay * y[i];
  }
  for (int32_t m = 0; m < modes_; ++m) {
    const auto k = static_cast<std::size_t>(m);
    double q = 0.0, v = 0.0, qu = 0.0, vu = 0.0;
    Mode(q0_[k], v0_[k], w_[k], 2.0 * halfB_, t, q, v);
    // What the undamped part gives the mode: e^(-bt/2) times the undamped
    // mode from q0 and v0 + b q0 / 2.
    Mode(q0_[k], v0_[k] + halfB_ * q0_[k], w_[k], 0.0, t, qu, vu);
    const double dq = q - decay * qu;
    const double dv = v - decay * (vu - halfB_ * qu);
    if (dq == 0.0 && dv == 0.0) continue;
    const double* shape = shapes_.data() + k * cells;
    for (std::size_t i = 0; i < cells; ++i) {
      y[i] += dq * shape[i];
      vy[i] += dv * shape[i];
    }
  }
  if (fixedLeft_) y[0] = vy[0] = 0.0;
  if (fixedRight_) y[cells - 1] = vy[cells - 1] = 0.0;
}

}  // namespace tonvale::analysis
