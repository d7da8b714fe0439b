// The scheme lab's numerics: the five-scheme comparison, the convergence
// runs, the exact solution and the amplification table.

#include <benchmark/benchmark.h>

#include "analysis/amplification.h"
#include "analysis/comparison.h"
#include "analysis/convergence.h"
#include "analysis/exact_solution.h"
#include "model/shape_editor.h"
#include "model/string_model.h"

namespace {

using namespace tonvale;
using namespace tonvale::analysis;

StringModel StartUp(int32_t n) {
  StringModel m;
  m.NGridCells = n;
  LoadModel(m);
  return m;
}

// The start-up set-up (2 periods) under all five schemes, on both cores.
void BM_Comparison(benchmark::State& state) {
  const StringModel m = StartUp(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) {
    ComparisonResult r = RunComparison(m, {});
    benchmark::DoNotOptimize(r.runs[2].samples.back().error.max);
  }
  state.SetLabel("N=" + std::to_string(state.range(0)) + ", 5 schemes, to TEnd=2");
}
BENCHMARK(BM_Comparison)
    ->Arg(501)
    ->Arg(5001)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// An uneven string: the comparison with its reference solve.
void BM_ComparisonWithReference(benchmark::State& state) {
  StringModel m = StartUp(static_cast<int32_t>(state.range(0)));
  StringView quiet;
  SelectCell(m, quiet, 2 * m.NGridCells / 3, m.Y[2 * m.NGridCells / 3], 4.0, 0.0);
  for (auto _ : state) {
    ComparisonResult r = RunComparison(m, {});
    benchmark::DoNotOptimize(r.truth.back().y[1]);
  }
}
BENCHMARK(BM_ComparisonWithReference)
    ->Arg(501)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The convergence runs of the start-up set-up: 501, 1003 and 2007 cells.
void BM_Convergence(benchmark::State& state) {
  const StringModel m = StartUp(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) {
    ConvergenceResult r = RunConvergence(m, {});
    benchmark::DoNotOptimize(r.schemes[2].orderRms.data());
  }
}
BENCHMARK(BM_Convergence)
    ->Arg(501)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

void BM_ExactSolution(benchmark::State& state) {
  const int32_t n = static_cast<int32_t>(state.range(0));
  const ExactSolution exact(SetupOf(StartUp(n)));
  std::vector<double> y(static_cast<std::size_t>(n) + 2), vy(y.size());
  double t = 0.0;
  for (auto _ : state) {
    exact.Evaluate(t, y, vy);
    benchmark::DoNotOptimize(y.data());
    t += 0.000317;
  }
}
BENCHMARK(BM_ExactSolution)->Arg(5001)->Unit(benchmark::kMicrosecond);

// 512 wavenumbers for each of the five schemes.
void BM_AmplificationTable(benchmark::State& state) {
  for (auto _ : state) {
    for (int32_t s = 1; s <= 5; ++s) {
      AmplificationTable t = Amplification(s, 0.5, 512);
      benchmark::DoNotOptimize(t.maxRadius);
    }
  }
}
BENCHMARK(BM_AmplificationTable)->Unit(benchmark::kMicrosecond);

// The lab's Amplification tab: each scheme's one-step measure on a uniform
// string of 127 cells (127 sine modes, two steps each).
void BM_MeasuredAmplification(benchmark::State& state) {
  for (auto _ : state) {
    for (int32_t s = 1; s <= 5; ++s) {
      MeasuredAmplification m = MeasureAmplification(s, 0.5, static_cast<int32_t>(state.range(0)));
      benchmark::DoNotOptimize(m.rows.back().spectralRadius);
    }
  }
}
BENCHMARK(BM_MeasuredAmplification)->Arg(127)->Arg(512)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
