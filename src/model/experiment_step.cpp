#include "model/experiment_step.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "model/time_stepping.h"

namespace tonvale {
namespace {

// Values smaller in magnitude than eps become 0 (as in the designed step).
inline double Flush(double v, double eps) { return (v >= eps || v <= -eps) ? v : 0.0; }

// The ghost cells of one end of a layer: an even mirror about a free end
// point, an odd one about any other (about 0 at a fixed end, about the
// driver's value at a driven one; at an open end the odd mirror about the
// end point continues the string linearly). They are formed from the cells
// 0..N+1 alone, so that the order does not matter even on the shortest
// strings, whose mirror images reach the other end.
inline void SetLeftGhostCells(double* a, EndKind left) {
  if (left == EndKind::Free) {
    a[-1] = a[1];
    a[-2] = a[2];
  } else {
    const double twice = 2.0 * a[0];
    a[-1] = twice - a[1];
    a[-2] = twice - a[2];
  }
}

inline void SetRightGhostCells(double* a, int32_t n, EndKind right) {
  if (right == EndKind::Free) {
    a[n + 2] = a[n];
    a[n + 3] = a[n - 1];
  } else {
    const double twice = 2.0 * a[n + 1];
    a[n + 2] = twice - a[n];
    a[n + 3] = twice - a[n - 1];
  }
}

// The open end's factor of the absorbing condition,
// y_end(new) = y_next(old) + k (y_next(new) - y_end(old)): with c dt = h a
// wave leaves the last cell in one step exactly.
double OpenEndFactor(double c, double dt, double h) { return (c * dt - h) / (c * dt + h); }

// Cells of a stretch of the two passes of a step.
constexpr int32_t kStretchCells = 256;

struct Args {
  int32_t n;
  int32_t lo, hi;  // the cells the scheme's formula steps (end points of free ends included)
  double h, invH, dt;
  double keepVelocity;  // (1 - b dt/2) / (1 + b dt/2)
  double yEps, vEps;
  const double* face;    // the flux's factor of the slope, faces -1..N+3
  const double* cell;    // dt / (1 + b dt/2) / h, over each density in the physical equation
                         // (cells -1..N+2), or the one share in the designed (cell 0)
  const double* keep;    // smoothing weights, cells 0..N+1
  const double* spread;  //
  double* tmp;           // unsmoothed velocity, cells -2..N+3
};

// The unsmoothed velocity of cells [from, to]: the velocity, damped by the
// centred factor, plus the step's share of the flux difference (scheme 5
// scales it by the stretch of the string, as designed). In the designed
// equation the share is the same for every cell (cell[0]); in the physical
// one each cell's density divides it.
template <int Scheme, bool Physical>
void Unsmoothed(const Args& a, const double* __restrict y, const double* __restrict v, int32_t from,
                int32_t to) {
  double* __restrict tmp = a.tmp;
  const double* __restrict face = a.face;
  const double* __restrict cell = a.cell;
  const double h = a.h;
  const double invH = a.invH;
  const double keepVelocity = a.keepVelocity;
  const double share = cell[0];
  for (int32_t i = from; i <= to; ++i) {
    const double right = y[i + 1] - y[i];
    const double left = y[i] - y[i - 1];
    double flux = face[i + 1] * (right * invH) - face[i] * (left * invH);
    if constexpr (Scheme == 5) {
      flux = flux * (std::sqrt((right * right + left * left) / 2.0 + h * h) / h);
    }
    tmp[i] = keepVelocity * v[i] + flux * (Physical ? cell[i] : share);
  }
}

// The new state of cells [from, to] out of the unsmoothed velocity, smoothed
// as the scheme smooths.
template <int Scheme>
void NewState(const Args& a, const double* __restrict y, const double* __restrict v,
              double* __restrict ny, double* __restrict nv, int32_t from, int32_t to) {
  const double* __restrict tmp = a.tmp;
  const double* __restrict keep = a.keep;
  const double* __restrict spread = a.spread;
  const double dt = a.dt;
  const double yEps = a.yEps;
  const double vEps = a.vEps;
  for (int32_t i = from; i <= to; ++i) {
    double vn;
    double yn;
    if constexpr (Scheme == 1) {
      vn = tmp[i];
      yn = y[i] + (v[i] + vn) * dt / 2.0;
    } else if constexpr (Scheme == 2) {
      vn = tmp[i];
      yn = y[i] + dt * vn;
    } else if constexpr (Scheme == 3) {
      vn = keep[i] * tmp[i] + spread[i] * (tmp[i - 1] + tmp[i + 1]);
      yn = y[i] + dt * vn;
    } else {
      vn = keep[i] * tmp[i] +
           spread[i] * ((tmp[i - 1] + tmp[i + 1]) - (tmp[i - 2] + tmp[i + 2]) / 4.0);
      yn = y[i] + dt * vn;
    }
    ny[i] = Flush(yn, yEps);
    nv[i] = Flush(vn, vEps);
  }
}

template <int Scheme, bool Physical>
void Steps(StringModel& m, const Args& a, int32_t steps, const ProbeOutput& probe,
           const ProbeOutput& probe2) {
  const int32_t n = a.n;
  const EndKind left = m.Experiment.LeftEnd;
  const EndKind right =
      m.Experiment.RightEnd == EndKind::Driven ? EndKind::Fixed : m.Experiment.RightEnd;
  const double kLeft = OpenEndFactor(m.WaveSpeed[0], a.dt, a.h);
  const double kRight = OpenEndFactor(m.WaveSpeed[n + 1], a.dt, a.h);
  TickWork& w = m.Work;
  double* y = w.YWork.At(0);
  double* v = w.VYWork.At(0);
  double* ny = w.YNew.At(0);
  double* nv = w.VYNew.At(0);
  double* tmp = a.tmp;
  double time = m.Time;
  for (int32_t k = 0; k < steps; ++k) {
    time = time + m.Dt;
    SetLeftGhostCells(y, left);
    SetLeftGhostCells(v, left);
    SetRightGhostCells(y, n, right);
    SetRightGhostCells(v, n, right);
    // The two passes go a stretch of cells at a time, so that the unsmoothed
    // velocity is still close at hand when the smoothing reads it; the
    // smoothing of a stretch reads two cells beyond it. What it reads beyond
    // the cells formed is set once they are: the mirror images at a free end
    // point, and the driver's new velocity at a driven one.
    double driverY = 0.0;
    double driverV = 0.0;
    if (left == EndKind::Driven) {
      driverY = DriverDisplacement(m, time);
      driverV = DriverVelocity(m, time);
    }
    int32_t formed = -2;  // the last cell of the unsmoothed velocity formed
    for (int32_t from = a.lo; from <= a.hi; from += kStretchCells) {
      const int32_t to = from + kStretchCells - 1 < a.hi ? from + kStretchCells - 1 : a.hi;
      const int32_t reach = to + 2 < n + 2 ? to + 2 : n + 2;
      Unsmoothed<Scheme, Physical>(a, y, v, formed + 1, reach);
      if (from == a.lo) {
        if (left == EndKind::Driven) {
          tmp[0] = driverV;
          tmp[-1] = 2.0 * driverV - tmp[1];
        } else if (left == EndKind::Free) {
          tmp[-2] = tmp[2];
        }
      }
      formed = reach;
      if (formed == n + 2 && right == EndKind::Free) tmp[n + 3] = tmp[n - 1];
      NewState<Scheme>(a, y, v, ny, nv, from, to);
    }
    switch (left) {
      case EndKind::Fixed:
        ny[0] = nv[0] = 0.0;
        break;
      case EndKind::Driven:
        ny[0] = driverY;
        nv[0] = driverV;
        break;
      case EndKind::Open:
        ny[0] = y[1] + kLeft * (ny[1] - y[0]);
        nv[0] = (ny[0] - y[0]) / a.dt;
        break;
      case EndKind::Free:
        break;
    }
    switch (right) {
      case EndKind::Open:
        ny[n + 1] = y[n] + kRight * (ny[n] - y[n + 1]);
        nv[n + 1] = (ny[n + 1] - y[n + 1]) / a.dt;
        break;
      case EndKind::Free:
        break;
      default:
        ny[n + 1] = nv[n + 1] = 0.0;
        break;
    }
    std::swap(y, ny);
    std::swap(v, nv);
    probe.y[k] = y[probe.cell];
    probe.v[k] = v[probe.cell];
    if (probe2.y != nullptr) {
      probe2.y[k] = y[probe2.cell];
      probe2.v[k] = v[probe2.cell];
    }
  }
  if ((steps & 1) != 0) {
    std::swap(w.YWork, w.YNew);
    std::swap(w.VYWork, w.VYNew);
  }
}

Args ArgsOf(StringModel& m) {
  TickWork& w = m.Work;
  const ExperimentOptions& o = m.Experiment;
  Args a;
  a.n = m.NGridCells;
  a.lo = o.LeftEnd == EndKind::Free ? 0 : 1;
  a.hi = o.RightEnd == EndKind::Free ? a.n + 1 : a.n;
  a.h = (m.X[1] + m.X[2]) * 0.5 - (m.X[0] + m.X[1]) * 0.5;
  a.invH = 1.0 / a.h;
  a.dt = m.Dt;
  const double half = o.Damping * m.Dt / 2.0;
  a.keepVelocity = (1.0 - half) / (1.0 + half);
  a.yEps = m.YEpsilon;
  a.vEps = m.VYEpsilon;
  a.face = w.FaceFactor.At(0);
  a.cell = w.CellFactor.At(0);
  a.keep = w.KeepWeight.At(0);
  a.spread = w.SpreadWeight.At(0);
  a.tmp = w.ExperimentTmp.At(0);
  return a;
}

template <bool Physical>
void StepsOfScheme(StringModel& m, const Args& a, int32_t scheme, int32_t steps,
                   const ProbeOutput& probe, const ProbeOutput& probe2) {
  switch (scheme) {
    case 1:
      Steps<1, Physical>(m, a, steps, probe, probe2);
      break;
    case 2:
      Steps<2, Physical>(m, a, steps, probe, probe2);
      break;
    case 3:
      Steps<3, Physical>(m, a, steps, probe, probe2);
      break;
    case 4:
      Steps<4, Physical>(m, a, steps, probe, probe2);
      break;
    default:
      Steps<5, Physical>(m, a, steps, probe, probe2);
      break;
  }
}

}  // namespace

void PrepareExperimentTick(StringModel& m, int32_t scheme) {
  TickWork& w = m.Work;
  const int32_t n = m.NGridCells;
  // The steps work on raw pointers: check once that every array covers the
  // cells the loops reach, in every build.
  if (!w.YWork.Covers(-2, n + 3) || !w.VYWork.Covers(-2, n + 3) || !w.YNew.Covers(-2, n + 3) ||
      !w.VYNew.Covers(-2, n + 3) || !w.ExperimentTmp.Covers(-2, n + 3) ||
      !w.FaceFactor.Covers(-1, n + 3) || !w.CellFactor.Covers(-1, n + 2) ||
      !w.FaceWaveSpeedSq.Covers(-1, n + 3) || !w.FaceWaveSpeed.Covers(-1, n + 3) ||
      !w.FaceCourant.Covers(-1, n + 3) || !w.KeepWeight.Covers(0, n + 1) ||
      !w.SpreadWeight.Covers(0, n + 1) || !w.ProbeY.Covers(0, StepsPerTick(n) - 1) ||
      !w.ProbeVY.Covers(0, StepsPerTick(n) - 1) || !w.Probe2Y.Covers(0, StepsPerTick(n) - 1) ||
      !w.Probe2VY.Covers(0, StepsPerTick(n) - 1)) {
    std::abort();
  }
  const ExperimentOptions& o = m.Experiment;
  const Args a = ArgsOf(m);
  const double share = (m.Dt / (1.0 + o.Damping * m.Dt / 2.0)) / a.h;
  const bool physical = o.Equation == StringEquation::Physical;
  // The designed equation: the face's squared wave speed is the mean of its
  // cells'. The physical one: the tension, the same on every face, with the
  // density of the cell dividing the flux difference.
  for (int32_t j = -1; j <= n + 3; ++j) {
    w.FaceFactor[j] = physical ? m.Tension0 : w.FaceWaveSpeedSq[j];
  }
  if (physical) {
    for (int32_t i = -1; i <= n + 2; ++i) w.CellFactor[i] = share / m.Rho[i];
  } else {
    w.CellFactor[0] = share;
  }
  // The smoothing weights of every cell that can be stepped, end points of
  // free ends included.
  // The face Courant numbers as the designed step forms them (the lab reads
  // them after a tick).
  for (int32_t j = -1; j <= n + 3; ++j) w.FaceCourant[j] = (m.Dt * a.invH) * w.FaceWaveSpeed[j];
  auto courant = [&](int32_t j) { return w.FaceCourant[j]; };
  if (scheme >= 3) {
    const double fraction = scheme == 3 ? 0.125 : 0.075;
    const double spreadPart = scheme == 3 ? 0.5 : 2.0 / 3.0;
    for (int32_t i = 0; i <= n + 1; ++i) {
      const double q = fraction * (courant(i) + courant(i + 1));
      w.KeepWeight[i] = 1.0 - q;
      w.SpreadWeight[i] = spreadPart * q;
    }
  }
}

void ExperimentSteps(StringModel& m, int32_t scheme, int32_t steps, const ProbeOutput& probe,
                     const ProbeOutput& probe2) {
  const Args a = ArgsOf(m);
  if (m.Experiment.Equation == StringEquation::Physical) {
    StepsOfScheme<true>(m, a, scheme, steps, probe, probe2);
  } else {
    StepsOfScheme<false>(m, a, scheme, steps, probe, probe2);
  }
}

}  // namespace tonvale
