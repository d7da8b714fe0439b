// The exports: the data table of the largest store (5001 cells, 2002
// snapshots, about ten million rows) streamed through the CSV writer, and a
// picture of the whole window as a PNG at twice the screen's scale and as a
// PDF page.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <cmath>

#include "files/csv_writer.h"
#include "model/snapshot_store.h"
#include "model/string_model.h"
#include "quiet_platform.h"
#include "store_fixtures.h"
#include "ui/binding/frm_tonvale.h"
#include "ui/desktop/exports.h"
#include "ui/widgets/platform.h"

namespace {

using namespace tonvale;

QApplication& App() {
  static int argc = 1;
  static char name[] = "bench_ui_exports";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  return app;
}

// The largest store: 5001 cells and as many of 2002 snapshots as it has
// slots for, with varied values.
const StringModel& LargestStore() {
  static const StringModel m = bench::FilledStore(1000, 2.002, 2002, 0.001);
  return m;
}

long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Memory stays flat: the peak grows by no more than the writer's buffer.
void BM_DataCsvLargestStore(benchmark::State& state) {
  const StringModel& m = LargestStore();
  const long before = PeakKilobytes();
  std::size_t bytes = 0;
  for (auto _ : state) {
    bench::CountingSink sink;
    benchmark::DoNotOptimize(WriteSnapshotsCsv(m, sink));
    bytes = sink.bytes;
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
  state.counters["snapshots"] = m.NStoredStates;
  state.counters["peak_growth_kB"] = static_cast<double>(PeakKilobytes() - before);
}
BENCHMARK(BM_DataCsvLargestStore)->Unit(benchmark::kMillisecond)->Iterations(1);

// The window of a default run that has stored a few snapshots, shown.
frmTonvale& Window() {
  App();
  static bench::QuietPlatform platform(std::nullopt);  // the boxes' own answers
  static frmTonvale* window = [] {
    auto* w = new frmTonvale(platform);
    w->show();
    w->cmdBegin_Click();
    w->SetMetronomeInterval(0);
    for (int tick = 0; tick < 100000 && w->m.NStoredStates < 20; ++tick) w->tmrMetronome_Timer();
    w->cmdPause_Click();
    QCoreApplication::processEvents();
    return w;
  }();
  return *window;
}

void BM_WindowPng2x(benchmark::State& state) {
  frmTonvale& w = Window();
  for (auto _ : state) benchmark::DoNotOptimize(PicturePng(w, PictureKind::Window, 2).size());
}
BENCHMARK(BM_WindowPng2x)->Unit(benchmark::kMillisecond);

void BM_WindowPdf(benchmark::State& state) {
  frmTonvale& w = Window();
  for (auto _ : state) benchmark::DoNotOptimize(PicturePdf(w, PictureKind::Window).size());
}
BENCHMARK(BM_WindowPdf)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
