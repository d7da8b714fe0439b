// Making the string's sound: 10 s of the probe at 501 cells (a run of
// about 4.4 million steps resampled to 44.1 kHz), and the modes' sound.

#include <benchmark/benchmark.h>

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
