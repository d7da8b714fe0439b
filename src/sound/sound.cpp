#include "sound/sound.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

#include "analysis/modes.h"
#include "files/elements.h"
#include "model/numbers.h"
#include "model/run_control.h"
#include "model/string_view.h"
#include "model/time_stepping.h"
#include "sound/wav.h"
#include "texts/translation.h"

namespace tonvale::sound {
namespace {

// The resampler's pass band ends at this fraction of the lower Nyquist
// frequency (19.8 kHz at 44.1 kHz), and its kernel reaches this many zero
// crossings of the sinc on either side.
// Steps the sound's run takes per call: the work of a tick around its steps
// (copies, face speeds) is then done once for many of them.
constexpr int32_t kStepsPerCall = 512;

constexpr double kPassFraction = 0.9;
constexpr int32_t kZeroCrossings = 16;
// Points of the tabulated kernel per zero crossing (linearly interpolated).
constexpr int32_t kTablePoints = 512;
// The Kaiser window's shape: about 80 dB of stop band.
constexpr double kKaiserBeta = 8.0;
// The high pass that takes out an offset, in hertz.
constexpr double kHighPassHz = 5.0;
// A probe value this large counts as a blown-up run, before the sums of the
// resampler could overflow.
constexpr double kBlownUp = 1e100;
// Modes above this frequency are beyond hearing and would fold back.
constexpr double kHighestModeHz = kPassFraction * 0.5 * kSampleRate;

double Sinc(double x) {
  if (x == 0.0) return 1.0;
  const double px = std::numbers::pi * x;
  return std::sin(px) / px;
}

std::size_t SampleCount(double seconds) {
  return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

std::string Hz(double v) { return RealText(v); }

// What a run for the sound is to the model: each snapshot is taken in slot 1
// and freed again, so the store stays at two slots however long the run goes.
class SoundRunView : public StringView {
 public:
  explicit SoundRunView(StringModel& m) : m_(m) {}
  void ShowStoredSnapshot(int32_t /*k*/) override { m_.NStoredStates = 1; }
  void EndRun() override { m_.Paused = 1; }

 private:
  StringModel& m_;
};

std::string Refusal(const StringModel& m) {
  if (m.NGridCells < 1 || m.NGridCells > m.NGridCellsLimit)
    return Translation("Sound", "The grid size is outside 1..5001.");
  if (!IsKnownScheme(m.NDifferenceScheme)) {
    return FillIn(
        Translation("Sound", "The difference scheme %1 is not one of the schemes 1 to 5."),
        {IntText(m.NDifferenceScheme)});
  }
  const double f0 = IdealFundamental(m);
  if (!(f0 > 0.0) || !std::isfinite(f0))
    return Translation("Sound", "The string has no wave speed at cell 1.");
  return {};
}

Sound MakeProbeSound(const StringModel& m, const SoundOptions& o, const SoundProgress& progress,
                     const analysis::StopToken& stop) {
  Sound s;
  const double factor = PitchFactor(m, o.pitch);
  StringModel run = m;
  run.Time = 0.0;
  run.TPlotNext = run.DtPlot;
  run.TEnd = std::numeric_limits<double>::infinity();
  run.NStoredStatesMax = 2;
  run.Probe.Clear();
  BeginRun(run);
  SoundRunView view(run);
  const double startY = run.Y[ProbeCellOf(run)];

  const std::size_t outputs = SampleCount(o.seconds);
  s.samples.reserve(outputs);
  std::optional<Resampler> resampler;
  bool blownUp = false;
  while (s.samples.size() < outputs && run.Paused == 0) {
    if (stop.stop_requested()) {
      s.cancelled = true;
      return s;
    }
    AdvanceSteps(run, view, kStepsPerCall);
    if (!resampler) {
      // The time step is known from the first tick on, and stays.
      const double inputPerOutput = factor / (kSampleRate * run.Dt);
      if (!(inputPerOutput > 0.0) || !std::isfinite(inputPerOutput)) {
        s.refusal = Translation("Sound", "The string takes no time step.");
        return s;
      }
      resampler.emplace(inputPerOutput);
      resampler->Push(startY);
    }
    const ProbeRecorder& probe = run.Probe;
    if (probe.Recorded() == 0) {
      s.refusal = Translation("Sound", "The run records no probe samples.");
      return s;
    }
    for (int64_t k = probe.OldestKept(); k <= probe.Recorded(); ++k) {
      const double y = probe.At(k).y;
      if (!std::isfinite(y) || std::fabs(y) > kBlownUp) {
        blownUp = true;
        //: %1 is the time of the run, %2 seconds into the sound ("s" is the unit).
        s.note = FillIn(
            Translation("Sound",
                        "The run blew up at t=%1, %2 s into the sound; the sound stops there."),
            {TimeText(probe.At(k).time),
             FormatNumber(static_cast<double>(s.samples.size()) / kSampleRate, "0.0#")});
        break;
      }
      resampler->Push(y);
    }
    // What has been read is let go, so the recorder stays small.
    run.Probe.Clear();
    if (blownUp) break;
    resampler->Drain(s.samples, outputs);
    if (progress) progress(static_cast<double>(s.samples.size()) / static_cast<double>(outputs));
  }
  if (resampler) resampler->Flush(s.samples, outputs);
  s.samples.resize(outputs, 0.0);
  FinishSound(s.samples);
  return s;
}

Sound MakeModesSound(const StringModel& m, const SoundOptions& o, const SoundProgress& progress,
                     const analysis::StopToken& stop) {
  Sound s;
  const double factor = PitchFactor(m, o.pitch);
  const int32_t n = m.NGridCells;
  const auto cells = static_cast<std::size_t>(n) + 2;
  const std::vector<double> a = analysis::SineModeAmplitudes({m.Y.At(0), cells});
  const std::vector<double> v = analysis::SineModeAmplitudes({m.VY.At(0), cells});
  const double c = std::sqrt(m.WaveSpeedSq[1]);
  const double b = m.Experiment.Damping;

  const std::size_t outputs = SampleCount(o.seconds);
  s.samples.assign(outputs, 0.0);
  // The string's time that passes in one sample of sound.
  const double dt = factor / kSampleRate;
  constexpr std::size_t kChunk = 4096;
  for (int32_t k = 1; k <= n; ++k) {
    if (stop.stop_requested()) {
      s.cancelled = true;
      return s;
    }
    const auto i = static_cast<std::size_t>(k - 1);
    if (a[i] == 0.0 && v[i] == 0.0) continue;
    // Mode k of the ideal string of length 1 with fixed ends, damped: it
    // oscillates at sqrt(w^2 - b^2/4) and decays as e^(-bt/2); a mode damped
    // so much that it no longer oscillates is no sound.
    const double w = k * std::numbers::pi * c;
    const double wd2 = w * w - b * b / 4.0;
    if (!(wd2 > 0.0)) continue;
    const double wd = std::sqrt(wd2);
    if (wd / (2.0 * std::numbers::pi) * factor >= kHighestModeHz) break;
    // y(t) = e^(-bt/2) (A cos wd t + B sin wd t) = Re((A - iB) e^((-b/2 + i wd) t)).
    const std::complex<double> start(a[i], -(v[i] + b * a[i] / 2.0) / wd);
    const std::complex<double> rate(-b / 2.0, wd);
    const std::complex<double> turn = std::exp(rate * dt);
    for (std::size_t c0 = 0; c0 < outputs; c0 += kChunk) {
      // Each chunk starts from the exact value, so the turning does not drift.
      std::complex<double> z = start * std::exp(rate * (static_cast<double>(c0) * dt));
      const std::size_t end = std::min(outputs, c0 + kChunk);
      for (std::size_t j = c0; j < end; ++j) {
        s.samples[j] += z.real();
        z *= turn;
      }
    }
    if (progress) progress(static_cast<double>(k) / n);
  }
  FinishSound(s.samples);
  return s;
}

}  // namespace

const char* SoundSourceName(SoundSource s) { return s == SoundSource::Modes ? "modes" : "probe"; }

std::optional<SoundSource> ParseSoundSource(std::string_view word) {
  if (word == "probe") return SoundSource::Probe;
  if (word == "modes") return SoundSource::Modes;
  return std::nullopt;
}

std::optional<std::string> CheckPitch(double hz) {
  if (hz >= kLeastPitch && hz <= kMostPitch) return std::nullopt;
  return FillIn(Translation("Sound", "the pitch must be a number of hertz from %1 to %2"),
                {Hz(kLeastPitch), Hz(kMostPitch)});
}

std::optional<std::string> CheckSeconds(double s) {
  if (s >= kLeastSeconds && s <= kMostSeconds) return std::nullopt;
  return FillIn(
      Translation("Sound", "the sound's length must be a number of seconds from %1 to %2"),
      {Hz(kLeastSeconds), Hz(kMostSeconds)});
}

double IdealFundamental(const StringModel& m) {
  if (m.NGridCells < 1) return 0.0;
  return std::sqrt(m.WaveSpeedSq[1]) / 2.0;
}

double PitchFactor(const StringModel& m, double pitch) { return pitch / IdealFundamental(m); }

Sound MakeSound(const StringModel& m, const SoundOptions& options, const SoundProgress& progress,
                analysis::StopToken stop) {
  Sound s;
  if (auto why = CheckPitch(options.pitch)) {
    s.refusal = *why;
    return s;
  }
  if (auto why = CheckSeconds(options.seconds)) {
    s.refusal = *why;
    return s;
  }
  s.refusal = Refusal(m);
  if (!s.refusal.empty()) return s;
  Sound made = options.source == SoundSource::Modes ? MakeModesSound(m, options, progress, stop)
                                                    : MakeProbeSound(m, options, progress, stop);
  if (made.refusal.empty() && !made.cancelled && made.note.empty() &&
      std::all_of(made.samples.begin(), made.samples.end(), [](double x) { return x == 0.0; })) {
    made.note = Translation("Sound", "The string is at rest: the sound is silent.");
  }
  return made;
}

Sound SoundOfProbeRecord(const ProbeRecorder& probe, double startY, double dt, double pitchFactor,
                         double seconds) {
  Sound s;
  const std::size_t outputs = SampleCount(seconds);
  Resampler resampler(pitchFactor / (kSampleRate * dt));
  // Steps no longer kept lie before the first kept one.
  if (probe.OldestKept() == 1) resampler.Push(startY);
  for (int64_t k = probe.OldestKept(); k <= probe.Recorded(); ++k) resampler.Push(probe.At(k).y);
  resampler.Flush(s.samples, outputs);
  s.samples.resize(outputs, 0.0);
  FinishSound(s.samples);
  return s;
}

std::string WavOf(const Sound& s) { return WavBytes(ToPcm16(s.samples), kSampleRate); }

SaveResult SaveWav(const std::filesystem::path& target, const Sound& s) {
  const std::string bytes = WavOf(s);
  return SaveTextFile(
      target, [&bytes](TextSink& sink) { return sink.Write(bytes); },
      static_cast<int64_t>(bytes.size()));
}

Resampler::Resampler(double inputPerOutput)
    : step_(inputPerOutput),
      cutoff_(0.5 * kPassFraction * std::min(1.0, 1.0 / inputPerOutput)),
      halfWidth_(kZeroCrossings / (2.0 * cutoff_)),
      tableScale_(2.0 * cutoff_ * kTablePoints) {
  // The kernel in units of zero crossings u = 2 cutoff d, from 0 to
  // kZeroCrossings, one point beyond for the interpolation.
  const int32_t points = kZeroCrossings * kTablePoints;
  table_.resize(static_cast<std::size_t>(points) + 2, 0.0);
  const double norm = std::cyl_bessel_i(0.0, kKaiserBeta);
  for (int32_t k = 0; k <= points; ++k) {
    const double u = static_cast<double>(k) / kTablePoints;
    const double r = u / kZeroCrossings;
    const double window = std::cyl_bessel_i(0.0, kKaiserBeta * std::sqrt(1.0 - r * r)) / norm;
    table_[static_cast<std::size_t>(k)] = 2.0 * cutoff_ * Sinc(u) * window;
  }
}

void Resampler::Push(double x) {
  input_.push_back(x);
  ++pushed_;
}

double Resampler::Output(double position) const {
  const auto first = static_cast<int64_t>(std::ceil(position - halfWidth_));
  const auto last = static_cast<int64_t>(std::floor(position + halfWidth_));
  const int64_t from = std::max(first, inputStart_);
  const int64_t to = std::min(last, pushed_ - 1);
  const auto points = static_cast<int64_t>(table_.size()) - 2;
  double sum = 0.0;
  for (int64_t j = from; j <= to; ++j) {
    const double u = std::fabs(static_cast<double>(j) - position) * tableScale_;
    const auto k = static_cast<int64_t>(u);
    if (k >= points) continue;
    const double f = u - static_cast<double>(k);
    const double h0 = table_[static_cast<std::size_t>(k)];
    const double h1 = table_[static_cast<std::size_t>(k) + 1];
    sum += input_[static_cast<std::size_t>(j - inputStart_)] * (h0 + f * (h1 - h0));
  }
  return sum;
}

void Resampler::Drain(std::vector<double>& out, std::size_t most) {
  while (out.size() < most) {
    const double position = static_cast<double>(made_) * step_;
    if (static_cast<int64_t>(std::floor(position + halfWidth_)) >= pushed_) break;
    out.push_back(Output(position));
    ++made_;
  }
  // Inputs that no later output reaches are let go, a block at a time.
  const auto needed =
      static_cast<int64_t>(std::ceil(static_cast<double>(made_) * step_ - halfWidth_));
  const int64_t unneeded = needed - inputStart_;
  if (unneeded > 65536) {
    input_.erase(input_.begin(), input_.begin() + unneeded);
    inputStart_ += unneeded;
  }
}

void Resampler::Flush(std::vector<double>& out, std::size_t most) {
  Drain(out, most);
  while (out.size() < most) {
    const double position = static_cast<double>(made_) * step_;
    if (position - halfWidth_ >= static_cast<double>(pushed_)) break;
    out.push_back(Output(position));
    ++made_;
  }
}

void FinishSound(std::vector<double>& samples) {
  if (samples.empty()) return;
  const double r = std::exp(-2.0 * std::numbers::pi * kHighPassHz / kSampleRate);
  double previousIn = samples.front();
  double previousOut = 0.0;
  for (double& x : samples) {
    const double in = x;
    x = in - previousIn + r * previousOut;
    previousIn = in;
    previousOut = x;
  }
  const std::size_t n = samples.size();
  const std::size_t fadeIn = std::min(n, SampleCount(kFadeInSeconds));
  const std::size_t fadeOut = std::min(n, SampleCount(kFadeOutSeconds));
  for (std::size_t i = 0; i < fadeIn; ++i) {
    samples[i] *=
        0.5 *
        (1.0 - std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(fadeIn)));
  }
  for (std::size_t i = 0; i < fadeOut; ++i) {
    samples[n - 1 - i] *=
        0.5 *
        (1.0 - std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(fadeOut)));
  }
  double peak = 0.0;
  for (const double x : samples) peak = std::max(peak, std::fabs(x));
  if (!(peak > 0.0) || !std::isfinite(peak)) {
    if (!std::isfinite(peak)) std::fill(samples.begin(), samples.end(), 0.0);
    return;
  }
  const double scale = kPeakLevel / peak;
  for (double& x : samples) x *= scale;
}

}  // namespace tonvale::sound
