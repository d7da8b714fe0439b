#pragma once
// The string as sound: the probe cell's displacement from a run made for the
// sound (what the scheme computes, its dispersion and damping included), or
// the ideal string's modes of the present shape, each at its own frequency.
// Either way the ideal fundamental of the string with fixed ends, c/2L, sounds
// at the pitch asked for; 44.1 kHz, one channel, normalised below full scale,
// with a short fade in and out.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/progress.h"
#include "files/safe_save.h"
#include "model/experiment.h"
#include "model/string_model.h"

namespace tonvale::sound {

inline constexpr int32_t kSampleRate = 44100;

// The limits of the pitch (Hz) and of the length (seconds), both included.
inline constexpr double kDefaultPitch = 220.0;
inline constexpr double kLeastPitch = 20.0;
inline constexpr double kMostPitch = 4000.0;
inline constexpr double kDefaultSeconds = 3.0;
inline constexpr double kLeastSeconds = 0.5;
inline constexpr double kMostSeconds = 10.0;

// The loudest sample of a sound, as a fraction of full scale (about -1 dB).
inline constexpr double kPeakLevel = 0.89;
// The fades at the start and at the end, in seconds.
inline constexpr double kFadeInSeconds = 0.005;
inline constexpr double kFadeOutSeconds = 0.02;

// What sounds.
//   Probe  the probe cell of a run made for the sound, resampled.
//   Modes  the ideal string's modes of the present shape.
enum class SoundSource { Probe, Modes };

const char* SoundSourceName(SoundSource s);  // "probe", "modes"
std::optional<SoundSource> ParseSoundSource(std::string_view word);

struct SoundOptions {
  SoundSource source = SoundSource::Probe;
  double pitch = kDefaultPitch;      // Hz at which c/2L sounds
  double seconds = kDefaultSeconds;  // length of the sound
};

// Whether a value keeps its limits; the message names it
// ("the pitch must be a number of hertz from 20 to 4000").
std::optional<std::string> CheckPitch(double hz);
std::optional<std::string> CheckSeconds(double s);

// The ideal fundamental of the string with fixed ends, c/2L, in cycles per
// unit of time: c is the wave speed of cell 1 (the tension included), and
// the string between its end points is 1 long.
double IdealFundamental(const StringModel& m);

// How many hertz one cycle per unit of time sounds at: pitch / (c/2L). A
// second of sound is this many units of the string's time.
double PitchFactor(const StringModel& m, double pitch);

// A made sound: samples at kSampleRate, from -kPeakLevel to kPeakLevel.
struct Sound {
  std::vector<double> samples;
  // Why there is no sound (a string that cannot run), empty when there is.
  std::string refusal;
  // What the listener should know (the run blew up and the sound stops
  // there), empty otherwise.
  std::string note;
  // The making was stopped before the end; the samples are not finished.
  bool cancelled = false;
};

// Told how far the making has come, from 0 to 1.
using SoundProgress = std::function<void(double fraction)>;

// The sound of `m` as it is now (its profiles, set-up, scheme and options),
// made at the window's Courant factor. A run for the probe goes from time 0
// on a copy of `m`; `m` itself is not changed.
Sound MakeSound(const StringModel& m, const SoundOptions& options,
                const SoundProgress& progress = nullptr, analysis::StopToken stop = {});

// The sound of the probe's samples of a run already recorded: step k of the
// recorder lies k time steps of `dt` after `startY`, the probe cell's
// displacement at time 0. Steps no longer kept in the recorder are missing
// from the start; the sound is made from what there is (silence beyond).
Sound SoundOfProbeRecord(const ProbeRecorder& probe, double startY, double dt, double pitchFactor,
                         double seconds);

// A sound's 16-bit WAV file (PCM, one channel, kSampleRate).
std::string WavOf(const Sound& s);

// Writes a sound's WAV file through the safe save.
SaveResult SaveWav(const std::filesystem::path& target, const Sound& s);

// Resamples a stream of evenly spaced samples to another rate with a
// Kaiser-windowed sinc whose cut-off lies a little below the lower of the
// two Nyquist frequencies, so that what lies above the output's Nyquist
// frequency is taken away before it could fold back (aliasing).
class Resampler {
 public:
  // `inputPerOutput`: input samples per output sample (above 1 the stream is
  // thinned, below 1 filled in).
  explicit Resampler(double inputPerOutput);

  void Push(double x);
  // Appends to `out` every output sample whose inputs have all arrived, until
  // `out` holds `most`.
  void Drain(std::vector<double>& out, std::size_t most);
  // Appends the output samples that the inputs pushed reach at all, as if
  // zeros followed them, until `out` holds `most`.
  void Flush(std::vector<double>& out, std::size_t most);

 private:
  double Output(double position) const;

  double step_;       // input samples per output sample
  double cutoff_;     // cut-off in cycles per input sample
  double halfWidth_;  // the kernel's half width in input samples
  std::vector<double>
      table_;  // the windowed sinc from 0 to halfWidth_, kTableSteps per input sample
  double tableScale_;
  std::vector<double> input_;
  int64_t inputStart_ = 0;  // the input index of input_[0]
  int64_t pushed_ = 0;
  int64_t made_ = 0;  // output samples made
};

// Takes out any steady offset (a one-pole high pass at a few hertz that
// starts from the first sample, so an offset present from the start makes
// no thump), fades in and out, and scales the loudest sample to kPeakLevel.
void FinishSound(std::vector<double>& samples);

}  // namespace tonvale::sound
