// The cost of the plots on a recording surface of the window's size
// (6740 x 2835 twips, 449 pixels): bounded by the width, not by the cells.

#include <benchmark/benchmark.h>

#include <cmath>

#include "model/snapshot_store.h"
#include "plots/profile_plot.h"
#include "plots/space_time.h"
#include "support/recording_surface.h"

namespace tonvale {
namespace {

using test::DrawKind;
using test::RecordingSurface;

// Fills in the plot's readouts for the benchmark: each text goes through DoNotOptimize so its
// formatting is not optimised away, and the cell scroll value is kept in a field so a set is read
// back.
class NullFields : public PlotFields {
 public:
  int32_t CellScrollValue() const override { return value_; }
  void SetCellScrollValue(int32_t value) override { value_ = value; }
  void ShowDensityValue(const std::string& text) override { benchmark::DoNotOptimize(text); }
  void ShowDisplacementValue(const std::string& text) override { benchmark::DoNotOptimize(text); }
  void ShowVelocityValue(const std::string& text) override { benchmark::DoNotOptimize(text); }
  void ShowLowerLimit(ProfilePlot, const std::string& text) override {
    benchmark::DoNotOptimize(text);
  }
  void ShowUpperLimit(ProfilePlot, const std::string& text) override {
    benchmark::DoNotOptimize(text);
  }

 private:
  int32_t value_ = 0;
};

// The cell count is set before LoadModel so that the model is built for that grid.
void LoadGrid(StringModel& m, int32_t cells) {
  m.NGridCells = cells;
  LoadModel(m);
}

void BM_ProfilePlot(benchmark::State& state) {
  StringModel m;
  LoadGrid(m, static_cast<int32_t>(state.range(0)));
  RecordingSurface surface;
  surface.calls.reserve(1024);
  NullFields fields;
  for (auto _ : state) {
    // Clearing on every pass keeps the record to one paint, so the counters after the loop count
    // the calls of a single plot.
    surface.calls.clear();
    PaintProfilePlot(m, ProfilePlot::Displacement, surface, fields);
  }
  // Both straight-line kinds are added, since the plot may draw with either of them.
  const size_t lines = surface.Of(DrawKind::Line).size() + surface.Of(DrawKind::LineTo).size();
  state.counters["line_calls"] = static_cast<double>(lines);
}
BENCHMARK(BM_ProfilePlot)->Arg(501)->Arg(5001)->Unit(benchmark::kMicrosecond);

void BM_SpaceTime(benchmark::State& state) {
  StringModel m;
  LoadGrid(m, static_cast<int32_t>(state.range(0)));
  const int32_t n = m.NGridCells;
  const int32_t snapshots = 80;
  OpenStore(m);
  for (int32_t k = 0; k < snapshots; ++k) {
    m.StoredTime[k] = 0.025 * k;
    // Each snapshot holds n + 2 values, cells 0 to n + 1 with both ends, so snapshot k starts at k
    // * (n + 2); at n = 501, snapshot 2 starts at 1006.
    for (int32_t i = 0; i <= n + 1; ++i) {
      m.StoredY[k * (n + 2) + i] = static_cast<float>(0.01 * std::sin(0.01 * i + 0.3 * k));
    }
  }
  // Set only after all 80 rows are filled, so the plot reads exactly the snapshots written.
  m.NStoredStates = snapshots;
  RecordingSurface surface;
  surface.calls.reserve(static_cast<size_t>(snapshots) * 1024);
  for (auto _ : state) {
    surface.calls.clear();
    PaintSpaceTime(m, surface);
  }
  // Counts every recorded call of the last paint, whatever its kind.
  state.counters["rectangles"] = static_cast<double>(surface.calls.size());
}
BENCHMARK(BM_SpaceTime)->Arg(501)->Arg(5001)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tonvale

BENCHMARK_MAIN();
