/*
 * Computes the fine-grid reference states of a string set-up by a fourth-order method of lines
 * stepped with classical Runge-Kutta, handing the state at each requested time to a callback. With
 * default experiment options the set-up goes through FineString, fixed at both ends; any other
 * option goes through OptionString, which adds open-end buffers, free or driven ends, damping and
 * the physical equation. Both classes fill the ghost nodes and fluxes inside Accelerate, so each
 * stage calls it before reading an acceleration. The marching loops land exactly on every
 * requested time and poll the stop token and progress every 64 steps.
 */
#include "analysis/reference_solution.h"

#include <algorithm>
#include <cmath>

namespace tonvale::analysis {

// Example: 255 cells give 4096 / 256 = 16, 511 give 8, and 4095 give 1, raised to 2; the division
// rounds down, so the fine grid stays at or under 4096 intervals except where the floor of 2 lifts
// it.
int32_t ReferenceRefinement(int32_t nGridCells) {
  return std::clamp(4096 / (nGridCells + 1), 2, 16);
}

namespace {

// A face stencil at j + 1/2 reads nodes j - 1..j + 2 and faces are computed from -2, so node -3 is
// the farthest read before the start, and node nodes + 3 past the end.
constexpr int32_t kGhost = 3;  // nodes beyond each end that the stencils read

// Where node (or face) j lives in an array that starts kGhost before node 0.
inline std::size_t Slot(int32_t j) { return static_cast<std::size_t>(int64_t{j} + kGhost); }

// The wave equation on the fine grid. Arrays of nodes are stored with kGhost
// extra nodes on each side.
class FineString {
 public:
  // The fine grid has refinement (N + 1) intervals of width 1 / nodes, so node r i lies on set-up
  // cell i; each face's c^2 is interpolated linearly between the set-up cells around it.
  FineString(const StringSetup& s, int32_t refinement)
      : nodes_(refinement * (s.nGridCells + 1)), h_(1.0 / nodes_) {
    // c^2 at the faces j + 1/2, j = -kGhost..nodes_ + kGhost - 1, even about the ends.
    const double r = refinement;
    c2_.assign(Slot(nodes_ + kGhost), 0.0);
    cmax_ = 0.0;
    for (int32_t j = -kGhost; j < nodes_ + kGhost; ++j) {
      int32_t m = j;
      // A ghost face takes the value of its mirror inside: j = -1 maps to face 1/2 and j = nodes
      // to face nodes - 1/2, which keeps c^2 even about both ends.
      if (m < 0) m = -m - 1;
      if (m >= nodes_) m = 2 * nodes_ - m - 1;
      // Example: refinement 4 and m = 5 give at = 1.375, so k = 1 and frac = 0.375; the largest m,
      // nodes - 1, gives at = N + 1 - 0.5 / r, so k + 1 never passes N + 1.
      const double at = (m + 0.5) / r;  // in set-up cells
      const auto k = static_cast<std::size_t>(at);
      const double frac = at - static_cast<double>(k);
      const double v = s.waveSpeedSq[k] + (s.waveSpeedSq[k + 1] - s.waveSpeedSq[k]) * frac;
      c2_[Slot(j)] = v;
      // The largest speed sets the Courant-limited time step in the solvers.
      cmax_ = std::max(cmax_, std::sqrt(v));
    }
    flux_.assign(c2_.size(), 0.0);
  }

  int32_t Nodes() const { return nodes_; }
  double H() const { return h_; }
  double CMax() const { return cmax_; }
  // Nodes 0..nodes plus kGhost slots on each side.
  std::size_t Size() const { return Slot(nodes_ + 1 + kGhost); }

