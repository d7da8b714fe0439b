// The run on a real display: the program's own X server (Xvfb), the xcb
// platform, 5001 cells, scheme 3, the timer at 1 ms and at 5 ms. Measures
// the ticks that step the string per second of wall time, the share of one
// core the program takes, and the pictures shown per second.

#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "quiet_platform.h"
#include "ui/frm_tonvale.h"
#include "ui/picture_surface.h"
#include "ui/platform.h"

namespace {

// Counts the pictures a surface puts on the screen.
class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// A run of 5001 cells for 3 s of wall time on the timer at range(0) ms.
void BM_PacingOnXvfb(benchmark::State& state) {
  const int msec = static_cast<int>(state.range(0));
  double ticksPerSecond = 0.0, cpuShare = 0.0, picturesPerSecond = 0.0;
  for (auto _ : state) {
    tonvale::bench::QuietPlatform platform;
    tonvale::frmTonvale window{platform};
    window.txtNGridCells->setText("5001");
    window.txtNPeriods->setText("1000000");  // the run does not end meanwhile
    window.txtMSec->setText(QString::number(msec));
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) state.SkipWithError("window not shown");
    PaintCounter counter;
    window.pctDisplacementPlot->installEventFilter(&counter);
    int ticks = 0;
    QObject::connect(window.tmrMetronome, &QTimer::timeout, [&] {
      if (window.m.Paused == 0) ++ticks;
    });
    window.cmdBegin_Click();
    QElapsedTimer clock;
    const double cpu0 = CpuSeconds();
    clock.start();
    while (clock.elapsed() < 3000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double wall = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
    const double cpu = CpuSeconds() - cpu0;
    state.SetIterationTime(wall);
    ticksPerSecond = ticks / wall;
    cpuShare = cpu / wall;
    picturesPerSecond = counter.paints / wall;
    window.cmdPause_Click();
  }
  state.counters["ticks_per_s"] = ticksPerSecond;
  state.counters["cpu_share"] = cpuShare;
  state.counters["pictures_per_s"] = picturesPerSecond;
}
BENCHMARK(BM_PacingOnXvfb)
    ->Arg(1)
    ->Arg(5)
    ->ArgName("msec")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Starts Xvfb on a display number it picks itself; returns its process, or
// 0 when it could not be started.
pid_t StartXvfb(std::string& display) {
  int fds[2];
  if (::pipe(fds) != 0) return 0;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    const std::string fd = std::to_string(fds[1]);
    ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
             "tcp", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(fds[1]);
  if (pid < 0) return 0;
  char number[32] = {};
  ssize_t got = 0;
  while (got < ssize_t(sizeof number - 1)) {
    const ssize_t n = ::read(fds[0], number + got, sizeof number - 1 - size_t(got));
    if (n <= 0) break;
    got += n;
    if (number[got - 1] == '\n') break;
  }
  ::close(fds[0]);
  if (got <= 0) {
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    return 0;
  }
  display = ':' + std::to_string(std::atoi(number));
  return pid;
}

}  // namespace

int main(int argc, char** argv) {
  std::string display;
  const pid_t xvfb = StartXvfb(display);
  if (xvfb == 0) {
    std::fprintf(stderr, "bench_ui_pacing: Xvfb could not be started\n");
    return 1;
  }
  qputenv("DISPLAY", QByteArray::fromStdString(display));
  qputenv("QT_QPA_PLATFORM", "xcb");
  int status = 0;
  {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
  }
  ::kill(xvfb, SIGTERM);
  ::waitpid(xvfb, &status, 0);
  return 0;
}
