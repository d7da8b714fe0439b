// The experiment step: the ends, the driver, damping, the tension and the
// physical equation, measured against what a real string does; the probe's
// record; and the designed step left as it was at the defaults.

#include "model/experiment_step.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "model/run_control.h"
#include "model/shape_editor.h"
#include "model/time_stepping.h"
#include "support/run_view.h"

namespace tonvale {
namespace {

using test::RunView;

constexpr double kPi = std::numbers::pi;

// A model of n cells with a long run and no snapshots, so that a test
// decides itself when to stop.
StringModel Quiet(int32_t n, int32_t scheme) {
  StringModel m;
  m.NGridCells = n;
  m.NDifferenceScheme = scheme;
  LoadModel(m);
  m.NPlotsPerPeriod = 0;
  m.Periods = 1.0e6;
  RecomputeRunTiming(m);
  return m;
}

// The position of cell i along the string, whose fixed ends lie at 0 and 1.
double Along(const StringModel& m, int32_t i) { return m.X[i] + m.Dx * 0.5; }

// A smooth pulse of height `height` centred at x0 moving right at speed c
// (moving left when c < 0).
void SetPulse(StringModel& m, double x0, double width, double height, double c) {
  for (int32_t i = 0; i <= m.NGridCells + 1; ++i) {
    const double s = (Along(m, i) - x0) / width;
    const double g = height * std::exp(-0.5 * s * s);
    m.Y[i] = g;
    m.VY[i] = c * g * s / width;  // -c dy/dx
  }
  m.Y[0] = m.VY[0] = m.Y[m.NGridCells + 1] = m.VY[m.NGridCells + 1] = 0.0;
}

void Begin(StringModel& m) {
  BeginRun(m);
  m.Paused = 0;
}

// Ticks until the time reaches t.
void RunUntil(StringModel& m, RunView& view, double t, StepKernel kernel = StepKernel::Fused) {
  while (m.Time < t) AdvanceTick(m, view, kernel);
}

// The profile's value farthest from 0 among cells lo..hi.
double Extreme(const StringModel& m, int32_t lo, int32_t hi) {
  double e = 0.0;
  for (int32_t i = lo; i <= hi; ++i) {
    if (std::fabs(m.Y[i]) > std::fabs(e)) e = m.Y[i];
  }
  return e;
}

// A pulse from the middle of a string of 501 cells goes right, meets the
// right end and comes back: inverted from a fixed end, upright from a free
// one, and hardly at all from an open one. (The left end stays fixed, far
// from the pulse.)
TEST(ExperimentStep, APulseReflectsFromTheRightEndAsTheEndDoes) {
  const struct {
    EndKind end;
    double least, most;  // of the reflected height over the incident one
  } cases[] = {
      {EndKind::Fixed, -1.01, -0.99},
      {EndKind::Free, 0.99, 1.01},
      {EndKind::Open, -0.01, 0.01},
  };
  for (const auto& c : cases) {
    StringModel m = Quiet(501, 2);
    m.Experiment.RightEnd = c.end;
    SetPulse(m, 0.5, 0.03, 0.01, 1.0);
    RunView view(m);
    Begin(m);
    RunUntil(m, view, 1.0);  // to the end and back to the middle
    const double back = Extreme(m, 0, m.NGridCells + 1) / 0.01;
    EXPECT_GE(back, c.least) << EndKindName(c.end);
    EXPECT_LE(back, c.most) << EndKindName(c.end);
  }
}

// Open at both ends, the string lets a pulse that goes either way leave.
TEST(ExperimentStep, AnOpenLeftEndLetsAPulseLeave) {
  StringModel m = Quiet(301, 2);
  m.Experiment.LeftEnd = EndKind::Open;
  m.Experiment.RightEnd = EndKind::Open;
  SetPulse(m, 0.5, 0.04, 0.01, -1.0);
  RunView view(m);
  Begin(m);
  RunUntil(m, view, 1.0);
  EXPECT_LT(std::fabs(Extreme(m, 0, m.NGridCells + 1)), 0.01 * 0.01);
}

// The mean square displacement of the string over a stretch of time, after
// the driver's start has died away.
double SteadyResponse(EndKind right, double frequency) {
  StringModel m = Quiet(31, 2);
  for (int32_t i = 0; i <= m.NGridCells + 1; ++i) m.Y[i] = m.VY[i] = 0.0;
  m.Experiment.LeftEnd = EndKind::Driven;
  m.Experiment.Drive = DriveKind::Oscillator;
  m.Experiment.DriveAmplitude = 0.001;
  m.Experiment.DriveFrequency = frequency;
  m.Experiment.Damping = 0.05;
  m.Experiment.RightEnd = right;
  RunView view(m);
  Begin(m);
  RunUntil(m, view, 160.0);
  double sum = 0.0;
  int64_t samples = 0;
  while (m.Time < 170.0) {
    AdvanceTick(m, view);
    for (int32_t i = 1; i <= m.NGridCells + 1; ++i) sum += m.Y[i] * m.Y[i];
    ++samples;
  }
  return sum / static_cast<double>(samples);
}

// The peak of the response near `expected`: the largest of a scan 1 % apart,
// refined by the parabola through it and its neighbours.
double ResonancePeak(EndKind right, double expected) {
  std::vector<double> f, r;
  for (int k = -3; k <= 3; ++k) {
    f.push_back(expected * (1.0 + 0.01 * k));
    r.push_back(SteadyResponse(right, f.back()));
  }
  const size_t best = static_cast<size_t>(std::max_element(r.begin(), r.end()) - r.begin());
  if (best == 0 || best + 1 == r.size()) return f[best];
  const double a = r[best - 1], b = r[best], c = r[best + 1];
  const double step = f[best] - f[best - 1];
  return f[best] + 0.5 * step * (a - c) / (a - 2.0 * b + c);
}

// Driven at the left end, the string resonates at n c/2L with the right end
// fixed and at (2n - 1) c/4L with it free (c = 1, L = 1).
TEST(ExperimentStep, ADrivenStringResonatesAtItsModes) {
  for (int n = 1; n <= 3; ++n) {
    const double fixed = n * 0.5;
    const double free = (2 * n - 1) * 0.25;
    EXPECT_NEAR(ResonancePeak(EndKind::Fixed, fixed), fixed, 0.02 * fixed) << "fixed, n " << n;
    EXPECT_NEAR(ResonancePeak(EndKind::Free, free), free, 0.02 * free) << "free, n " << n;
  }
}

// The lowest mode of a damped string, y = A e^(-bt/2) (cos wt + (b/2w) sin wt)
// with w = sqrt(pi^2 - b^2/4), step by step at the probe in the middle.
// (Scheme 2: scheme 1 grows by itself, and the smoothing of schemes 3 to 5
// damps the mode too.)
TEST(ExperimentStep, ADampedModeDecaysAndOscillatesAsTheDampedOscillator) {
  for (double b : {0.1, 0.5}) {
    {
      StringModel m = Quiet(101, 2);
      for (int32_t i = 0; i <= m.NGridCells + 1; ++i) {
        m.Y[i] = 0.01 * std::sin(kPi * Along(m, i));
        m.VY[i] = 0.0;
      }
      m.Experiment.Damping = b;
      m.ProbeCell = 51;  // the middle
      const double amplitude = m.Y[51];
      RunView view(m);
      Begin(m);
      RunUntil(m, view, 4.1);  // two periods
      // The peaks of the mode lie a period 2 pi/w apart, at the height
      // A e^(-bt/2) (within 0.2 %); it crosses 0 upwards half a period
      // between them. (The step's velocity lies half a step behind its
      // displacement, which moves the peaks by half a step.)
      const double w = std::sqrt(kPi * kPi - b * b / 4.0);
      std::vector<ProbeSample> peaks;
      std::vector<double> upCrossings;
      for (int64_t k = m.Probe.OldestKept() + 1; k < m.Probe.Recorded(); ++k) {
        const ProbeSample p = m.Probe.At(k - 1), s = m.Probe.At(k), q = m.Probe.At(k + 1);
        if (s.y > 0.0 && s.y > p.y && s.y >= q.y) {
          const double bend = p.y - 2.0 * s.y + q.y;
          const double shift = 0.5 * (p.y - q.y) / bend;
          peaks.push_back(
              {k, s.time + shift * (q.time - s.time), s.y - 0.25 * (p.y - q.y) * shift, 0});
        }
        if (p.y < 0.0 && s.y >= 0.0) {
          upCrossings.push_back(p.time + (s.time - p.time) * (-p.y) / (s.y - p.y));
        }
      }
      ASSERT_EQ(peaks.size(), 2u) << "b " << b;
      for (const ProbeSample& peak : peaks) {
        const double expected = amplitude * std::exp(-b * peak.time / 2.0);
        EXPECT_NEAR(peak.y / expected, 1.0, 0.002) << "b " << b << " t " << peak.time;
      }
      // At the damped frequency, which lies 0.03 % (b = 0.1) and 0.3 %
      // (b = 0.5) below the undamped one.
      ASSERT_EQ(upCrossings.size(), 2u);
      const double period = upCrossings[1] - upCrossings[0];
      EXPECT_NEAR(period, 2.0 * kPi / w, 2.0e-4 * period) << "b " << b;
    }
  }
}

// When the peak of a pulse passes the probe, refined between the steps.
double PeakTime(const StringModel& m) {
  int64_t best = m.Probe.OldestKept();
  for (int64_t k = best; k <= m.Probe.Recorded(); ++k) {
    if (m.Probe.At(k).y > m.Probe.At(best).y) best = k;
  }
  const ProbeSample a = m.Probe.At(best - 1), b = m.Probe.At(best), c = m.Probe.At(best + 1);
  return b.time + 0.5 * (c.time - b.time) * (a.y - c.y) / (a.y - 2.0 * b.y + c.y);
}

// At tension 4 a pulse crosses the string twice as fast, and a period to
// run still lasts one unit of time.
TEST(ExperimentStep, AStringAtTensionFourCarriesAPulseTwiceAsFast) {
  double crossing[2] = {0.0, 0.0};
  for (int k = 0; k < 2; ++k) {
    const double tension = k == 0 ? 1.0 : 4.0;
    StringModel m = Quiet(501, 2);
    SetTension(m, tension);
    RecomputeRunTiming(m);
    EXPECT_DOUBLE_EQ(m.Period, 1.0);
    SetPulse(m, 0.25, 0.03, 0.01, std::sqrt(tension));
    m.ProbeCell = 376;  // three quarters along
    RunView view(m);
    Begin(m);
    RunUntil(m, view, 0.6);
    crossing[k] = PeakTime(m);
  }
  EXPECT_NEAR(crossing[0] / crossing[1], 2.0, 0.02);
}

// The energy of the string, kinetic and stretch, with the tension on every face.
double Energy(const StringModel& m) {
  const int32_t n = m.NGridCells;
  double e = 0.0;
  for (int32_t i = 1; i <= n; ++i) e += 0.5 * m.Rho[i] * m.VY[i] * m.VY[i] * m.Dx;
  for (int32_t i = 1; i <= n + 1; ++i) {
    const double slope = (m.Y[i] - m.Y[i - 1]) / m.Dx;
    e += 0.5 * m.Tension0 * slope * slope * m.Dx;
  }
  return e;
}

// A pulse meets a step of the density from 1 to 4: the physical string
// reflects -1/3 of it and lets 2/3 through, keeping its energy; the designed
// equation reflects it upright.
TEST(ExperimentStep, ThePhysicalEquationReflectsAndTransmitsAtADensityStep) {
  for (StringEquation equation : {StringEquation::Physical, StringEquation::Designed}) {
    StringModel m = Quiet(501, 2);
    for (int32_t i = 0; i <= m.NGridCells + 1; ++i) m.Rho[i] = Along(m, i) > 0.5 ? 4.0 : 1.0;
    SetTension(m, 1.0);
    m.Experiment.Equation = equation;
    SetPulse(m, 0.25, 0.03, 0.01, 1.0);
    const double before = Energy(m);
    RunView view(m);
    Begin(m);
    RunUntil(m, view, 0.55);  // reflected back to 0.2, transmitted on to 0.65
    const int32_t step = 251;
    const double reflected = Extreme(m, 1, step - 1) / 0.01;
    const double transmitted = Extreme(m, step, m.NGridCells) / 0.01;
    if (equation == StringEquation::Physical) {
      EXPECT_NEAR(reflected, -1.0 / 3.0, 0.01);
      EXPECT_NEAR(transmitted, 2.0 / 3.0, 0.01);
      EXPECT_NEAR(Energy(m) / before, 1.0, 0.005);
    } else {
      EXPECT_GT(reflected, 0.3);
    }
  }
}

// Options set and put back before a run leave the designed step as it was:
// the bits of a run that never had them, for every scheme.
TEST(ExperimentStep, OptionsPutBackGiveTheDesignedBits) {
  for (int32_t scheme = 1; scheme <= 5; ++scheme) {
    StringModel plain;
    plain.NGridCells = 301;
    plain.NDifferenceScheme = scheme;
    LoadModel(plain);
    // A denser cell selected: the editor's density is no longer that of the
    // rebuild, which the tension's round trip must not mix up.
    RunView selectView(plain);
    ASSERT_TRUE(SelectCell(plain, selectView, 120, 0.004, 4.0, 0.0));
    RecomputeRunTiming(plain);
    StringModel changed = plain;
    changed.Experiment.LeftEnd = EndKind::Driven;
    changed.Experiment.RightEnd = EndKind::Open;
    changed.Experiment.Damping = 0.3;
    changed.Experiment.Equation = StringEquation::Physical;
    SetTension(changed, 4.0);
    RecomputeRunTiming(changed);
    ResetExperiment(changed);
    RecomputeRunTiming(changed);
    ASSERT_FALSE(NeedsExperimentStep(changed.Experiment));
    RunView plainView(plain), changedView(changed);
    Begin(plain);
    Begin(changed);
    for (int t = 0; t < 40; ++t) {
      AdvanceTick(plain, plainView);
      AdvanceTick(changed, changedView);
    }
    ASSERT_EQ(plain.Time, changed.Time);
    EXPECT_EQ(0, std::memcmp(plain.Y.At(0), changed.Y.At(0), sizeof(double) * (301 + 2)))
        << "scheme " << scheme;
    EXPECT_EQ(0, std::memcmp(plain.VY.At(0), changed.VY.At(0), sizeof(double) * (301 + 2)))
        << "scheme " << scheme;
    EXPECT_EQ(plain.Period, changed.Period);
    EXPECT_EQ(plain.WaveSpeed0, changed.WaveSpeed0);
    EXPECT_EQ(plain.WaveSpeed0Sq, changed.WaveSpeed0Sq);
  }
}

// An option changed during a run takes effect from the next tick: up to it
// the run is the designed one, and the tick after it moves the freed end.
TEST(ExperimentStep, AnOptionChangedDuringARunTakesEffectFromTheNextTick) {
  StringModel designed = Quiet(201, 4);
  StringModel changed = designed;
  RunView designedView(designed), changedView(changed);
  Begin(designed);
  Begin(changed);
  for (int t = 0; t < 10; ++t) {
    AdvanceTick(designed, designedView);
    AdvanceTick(changed, changedView);
  }
  changed.Experiment.RightEnd = EndKind::Free;
  EXPECT_EQ(0, std::memcmp(designed.Y.At(0), changed.Y.At(0), sizeof(double) * 203));
  AdvanceTick(designed, designedView);
  AdvanceTick(changed, changedView);
  EXPECT_EQ(designed.Y[202], 0.0);
  EXPECT_NE(changed.Y[202], 0.0);
  EXPECT_NEAR(designed.Y[100], changed.Y[100], 1e-15);  // far from the end, the same step
  changed.Experiment.RightEnd = EndKind::Fixed;
  AdvanceTick(changed, changedView);
  EXPECT_EQ(changed.Y[202], 0.0);
}

// Every scheme with every end, damping and either equation stays finite on
// the shortest strings and on longer ones; a driven end follows its driver.
// (Under the sanitizers this also holds that no step reads outside an array.)
TEST(ExperimentStep, EveryOptionStaysFiniteOnEveryGrid) {
  const EndKind lefts[] = {EndKind::Fixed, EndKind::Free, EndKind::Open, EndKind::Driven};
  const EndKind rights[] = {EndKind::Fixed, EndKind::Free, EndKind::Open};
  for (int32_t n : {1, 2, 3, 8, 130}) {
    for (int32_t scheme = 1; scheme <= 5; ++scheme) {
      for (EndKind left : lefts) {
        for (EndKind right : rights) {
          for (int variant = 0; variant < 2; ++variant) {
            StringModel m = Quiet(n, scheme);
            m.Experiment.LeftEnd = left;
            m.Experiment.RightEnd = right;
            m.Experiment.Drive = variant == 0 ? DriveKind::Oscillator : DriveKind::Pulse;
            m.Experiment.Damping = variant == 0 ? 0.0 : 2.0;
            m.Experiment.Equation =
                variant == 0 ? StringEquation::Designed : StringEquation::Physical;
            if (variant == 1) {
              for (int32_t i = 1; i <= n; ++i) m.Rho[i] = 1.0 + (i % 3);
              SetTension(m, 2.5);
            }
            RunView view(m);
            Begin(m);
            for (int t = 0; t < 30; ++t) AdvanceTick(m, view);
            const std::string what = "n " + std::to_string(n) + " scheme " +
                                     std::to_string(scheme) + " " + EndKindName(left) + "/" +
                                     EndKindName(right) + " variant " + std::to_string(variant);
            for (int32_t i = 0; i <= n + 1; ++i) {
              ASSERT_TRUE(std::isfinite(m.Y[i]) && std::isfinite(m.VY[i])) << what << " cell " << i;
            }
            if (left == EndKind::Driven) {
              EXPECT_EQ(m.Y[0], DriverDisplacement(m, m.Time)) << what;
            } else if (left == EndKind::Fixed) {
              EXPECT_EQ(m.Y[0], 0.0) << what;
            }
          }
        }
      }
    }
  }
}

// The pulse driver sends its first pulse at the start of the run and
// another on Send Pulse; the string carries each away from the end.
TEST(ExperimentStep, ThePulseDriverSendsAPulseAtTheStartAndOnSendPulse) {
  StringModel m = Quiet(201, 2);
  for (int32_t i = 0; i <= m.NGridCells + 1; ++i) m.Y[i] = m.VY[i] = 0.0;
  m.Experiment.LeftEnd = EndKind::Driven;
  m.Experiment.Drive = DriveKind::Pulse;
  m.Experiment.DriveAmplitude = 0.01;
  m.Experiment.PulseWidth = 0.1;
  m.Experiment.RightEnd = EndKind::Open;
  RunView view(m);
  Begin(m);
  RunUntil(m, view, 0.4);
  // One pulse of the driver's height, lasting 0.1 units of time: about 0.1
  // long, its peak about 0.4 - 0.05 along.
  const double first = Extreme(m, 1, m.NGridCells);
  EXPECT_NEAR(first, 0.01, 0.0005);
  SendPulse(m);
  EXPECT_EQ(m.PulseStart, m.Time);
  RunUntil(m, view, 0.8);
  int peaks = 0;
  for (int32_t i = 2; i < m.NGridCells; ++i) {
    if (m.Y[i] > 0.005 && m.Y[i] >= m.Y[i - 1] && m.Y[i] > m.Y[i + 1]) ++peaks;
  }
  EXPECT_EQ(peaks, 2);
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The probe's record after each tick ends with the probe cell's values, and
// the record of every step is the same on the fused and the plain paths,
// across the batches that snapshots cut a tick into; it starts again at a
// restart from snapshot 0.
TEST(ExperimentStep, TheProbeRecordsTheCellAfterEveryStep) {
  for (bool experiment : {false, true}) {
    for (int32_t scheme = 1; scheme <= 5; ++scheme) {
      for (int32_t probe : {0, 1, 37, 601, 602}) {  // 0: a quarter along; 602: the right end point
        StringModel runs[2];
        for (int k = 0; k < 2; ++k) {
          StringModel& m = runs[k];
          m.NGridCells = 601;
          m.NDifferenceScheme = scheme;
          LoadModel(m);
          m.NPlotsPerPeriod = 170;  // a snapshot every few ticks, mid-tick
          RecomputeRunTiming(m);
          m.ProbeCell = probe;
          if (experiment) {
            m.Experiment.RightEnd = EndKind::Free;
            m.Experiment.Damping = 0.1;
          }
          const int32_t cell = ProbeCellOf(m);
          RunView view(m);
          Begin(m);
          for (int t = 0; t < 25; ++t) {
            AdvanceTick(m, view, k == 0 ? StepKernel::Fused : StepKernel::Plain);
            const ProbeSample last = m.Probe.At(m.Probe.Recorded());
            ASSERT_TRUE(SameBits(last.y, m.Y[cell]) && SameBits(last.vy, m.VY[cell]))
                << "scheme " << scheme << " probe " << probe << " tick " << t;
            ASSERT_EQ(last.time, m.Time);
          }
          EXPECT_EQ(m.Probe.Recorded(), 25 * StepsPerTick(601));
          EXPECT_GT(m.NStoredStates, 3);
        }
        for (int64_t k = 1; k <= runs[0].Probe.Recorded(); ++k) {
          const ProbeSample a = runs[0].Probe.At(k), b = runs[1].Probe.At(k);
          ASSERT_TRUE(SameBits(a.y, b.y) && SameBits(a.vy, b.vy) && SameBits(a.time, b.time))
              << "scheme " << scheme << " probe " << probe << " step " << k;
        }
        RestartFromSnapshotZero(runs[0]);
        EXPECT_EQ(runs[0].Probe.Recorded(), 0);
      }
    }
  }
}

// Every instruction-set level records the probe as the plain loops do.
TEST(ExperimentStep, EveryKernelLevelRecordsTheProbe) {
  for (KernelPath path : SupportedKernelPaths()) {
    for (int32_t scheme = 1; scheme <= 5; ++scheme) {
      StringModel fused;
      fused.NGridCells = 1500;  // blocks of the fused kernel both sides of the probe
      fused.NDifferenceScheme = scheme;
      LoadModel(fused);
      fused.ProbeCell = 513;
      StringModel plain = fused;
      RunView fusedView(fused), plainView(plain);
      Begin(fused);
      Begin(plain);
      for (int t = 0; t < 4; ++t) {
        AdvanceTickOnPath(fused, fusedView, path);
        AdvanceTick(plain, plainView, StepKernel::Plain);
      }
      ASSERT_EQ(fused.Probe.Recorded(), plain.Probe.Recorded());
      for (int64_t k = 1; k <= fused.Probe.Recorded(); ++k) {
        ASSERT_TRUE(SameBits(fused.Probe.At(k).y, plain.Probe.At(k).y) &&
                    SameBits(fused.Probe.At(k).vy, plain.Probe.At(k).vy))
            << KernelPathName(path) << " scheme " << scheme << " step " << k;
      }
    }
  }
}

}  // namespace
}  // namespace tonvale
