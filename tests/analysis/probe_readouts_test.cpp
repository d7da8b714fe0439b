// The probe's readouts on records of real runs: the harmonics of a plucked
// string, the speed of a pulse between two probes, the decay of a damped
// swing; and what they say when a record tells nothing.

#include "analysis/probe_readouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "model/run_control.h"
#include "model/string_model.h"
#include "model/time_stepping.h"
#include "setups.h"
#include "support/run_view.h"

namespace tonvale::analysis {
namespace {

ProbeTrace TraceOf(const ProbeRecorder& probe) {
  ProbeTrace t;
  const int64_t first = probe.OldestKept();
  const int64_t last = probe.Recorded();
  if (last < first) return t;
  t.t0 = probe.At(first).time;
  t.dt = last > first ? (probe.At(last).time - t.t0) / static_cast<double>(last - first) : 1.0;
  for (int64_t k = first; k <= last; ++k) t.y.push_back(probe.At(k).y);
  return t;
}

// Runs the model from its present state for `time` units of time.
void RunFor(StringModel& m, double time) {
  m.Periods = time / m.Period;
  RecomputeRunTiming(m);
  test::RunView view(m);
  BeginRun(m);
  for (int ticks = 0; m.Paused == 0 && ticks < 1000000; ++ticks) AdvanceTick(m, view);
}

// The peak nearest the frequency, or none (frequency 0).
FrequencyPeak Nearest(const std::vector<FrequencyPeak>& peaks, double f) {
  FrequencyPeak best;
  for (const FrequencyPeak& p : peaks) {
    if (best.frequency == 0.0 || std::abs(p.frequency - f) < std::abs(best.frequency - f)) best = p;
  }
  return best;
}

// A plucked uniform string sounds the harmonics n c / 2L its pluck allows:
// the start-up pluck at the middle only the odd ones, a pluck at 1/5 of
// the length all but every fifth. The probe sits where none of the first
// five harmonics has a node. A harmonic's amplitude is that of the
// triangle's sine series at the probe.
TEST(ProbeReadouts, APluckedStringSoundsTheHarmonicsItsPluckAllows) {
  struct Case {
    const char* name;
    int32_t cells;
    int32_t pluckCell;  // 0: the start-up pluck
    std::vector<int32_t> present, absent;
  };
  const Case cases[] = {
      {"start-up pluck at the middle", 501, 0, {1, 3}, {2, 4}},
      {"pluck at 1/5", 499, 100, {1, 2, 3, 4}, {5}},
  };
  for (const Case& c : cases) {
    for (int32_t scheme = 2; scheme <= 5; ++scheme) {
      SCOPED_TRACE(std::string(c.name) + ", scheme " + std::to_string(scheme));
      StringModel m = test::Loaded(c.cells);
      m.NDifferenceScheme = scheme;
      const int32_t n = c.cells;
      const int32_t peak = c.pluckCell != 0 ? c.pluckCell : m.MSelected;
      const double height = 0.01;
      for (int32_t i = 0; i <= n + 1; ++i) {
        m.Y[i] = i <= peak ? height * i / peak : height * (n + 1 - i) / (n + 1 - peak);
        m.VY[i] = 0.0;
      }
      m.ProbeCell = 65;
      RunFor(m, 20.0);  // ten periods of the fundamental

      const std::vector<FrequencyPeak> peaks = StrongestFrequencies(TraceOf(m.Probe), 10);
      ASSERT_FALSE(peaks.empty());
      const std::vector<TheoryFrequency> theory = TheoryFrequencies(m, 5);
      const double x0 = static_cast<double>(peak) / (n + 1);
      const double xp = 65.0 / (n + 1);
      for (int32_t h : c.present) {
        const double f = theory[h - 1].continuous;
        EXPECT_DOUBLE_EQ(f, h * 0.5);
        const FrequencyPeak p = Nearest(peaks, f);
        EXPECT_NEAR(p.frequency, f, 0.005 * f) << "harmonic " << h;
        const double amplitude = 2.0 * height * std::sin(h * std::numbers::pi * x0) /
                                 (h * h * std::numbers::pi * std::numbers::pi * x0 * (1.0 - x0)) *
                                 std::sin(h * std::numbers::pi * xp);
        // The strong smoothing of scheme 3 takes a tenth and more of the
        // higher harmonics away over the record; the others keep them.
        if (scheme != 3) {
          EXPECT_NEAR(p.amplitude, std::abs(amplitude), 0.01 * std::abs(amplitude))
              << "harmonic " << h;
        }
      }
      EXPECT_EQ(peaks.front().frequency, Nearest(peaks, 0.5).frequency);
      for (int32_t h : c.absent) {
        const double f = theory[h - 1].continuous;
        EXPECT_GT(std::abs(Nearest(peaks, f).frequency - f), 0.05 * f) << "harmonic " << h;
      }
    }
  }
}

// Two sinusoids, one a hundred times weaker, are two peaks at their
// frequencies and amplitudes, and the window's side lobes around them,
// stronger than the weak one, are no peaks.
TEST(ProbeReadouts, EachSinusoidIsOnePeakAndSideLobesAreNone) {
  ProbeTrace t{0.5, 1e-3, {}};
  for (int32_t k = 0; k < 20000; ++k) {
    const double time = t.t0 + k * t.dt;
    t.y.push_back(0.3 + 2.0 * std::cos(2.0 * std::numbers::pi * 3.7 * time + 0.4) +
                  0.02 * std::sin(2.0 * std::numbers::pi * 11.3 * time));
  }
  const std::vector<FrequencyPeak> peaks = StrongestFrequencies(t, 6, 1e-4);
  ASSERT_EQ(peaks.size(), 2u);
  EXPECT_NEAR(peaks[0].frequency, 3.7, 1e-4);
  EXPECT_NEAR(peaks[0].amplitude, 2.0, 0.02);
  EXPECT_NEAR(peaks[1].frequency, 11.3, 1e-4);
  EXPECT_NEAR(peaks[1].amplitude, 0.02, 2e-4);
  // The same record in units a hundred orders of magnitude apart: the same
  // peaks in those units, neither overflowed nor lost.
  for (double unit : {1e-150, 1e150}) {
    ProbeTrace scaled = t;
    for (double& v : scaled.y) v *= unit;
    const std::vector<FrequencyPeak> same = StrongestFrequencies(scaled, 6, 1e-4);
    ASSERT_EQ(same.size(), 2u) << unit;
    EXPECT_NEAR(same[1].frequency, peaks[1].frequency, 1e-12) << unit;
    EXPECT_NEAR(same[1].amplitude / unit, peaks[1].amplitude, 1e-12) << unit;
  }
  // Asked for one, or above the weak one's share, the strong one alone.
  EXPECT_EQ(StrongestFrequencies(t, 1).size(), 1u);
  EXPECT_EQ(StrongestFrequencies(t, 6, 0.05).size(), 1u);
}

// Theory's frequencies follow the ends and the tension: n c / 2 for like
// ends, (2n - 1) c / 4 for unlike ones, and the loaded string's lower
// values, which draw near them for long waves and many cells.
TEST(ProbeReadouts, TheoryFrequenciesFollowTheEndsAndTheTension) {
  StringModel m = test::Loaded(9);
  SetTension(m, 4.0);  // c = 2
  m.Experiment.RightEnd = EndKind::Free;
  const std::vector<TheoryFrequency> mixed = TheoryFrequencies(m, 3);
  ASSERT_EQ(mixed.size(), 3u);
  for (int32_t n = 1; n <= 3; ++n) {
    const TheoryFrequency& f = mixed[n - 1];
    EXPECT_EQ(f.mode, n);
    EXPECT_DOUBLE_EQ(f.continuous, (2 * n - 1) * 2.0 / 4.0);
    const double k = (2 * n - 1) * std::numbers::pi / 2.0, h = 0.1;
    EXPECT_DOUBLE_EQ(f.loaded, 2.0 * std::sin(k * h / 2.0) / (std::numbers::pi * h));
    EXPECT_LT(f.loaded, f.continuous);
  }
  m.Experiment.LeftEnd = EndKind::Free;
  EXPECT_DOUBLE_EQ(TheoryFrequencies(m, 2)[1].continuous, 2.0);
  EXPECT_TRUE(TheoryFrequencies(m, 0).empty());
}

// A flat string whose left end sends one pulse: the same string, its pulse
// and its two probes for each tension.
StringModel PulseString(int32_t scheme, double tension) {
  StringModel m = test::Loaded(501);
  m.NDifferenceScheme = scheme;
  for (int32_t i = 0; i <= 502; ++i) m.Y[i] = m.VY[i] = 0.0;
  m.Experiment.LeftEnd = EndKind::Driven;
  m.Experiment.Drive = DriveKind::Pulse;
  m.Experiment.PulseWidth = 0.1;
  SetTension(m, tension);
  m.ProbeCell = 126;   // x = 1/4
  m.ProbeCell2 = 377;  // x = 3/4
  return m;
}

// The time a pulse takes between two probes half the string apart gives
// the wave speed sqrt(T / rho). The pulse is 50 cells long, where the
// schemes' phase errors are a few 1e-4 (scheme 5's, which grows with the
// slope, about 1.3e-3 at T = 1); their smoothing lowers and widens the
// pulse but moves its crest by a small part of a cell over the way. 0.5 %
// holds them all with room, and is far below the error of timing the
// pulse by its start or by whole samples.
TEST(ProbeReadouts, APulseBetweenTwoProbesTravelsAtTheWaveSpeed) {
  for (double tension : {1.0, 4.0}) {
    for (int32_t scheme = 2; scheme <= 5; ++scheme) {
      SCOPED_TRACE("tension " + std::to_string(tension) + ", scheme " + std::to_string(scheme));
      StringModel m = PulseString(scheme, tension);
      const double c = std::sqrt(tension);
      RunFor(m, 1.0 / c);  // the pulse passes probe 2 and has not come back
      const double distance = 251.0 / 502.0;
      const PulseTiming t = TimePulse(TraceOf(m.Probe), TraceOf(m.Probe2), distance);
      ASSERT_TRUE(t.found);
      EXPECT_NEAR(t.speed, c, 0.005 * c);
      EXPECT_NEAR(t.travelTime, distance / c, 0.005 * distance / c);
      // The crest passes x = 1/4 half a width after it left the end.
      EXPECT_NEAR(t.arrival1, 0.25 / c + 0.05, 0.01);
      EXPECT_DOUBLE_EQ(t.arrival2 - t.arrival1, t.travelTime);
    }
  }
}

// With damping b every mode of the swing dies away as e^(-b t / 2), and so
// does the swing of a pluck, measured over each period of its fundamental
// (its largest displacement does not: the damping shifts each harmonic's
// frequency by its own amount and so bends the pluck's shape as it dies).
TEST(ProbeReadouts, TheSwingOfADampedPluckDiesAwayAtHalfTheDamping) {
  // Scheme 2, which takes nothing away of its own (the smoothing of the
  // others adds its own decay, a few per cent of 0.05 for scheme 3).
  for (double damping : {0.0, 0.1, 0.5}) {
    SCOPED_TRACE("damping " + std::to_string(damping));
    StringModel m = test::Loaded(501);
    m.NDifferenceScheme = 2;
    m.Experiment.Damping = damping;
    m.ProbeCell = 65;
    RunFor(m, 20.0);
    const Decay d = DecayRate(TraceOf(m.Probe), 2.0);
    ASSERT_TRUE(d.found);
    EXPECT_NEAR(d.rate, damping / 2.0, std::max(0.01 * damping / 2.0, 1e-4));
  }
}

// Records that tell nothing give no readout rather than a made-up one.
TEST(ProbeReadouts, RecordsThatTellNothingGiveNoReadout) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  auto sine = [](int32_t samples) {
    ProbeTrace t{0.0, 0.01, {}};
    for (int32_t k = 0; k < samples; ++k) t.y.push_back(std::sin(0.3 * k));
    return t;
  };
  EXPECT_TRUE(StrongestFrequencies(sine(7)).empty());
  EXPECT_FALSE(StrongestFrequencies(sine(8)).empty());
  EXPECT_TRUE(StrongestFrequencies(ProbeTrace{0.0, 0.01, std::vector<double>(500, 0.25)}).empty());
  ProbeTrace broken = sine(100);
  broken.y[40] = nan;
  EXPECT_TRUE(StrongestFrequencies(broken).empty());
  EXPECT_TRUE(StrongestFrequencies(ProbeTrace{0.0, 0.0, sine(100).y}).empty());

