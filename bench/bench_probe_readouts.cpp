// Cost of the probe's frequency readout on long records: how often a chart
// can afford to read the spectrum of the record it shows.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <numbers>

#include "analysis/probe_readouts.h"

namespace {

using tonvale::analysis::ProbeTrace;

// A record like a plucked string's at the probe: a few harmonics, slowly
// dying away.
ProbeTrace Record(int64_t samples) {
  ProbeTrace t{0.0, 1e-3, {}};
  t.y.resize(static_cast<std::size_t>(samples));
  for (int64_t k = 0; k < samples; ++k) {
    const double time = static_cast<double>(k) * t.dt;
    double y = 0.0;
    for (int h = 1; h <= 5; ++h) {
      y += std::sin(2.0 * std::numbers::pi * 0.5 * h * time) / (h * h);
    }
    t.y[static_cast<std::size_t>(k)] = y * std::exp(-0.05 * time);
  }
  return t;
}

void BM_StrongestFrequencies(benchmark::State& state) {
  const ProbeTrace trace = Record(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(tonvale::analysis::StrongestFrequencies(trace));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_StrongestFrequencies)
    ->Arg(100000)
    ->Arg(1000000)
    ->ArgName("samples")
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
