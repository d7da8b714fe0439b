// The editor's operations on the largest grid: a Select of the only
// selected cell (taken out, then the list created anew and both spans
// refilled, the whole string), a Select between two neighbours, the
// traveling-wave set-up, and the mode editor's shape of twenty modes put on
// every cell.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "model/shape_editor.h"
#include "model/string_model.h"
#include "model/string_modes.h"
#include "model/string_view.h"
#include "model/traveling_wave.h"

namespace {

using namespace tonvale;

void LoadLargest(StringModel& m) {
  m.NGridCells = m.NGridCellsLimit;
  LoadModel(m);
}

void BM_ReselectOnlyCell(benchmark::State& state) {
  StringModel m;
  LoadLargest(m);
  StringView view;
  const int32_t cell = m.MSelected;
  for (auto _ : state) {
    SelectCell(m, view, cell, 0.01, 1.0, 0.0);
    benchmark::DoNotOptimize(m.Y[cell + 1]);
  }
  state.SetItemsProcessed(state.iterations() * m.NGridCells);
}
BENCHMARK(BM_ReselectOnlyCell);

void BM_SelectBetweenNeighbours(benchmark::State& state) {
  StringModel m;
  LoadLargest(m);
  StringView view;
  // 1000 selected cells; re-selecting one refills the five cells on each side.
  DeselectCell(m, view, m.MSelected);
  for (int32_t c = 3; c <= 5000; c += 5) SelectCell(m, view, c, 0.001, 1.0, 0.0);
  for (auto _ : state) {
    SelectCell(m, view, 2503, 0.002, 2.0, 0.0);
    benchmark::DoNotOptimize(m.Y[2504]);
  }
}
BENCHMARK(BM_SelectBetweenNeighbours);

// Every cell selected, then reset: each removal refills from the cell below
// it to the last selected cell, so the reset as a whole is quadratic.
void BM_ResetEveryCellSelected(benchmark::State& state) {
  StringModel m;
  LoadLargest(m);
  StringView view;
  for (auto _ : state) {
    state.PauseTiming();
    for (int32_t c = 1; c <= m.NGridCells; ++c) SelectCell(m, view, c, 0.001 * (c % 9), 1.0, 0.0);
    state.ResumeTiming();
    ResetSelection(m, view);
    benchmark::DoNotOptimize(m.Y[2]);
  }
}
BENCHMARK(BM_ResetEveryCellSelected)->Unit(benchmark::kMillisecond);

void BM_SetTravelingWave(benchmark::State& state) {
  StringModel m;
  LoadLargest(m);
  StringView view;
  for (auto _ : state) {
    SetTravelingWave(m, view);
    benchmark::DoNotOptimize(m.VY[1]);
  }
  state.SetItemsProcessed(state.iterations() * m.NGridCells);
}
BENCHMARK(BM_SetTravelingWave);

void BM_ShapeFromTwentyModes(benchmark::State& state) {
  StringModel m;
  LoadLargest(m);
  StringView view;
  std::vector<ModeAmplitude> modes(kEditableModes);
  for (int32_t k = 0; k < kEditableModes; ++k) {
    modes[static_cast<std::size_t>(k)] = {0.001 / (k + 1), 0.1 * k};
  }
  for (auto _ : state) {
    const ModeProfiles shape = ProfilesFromModes(m, modes);
    SelectEveryCell(m, view, shape.y, shape.vy);
    benchmark::DoNotOptimize(m.Y[1]);
  }
  state.SetItemsProcessed(state.iterations() * m.NGridCells);
}
BENCHMARK(BM_ShapeFromTwentyModes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
