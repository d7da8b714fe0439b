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
#include "support/temp_folder.h"

namespace {

using namespace tonvale;

// A model whose store is filled with varied values, as after a long run.
StringModel& FullStore() {
  static StringModel m = [] {
    StringModel model;
    model.NGridCells = 5001;
    model.NPlotsPerPeriod = 100;
    model.Periods = 2.0;
    LoadModel(model);
    OpenStore(model);
    for (int32_t k = 0; k < 200; ++k) {
      for (int32_t i = 0; i <= 5002; ++i) {
        const int32_t e = k * 5003 + i;
        model.StoredY[e] = static_cast<float>(0.01 * std::sin(0.001 * i + 0.1 * k));
        model.StoredVY[e] = static_cast<float>(-0.0314 * std::cos(0.001 * i + 0.1 * k));
      }
    }
    return model;
  }();
  return m;
}

// Counts the bytes and keeps none: the formatting alone.
class CountingSink final : public TextSink {
 public:
  bool Write(std::string_view text) override {
    bytes += text.size();
    return true;
  }
  std::size_t bytes = 0;
};

void BM_FormatPlotFile(benchmark::State& state) {
  StringModel& m = FullStore();
  std::size_t bytes = 0;
  for (auto _ : state) {
    CountingSink sink;
    benchmark::DoNotOptimize(WritePlotFile(m, sink));
    bytes = sink.bytes;
  }
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_FormatPlotFile)->Unit(benchmark::kMillisecond);

// The whole save: temporary file, every line written, flushed to the disk
// and renamed over the target.
void BM_SavePlotFile(benchmark::State& state) {
  StringModel& m = FullStore();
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
