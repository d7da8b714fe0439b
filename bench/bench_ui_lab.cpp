// The scheme lab's comparison seen from the interface thread: the main
// window's start-up string at 501 and 5001 cells, the lab run to its result
// while a 1 ms timer records the longest gap between two turns of the event
// loop. Reports the comparison's wall time and that longest stall.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <string>

#include "quiet_platform.h"
#include "ui/binding/frm_tonvale.h"
#include "ui/lab/form_setup_source.h"
#include "ui/lab/lab_window.h"
#include "ui/widgets/field_text.h"
#include "ui/widgets/platform.h"

namespace {

QApplication& App() {
  static int argc = 1;
  static char name[] = "bench_ui_lab";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  return *app;
}

void BM_LabComparison(benchmark::State& state) {
  App();
  tonvale::bench::QuietPlatform platform;
  tonvale::frmTonvale window(platform);
  tonvale::SetText(window.txtNGridCells, std::to_string(state.range(0)));
  tonvale::FormSetupSource source(window);
  tonvale::LabWindow lab(source, platform);
  lab.show();
  double longestStall = 0.0;
  for (auto _ : state) {
    QEventLoop loop;
    QObject::connect(&lab, &tonvale::LabWindow::finished, &loop, &QEventLoop::quit);
    QElapsedTimer turn;
    QTimer beat;
    beat.setTimerType(Qt::PreciseTimer);
    beat.setInterval(1);
    QObject::connect(&beat, &QTimer::timeout, [&] {
      longestStall = std::max(longestStall, double(turn.nsecsElapsed()) * 1e-6);
      turn.restart();
    });
    turn.start();
    beat.start();
    lab.Run();
    loop.exec();
    beat.stop();
  }
  state.counters["longest_stall_ms"] = longestStall;
}
BENCHMARK(BM_LabComparison)->Arg(501)->Arg(5001)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