  // a = d/dx (c^2 dy/dx) at the inner nodes; y's ghost nodes are set here.
  void Accelerate(std::vector<double>& y, std::vector<double>& a) {
    double* yy = y.data() + kGhost;
    // Odd ghosts make every even derivative of y zero at the ends, matching a fixed end where y_tt
    // = 0.
    yy[0] = 0.0;
    yy[nodes_] = 0.0;
    for (int32_t k = 1; k <= kGhost; ++k) {
      yy[-k] = -yy[k];
      yy[nodes_ + k] = -yy[nodes_ - k];
    }
    const double inv24h = 1.0 / (24.0 * h_);
    double* f = flux_.data() + kGhost;
    const double* c2 = c2_.data() + kGhost;
    // Face j + 1/2 for j = -2..nodes_ + 1.
    for (int32_t j = -2; j <= nodes_ + 1; ++j) {
      // f[j] holds face j + 1/2, between nodes j and j + 1, so the divergence below reads faces j
      // - 3/2..j + 3/2 as f[j - 2]..f[j + 1].
      const double dy = ((yy[j - 1] - yy[j + 2]) + 27.0 * (yy[j + 1] - yy[j])) * inv24h;
      f[j] = c2[j] * dy;
    }
    double* aa = a.data() + kGhost;
    for (int32_t j = 1; j < nodes_; ++j) {
      aa[j] = ((f[j - 2] - f[j + 1]) + 27.0 * (f[j] - f[j - 1])) * inv24h;
    }
    // Only the inner nodes are stepped, so the ends stay at rest.
    aa[0] = aa[nodes_] = 0.0;
  }

 private:
  int32_t nodes_;
  double h_;
  double cmax_ = 0.0;
  std::vector<double> c2_, flux_;
};

// The string of the experiment options on the fine grid: its ends fixed,
// free, driven or open, damping, and either equation. Beyond an open end the
// fine grid goes on with the end's material far enough that nothing that
// leaves comes back before the last time asked (fixed at the far end), so
// the open end lets every wave out.
class OptionString {
 public:
  // The domain runs over nodes 0..last_, with the string at before_..before_ + nodes_ and buffer
  // nodes for open ends on either side.
  OptionString(const StringSetup& s, int32_t refinement, double lastTime)
      : o_(s.experiment), nodes_(refinement * (s.nGridCells + 1)), h_(1.0 / nodes_) {
    const bool physical = o_.Equation == StringEquation::Physical;
    const double r = refinement;
    auto c2At = [&](double at) {  // in set-up cells, within 0..N+1
      // k is capped at size - 2 so that at = N + 1, the top of the clamp, gives k = N and frac =
      // 1, the last cell's value, instead of reading past the array.
      const auto k = std::min(static_cast<std::size_t>(at), s.waveSpeedSq.size() - 2);
      const double frac = at - static_cast<double>(k);
      return s.waveSpeedSq[k] + (s.waveSpeedSq[k + 1] - s.waveSpeedSq[k]) * frac;
    };
    const double cLeft = std::sqrt(s.waveSpeedSq.front());
    const double cRight = std::sqrt(s.waveSpeedSq.back());
    auto buffer = [&](double c) {
      // A wave leaving an open end must reach the buffer's fixed far end and come back; an
      // uncapped length of c lastTime / 2 + 8 h makes that trip longer than lastTime. Example: c =
      // 1, lastTime = 2, h = 1/64 give 1.125, so 72 nodes; the count is capped at 8 times the
      // string's nodes.
      const double length = 0.5 * c * lastTime + 8.0 * h_;
      return static_cast<int32_t>(std::min(std::ceil(length / h_), 8.0 * nodes_));
    };
    before_ = o_.LeftEnd == EndKind::Open ? buffer(cLeft) : 0;
    const int32_t after = o_.RightEnd == EndKind::Open ? buffer(cRight) : 0;
    last_ = before_ + nodes_ + after;
    // An open end becomes a fixed end at the far side of its buffer.
    leftKind_ = o_.LeftEnd == EndKind::Open ? EndKind::Fixed : o_.LeftEnd;
    rightKind_ = o_.RightEnd == EndKind::Open ? EndKind::Fixed : o_.RightEnd;
    // The coefficient at faces j + 1/2 (c^2, or T for the physical string)
    // and the density at the nodes, even about the domain's ends.
    coef_.assign(Slot(last_ + kGhost), 0.0);
    rho_.assign(Slot(last_ + 1 + kGhost), 1.0);
    cmax_ = 0.0;
    for (int32_t j = -kGhost; j < last_ + kGhost; ++j) {
      int32_t m = j;
      if (m < 0) m = -m - 1;
      if (m >= last_) m = 2 * last_ - m - 1;
      // Inside a buffer at is clamped to 0 or N + 1, so the buffer carries the end cell's c^2
      // unchanged.
      const double at = std::clamp((m - before_ + 0.5) / r, 0.0, s.nGridCells + 1.0);
      const double c2 = c2At(at);
      // The physical equation divides by the nodal density in Accelerate, so its faces carry the
      // tension; cmax comes from c^2 in both cases.
      coef_[Slot(j)] = physical ? s.tension : c2;
      cmax_ = std::max(cmax_, std::sqrt(c2));
    }
    for (int32_t j = 0; j <= last_; ++j) {
      const int32_t inString = std::clamp(j - before_, 0, nodes_);
      // inString is clamped to 0..nodes_, so buffer nodes take the density of the string's end
      // node.
      rho_[Slot(j)] = ProfileAt(s.rho, inString, nodes_ - 1);
    }
    flux_.assign(coef_.size(), 0.0);
    // Kept for the driven end, whose ghost values need c^2 there.
    leftC2_ = s.waveSpeedSq.front();
  }

