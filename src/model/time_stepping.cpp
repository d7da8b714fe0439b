#include "model/time_stepping.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "model/experiment_step.h"
#include "model/fused_step.h"
#include "model/numbers.h"
#include "model/snapshot_store.h"
#include "texts/translation.h"

namespace tonvale {
namespace {

constexpr double kTwoThirds = 2.0 / 3.0;

// Displacement and velocity are odd about the fixed ends, the material
// values even; each end point takes its neighbour's material value. The
// order of the assignments matters for a single cell, where cell N-1 is
// cell 0. The experiment step sets the displacement and velocity of the
// ghost cells itself, step by step: then only a fixed end point is set to 0
// and a driven one to the driver.
void SetModelGhostCells(StringModel& m, bool experiment) {
  const int32_t n = m.NGridCells;
  Bounded<double>& x = m.X;
  x[0] = -x[1];
  x[n + 2] = 2.0 - x[n + 1];
  x[-1] = -x[2];
  x[n + 3] = 2.0 - x[n];
  x[-2] = -x[3];
  x[n + 4] = 2.0 - x[n - 1];
  if (experiment) {
    const ExperimentOptions& o = m.Experiment;
    if (o.LeftEnd == EndKind::Fixed) m.Y[0] = m.VY[0] = 0.0;
    if (o.LeftEnd == EndKind::Driven) {
      m.Y[0] = DriverDisplacement(m, m.Time);
      m.VY[0] = DriverVelocity(m, m.Time);
    }
    if (o.RightEnd != EndKind::Free && o.RightEnd != EndKind::Open) m.Y[n + 1] = m.VY[n + 1] = 0.0;
  } else {
    for (Bounded<double>* a : {&m.Y, &m.VY}) {
      Bounded<double>& v = *a;
      v[0] = 0.0;
      v[n + 1] = 0.0;
      v[-1] = -v[1];
      v[n + 2] = -v[n];
      v[-2] = -v[2];
      v[n + 3] = -v[n - 1];
    }
  }
  for (Bounded<double>* a : {&m.Rho, &m.WaveSpeed, &m.WaveSpeedSq}) {
    Bounded<double>& v = *a;
    v[0] = v[1];
    v[n + 1] = v[n];
    v[-1] = v[1];
    v[n + 2] = v[n];
    v[-2] = v[2];
    v[n + 3] = v[n - 1];
  }
}

void SetWorkGhostCells(double* a, int32_t n) {
  a[0] = 0.0;
  a[n + 1] = 0.0;
  a[-1] = -a[1];
  a[n + 2] = -a[n];
  a[-2] = -a[2];
  a[n + 3] = -a[n - 1];
}

// Values smaller in magnitude than eps become 0; so does a value that is
// not a number, since both comparisons fail for it.
inline double Flush(double v, double eps) { return (v >= eps || v <= -eps) ? v : 0.0; }

double CellWidth(const StringModel& m) { return (m.X[1] + m.X[2]) * 0.5 - (m.X[0] + m.X[1]) * 0.5; }

// One step following the formulas array by array: the reference.
void StepPlain(StringModel& m, int32_t scheme) {
  const int32_t n = m.NGridCells;
  TickWork& w = m.Work;
  SetWorkGhostCells(w.YWork.At(0), n);
  SetWorkGhostCells(w.VYWork.At(0), n);

  const double h = CellWidth(m);
  const double invH = 1.0 / h;
  const double dt = m.Dt;
  for (int32_t j = -1; j <= n + 3; ++j) {
    w.Slope[j] = (w.YWork[j] - w.YWork[j - 1]) * invH;
    w.FaceCourant[j] = (dt * invH) * w.FaceWaveSpeed[j];
  }

  auto fluxDifference = [&](int32_t i) {
    return w.Slope[i + 1] * w.FaceWaveSpeedSq[i + 1] - w.Slope[i] * w.FaceWaveSpeedSq[i];
  };
  auto unsmoothed = [&](int32_t i) { return w.VYWork[i] + dt * fluxDifference(i) / h; };

  switch (scheme) {
    case 1:
      for (int32_t i = 1; i <= n; ++i) {
        const double wi = unsmoothed(i);
        w.VYNew[i] = wi;
        w.YNew[i] = w.YWork[i] + (w.VYWork[i] + wi) * dt / 2.0;
      }
      break;
    case 2:
      for (int32_t i = 1; i <= n; ++i) {
        const double wi = unsmoothed(i);
        w.VYNew[i] = wi;
        w.YNew[i] = w.YWork[i] + dt * wi;
      }
      break;
    case 3:
      for (int32_t i = 1; i <= n; ++i) w.VYTmp[i] = unsmoothed(i);
      w.VYTmp[0] = 0.0;
      w.VYTmp[n + 1] = 0.0;
      for (int32_t i = 1; i <= n; ++i) {
        const double q = 0.125 * (w.FaceCourant[i] + w.FaceCourant[i + 1]);
        w.VYNew[i] = (1.0 - q) * w.VYTmp[i] + (q / 2.0) * (w.VYTmp[i - 1] + w.VYTmp[i + 1]);
        w.YNew[i] = w.YWork[i] + dt * w.VYNew[i];
      }
      break;
    case 4:
    case 5:
      for (int32_t i = -1; i <= n + 2; ++i) {
        if (scheme == 5) {
          const double right = w.YWork[i] - w.YWork[i + 1];
          const double left = w.YWork[i] - w.YWork[i - 1];
          w.Stretch[i] = std::sqrt((right * right + left * left) / 2.0 + h * h) / h;
          w.VYTmp[i] = w.VYWork[i] + dt * (fluxDifference(i) * w.Stretch[i]) / h;
        } else {
          w.VYTmp[i] = unsmoothed(i);
        }
      }
      for (int32_t i = 1; i <= n; ++i) {
        const double q = 0.075 * (w.FaceCourant[i] + w.FaceCourant[i + 1]);
        w.VYNew[i] = (1.0 - q) * w.VYTmp[i] + kTwoThirds * q *
                                                  ((w.VYTmp[i - 1] + w.VYTmp[i + 1]) -
                                                   (w.VYTmp[i - 2] + w.VYTmp[i + 2]) / 4.0);
        w.YNew[i] = w.YWork[i] + dt * w.VYNew[i];
      }
      break;
    default:
      return;
  }

  w.YNew[0] = w.YNew[n + 1] = w.VYNew[0] = w.VYNew[n + 1] = 0.0;
  for (int32_t i = 0; i <= n + 1; ++i) {
    w.YNew[i] = Flush(w.YNew[i], m.YEpsilon);
    w.VYNew[i] = Flush(w.VYNew[i], m.VYEpsilon);
    w.YWork[i] = w.YNew[i];
    w.VYWork[i] = w.VYNew[i];
  }
}

// The fused kernel: what is constant over a tick (the face Courant numbers
// and the smoothing weights) is formed once, the unsmoothed velocity goes
// into one scratch array, and one pass forms, flushes and adopts the new
// state in place. Every value is formed by the same operations in the same
// order as in StepPlain. The step itself is compiled per instruction-set
// level (fused_step_*.cpp).
FusedStepArgs PrepareFusedTick(StringModel& m, int32_t scheme) {
  TickWork& w = m.Work;
  const int32_t n = m.NGridCells;
  // The step works on raw pointers: check once that every array covers the
  // cells the loops reach, in every build.
  if (!w.YWork.Covers(-2, n + 3) || !w.VYWork.Covers(-2, n + 3) || !w.YNew.Covers(-2, n + 3) ||
      !w.VYNew.Covers(-2, n + 3) || !w.VYTmp.Covers(-1, n + 2) ||
      !w.ProbeY.Covers(0, StepsPerTick(n) - 1) || !w.ProbeVY.Covers(0, StepsPerTick(n) - 1) ||
      !w.Probe2Y.Covers(0, StepsPerTick(n) - 1) || !w.Probe2VY.Covers(0, StepsPerTick(n) - 1) ||
      !w.FaceWaveSpeedSq.Covers(-1, n + 3) || !w.FaceWaveSpeed.Covers(-1, n + 3) ||
      !w.FaceCourant.Covers(-1, n + 3) || !w.KeepWeight.Covers(1, n) ||
      !w.SpreadWeight.Covers(1, n)) {
    std::abort();
  }

  FusedStepArgs a;
  a.n = n;
  a.scheme = scheme;
  a.h = CellWidth(m);
  a.invH = 1.0 / a.h;
  a.invHUp = ReciprocalJustAbove(a.h);
  a.dt = m.Dt;
  a.yEps = m.YEpsilon;
  a.vEps = m.VYEpsilon;
  a.c2 = w.FaceWaveSpeedSq.At(0);
  a.y = w.YWork.At(0);
  a.v = w.VYWork.At(0);
  a.y2 = w.YNew.At(0);
  a.v2 = w.VYNew.At(0);
  a.tmp = w.VYTmp.At(0);
  double* keep = w.KeepWeight.At(0);
  double* spread = w.SpreadWeight.At(0);
  a.keep = keep;
  a.spread = spread;

  const double dt = m.Dt;
  const double invH = a.invH;
  double* courant = w.FaceCourant.At(0);
  const double* faceSpeed = w.FaceWaveSpeed.At(0);
  for (int32_t j = -1; j <= n + 3; ++j) courant[j] = (dt * invH) * faceSpeed[j];
  if (scheme == 3) {
    for (int32_t i = 1; i <= n; ++i) {
      const double q = 0.125 * (courant[i] + courant[i + 1]);
      keep[i] = 1.0 - q;
      spread[i] = q / 2.0;
    }
  } else if (scheme == 4 || scheme == 5) {
    for (int32_t i = 1; i <= n; ++i) {
      const double q = 0.075 * (courant[i] + courant[i + 1]);
      keep[i] = 1.0 - q;
      spread[i] = kTwoThirds * q;
    }
  }
  return a;
}

// A step has reached the scheme selection with a number that names no
// scheme: ask for one. The tick takes no step; the answer takes effect from
// the next tick. An answer that is no number (a cancelled box among them)
// pauses the run, so the student can put a scheme into the field and go on.
void AskForScheme(StringModel& m, StringView& view) {
  const std::string prompt = Translation("Run",
                                         "Oh Gosh!  You have not selected a valid difference "
                                         "scheme number.\r\nType one in now, please.");
  const std::string answer = view.AskText(prompt, Translation("Run", "Difference Scheme?"), "3");
  const std::optional<double> value = ReadNumber(answer);
  if (!value) {
    m.Paused = 1;
    m.JustBegun = 0;
    return;
  }
  m.NDifferenceScheme = NearestInt32Saturated(*value);
  view.ShowSchemeNumber(m.NDifferenceScheme);
}

struct TickGuard {
  explicit TickGuard(int32_t& flag) : flag_(flag) { flag_ = 1; }
  ~TickGuard() { flag_ = 0; }
  int32_t& flag_;
};

}  // namespace

namespace {

// The shortest time step a tick can take: every face is at most as fast as
// the fastest cell (a face's speed is the mean of its cells'; the ghost cells
// copy cells of the string), and no step is longer than a snapshot interval.
double ShortestStep(const StringModel& m, double courantFactor) {
  double fastestSq = 0.0;
  for (int32_t i = 1; i <= m.NGridCells; ++i) fastestSq = std::max(fastestSq, m.WaveSpeedSq[i]);
  const double dt = ((m.X[2] - m.X[1]) * courantFactor) / std::sqrt(fastestSq);
  return std::min(dt, m.DtPlot);
}

// The time past the end time a run goes on to its last snapshot.
double Overshoot(const StringModel& m) { return std::isfinite(m.DtPlot) ? m.DtPlot : 0.0; }

}  // namespace

// The step that reaches the last snapshot, and one for the rounding of the
// time as the steps add up.
constexpr double kStepsBeyond = 2.0;

double StepsToEndTime(const StringModel& m, double endTime, double courantFactor) {
  return (endTime + Overshoot(m)) / ShortestStep(m, courantFactor) + kStepsBeyond;
}

double LatestEndTime(const StringModel& m, double courantFactor) {
  return std::max(
      0.0, (kMostStepsOfARun - kStepsBeyond) * ShortestStep(m, courantFactor) - Overshoot(m));
}

int32_t StepsPerTick(int32_t nGridCells) { return std::max(1, nGridCells / 100); }

bool IsKnownScheme(int32_t scheme) { return scheme >= 1 && scheme <= 5; }

namespace {

// How many of the next `limit` steps to take before the state is needed:
// up to and including the first step at which a snapshot falls due or the
// run ends. The time and the snapshot clock are followed with the same
// arithmetic as the steps themselves, without changing them.
int32_t StepsToNextSnapshotOrEnd(const StringModel& m, int32_t limit) {
  double time = m.Time;
  double plotNext = m.TPlotNext;
  const bool snapshots = std::isfinite(m.DtPlot);
  for (int32_t k = 1; k <= limit; ++k) {
    time = time + m.Dt;
    if (snapshots) {
      plotNext = plotNext - m.Dt;
      if (plotNext <= 0.0) return k;
    } else if (time >= m.TEnd) {
      return k;
    }
  }
  return limit;
}

// One tick of `steps` steps (0: StepsPerTick); the fused step given, or the
// plain loops when it is null.
void RunTick(StringModel& m, StringView& view, FusedStepFn fusedStep, double courantFactor,
             int32_t stepsOfTick = 0) {
  if (m.TickInProgress) return;
  TickGuard guard(m.TickInProgress);

  const int32_t n = m.NGridCells;
  const int32_t scheme = m.NDifferenceScheme;
  TickWork& w = m.Work;
  w.EnsureCells(n);

  // A tick that starts at time 0 starts a run from the beginning: the
  // probe's record and the driver's pulse start with it.
  if (m.Time == 0.0) {
    m.Probe.Clear();
    m.Probe2.Clear();
    m.PulseStart = 0.0;
  }
  const bool experiment = NeedsExperimentStep(m.Experiment);
  SetModelGhostCells(m, experiment);

  for (int32_t i = -2; i <= n + 3; ++i) {
    w.YWork[i] = m.Y[i];
    w.VYWork[i] = m.VY[i];
  }

  // The face speeds first, in a loop of their own that goes several faces at
  // a time; then the fastest of them.
  for (int32_t j = -1; j <= n + 3; ++j) {
    w.FaceWaveSpeedSq[j] = (m.WaveSpeedSq[j - 1] + m.WaveSpeedSq[j]) * 0.5;
    w.FaceWaveSpeed[j] = std::sqrt(w.FaceWaveSpeedSq[j]);
  }
  double cmax = 0.0;
  for (int32_t j = -1; j <= n + 3; ++j) {
    if (w.FaceWaveSpeed[j] > cmax) cmax = w.FaceWaveSpeed[j];
  }

  // With every face speed 0 the quotient is infinite and the clamp takes over.
  m.Dt = ((m.X[2] - m.X[1]) * courantFactor) / cmax;
  if (m.Dt > m.DtPlot) m.Dt = m.DtPlot;

  if (!IsKnownScheme(scheme)) {
    AskForScheme(m, view);
    return;
  }

  // The probe cell's values after each step go to ProbeY and ProbeVY, the
  // second probe's (when there is one) to Probe2Y and Probe2VY; the
  // designed steps never move the fixed end point N+1, which stays 0.
  const int32_t probe = std::clamp(ProbeCellOf(m), 0, n + 1);
  double* probeY = w.ProbeY.At(0);
  double* probeV = w.ProbeVY.At(0);
  const int32_t probe2 = SecondProbeCellOf(m);
  double* probe2Y = w.Probe2Y.At(0);
  double* probe2V = w.Probe2VY.At(0);

  FusedStepArgs fused;
  if (experiment) {
    PrepareExperimentTick(m, scheme);
  } else if (fusedStep != nullptr) {
    fused = PrepareFusedTick(m, scheme);
    fused.probe = probe;
    fused.probeY = probeY;
    fused.probeV = probeV;
    if (probe2 != 0) {
      fused.probe2 = probe2;
      fused.probe2Y = probe2Y;
      fused.probe2V = probe2V;
    }
  }

  const int32_t steps = stepsOfTick > 0 ? stepsOfTick : StepsPerTick(n);
  // A batch is at most as long as the probe's arrays of one tick.
  const int32_t longestBatch = StepsPerTick(n);
  int32_t done = 0;
  bool ended = false;
  while (done < steps && !ended) {
    // The state only has to be at hand where a snapshot falls due or the run
    // ends; up to there the steps are taken together.
    const int32_t batch = StepsToNextSnapshotOrEnd(m, std::min(steps - done, longestBatch));
    if (experiment) {
      ExperimentSteps(m, scheme, batch, {probe, probeY, probeV},
                      {probe2, probe2 != 0 ? probe2Y : nullptr, probe2V});
    } else if (fusedStep != nullptr) {
      if (probe > n) {
        for (int32_t k = 0; k < batch; ++k) probeY[k] = probeV[k] = 0.0;
      }
      if (probe2 > n) {
        for (int32_t k = 0; k < batch; ++k) probe2Y[k] = probe2V[k] = 0.0;
      }
      if (fusedStep(fused, batch)) {
        std::swap(w.YWork, w.YNew);
        std::swap(w.VYWork, w.VYNew);
        std::swap(fused.y, fused.y2);
        std::swap(fused.v, fused.v2);
      }
    } else {
      for (int32_t k = 0; k < batch; ++k) {
        StepPlain(m, scheme);
        probeY[k] = w.YWork[probe];
        probeV[k] = w.VYWork[probe];
        probe2Y[k] = w.YWork[probe2];
        probe2V[k] = w.VYWork[probe2];
      }
    }
    done += batch;

    for (int32_t k = 1; k <= batch; ++k) {
      m.Time = m.Time + m.Dt;
      m.Probe.Record(m.Time, probeY[k - 1], probeV[k - 1]);
      if (probe2 != 0) m.Probe2.Record(m.Time, probe2Y[k - 1], probe2V[k - 1]);
      view.ShowTime(m.Time);

      if (std::isfinite(m.DtPlot)) {
        m.TPlotNext = m.TPlotNext - m.Dt;
        if (m.TPlotNext <= 0.0) {
          m.TPlotNext = m.TPlotNext + m.DtPlot;
          CaptureSnapshot(m, view);
          if (m.Time >= m.TEnd) {
            view.EndRun();
            ended = true;
            break;
          }
        }
      } else if (m.Time >= m.TEnd) {
        // No snapshots per period: no snapshot ever falls due, so the run ends
        // at the first step at or after its end time instead.
        view.EndRun();
        ended = true;
        break;
      }
    }
  }

  for (int32_t i = 0; i <= n + 1; ++i) {
    m.Y[i] = w.YWork[i];
    m.VY[i] = w.VYWork[i];
  }
}

}  // namespace

void AdvanceTick(StringModel& m, StringView& view, StepKernel kernel, double courantFactor) {
  RunTick(m, view, kernel == StepKernel::Fused ? FusedStepFor(BestKernelPath()) : nullptr,
          courantFactor);
}

void AdvanceSteps(StringModel& m, StringView& view, int32_t steps, double courantFactor) {
  if (steps < 1) return;
  RunTick(m, view, FusedStepFor(BestKernelPath()), courantFactor, steps);
}

void AdvanceTickOnPath(StringModel& m, StringView& view, KernelPath path) {
  RunTick(m, view, FusedStepFor(path), kWindowCourantFactor);
}

}  // namespace tonvale
