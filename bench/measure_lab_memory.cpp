// The memory of the scheme lab, measured: the main window's start-up string
// at the given number of cells (5001 unless told) and periods (100 unless
// told: t = 200), a comparison to its end time run in the lab, then the lab
// closed. Prints the
// resident size before, the peak while the lab ran, and the resident size
// after it was closed, in MB. Not a benchmark: `make bench` leaves it out.
//
//   measure_lab_memory [cells] [periods]

#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <string>

#include "quiet_platform.h"
#include "ui/binding/frm_tonvale.h"
#include "ui/lab/lab_window.h"
#include "ui/widgets/field_text.h"
#ifndef TONVALE_LAB_TAKES_THE_WINDOW
#include "ui/lab/form_setup_source.h"
#endif

namespace {

// A line of /proc/self/status ("VmRSS", "VmHWM") in MB.
double StatusMb(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024.0;
  }
  return 0.0;
}

// Starts the peak afresh from the present resident size.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int cells = argc > 1 ? std::stoi(argv[1]) : 5001;
  const std::string end = argc > 2 ? argv[2] : "100";
  tonvale::bench::QuietPlatform platform;
  tonvale::frmTonvale window(platform);
  tonvale::SetText(window.txtNGridCells, std::to_string(cells));
  // The lab takes its end time from the main window's periods when it opens.
  tonvale::SetText(window.txtNPeriods, end);
  {
#ifdef TONVALE_LAB_TAKES_THE_WINDOW
    tonvale::LabWindow lab(window);
#else
    tonvale::FormSetupSource source(window);
    tonvale::LabWindow lab(source, platform);
#endif
    lab.show();
    QCoreApplication::processEvents();
    const double before = StatusMb("VmRSS");
    ResetPeak();
    QEventLoop loop;
    QObject::connect(&lab, &tonvale::LabWindow::finished, &loop, &QEventLoop::quit);
    lab.Run();
    loop.exec();
    const double peak = StatusMb("VmHWM");
    const double done = StatusMb("VmRSS");
    const double ranTo = lab.Result() ? lab.Result()->endTime : 0.0;
    lab.close();
    QCoreApplication::processEvents();
    const double closed = StatusMb("VmRSS");
    std::printf(
        "cells %d, run to t = %g: before %.0f MB, peak %.0f MB (+%.0f), after the result %.0f MB, "
        "after closing %.0f MB (+%.0f)\n",
        cells, ranTo, before, peak, peak - before, done, closed, closed - before);
  }
  return 0;
}