  int32_t Last() const { return last_; }
  int32_t Before() const { return before_; }
  int32_t Nodes() const { return nodes_; }
  double H() const { return h_; }
  double CMax() const { return cmax_; }
  std::size_t Size() const { return Slot(last_ + 1 + kGhost); }
  // The first and last node the step moves (the end points when free).
  std::size_t Lo() const { return Slot(leftKind_ == EndKind::Free ? 0 : 1); }
  std::size_t Hi() const { return Slot(rightKind_ == EndKind::Free ? last_ : last_ - 1); }
  // Only the left end can be driven; any right end that is not free is held at zero in Accelerate.
  bool Driven() const { return leftKind_ == EndKind::Driven; }

  // The acceleration at the moving nodes at time t; the end points and the
  // ghost nodes of y are set here.
  void Accelerate(std::vector<double>& y, const std::vector<double>& v, std::vector<double>& a,
                  double t) {
    double* yy = y.data() + kGhost;
    switch (leftKind_) {
      case EndKind::Free:
        // Even ghosts give y_x = 0, the free end's condition, while the end node itself is stepped
        // with the rest.
        for (int32_t k = 1; k <= kGhost; ++k) yy[-k] = yy[k];
        break;
      case EndKind::Driven: {
        // Odd about the driven point, with the curvature the wave equation
        // gives it there: y(-x) + y(x) = 2 y0 + y_xx x^2 + y_xxxx x^4 / 12.
        const double b = o_.Damping;
        const double d1 = DriverAt(o_, t, 1), d2 = DriverAt(o_, t, 2);
        const double d3 = DriverAt(o_, t, 3), d4 = DriverAt(o_, t, 4);
        // From y_tt = c^2 y_xx - b y_t at the end, with d1..d4 the driver's time derivatives, y_xx
        // = (d2 + b d1) / c^2; differentiating twice more in time and using the equation again
        // gives c^4 y_xxxx = d4 + 2 b d3 + b^2 d2.
        const double yxx = (d2 + b * d1) / leftC2_;
        const double yxxxx = (d4 + 2.0 * b * d3 + b * b * d2) / (leftC2_ * leftC2_);
        yy[0] = DriverAt(o_, t);
        for (int32_t k = 1; k <= kGhost; ++k) {
          const double x2 = (k * h_) * (k * h_);
          yy[-k] = 2.0 * yy[0] - yy[k] + yxx * x2 + yxxxx * x2 * x2 / 12.0;
        }
        break;
      }
      // Fixed ends, and open ends fixed at their buffer's far side, hold zero with odd ghosts.
      default:
        yy[0] = 0.0;
        for (int32_t k = 1; k <= kGhost; ++k) yy[-k] = -yy[k];
        break;
    }
    if (rightKind_ == EndKind::Free) {
      for (int32_t k = 1; k <= kGhost; ++k) yy[last_ + k] = yy[last_ - k];
    } else {
      yy[last_] = 0.0;
      for (int32_t k = 1; k <= kGhost; ++k) yy[last_ + k] = -yy[last_ - k];
    }
    const double inv24h = 1.0 / (24.0 * h_);
    double* f = flux_.data() + kGhost;
    const double* c = coef_.data() + kGhost;
    for (int32_t j = -2; j <= last_ + 1; ++j) {
      const double dy = ((yy[j - 1] - yy[j + 2]) + 27.0 * (yy[j + 1] - yy[j])) * inv24h;
      f[j] = c[j] * dy;
    }
    const bool physical = o_.Equation == StringEquation::Physical;
    const double b = o_.Damping;
    double* aa = a.data() + kGhost;
    const double* vv = v.data() + kGhost;
    const double* rho = rho_.data() + kGhost;
    // Zeroed first: a free end's entry is overwritten by the loop, and for any other end the
    // stepper never reads it.
    aa[0] = aa[last_] = 0.0;
    const int32_t lo = static_cast<int32_t>(Lo()) - kGhost;
    const int32_t hi = static_cast<int32_t>(Hi()) - kGhost;
    if (physical) {
      for (int32_t j = lo; j <= hi; ++j) {
        // (T y_x)_x / rho minus the damping b v.
        aa[j] = ((f[j - 2] - f[j + 1]) + 27.0 * (f[j] - f[j - 1])) * inv24h / rho[j] - b * vv[j];
      }
    } else {
      for (int32_t j = lo; j <= hi; ++j) {
        aa[j] = ((f[j - 2] - f[j + 1]) + 27.0 * (f[j] - f[j - 1])) * inv24h - b * vv[j];
      }
    }
  }

