// The command line: `tonvale run` of the start-up set-up on 5001 cells with
// the plot file written, the share of that spent writing, a whole process
// for a 501-cell run, and the CSV writer's speed.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>

#include "cli/command_line.h"
#include "cli/no_screen.h"
#include "cli/run_command.h"
#include "files/csv_writer.h"
#include "files/plot_file.h"
#include "model/snapshot_store.h"
#include "store_fixtures.h"

namespace {

using namespace tonvale;
namespace fs = std::filesystem;

fs::path Scratch(const char* name) {
  return fs::temp_directory_path() / ("tonvale-bench-" + std::to_string(::getpid()) + "-" + name);
}

// `tonvale run --cells 5001 --plot-file OUT`: 2 periods, 40 snapshots per
// period, 401 ticks of 50 steps, and the plot file saved.
void BM_RunStartUp5001WithPlotFile(benchmark::State& state) {
  const fs::path out = Scratch("plot.txt");
  cli::RunOptions options;
  options.cells = "5001";
  options.plotFile = out.string();
  options.quiet = true;
  for (auto _ : state) {
    std::istringstream in;
    std::ostringstream o, e;
    cli::Streams io{in, o, e, false};
    if (cli::Run(options, io) != cli::kExitSuccess) state.SkipWithError("run failed");
  }
  state.counters["MB"] = static_cast<double>(fs::file_size(out)) / 1e6;
  fs::remove(out);
}
BENCHMARK(BM_RunStartUp5001WithPlotFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// The writing part of the run above alone: the plot file of the finished
// run saved (temporary file, flush to the disk, rename).
void BM_SavePlotFileAfter5001Run(benchmark::State& state) {
  cli::ScreenlessForm window(nullptr);
  StringModel& m = window.m;
  window.form.txtNGridCells.SetText("5001");
  window.Begin();
  while (window.Tick()) {
  }
  const fs::path out = Scratch("plot-only.txt");
  for (auto _ : state) {
    if (!SavePlotFile(out, m).Saved) state.SkipWithError("save failed");
  }
  fs::remove(out);
}
BENCHMARK(BM_SavePlotFileAfter5001Run)->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef TONVALE_PROGRAM
// A whole process, start to exit: `tonvale run --quiet` of the start-up
// set-up (501 cells) with its plot file.
void BM_ProcessRun501(benchmark::State& state) {
  const fs::path out = Scratch("process.txt");
  for (auto _ : state) {
    const pid_t child = ::fork();
    if (child == 0) {
      ::execl(TONVALE_PROGRAM, TONVALE_PROGRAM, "run", "--quiet", "--plot-file", out.c_str(),
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("run failed");
  }
  fs::remove(out);
}
BENCHMARK(BM_ProcessRun501)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

// A store of 5001 cells and 200 snapshots with varied values: a million rows.
const StringModel& FullStore() {
  static const StringModel m = bench::FilledStore(100, 2.0, 200, 0.01);
  return m;
}

void BM_SnapshotsCsv(benchmark::State& state) {
  const StringModel& m = FullStore();
  std::size_t bytes = 0;
  for (auto _ : state) {
    bench::CountingSink sink;
    benchmark::DoNotOptimize(WriteSnapshotsCsv(m, sink));
    bytes = sink.bytes;
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_SnapshotsCsv)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