  const ProbeTrace still{0.0, 0.01, std::vector<double>(100, 0.0)};
  EXPECT_FALSE(TimePulse(sine(2), sine(2), 1.0).found);
  EXPECT_FALSE(TimePulse(still, sine(100), 1.0).found);
  EXPECT_FALSE(TimePulse(sine(100), still, 1.0).found);
  EXPECT_FALSE(TimePulse(sine(100), sine(100), 1.0).found);  // no later at probe 2

  EXPECT_FALSE(DecayRate(still, 0.2).found);
  EXPECT_FALSE(DecayRate(sine(100), 0.4).found);  // two whole pieces
  EXPECT_TRUE(DecayRate(sine(100), 0.3).found);
  EXPECT_FALSE(DecayRate(sine(100), 0.0).found);

  // A real run stopped before the pulse reaches probe 2: the schemes that
  // smooth send faint forerunners ahead, which are no arrival.
  for (int32_t scheme = 2; scheme <= 5; ++scheme) {
    StringModel m = PulseString(scheme, 1.0);
    RunFor(m, 0.55);
    EXPECT_FALSE(TimePulse(TraceOf(m.Probe), TraceOf(m.Probe2), 0.5).found) << scheme;
  }
}

}  // namespace
}  // namespace tonvale::analysis