 private:
  ExperimentOptions o_;
  int32_t nodes_;
  double h_;
  int32_t before_ = 0, last_ = 0;
  EndKind leftKind_ = EndKind::Fixed, rightKind_ = EndKind::Fixed;
  double cmax_ = 0.0;
  double leftC2_ = 1.0;
  std::vector<double> coef_, rho_, flux_;
};

// The handed states cover only the string's nodes before..before + nodes, leaving the buffers out;
// the return is the count handed before any stop.
std::size_t SolveWithOptions(const StringSetup& s, int32_t refinement,
                             std::span<const double> times,
                             const std::function<void(const ReferenceState&)>& take,
                             const std::function<void(double)>& progress, const StopToken& stop) {
  // The times are taken as rising, so the last one sizes the open-end buffers and scales the
  // progress fraction.
  const double last = times.empty() ? 0.0 : times.back();
  OptionString fine(s, refinement, last);
  const int32_t nodes = fine.Nodes();
  const int32_t before = fine.Before();
  const std::size_t size = fine.Size();
  std::vector<double> y(size, 0.0), v(size, 0.0);
  for (int32_t j = 0; j <= nodes; ++j) {
    const std::size_t k = Slot(before + j);
    y[k] = ProfileAt(s.y, j, nodes - 1);
    v[k] = ProfileAt(s.vy, j, nodes - 1);
  }
  if (s.experiment.LeftEnd == EndKind::Fixed) y[Slot(0)] = v[Slot(0)] = 0.0;
  if (s.experiment.RightEnd == EndKind::Fixed) y[Slot(nodes)] = v[Slot(nodes)] = 0.0;

  std::vector<double> kv1(size), kv2(size), kv3(size), kv4(size), ky2(size), ky3(size), ky4(size),
      yt(size), vt(size);
  // Damping takes b v from the acceleration: the step keeps b dt <= 1,
  // well inside the Runge-Kutta step's limit of about 2.8 on that term.
  double dtMax = fine.CMax() > 0.0 ? 0.5 * fine.H() / fine.CMax() : 0.0;
  // Example: h = 1/4096 and cmax = 1 give 0.5 / 4096, about 1.22e-4; a damping of 20000 lowers the
  // step to 5e-5.
  if (s.experiment.Damping > 0.0 && dtMax > 0.0)
    dtMax = std::min(dtMax, 1.0 / s.experiment.Damping);
  const std::size_t lo = fine.Lo();
  const std::size_t hi = fine.Hi();
  const std::size_t start = Slot(0);
  // The stepper never moves node 0 of a driven end, so after each stage that reaches a new time
  // this puts the driver's position and velocity there; stage 3 shares stage 2's time and needs no
  // call.
  auto setDriven = [&](std::vector<double>& yy, std::vector<double>& vv, double t) {
    if (!fine.Driven()) return;
    yy[start] = DriverAt(s.experiment, t);
    vv[start] = DriverAt(s.experiment, t, 1);
  };
  // Classical fourth-order Runge-Kutta on y' = v, v' = a: stage 1's y slope is v itself and the
  // later ones are the stage velocities vt; only nodes lo..hi are updated.
  auto rk4 = [&](double t, double dt) {
    fine.Accelerate(y, v, kv1, t);
    for (std::size_t i = lo; i <= hi; ++i) {
      yt[i] = y[i] + 0.5 * dt * v[i];
      vt[i] = v[i] + 0.5 * dt * kv1[i];
    }
    setDriven(yt, vt, t + 0.5 * dt);
    fine.Accelerate(yt, vt, kv2, t + 0.5 * dt);
    for (std::size_t i = lo; i <= hi; ++i) ky2[i] = vt[i];
    for (std::size_t i = lo; i <= hi; ++i) {
      yt[i] = y[i] + 0.5 * dt * ky2[i];
      vt[i] = v[i] + 0.5 * dt * kv2[i];
    }
    fine.Accelerate(yt, vt, kv3, t + 0.5 * dt);
    for (std::size_t i = lo; i <= hi; ++i) ky3[i] = vt[i];
    for (std::size_t i = lo; i <= hi; ++i) {
      yt[i] = y[i] + dt * ky3[i];
      vt[i] = v[i] + dt * kv3[i];
    }
    setDriven(yt, vt, t + dt);
    fine.Accelerate(yt, vt, kv4, t + dt);
    for (std::size_t i = lo; i <= hi; ++i) {
      ky4[i] = vt[i];
      y[i] += dt / 6.0 * (v[i] + 2.0 * (ky2[i] + ky3[i]) + ky4[i]);
      v[i] += dt / 6.0 * (kv1[i] + 2.0 * (kv2[i] + kv3[i]) + kv4[i]);
    }
    setDriven(y, v, t + dt);
  };

  std::size_t handed = 0;
  ReferenceState st;
  double t = 0.0;
  // Each gap is split into equal steps no longer than dtMax so that the last lands exactly on the
  // target. Example: a gap of 1e-3 with dtMax 1.22e-4 gives ceil(8.2) = 9 steps of about 1.11e-4.
  // A time not past the current one is handed over without stepping.
  for (double target : times) {
    if (target > t && dtMax > 0.0) {
      const double span = target - t;
      const auto steps = static_cast<int64_t>(std::ceil(span / dtMax));
      const double dt = span / static_cast<double>(steps);
      for (int64_t k = 0; k < steps; ++k) {
        const double now = t + dt * static_cast<double>(k);
        // Every 64th step checks the stop token, returning the count handed so far, and reports
        // progress as the fraction of the last time reached.
        if ((k & 63) == 0) {
          if (stop.stop_requested()) return handed;
          if (progress && last > 0.0) progress(now / last);
        }
        rk4(now, dt);
      }
      t = target;
    }
    st.time = target;
    const auto first = y.begin() + static_cast<std::ptrdiff_t>(Slot(before));
    const auto firstV = v.begin() + static_cast<std::ptrdiff_t>(Slot(before));
    st.y.assign(first, first + nodes + 1);
    st.vy.assign(firstV, firstV + nodes + 1);
    // st is reused for every time, so take must copy whatever it keeps.
    take(st);
    ++handed;
  }
  // Reached only when no stop came.
  if (progress) progress(1.0);
  return handed;
}

}  // namespace

// Collects every state through the streaming overload; a stop leaves fewer than times.size().
std::vector<ReferenceState> SolveReference(const StringSetup& s, int32_t refinement,
                                           std::span<const double> times,
                                           const std::function<void(double)>& progress,
                                           const StopToken& stop) {
  std::vector<ReferenceState> out;
  out.reserve(times.size());
  SolveReference(
      s, refinement, times, [&out](const ReferenceState& st) { out.push_back(st); }, progress,
      stop);
  return out;
}

std::size_t SolveReference(const StringSetup& s, int32_t refinement, std::span<const double> times,
                           const std::function<void(const ReferenceState&)>& take,
                           const std::function<void(double)>& progress, const StopToken& stop) {
  // With default options the string is solved by FineString: both ends fixed, no damping, the c^2
  // equation.
  if (s.experiment != ExperimentOptions{}) {
    return SolveWithOptions(s, refinement, times, take, progress, stop);
  }
  FineString fine(s, refinement);
  const int32_t nodes = fine.Nodes();
  const std::size_t size = fine.Size();
  std::vector<double> y(size, 0.0), v(size, 0.0);
  for (int32_t j = 0; j <= nodes; ++j) {
    const std::size_t k = Slot(j);
    y[k] = ProfileAt(s.y, j, nodes - 1);
    v[k] = ProfileAt(s.vy, j, nodes - 1);
  }
  // The ends start at zero and at rest, and the stepper's range lo..hi never moves them.
  y[Slot(0)] = y[Slot(nodes)] = 0.0;
  v[Slot(0)] = v[Slot(nodes)] = 0.0;

  std::vector<double> ky1(size), kv1(size), ky2(size), kv2(size), ky3(size), kv3(size), ky4(size),
      kv4(size), yt(size), vt(size);
  // With no damping only the Courant number 0.5 bounds the step; a set-up with no speed anywhere
  // gives 0 and is never stepped.
  const double dtMax = fine.CMax() > 0.0 ? 0.5 * fine.H() / fine.CMax() : 0.0;
  const std::size_t lo = Slot(1);
  const std::size_t hi = Slot(nodes - 1);

  auto rk4 = [&](double dt) {
    // k1
    fine.Accelerate(y, kv1);
    for (std::size_t i = lo; i <= hi; ++i) {
      ky1[i] = v[i];
      yt[i] = y[i] + 0.5 * dt * ky1[i];
      vt[i] = v[i] + 0.5 * dt * kv1[i];
    }
    fine.Accelerate(yt, kv2);
    for (std::size_t i = lo; i <= hi; ++i) {
      ky2[i] = vt[i];
    }
    for (std::size_t i = lo; i <= hi; ++i) {
      yt[i] = y[i] + 0.5 * dt * ky2[i];
      vt[i] = v[i] + 0.5 * dt * kv2[i];
    }
    fine.Accelerate(yt, kv3);
    for (std::size_t i = lo; i <= hi; ++i) {
      ky3[i] = vt[i];
    }
    for (std::size_t i = lo; i <= hi; ++i) {
      yt[i] = y[i] + dt * ky3[i];
      vt[i] = v[i] + dt * kv3[i];
    }
    fine.Accelerate(yt, kv4);
    for (std::size_t i = lo; i <= hi; ++i) {
      ky4[i] = vt[i];
      y[i] += dt / 6.0 * (ky1[i] + 2.0 * (ky2[i] + ky3[i]) + ky4[i]);
      v[i] += dt / 6.0 * (kv1[i] + 2.0 * (kv2[i] + kv3[i]) + kv4[i]);
    }
  };

  std::size_t handed = 0;
  ReferenceState st;
  const double last = times.empty() ? 0.0 : times.back();
  double t = 0.0;
  for (double target : times) {
    if (target > t && dtMax > 0.0) {
      const double span = target - t;
      const auto steps = static_cast<int64_t>(std::ceil(span / dtMax));
      const double dt = span / static_cast<double>(steps);
      for (int64_t k = 0; k < steps; ++k) {
        if ((k & 63) == 0) {
          if (stop.stop_requested()) return handed;
          if (progress && last > 0.0) progress((t + dt * static_cast<double>(k)) / last);
        }
        rk4(dt);
      }
      t = target;
    }
    st.time = target;
    // The slots after the kGhost ghosts are nodes 0..nodes.
    st.y.assign(y.begin() + kGhost, y.begin() + kGhost + nodes + 1);
    st.vy.assign(v.begin() + kGhost, v.begin() + kGhost + nodes + 1);
    take(st);
    ++handed;
  }
  if (progress) progress(1.0);
  return handed;
}

// Example: refinement 4 on N = 9 gives 40 intervals; for n = 4 the stride is 40 / 5 = 8, so nodes
// 0, 8, .., 40 fill y[0..5]. y and vy must hold n + 2 entries, and unless n + 1 divides the count
// the last sample falls short of the end node.
void SampleReference(const ReferenceState& state, int32_t n, std::span<double> y,
                     std::span<double> vy) {
  const auto nodes = static_cast<int64_t>(state.y.size()) - 1;
  const int64_t stride = nodes / (int64_t{n} + 1);
  for (int32_t j = 0; j <= n + 1; ++j) {
    const auto k = static_cast<std::size_t>(j * stride);
    y[static_cast<std::size_t>(j)] = state.y[k];
    vy[static_cast<std::size_t>(j)] = state.vy[k];
  }
}

}  // namespace tonvale::analysis
