#include "analysis/reference_solution.h"

#include <algorithm>
#include <cmath>

namespace tonvale::analysis {

int32_t ReferenceRefinement(int32_t nGridCells) {
  return std::clamp(4096 / (nGridCells + 1), 2, 16);
}

namespace {

constexpr int32_t kGhost = 3;  // nodes beyond each end that the stencils read

// Where node (or face) j lives in an array that starts kGhost before node 0.
inline std::size_t Slot(int32_t j) { return static_cast<std::size_t>(int64_t{j} + kGhost); }

// The wave equation on the fine grid. Arrays of nodes are stored with kGhost
// extra nodes on each side.
class FineString {
 public:
  FineString(const StringSetup& s, int32_t refinement)
      : nodes_(refinement * (s.nGridCells + 1)), h_(1.0 / nodes_) {
    // c^2 at the faces j + 1/2, j = -kGhost..nodes_ + kGhost - 1, even about the ends.
    const double r = refinement;
    c2_.assign(Slot(nodes_ + kGhost), 0.0);
    cmax_ = 0.0;
    for (int32_t j = -kGhost; j < nodes_ + kGhost; ++j) {
      int32_t m = j;
      if (m < 0) m = -m - 1;
      if (m >= nodes_) m = 2 * nodes_ - m - 1;
      const double at = (m + 0.5) / r;  // in set-up cells
      const auto k = static_cast<std::size_t>(at);
      const double frac = at - static_cast<double>(k);
      const double v = s.waveSpeedSq[k] + (s.waveSpeedSq[k + 1] - s.waveSpeedSq[k]) * frac;
      c2_[Slot(j)] = v;
      cmax_ = std::max(cmax_, std::sqrt(v));
    }
    flux_.assign(c2_.size(), 0.0);
  }

  int32_t Nodes() const { return nodes_; }
  double H() const { return h_; }
  double CMax() const { return cmax_; }
  std::size_t Size() const { return Slot(nodes_ + 1 + kGhost); }

  // a = d/dx (c^2 dy/dx) at the inner nodes; y's ghost nodes are set here.
  void Accelerate(std::vector<double>& y, std::vector<double>& a) {
    double* yy = y.data() + kGhost;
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
      const double dy = ((yy[j - 1] - yy[j + 2]) + 27.0 * (yy[j + 1] - yy[j])) * inv24h;
      f[j] = c2[j] * dy;
    }
    double* aa = a.data() + kGhost;
    for (int32_t j = 1; j < nodes_; ++j) {
      aa[j] = ((f[j - 2] - f[j + 1]) + 27.0 * (f[j] - f[j - 1])) * inv24h;
    }
    aa[0] = aa[nodes_] = 0.0;
  }

 private:
  int32_t nodes_;
  double h_;
  double cmax_ = 0.0;
  std::vector<double> c2_, flux_;
};

}  // namespace

std::vector<ReferenceState> SolveReference(const StringSetup& s, int32_t refinement,
                                           std::span<const double> times,
                                           const std::function<void(double)>& progress,
                                           const std::stop_token& stop) {
  std::vector<ReferenceState> out;
  out.reserve(times.size());
  SolveReference(
      s, refinement, times, [&out](const ReferenceState& st) { out.push_back(st); }, progress,
      stop);
  return out;
}

std::size_t SolveReference(const StringSetup& s, int32_t refinement, std::span<const double> times,
                           const std::function<void(const ReferenceState&)>& take,
                           const std::function<void(double)>& progress,
                           const std::stop_token& stop) {
  FineString fine(s, refinement);
  const int32_t nodes = fine.Nodes();
  const std::size_t size = fine.Size();
  std::vector<double> y(size, 0.0), v(size, 0.0);
  for (int32_t j = 0; j <= nodes; ++j) {
    const std::size_t k = Slot(j);
    y[k] = ProfileAt(s.y, j, nodes - 1);
    v[k] = ProfileAt(s.vy, j, nodes - 1);
  }
  y[Slot(0)] = y[Slot(nodes)] = 0.0;
  v[Slot(0)] = v[Slot(nodes)] = 0.0;

  std::vector<double> ky1(size), kv1(size), ky2(size), kv2(size), ky3(size), kv3(size), ky4(size),
      kv4(size), yt(size), vt(size);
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
    st.y.assign(y.begin() + kGhost, y.begin() + kGhost + nodes + 1);
    st.vy.assign(v.begin() + kGhost, v.begin() + kGhost + nodes + 1);
    take(st);
    ++handed;
  }
  if (progress) progress(1.0);
  return handed;
}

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
