// The run on a real display: the program's own X server (Xvfb), the xcb
// platform, 5001 cells, scheme 3, the timer at 1 ms and at 5 ms. Measures
// the ticks that step the string per second of wall time, the share of one
// core the program takes, and the pictures shown per second. With the exact
// curve shown over the displacement plot of the main window, also how long
// the window keeps a click sent through the X server waiting; with the
// Probe Chart shown beside it, the ticks per second against it hidden.

#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QtCharts/QLineSeries>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "quiet_platform.h"
#include "ui/binding/frm_tonvale.h"
#include "ui/desktop/desktop_window.h"
#include "ui/desktop/probe_chart_panel.h"
#include "ui/desktop/status_line.h"
#include "ui/widgets/picture_surface.h"
#include "ui/widgets/platform.h"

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

// Clicks sent through the X server from a connection of its own, one at a
// time: each is sent when the one before was answered, 20 ms later. Gives
// the longest wait from a click leaving the sender to the window taking it.
class ClickProbe : public QObject {
 public:
  ClickProbe(const std::string& display, uint32_t window, QPoint at) {
    connection_ = xcb_connect(display.c_str(), nullptr);
    window_ = window;
    at_ = at;
    qApp->installEventFilter(this);
    sender_ = std::jthread([this](std::stop_token stop) { Send(stop); });
  }
  ~ClickProbe() override {
    sender_.request_stop();
    answered_.notify_all();
    sender_.join();
    qApp->removeEventFilter(this);
    xcb_disconnect(connection_);
  }
  ClickProbe(const ClickProbe&) = delete;
  ClickProbe& operator=(const ClickProbe&) = delete;

  // The longest wait, in ms, counting a click still unanswered at the end.
  double LongestMs() {
    std::lock_guard lock(mutex_);
    double longest = longest_;
    if (waiting_) longest = std::max(longest, Ms(Clock::now() - sent_));
    return longest;
  }
  int Answered() {
    std::lock_guard lock(mutex_);
    return answered_count_;
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonPress || !event->spontaneous()) return false;
    std::lock_guard lock(mutex_);
    if (!waiting_) return false;
    waiting_ = false;
    ++answered_count_;
    longest_ = std::max(longest_, Ms(Clock::now() - sent_));
    answered_.notify_all();
    return false;
  }

 private:
  using Clock = std::chrono::steady_clock;
  static double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
  }

  void Button(uint8_t type) {
    xcb_button_press_event_t e{};
    e.response_type = type;
    e.detail = 1;
    e.root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    e.event = window_;
    e.event_x = int16_t(at_.x());
    e.event_y = int16_t(at_.y());
    e.root_x = e.event_x;
    e.root_y = e.event_y;
    e.state = type == XCB_BUTTON_RELEASE ? XCB_BUTTON_MASK_1 : 0;
    e.same_screen = 1;
    xcb_send_event(connection_, 0, window_,
                   XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE,
                   reinterpret_cast<const char*>(&e));
  }

  void Send(std::stop_token stop) {
    while (!stop.stop_requested()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      {
        std::lock_guard lock(mutex_);
        waiting_ = true;
        sent_ = Clock::now();
      }
      Button(XCB_BUTTON_PRESS);
      Button(XCB_BUTTON_RELEASE);
      xcb_flush(connection_);
      std::unique_lock lock(mutex_);
      answered_.wait(lock, [&] { return !waiting_ || stop.stop_requested(); });
    }
  }

  xcb_connection_t* connection_ = nullptr;
  uint32_t window_ = 0;
  QPoint at_;
  std::mutex mutex_;
  std::condition_variable answered_;
  bool waiting_ = false;
  int answered_count_ = 0;
  double longest_ = 0.0;
  Clock::time_point sent_;
  std::jthread sender_;
};

// The longest time the event loop went without taking a beat of a 5 ms timer.
class GapProbe {
 public:
  GapProbe() {
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (clock_.isValid()) longest_ = std::max(longest_, double(clock_.nsecsElapsed()) * 1e-6);
      clock_.start();
    });
    timer_.start(5);
  }
  double LongestMs() const { return longest_; }

 private:
  QTimer timer_;
  QElapsedTimer clock_;
  double longest_ = 0.0;
};

std::string& Display() {
  static std::string display;
  return display;
}

