// The run through the window, offscreen: does it keep pace with the timer,
// what does one tick cost, and how long until the window is first drawn.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <optional>

#include "model/numbers.h"
#include "quiet_platform.h"
#include "ui/binding/frm_tonvale.h"
#include "ui/desktop/accessibility.h"
#include "ui/desktop/desktop_window.h"
#include "ui/desktop/status_line.h"
#include "ui/widgets/platform.h"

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
    tonvale::bench::QuietPlatform platform;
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
  tonvale::bench::QuietPlatform platform;
  tonvale::frmTonvale window{platform};
  const int cells = static_cast<int>(state.range(0));
  if (cells != 501) Type(window.txtNGridCells, cells);
  window.SetMetronomeInterval(0);
  window.txtNPeriods->setText("1000000");
  window.cmdBegin_Click();
  for (auto _ : state) window.tmrMetronome_Timer();
}
BENCHMARK(BM_TickFrame)->Arg(501)->Arg(5001)->ArgName("N")->Unit(benchmark::kMicrosecond);

// What the status line and the plots' screen-reader texts cost each time
// their timers read the model during a 5001-cell run (every 50 and 250 ms,
// apart from the ticks).
void BM_StatusAndPlotTexts(benchmark::State& state) {
  App();
  tonvale::bench::QuietPlatform platform;
  tonvale::DesktopWindow window{platform};
  tonvale::frmTonvale& form = window.Form();
  Type(form.txtNGridCells, 5001);
  form.SetMetronomeInterval(0);
  form.txtNPeriods->setText("1000000");
  form.cmdBegin_Click();
  for (int i = 0; i < 5; ++i) form.tmrMetronome_Timer();
  for (auto _ : state) {
    // Something new to show each time, as a tick would give.
    form.m.Time += 1e-4;
    form.m.MSelected = form.m.MSelected % 5001 + 1;
    window.Status().Refresh();
    tonvale::RefreshPlotTexts(form);
  }
}
BENCHMARK(BM_StatusAndPlotTexts)->Unit(benchmark::kMicrosecond);

// From creating the window to its first frame on the screen.
void BM_StartUpToFirstFrame(benchmark::State& state) {
  App();
  for (auto _ : state) {
    tonvale::bench::QuietPlatform platform;
    tonvale::frmTonvale window{platform};
    window.show();
    benchmark::DoNotOptimize(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond);

// The same for the program's main window: the designed window with its menu
// bar, status line, keyboard, screen-reader names and zoom.
void BM_DesktopStartUpToFirstFrame(benchmark::State& state) {
  App();
  for (auto _ : state) {
    tonvale::bench::QuietPlatform platform;
    tonvale::DesktopWindow window{platform};
    window.show();
    benchmark::DoNotOptimize(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_DesktopStartUpToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Never the user's settings; the window at its designed size.
  QStandardPaths::setTestModeEnabled(true);
  App();
  QSettings().setValue("view/zoomPercent", 100);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  delete application;
  return 0;
}
