// Making the string's sound: 10 s of the probe at 501 cells (a run of
// about 4.4 million steps resampled to 44.1 kHz), and the modes' sound.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "model/shape_editor.h"
#include "model/string_model.h"
#include "sound/sound.h"

namespace {

using namespace tonvale;
using namespace tonvale::sound;

StringModel StartUp(int32_t n) {
  StringModel m;
  m.NGridCells = n;
  LoadModel(m);
  return m;
}

// The start-up pluck at the window's scheme, 10 s at 220 Hz.
void BM_ProbeSound(benchmark::State& state) {
  const StringModel m = StartUp(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) {
    const Sound s = MakeSound(m, {SoundSource::Probe, kDefaultPitch, kMostSeconds});
    benchmark::DoNotOptimize(s.samples.data());
    if (!s.refusal.empty()) state.SkipWithError(s.refusal.c_str());
  }
  state.SetLabel("N=" + std::to_string(state.range(0)) + ", 10 s at 220 Hz");
}
BENCHMARK(BM_ProbeSound)->Arg(501)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The sound's own share of the probe's sound: 10 s of a 501-cell run's
// samples (about 442,000 a second of sound) resampled to 44.1 kHz.
void BM_ResampleTenSeconds(benchmark::State& state) {
  const double inputPerOutput = 440.0 / (kSampleRate * (0.5 / 502.0));
  const auto outputs = static_cast<std::size_t>(10 * kSampleRate);
  const auto inputs = static_cast<int64_t>(static_cast<double>(outputs) * inputPerOutput) + 1000;
  for (auto _ : state) {
    Resampler r(inputPerOutput);
    std::vector<double> out;
    out.reserve(outputs);
    for (int64_t k = 0; k < inputs; ++k) {
      r.Push(std::sin(0.003 * static_cast<double>(k)));
      if (k % 5 == 4) r.Drain(out, outputs);
    }
    r.Flush(out, outputs);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_ResampleTenSeconds)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_ModesSound(benchmark::State& state) {
  const StringModel m = StartUp(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) {
    const Sound s = MakeSound(m, {SoundSource::Modes, kDefaultPitch, kMostSeconds});
    benchmark::DoNotOptimize(s.samples.data());
  }
  state.SetLabel("N=" + std::to_string(state.range(0)) + ", 10 s at 220 Hz");
}
BENCHMARK(BM_ModesSound)->Arg(501)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
