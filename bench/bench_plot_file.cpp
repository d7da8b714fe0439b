// Writing the plot file of a full store: 5001 cells and 200 snapshot slots,
// about a million rows.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "files/plot_file.h"
#include "model/snapshot_store.h"
#include "store_fixtures.h"
#include "support/temp_folder.h"

namespace {

using namespace tonvale;

// A store filled with varied values, as after a long run.
const StringModel& FullStore() {
  static const StringModel m = bench::FilledStore(100, 2.0, 200, 0.01);
  return m;
}

void BM_FormatPlotFile(benchmark::State& state) {
  const StringModel& m = FullStore();
  std::size_t bytes = 0;
  for (auto _ : state) {
    bench::CountingSink sink;
    benchmark::DoNotOptimize(WritePlotFile(m, sink));
    bytes = sink.bytes;
  }
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_FormatPlotFile)->Unit(benchmark::kMillisecond);

// The whole save: temporary file, every line written, flushed to the disk
// and renamed over the target.
void BM_SavePlotFile(benchmark::State& state) {
  const StringModel& m = FullStore();
  const test::TempFolder folder("bench");
  const std::filesystem::path target = folder / "plot.txt";
  for (auto _ : state) {
    const SaveResult r = SavePlotFile(target, m);
    if (!r.Saved) state.SkipWithError(r.Message.c_str());
  }
}
BENCHMARK(BM_SavePlotFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
