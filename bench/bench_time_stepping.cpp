// Cost of one timer tick of the run, per scheme and grid size.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "model/run_control.h"
#include "model/string_model.h"
#include "model/time_stepping.h"

namespace {

using tonvale::StringModel;

class QuietView : public tonvale::StringView {};

// Steps the run with the fused kernel of the given level, or with the plain
// loops when there is none.
void TickScheme(benchmark::State& state, tonvale::StepKernel kernel,
                const tonvale::KernelPath* level = nullptr, bool experiment = false,
                bool secondProbe = false) {
  const int32_t n = static_cast<int32_t>(state.range(0));
  const int32_t scheme = static_cast<int32_t>(state.range(1));
  StringModel m;
  m.NGridCells = n;
  m.NDifferenceScheme = scheme;
  tonvale::LoadModel(m);
  if (experiment) {
    // The experiment step: a free right end and damping.
    m.Experiment.RightEnd = tonvale::EndKind::Free;
    m.Experiment.Damping = 0.1;
  }
  // The probe chart's second probe, three quarters along.
  if (secondProbe) m.ProbeCell2 = 3 * (n + 1) / 4;
  // A run that never ends and never fills its store: only the stepping is timed.
  m.Periods = 1e9;
  m.TEnd = 1e9;
  tonvale::BeginRun(m);
  QuietView view;
  for (auto _ : state) {
    if (level != nullptr) {
      tonvale::AdvanceTickOnPath(m, view, *level);
    } else {
      tonvale::AdvanceTick(m, view, kernel);
    }
    // Scheme 1 grows without bound; restart it before it reaches infinity so
    // that the timing is of ordinary numbers.
    if (scheme == 1 && m.Time > 0.5) tonvale::RestartFromSnapshotZero(m), m.Paused = 0;
    benchmark::DoNotOptimize(m.Y[1]);
  }
  const double cellSteps = static_cast<double>(n) * tonvale::StepsPerTick(n);
  // Shown in seconds with an SI prefix, e.g. "1.02n" for 1.02 ns per cell-step.
  state.counters["per_cell_step"] = benchmark::Counter(
      cellSteps, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Tick(benchmark::State& state) { TickScheme(state, tonvale::StepKernel::Fused); }
void BM_TickPlainLoops(benchmark::State& state) { TickScheme(state, tonvale::StepKernel::Plain); }
void BM_TickExperiment(benchmark::State& state) {
  TickScheme(state, tonvale::StepKernel::Fused, nullptr, true);
}

void BM_TickSecondProbe(benchmark::State& state) {
  TickScheme(state, tonvale::StepKernel::Fused, nullptr, false, true);
}

void Args(benchmark::internal::Benchmark* b) {
  for (int n : {501, 5001}) {
    for (int scheme = 1; scheme <= 5; ++scheme) b->Args({n, scheme});
  }
  b->ArgNames({"N", "scheme"});
  b->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK(BM_Tick)->Apply(Args);
BENCHMARK(BM_TickPlainLoops)->Apply(Args);
BENCHMARK(BM_TickExperiment)->Apply(Args);
BENCHMARK(BM_TickSecondProbe)->Apply(Args);

// The fused step of every instruction-set level this processor runs, at the
// largest grid; BM_Tick uses the widest of them.
int main(int argc, char** argv) {
  static std::vector<tonvale::KernelPath> levels = tonvale::SupportedKernelPaths();
  for (const tonvale::KernelPath& level : levels) {
    const std::string name = std::string("BM_TickOnLevel/") + tonvale::KernelPathName(level);
    benchmark::RegisterBenchmark(name.c_str(),
                                 [&level](benchmark::State& state) {
                                   TickScheme(state, tonvale::StepKernel::Fused, &level);
                                 })
        ->Args({5001, 3})
        ->Args({5001, 5})
        ->ArgNames({"N", "scheme"})
        ->Unit(benchmark::kMicrosecond);
  }
  // Which step BM_Tick times: the level the shipped program picks on this
  // processor, or the one step of a build for this machine alone.
#if defined(TONVALE_NATIVE_BUILD)
  benchmark::AddCustomContext("kernel", "built for this machine alone (-march=native)");
#else
  benchmark::AddCustomContext("kernel", tonvale::KernelPathName(tonvale::BestKernelPath()));
#endif
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
