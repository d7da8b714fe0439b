// The run through the window, offscreen: does it keep pace with the timer,
// what does one tick cost, and how long until the window is first drawn.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <optional>

#include "model/numbers.h"
#include "ui/frm_tonvale.h"
#include "ui/platform.h"

namespace {

// Created on first use and deleted at the end of main: a shown window makes
// Qt create input devices that must go before Qt's own objects do at exit.
QApplication* application = nullptr;

QApplication& App() {
  static int argc = 1;
  static char name[] = "bench_ui_run";
  static char* argv[] = {name, nullptr};
  if (application == nullptr) application = new QApplication(argc, argv);
  return *application;
}

// Answers "no" to the end of a run and OK to its message.
class QuietPlatform : public tonvale::Platform {
 public:
  void ShowMessage(const std::string&) override {}
  std::string AskText(const std::string&, const std::string&, const std::string&,
                      std::optional<tonvale::ScreenTwips>) override {
    return "no";
  }
  std::optional<std::string> ChooseFile(tonvale::FileDialogMode, const std::string&,
                                        int32_t) override {
    return std::nullopt;
  }
};

void Type(QLineEdit* field, int value) { field->setText(QString::number(value)); }

// A whole default run on the real timer. Reports the wall time against the
// ticks times the interval (1.0 means the run kept pace exactly).
void BM_RunOnTimer(benchmark::State& state) {
  App();
  const int cells = static_cast<int>(state.range(0));
  const int msec = static_cast<int>(state.range(1));
  double ratio = 0.0;
  int ticks = 0;
  for (auto _ : state) {
    QuietPlatform platform;
    tonvale::frmTonvale window{platform};
    if (cells != 501) Type(window.txtNGridCells, cells);
    Type(window.txtMSec, msec);
    ticks = 0;
    QObject::connect(window.tmrMetronome, &QTimer::timeout, [&] {
      if (window.m.Paused == 0) ++ticks;
    });
    QElapsedTimer clock;
    window.cmdBegin_Click();
    clock.start();
    while (window.m.Paused == 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double wall = static_cast<double>(clock.nsecsElapsed()) * 1e-6;
    state.SetIterationTime(wall * 1e-3);
    ratio = wall / (ticks * msec);
  }
  state.counters["ticks"] = ticks;
  state.counters["wall_per_paced"] = ratio;
}
BENCHMARK(BM_RunOnTimer)
    ->Args({501, 5})
    ->Args({5001, 1})
    ->ArgNames({"N", "msec"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// One tick of the timer's handler during a run: the steps, the snapshot and
// its browser update, and both redraws.
void BM_TickFrame(benchmark::State& state) {
  App();
  QuietPlatform platform;
  tonvale::frmTonvale window{platform};
  const int cells = static_cast<int>(state.range(0));
  if (cells != 501) Type(window.txtNGridCells, cells);
  window.SetMetronomeInterval(0);
  window.txtNPeriods->setText("1000000");
  window.cmdBegin_Click();
  for (auto _ : state) window.tmrMetronome_Timer();
}
BENCHMARK(BM_TickFrame)->Arg(501)->Arg(5001)->ArgName("N")->Unit(benchmark::kMicrosecond);

// From creating the window to its first frame on the screen.
void BM_StartUpToFirstFrame(benchmark::State& state) {
  App();
  for (auto _ : state) {
    QuietPlatform platform;
    tonvale::frmTonvale window{platform};
    window.show();
    benchmark::DoNotOptimize(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  App();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  delete application;
  return 0;
}
