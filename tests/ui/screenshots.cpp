#include "ui/screenshots.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QSpinBox>
#include <QWidget>
#include <algorithm>

#include "ui/binding/frm_tonvale.h"
#include "ui/desktop/desktop_window.h"
#include "ui/desktop/experiment_panel.h"
#include "ui/desktop/language.h"
#include "ui/desktop/probe_chart_panel.h"
#include "ui/desktop/status_line.h"
#include "ui/lab/form_setup_source.h"
#include "ui/lab/lab_window.h"
#include "ui/scripted_platform.h"

namespace tonvale::test {
namespace {

// Runs the timer's ticks by hand until the run has ended (paused), as the
// metronome would; the end-of-run question takes the queued answer.
void RunToTheEnd(frmTonvale& window) {
  window.cmdBegin_Click();
  window.SetMetronomeInterval(0);
  for (int tick = 0; tick < 1000000 && window.m.Paused == 0; ++tick) window.tmrMetronome_Timer();
}

bool Save(QWidget& window, const QString& folder, const QString& name) {
  window.show();
  return window.grab().toImage().save(QDir(folder).filePath(name), "PNG");
}

}  // namespace

QStringList ScreenshotNames() {
  return {QStringLiteral("window.png"),           QStringLiteral("after-run.png"),
          QStringLiteral("density-step.png"),     QStringLiteral("scheme-lab.png"),
          QStringLiteral("experiment-panel.png"), QStringLiteral("probe-chart.png"),
          QStringLiteral("window-de.png"),        QStringLiteral("window-fr.png"),
          QStringLiteral("window-es.png")};
}

QStringList MakeScreenshots(const QString& folder, const QString& examples) {
  QStringList failed;
  QDir().mkpath(folder);
  const QStringList names = ScreenshotNames();

  {
    // Start-up: the plucked string, nothing run yet.
    ScriptedPlatform platform;
    frmTonvale window{platform};
    if (!Save(window, folder, names[0])) failed << names[0];
  }
  {
    // The start-up string after a run of scheme 4, every snapshot overlaid.
    ScriptedPlatform platform;
    frmTonvale window{platform};
    platform.QueueText("A. Student, first experiment: a plucked string");
    window.cmdGetTitle_Click();
    window.txtSchemeNumber->setText(QStringLiteral("4"));
    platform.QueueText("yes");
    RunToTheEnd(window);
    if (window.m.NStoredStates < 2 || !Save(window, folder, names[1])) failed << names[1];
  }
  {
    // The density-step example, read as Read Setup reads it and run, with
    // the overlay: the pulse splits at the step.
    ScriptedPlatform platform;
    frmTonvale window{platform};
    platform.QueueText("Example: a density step");
    window.cmdGetTitle_Click();
    window.ReadSetupFrom(QDir(examples).filePath(QStringLiteral("density-step.txt")).toStdString());
    platform.QueueText("yes");
    RunToTheEnd(window);
    if (window.m.NGridCells != 501 || window.m.NStoredStates < 2 ||
        !Save(window, folder, names[2])) {
      failed << names[2];
    }
  }
  {
    // The scheme lab after comparing the five schemes on the start-up string.
    ScriptedPlatform platform;
    frmTonvale window{platform};
    FormSetupSource source{window};
    LabWindow lab{source, platform};
    lab.resize(1100, 760);
    lab.show();
    lab.Run();
    QElapsedTimer waited;
    waited.start();
    while ((lab.Running() || !lab.Result()) && waited.elapsed() < 120000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    // The charts are drawn in later turns of the event loop.
    waited.restart();
    while (waited.elapsed() < 500) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!lab.Result() || !Save(lab, folder, names[3])) failed << names[3];
  }
  {
    // The Experiment panel beside the main window, with a pulse driver at
    // the left end, a free right end and damping, which the status line
    // names. The main window at its designed size and colours, whatever
    // the settings say.
    ScriptedPlatform platform;
    DesktopWindow window{platform};
    window.SetZoomPercent(100, false);
    window.SetHighContrast(false);
    ExperimentPanel& panel = window.Experiment();
    ExperimentOptions o;
    o.LeftEnd = EndKind::Driven;
    o.Drive = DriveKind::Pulse;
    o.RightEnd = EndKind::Free;
    o.Damping = 0.1;
    window.Form().form().SetExperiment(o);
    window.show();
    panel.ShowBeside();
    window.Status().Refresh();
    const QImage main = window.grab().toImage();
    const QImage side = panel.grab().toImage();
    constexpr int kGap = 12;
    QImage both(main.width() + kGap + side.width(), std::max(main.height(), side.height()),
                QImage::Format_RGB32);
    both.fill(window.palette().color(QPalette::Window));
    {
      QPainter painter(&both);
      painter.drawImage(0, 0, main);
      painter.drawImage(main.width() + kGap, 0, side);
    }
    if (!both.save(QDir(folder).filePath(names[4]), "PNG")) failed << names[4];
  }
  {
    // The Probe Chart beside the main window after a run of the start-up
    // pluck three periods of its fundamental long, the velocity shown too,
    // with a second probe at a fifth of the string.
    ScriptedPlatform platform;
    DesktopWindow window{platform};
    window.SetZoomPercent(100, false);
    window.SetHighContrast(false);
    frmTonvale& form = window.Form();
    form.txtNPeriods->setText(QStringLiteral("6"));
    ProbeChartPanel& panel = window.ProbeChart();
    panel.SecondProbe()->setValue(100);
    platform.QueueText("no");
    RunToTheEnd(form);
    panel.ShowVelocity()->setChecked(true);
    window.show();
    panel.SetShown(true);
    // The chart lays itself out in later turns of the event loop.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    panel.Refresh();
    while (waited.elapsed() < 600) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const QImage main = window.grab().toImage();
    const QImage side = panel.grab().toImage();
    constexpr int kGap = 12;
    QImage both(main.width() + kGap + side.width(), std::max(main.height(), side.height()),
                QImage::Format_RGB32);
    both.fill(window.palette().color(QPalette::Window));
    {
      QPainter painter(&both);
      painter.drawImage(0, 0, main);
      painter.drawImage(main.width() + kGap, std::max(0, main.height() - side.height()), side);
    }
    if (form.m.Probe.Recorded() == 0 || !both.save(QDir(folder).filePath(names[5]), "PNG")) {
      failed << names[5];
    }
  }
  // The window at start-up in each language it speaks besides English.
  for (const char* language : {"de", "fr", "es"}) {
    const QString name =
        QStringLiteral("window-") + QLatin1String(language) + QStringLiteral(".png");
    InstallLanguage(QString::fromLatin1(language));
    ScriptedPlatform platform;
    frmTonvale window{platform};
    if (InstalledLanguage() != QLatin1String(language) || !Save(window, folder, name))
      failed << name;
  }
  InstallLanguage(QStringLiteral("en"));
  return failed;
}

}  // namespace tonvale::test
