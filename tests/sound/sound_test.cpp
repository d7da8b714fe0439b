// The sound of the string: the resampler, the probe's sound of a run (its
// partials where the scheme puts them), the modes' sound, and the refusals.

#include "sound/sound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>

#include "analysis/setups.h"
#include "spectrum.h"
#include "support/temp_folder.h"

namespace tonvale::sound {
namespace {

constexpr double kPi = std::numbers::pi;

// A triangle plucked at `at` of the string's length, height 0.01, on n cells
// (cell i lies i/(N+1) from the left end point).
StringModel Plucked(int32_t n, double at, int32_t scheme) {
  StringModel m = test::Loaded(n);
  const double h = 1.0 / (n + 1.0);
  for (int32_t i = 0; i <= n + 1; ++i) {
    const double x = i * h;
    m.Y[i] = 0.01 * (x <= at ? x / at : (1.0 - x) / (1.0 - at));
    m.VY[i] = 0.0;
  }
  m.Y[0] = m.Y[n + 1] = 0.0;
  m.NDifferenceScheme = scheme;
  return m;
}

// The frequency at which mode n of the second scheme sounds on n cells at
// the window's Courant number 0.5: asin(K sin(n pi h/2)) / (pi dt), in
// cycles per unit of time (c = 1).
double SchemeFrequency(int32_t cells, int32_t mode) {
  const double h = 1.0 / (cells + 1.0);
  const double dt = 0.5 * h;
  return std::asin(0.5 * std::sin(mode * kPi * h / 2.0)) / (kPi * dt);
}

std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The sound saved as a WAV file and read back.
std::vector<double> SavedAndReadBack(const Sound& s) {
  test::TempFolder folder("sound");
  const auto path = folder / "sound.wav";
  EXPECT_TRUE(SaveWav(path, s).Saved);
  return test::WavSamples(ReadFile(path));
}

// A sound of the probe of a run made by the model's tick; skips when the
// tick does not record the probe.
#define MAKE_PROBE_SOUND(var, model, options)                                  \
  const Sound var = MakeSound(model, options);                                 \
  if (var.refusal == "The run records no probe samples.") {                    \
    GTEST_SKIP() << "the tick does not fill the probe recorder in this build"; \
  }                                                                            \
  ASSERT_TRUE(var.refusal.empty()) << var.refusal

// --- The resampler ------------------------------------------------------

struct ResampleCase {
  const char* name;
  double inputPerOutput;
  double hz;  // of the tone, in output samples' terms
  bool passes;
  double tolerance;  // of any sample, against the tone or silence
};

class ResamplerCases : public testing::TestWithParam<ResampleCase> {};

// A tone below the pass band's edge comes out as the same tone at the output
// rate; one above the output's Nyquist frequency does not fold back.
TEST_P(ResamplerCases, PassesToneOrStopsIt) {
  const ResampleCase& c = GetParam();
  Resampler r(c.inputPerOutput);
  const double inputRate = kSampleRate * c.inputPerOutput;
  std::vector<double> out;
  const std::size_t outputs = 4410;
  const auto inputs = static_cast<int32_t>(static_cast<double>(outputs) * c.inputPerOutput) + 2000;
  for (int32_t k = 0; k < inputs; ++k) r.Push(std::sin(2.0 * kPi * c.hz * k / inputRate));
  r.Drain(out, outputs);
  ASSERT_EQ(out.size(), outputs);
  double worst = 0.0;
  // Away from the start, where the kernel reaches before the first input.
  for (int32_t j = 1000; j < static_cast<int32_t>(outputs); ++j) {
    const double want = c.passes ? std::sin(2.0 * kPi * c.hz * j / kSampleRate) : 0.0;
    worst = std::max(worst, std::fabs(out[static_cast<std::size_t>(j)] - want));
  }
  EXPECT_LT(worst, c.tolerance) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Sound, ResamplerCases,
    testing::Values(ResampleCase{"thinned, 440 Hz", 10.02, 440.0, true, 1e-3},
                    ResampleCase{"thinned, 8.8 kHz", 10.02, 8800.0, true, 1e-3},
                    ResampleCase{"thinned, 16 kHz", 10.02, 16000.0, true, 1e-3},
                    ResampleCase{"thinned, 30 kHz above Nyquist", 10.02, 30000.0, false, 1e-3},
                    ResampleCase{"thinned a hundredfold, 95 kHz", 100.3, 95000.0, false, 1e-3},
                    ResampleCase{"filled in, 2.2 kHz", 0.419, 2200.0, true, 1e-3},
                    ResampleCase{"filled in, 7 kHz", 0.419, 7000.0, true, 1e-3},
                    ResampleCase{"nearly even, 5 kHz", 1.617, 5000.0, true, 1e-3}),
    [](const testing::TestParamInfo<ResampleCase>& i) { return "Case" + std::to_string(i.index); });

// The recorder's samples become the sound: a tone recorded at the string's
// time step sounds at its frequency times the pitch factor, whole and at the
// peak level (the recorder filled through its own API, no run needed).
TEST(Sound, ProbeRecordSoundsAtThePitchFactor) {
  ProbeRecorder probe;
  const double dt = 0.5 / 502.0;  // 501 cells at Courant number 0.5
  const double factor = 440.0;    // 220 Hz for c/2L = 0.5
  const double f = 1.5;           // cycles per unit of time: 660 Hz
  const int32_t steps = 500000;   // 1.13 s of sound
  for (int32_t k = 1; k <= steps; ++k) {
    probe.Record(k * dt, std::sin(2.0 * kPi * f * k * dt), 0.0);
  }
  const Sound s = SoundOfProbeRecord(probe, 0.0, dt, factor, 1.0);
  ASSERT_EQ(s.samples.size(), static_cast<std::size_t>(kSampleRate));
  double peak = 0.0;
  for (const double x : s.samples) peak = std::max(peak, std::fabs(x));
  EXPECT_NEAR(peak, kPeakLevel, 1e-9);
  EXPECT_NEAR(test::PeakNear(s.samples, 660.0, 5.0, kSampleRate), 660.0, 0.05);
  // The fades: silent at both ends, full in the middle.
  EXPECT_EQ(s.samples.front(), 0.0);
  EXPECT_EQ(s.samples.back(), 0.0);
}

// --- The probe's sound of a run (needs the tick's probe recording) -------

// A pluck at 1/5 on 80 cells, scheme 2: the partials lie where the scheme's
// own dispersion puts them, within 0.05 %, and the fifth, which the pluck
// does not excite, is missing.
TEST(SoundOfTheRun, PluckPartialsSitAtTheSchemesFrequencies) {
  StringModel m = Plucked(80, 0.2, 2);
  m.ProbeCell = 5;  // near the end, where every partial moves
  MAKE_PROBE_SOUND(s, m, (SoundOptions{SoundSource::Probe, 220.0, 4.0}));
  const std::vector<double> x = SavedAndReadBack(s);
  ASSERT_EQ(x.size(), 4u * kSampleRate);
  const double factor = 440.0;
  const double fundamental = test::SpectrumAt(x, SchemeFrequency(80, 1) * factor, kSampleRate);
  for (const int32_t n : {1, 2, 3, 4, 6}) {
    const double want = SchemeFrequency(80, n) * factor;
    EXPECT_NEAR(test::PeakNear(x, want, 3.0, kSampleRate), want, 0.0005 * want) << "partial " << n;
    EXPECT_GT(test::SpectrumAt(x, want, kSampleRate), 0.02 * fundamental) << "partial " << n;
  }
  EXPECT_LT(test::SpectrumAt(x, SchemeFrequency(80, 5) * factor, kSampleRate), 1e-3 * fundamental);
}

// On 20 cells the sixth partial is flat against six times the fundamental, by
// the scheme's own dispersion (about 2.5 %).
TEST(SoundOfTheRun, SixthPartialOnACoarseGridIsFlatByTheDispersion) {
  StringModel m = Plucked(20, 0.2, 2);
  m.ProbeCell = 2;
  MAKE_PROBE_SOUND(s, m, (SoundOptions{SoundSource::Probe, 220.0, 4.0}));
  const std::vector<double> x = SavedAndReadBack(s);
  const double f1 = test::PeakNear(x, 220.0, 3.0, kSampleRate);
  const double f6 = test::PeakNear(x, 6.0 * f1, 60.0, kSampleRate);
  const double predicted = SchemeFrequency(20, 6) / (6.0 * SchemeFrequency(20, 1));
  EXPECT_LT(predicted, 0.98);
  EXPECT_NEAR(f6 / (6.0 * f1), predicted, 0.0005);
}

// The sound starts from the model as it is and leaves it so.
TEST(SoundOfTheRun, LeavesTheModelAsItWas) {
  StringModel m = Plucked(40, 0.3, 3);
  const StringModel before = m;
  MAKE_PROBE_SOUND(s, m, (SoundOptions{SoundSource::Probe, 220.0, 0.5}));
  EXPECT_EQ(s.samples.size(), static_cast<std::size_t>(kSampleRate / 2));
  EXPECT_EQ(m.Time, before.Time);
  EXPECT_EQ(m.Paused, before.Paused);
  EXPECT_EQ(m.Probe.Recorded(), before.Probe.Recorded());
  for (int32_t i = 0; i <= 41; ++i) EXPECT_EQ(m.Y[i], before.Y[i]);
}

// --- The modes' sound ----------------------------------------------------

// The ideal string's partials lie at n times the pitch within 0.1 Hz.
TEST(Sound, ModesSoundAtWholeMultiplesOfThePitch) {
  const StringModel m = Plucked(80, 0.2, 2);
  const Sound s = MakeSound(m, {SoundSource::Modes, 220.0, 4.0});
  ASSERT_TRUE(s.refusal.empty()) << s.refusal;
  const std::vector<double> x = SavedAndReadBack(s);
  for (const int32_t n : {1, 2, 3, 4, 6}) {
    EXPECT_NEAR(test::PeakNear(x, n * 220.0, 3.0, kSampleRate), n * 220.0, 0.1) << "partial " << n;
  }
}

// A mode decays as e^(-bt/2) in the string's time: with b = 0.01 at a pitch
// factor of 440 the sound falls by e^-2.2 each second; the tension raises c
// and so the fundamental still sounds at the pitch.
TEST(Sound, ModesDecayWithTheDampingAndFollowTheTension) {
  StringModel m = test::Loaded(50);
  test::SetSineMode(m, 1, 0.01, 0.0);
  m.Experiment.Damping = 0.01;
  SetTension(m, 4.0);
  const Sound s = MakeSound(m, {SoundSource::Modes, 220.0, 2.0});
  ASSERT_TRUE(s.refusal.empty()) << s.refusal;
  const auto rms = [&](double from) {
    double sum = 0.0;
    const auto a = static_cast<std::size_t>(from * kSampleRate);
    for (std::size_t i = a; i < a + 4410; ++i) sum += s.samples[i] * s.samples[i];
    return std::sqrt(sum / 4410.0);
  };
  // c = 2, so the factor is 220 / 1 and the decay e^(-0.005 * 220) per second.
  EXPECT_NEAR(rms(1.4) / rms(0.4), std::exp(-1.1), 0.01 * std::exp(-1.1));
  std::vector<double> firstSecond(s.samples.begin(), s.samples.begin() + kSampleRate);
  EXPECT_NEAR(test::PeakNear(firstSecond, 220.0, 5.0, kSampleRate), 220.0, 0.1);
}

// --- What is refused ------------------------------------------------------

TEST(Sound, RefusesBadOptionsAndStringsThatCannotRun) {
  const StringModel m = Plucked(30, 0.5, 2);
  StringModel unknownScheme = m;
  unknownScheme.NDifferenceScheme = 7;
  struct Case {
    const char* name;
    const StringModel& model;
    SoundOptions options;
  } const cases[] = {
      {"pitch too low", m, {SoundSource::Modes, 19.9, 1.0}},
      {"pitch too high", m, {SoundSource::Probe, 4000.5, 1.0}},
      {"pitch not a number", m, {SoundSource::Modes, std::nan(""), 1.0}},
      {"too short", m, {SoundSource::Modes, 220.0, 0.49}},
      {"too long", m, {SoundSource::Probe, 220.0, 10.01}},
      {"endless", m, {SoundSource::Modes, 220.0, INFINITY}},
      {"unknown scheme", unknownScheme, {SoundSource::Probe, 220.0, 1.0}},
  };
  for (const Case& c : cases) {
    const Sound s = MakeSound(c.model, c.options);
    EXPECT_FALSE(s.refusal.empty()) << c.name;
    EXPECT_TRUE(s.samples.empty()) << c.name;
  }
  EXPECT_EQ(ParseSoundSource("probe"), SoundSource::Probe);
  EXPECT_EQ(ParseSoundSource("modes"), SoundSource::Modes);
  EXPECT_EQ(ParseSoundSource("Modes"), std::nullopt);
}

// A string at rest is silence, told as such, not a division by nothing.
TEST(Sound, StringAtRestIsSilent) {
  StringModel m = test::Loaded(30);
  for (int32_t i = 0; i <= 31; ++i) m.Y[i] = m.VY[i] = 0.0;
  const Sound s = MakeSound(m, {SoundSource::Modes, 220.0, 0.5});
  ASSERT_EQ(s.samples.size(), static_cast<std::size_t>(kSampleRate / 2));
  for (const double x : s.samples) ASSERT_EQ(x, 0.0);
  EXPECT_NE(s.note.find("at rest"), std::string::npos);
}

}  // namespace
}  // namespace tonvale::sound
