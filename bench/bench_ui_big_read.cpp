// Reading a setup file of 5001 cells, every one selected, through the
// window: from the open dialog's answer to the window drawn and idle again.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QEventLoop>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "files/elements.h"
#include "files/setup_file.h"
#include "ui/binding/frm_tonvale.h"
#include "ui/widgets/platform.h"

namespace {

QApplication& App() {
  static int argc = 1;
  static char name[] = "bench_ui_big_read";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  return app;
}

// Answers every file dialog with one file and every box with OK.
class FilePlatform : public tonvale::Platform {
 public:
  explicit FilePlatform(std::string file) : file_(std::move(file)) {}
  void ShowMessage(const std::string&) override {}
  std::string AskText(const std::string&, const std::string&, const std::string&,
                      std::optional<tonvale::ScreenTwips>) override {
    return "no";
  }
  std::optional<std::string> ChooseFile(tonvale::FileDialogMode, const std::string&, int32_t,
                                        const std::string&) override {
    return file_;
  }

 private:
  std::string file_;
};

// A set-up of `cells` cells, all selected, with a gentle hump.
std::filesystem::path WriteAllSelected(int32_t cells) {
  tonvale::SetupData d;
  d.NDifferenceScheme = 3;
  d.NGridCells = cells;
  d.Periods = 2;
  d.NPlotsPerPeriod = 40;
  d.NSelected = cells;
  d.Rows.push_back({0, 0, 1, 0});
  for (int32_t c = 1; c <= cells; ++c) {
    const double s = double(c) / (cells + 1);
    d.Rows.push_back({c, 0.01 * s * (1 - s), 1.0 + 0.5 * s, 0});
  }
  d.Rows.push_back({cells + 1, 0, 1, 0});
  tonvale::StringSink sink;
  tonvale::WriteSetup(d, sink);
  const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("tonvale-bench-read-" + std::to_string(::getpid()) + ".txt");
  std::ofstream(path, std::ios::binary) << sink.text();
  return path;
}

void BM_ReadAllSelected(benchmark::State& state) {
  App();
  const int32_t cells = static_cast<int32_t>(state.range(0));
  const std::filesystem::path path = WriteAllSelected(cells);
  FilePlatform platform(path.string());
  for (auto _ : state) {
    state.PauseTiming();
    tonvale::frmTonvale window{platform};
    window.show();
    QApplication::processEvents();
    state.ResumeTiming();
    window.cmdReadSetUp_Click();
    // The window answers again once what is pending is painted.
    QApplication::processEvents(QEventLoop::AllEvents);
    state.PauseTiming();
    if (window.m.NSelected != cells) state.SkipWithError("not every cell was selected");
    state.ResumeTiming();
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_ReadAllSelected)->Arg(501)->Arg(5001)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