// A run of 5001 cells at 1 ms in the program's main window (menus and
// status line) with View > Show Exact Solution on or off (range(0)), for 5 s:
// the ticks per second, the longest wait for a click sent through the X
// server, and the longest gap of the event loop.
void BM_ExactCurveOnXvfb(benchmark::State& state) {
  const bool exact = state.range(0) != 0;
  double ticksPerSecond = 0.0, picturesPerSecond = 0.0, clickMs = 0.0, gapMs = 0.0, clicks = 0.0;
  for (auto _ : state) {
    tonvale::bench::QuietPlatform platform;
    tonvale::DesktopWindow main{platform};
    tonvale::frmTonvale& window = main.Form();
    window.txtNGridCells->setText("5001");
    window.txtNPeriods->setText("1000000");  // the run does not end meanwhile
    window.txtMSec->setText("1");
    main.show();
    if (!QTest::qWaitForWindowExposed(&main)) state.SkipWithError("window not shown");
    main.Action("actExactSolution")->setChecked(exact);
    PaintCounter counter;
    window.pctDisplacementPlot->installEventFilter(&counter);
    int ticks = 0;
    QObject::connect(window.tmrMetronome, &QTimer::timeout, [&] {
      if (window.m.Paused == 0) ++ticks;
    });
    window.cmdBegin_Click();
    QElapsedTimer clock;
    clock.start();
    {
      GapProbe gaps;
      // A click on the status line, which takes it without doing anything.
      const QWidget& status = main.Status();
      ClickProbe probe(Display(), uint32_t(main.winId()),
                       status.mapTo(&main, QPoint(status.width() - 20, status.height() / 2)));
      while (clock.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      clickMs = probe.LongestMs();
      clicks = probe.Answered();
      gapMs = gaps.LongestMs();
    }
    const double wall = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
    state.SetIterationTime(wall);
    ticksPerSecond = ticks / wall;
    picturesPerSecond = counter.paints / wall;
    window.cmdPause_Click();
  }
  state.counters["ticks_per_s"] = ticksPerSecond;
  state.counters["pictures_per_s"] = picturesPerSecond;
  state.counters["click_wait_ms_max"] = clickMs;
  state.counters["clicks_answered"] = clicks;
  state.counters["loop_gap_ms_max"] = gapMs;
}
BENCHMARK(BM_ExactCurveOnXvfb)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("exact")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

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

// A run of 5001 cells at 1 ms in the program's main window for 3 s, with
// View > Probe Chart shown or hidden (range(0)), the velocity drawn too:
// the ticks per second, the share of one core, and the longest gap of the
// event loop (the chart reads the probe's record on a timer of its own).
void BM_ProbeChartPacingOnXvfb(benchmark::State& state) {
  const bool chart = state.range(0) != 0;
  double ticksPerSecond = 0.0, cpuShare = 0.0, gapMs = 0.0, points = 0.0;
  for (auto _ : state) {
    tonvale::bench::QuietPlatform platform;
    tonvale::DesktopWindow main{platform};
    tonvale::frmTonvale& window = main.Form();
    window.txtNGridCells->setText("5001");
    window.txtNPeriods->setText("1000000");  // the run does not end meanwhile
    window.txtMSec->setText("1");
    main.show();
    if (!QTest::qWaitForWindowExposed(&main)) state.SkipWithError("window not shown");
    tonvale::ProbeChartPanel& panel = main.ProbeChart();
    panel.ShowVelocity()->setChecked(true);
    panel.SetShown(chart);
    int ticks = 0;
    QObject::connect(window.tmrMetronome, &QTimer::timeout, [&] {
      if (window.m.Paused == 0) ++ticks;
    });
    window.cmdBegin_Click();
    QElapsedTimer clock;
    const double cpu0 = CpuSeconds();
    clock.start();
    {
      GapProbe gaps;
      while (clock.elapsed() < 3000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      gapMs = gaps.LongestMs();
    }
    const double wall = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
    const double cpu = CpuSeconds() - cpu0;
    state.SetIterationTime(wall);
    ticksPerSecond = ticks / wall;
    cpuShare = cpu / wall;
    points = static_cast<double>(panel.Displacement()->count());
    window.cmdPause_Click();
    panel.SetShown(false);
  }
  state.counters["ticks_per_s"] = ticksPerSecond;
  state.counters["cpu_share"] = cpuShare;
  state.counters["loop_gap_ms_max"] = gapMs;
  state.counters["chart_points"] = points;
}
BENCHMARK(BM_ProbeChartPacingOnXvfb)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("chart")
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
  Display() = display;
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
