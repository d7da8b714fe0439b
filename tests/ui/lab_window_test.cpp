// The scheme lab beside the main window: its verdicts on the start-up
// string, charts that hold the analysis layer's numbers and nothing that is
// not finite, a close during a run that leaves no thread, and Follow.

#include "ui/lab/lab_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QXYSeries>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "analysis/amplification.h"
#include "analysis/comparison.h"
#include "analysis/comparison_report.h"
#include "model/numbers.h"
#include "support/temp_folder.h"
#include "ui/binding/frm_tonvale.h"
#include "ui/desktop/desktop_window.h"
#include "ui/desktop/status_line.h"
#include "ui/lab/form_setup_source.h"
#include "ui/qt_app.h"
#include "ui/scripted_platform.h"
#include "ui/widgets/field_text.h"

namespace tonvale {
namespace {

// Threads of this process, from the kernel's list.
std::size_t ThreadCount() {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/task")) ++n;
  return n;
}

class LabTest : public test::WidgetTest {
 protected:
  // Runs the lab and waits for its result.
  void RunAndWait(LabWindow& lab) {
    QSignalSpy done(&lab, &LabWindow::finished);
    lab.Run();
    ASSERT_TRUE(done.wait(120000));
    ASSERT_TRUE(lab.Result().has_value());
  }

  void SetCells(int32_t n) {
    SetText(window.txtNGridCells, std::to_string(n));
    ASSERT_EQ(window.m.NGridCells, n);
  }

  QXYSeries* Series(LabWindow& lab, LabWindow::Chart chart, const QString& name) {
    for (QAbstractSeries* s : lab.ChartOf(chart)->series()) {
      if (s->name() == name) return static_cast<QXYSeries*>(s);
    }
    return nullptr;
  }

  test::ScriptedPlatform platform;
  frmTonvale window{platform};
  FormSetupSource source{window};
};

TEST_F(LabTest, StartUpStringShowsSchemeOneUnstableAndTheOthersStable) {
  LabWindow lab(source, platform);
  EXPECT_EQ(lab.table->rowCount(), 0);
  EXPECT_DOUBLE_EQ(lab.courantBox->value(), 0.5);
  EXPECT_EQ(lab.probeBox->value(), window.m.MSelected);
  RunAndWait(lab);

  ASSERT_EQ(lab.table->rowCount(), 5);
  lab.table->sortItems(0);
  for (int row = 0; row < 5; ++row) {
    const QString verdict = lab.table->item(row, 3)->text();
    if (row == 0) {
      EXPECT_TRUE(verdict.startsWith("unstable")) << verdict.toStdString();
    } else {
      EXPECT_EQ(verdict, "stable") << "scheme " << row + 1;
    }
  }
  // The copied table: a header and one line per scheme, tab-separated.
  const QStringList lines = lab.TableText().split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 6);
  EXPECT_EQ(lines[0].split('\t').size(), 11);
  EXPECT_TRUE(lines[0].endsWith("Courant limit in theory\tkept energy drift at end"));
  EXPECT_TRUE(lines[1].startsWith("scheme 1\t"));
  // Sorting by the error at the end puts the smallest first.
  lab.table->sortItems(5);
  EXPECT_LE(lab.table->item(0, 5)->data(Qt::UserRole).toDouble(),
            lab.table->item(4, 5)->data(Qt::UserRole).toDouble());
}

TEST_F(LabTest, ErrorChartOfSchemeTwoHoldsTheAnalysisValues) {
  LabWindow lab(source, platform);
  RunAndWait(lab);
  analysis::ComparisonOptions options;
  options.probeCell = window.m.MSelected;
  const analysis::ComparisonResult expected = analysis::RunComparison(window.m, options);
  const analysis::SchemeRun& run = expected.runs[1];

  const QXYSeries* series = Series(lab, LabWindow::kError, "scheme 2");
  ASSERT_NE(series, nullptr);
  const QList<QPointF> points = series->points();
  // The start has no error and cannot go on a log scale; every later sample is there.
  ASSERT_EQ(points.size(), static_cast<qsizetype>(run.samples.size()) - 1);
  for (qsizetype i = 0; i < points.size(); ++i) {
    const analysis::Sample& s = run.samples[static_cast<std::size_t>(i) + 1];
    EXPECT_EQ(points[i].x(), s.time);
    EXPECT_EQ(points[i].y(), s.error.max);
  }
}

TEST_F(LabTest, BlownUpRunsAndOddGridsDrawOnlyFiniteNumbers) {
  struct Case {
    int32_t cells;
    double courant;
  };
  for (const Case c : {Case{1, 0.5}, Case{101, 1.2}, Case{51, 1.5}}) {
    SCOPED_TRACE(testing::Message() << c.cells << " cells at " << c.courant);
    SetCells(c.cells);
    LabWindow lab(source, platform);
    lab.courantBox->setValue(c.courant);
    RunAndWait(lab);
    for (int chart = 0; chart < LabWindow::kCharts; ++chart) {
      for (QAbstractSeries* s : lab.ChartOf(static_cast<LabWindow::Chart>(chart))->series()) {
        for (const QPointF& p : static_cast<QXYSeries*>(s)->points()) {
          ASSERT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y())) << s->name().toStdString();
        }
      }
    }
    // Scheme 1 blows up at these factors: a marker where it stopped.
    if (c.cells > 1) {
      EXPECT_NE(Series(lab, LabWindow::kError, "scheme 1 blew up"), nullptr);
    }
  }
}

// With one snapshot a period, scheme 1 blows up before its first recorded
// time: its row shows no error at the end and no energy drift, not the
// start's zeros, and its verdict the error where it stopped.
TEST_F(LabTest, ARunThatBlewUpBeforeItsFirstSampleShowsNoErrorAtTheEnd) {
  SetCells(51);
  SetText(window.txtNPlotsPerPeriod, "1");
  ASSERT_EQ(window.m.NPlotsPerPeriod, 1);
  LabWindow lab(source, platform);
  lab.courantBox->setValue(1.0);
  RunAndWait(lab);
  ASSERT_TRUE(lab.Result()->runs[0].atStop.has_value());
  ASSERT_GT(lab.table->rowCount(), 0);
  const int row = 0;
  ASSERT_TRUE(lab.table->item(row, 0)->text().contains('1'));
  EXPECT_EQ(lab.table->item(row, 5)->text(), "-");
  EXPECT_EQ(lab.table->item(row, 6)->text(), "-");
  const QString verdict = lab.table->item(row, 3)->text();
  EXPECT_TRUE(verdict.contains("(error then ")) << verdict.toStdString();
  EXPECT_TRUE(lab.explanation->text().contains("before its first recorded time"));
}

TEST_F(LabTest, ClosingDuringARunCancelsItAndLeavesNoThread) {
  SetCells(5001);
  const std::size_t before = ThreadCount();
  {
    LabWindow lab(source, platform);
    lab.show();
    lab.Run();
    ASSERT_TRUE(lab.Running());
    lab.close();
    EXPECT_FALSE(lab.Running());
    EXPECT_EQ(ThreadCount(), before);
    // What the stopped work posted is dropped.
    QCoreApplication::processEvents();
    EXPECT_FALSE(lab.Result().has_value());
  }
  EXPECT_EQ(ThreadCount(), before);
}

TEST_F(LabTest, FollowRerunsTheLabWhenTheMainWindowSelects) {
  LabWindow lab(source, platform);
  RunAndWait(lab);
  const double before = lab.Result()->scale;

  // A Select without Follow leaves the lab as it is.
  QSignalSpy done(&lab, &LabWindow::finished);
  SetText(window.txtDisplacement, "0.5");
  window.cmdSelect_Click();
  EXPECT_FALSE(done.wait(700));

  lab.followBox->setChecked(true);
  SetText(window.txtDisplacement, "0.7");
  window.cmdSelect_Click();
  ASSERT_TRUE(done.wait(120000));
  ASSERT_TRUE(lab.Result().has_value());
  EXPECT_NE(lab.Result()->scale, before);
  EXPECT_DOUBLE_EQ(lab.Result()->scale, analysis::RunComparison(window.m, {}).scale);
}

// The end time is the lab's: taken from the main window when the lab is
// made, kept through Follow's runs even when the string changes, and the
// main window's own end time does not reach it.
TEST_F(LabTest, TheEndTimeIsTheLabsOwnThroughFollow) {
  SetCells(21);
  LabWindow lab(source, platform);
  EXPECT_EQ(lab.endTimeBox->text().toStdString(), FormatNumber(window.m.TEnd, "#0.0####"));
  lab.endTimeBox->setText("2.5");
  lab.followBox->setChecked(true);
  QSignalSpy done(&lab, &LabWindow::finished);
  SetCells(31);  // a new grid size, and with it a new end time in the main window
  SetText(window.txtDisplacement, "0.7");
  window.cmdSelect_Click();
  ASSERT_TRUE(done.wait(120000));
  ASSERT_TRUE(lab.Result().has_value());
  EXPECT_EQ(lab.Result()->nGridCells, 31);
  EXPECT_EQ(lab.endTimeBox->text(), "2.5");
  EXPECT_DOUBLE_EQ(lab.Result()->endTime, 2.5);
  // Another Run keeps it too.
  RunAndWait(lab);
  EXPECT_DOUBLE_EQ(lab.Result()->endTime, 2.5);
}

// The lab's copy of the set-up leaves the window's stored snapshots and the
// probe's record out (they can be a hundred megabytes) and the window's
// store and record as they were; a comparison of the copy is the
// comparison of the window's model.
TEST_F(LabTest, TheSetUpIsCopiedWithoutTheStoredSnapshots) {
  window.cmdBegin_Click();
  for (int i = 0; i < 20; ++i) window.tmrMetronome_Timer();
  ASSERT_GT(window.m.NStoredStates, 1);
  const int stored = window.m.StoredY.size();
  const int64_t recorded = window.m.Probe.Recorded();
  ASSERT_GT(recorded, 0);
  const StringModel copy = source.Snapshot();
  EXPECT_LE(copy.StoredY.size(), 1);
  EXPECT_EQ(copy.NStoredStates, 0);
  EXPECT_EQ(copy.Probe.Recorded(), 0);
  EXPECT_EQ(window.m.StoredY.size(), stored);
  EXPECT_EQ(window.m.Probe.Recorded(), recorded);
  for (int32_t i = 0; i <= window.m.NGridCells + 1; ++i) ASSERT_EQ(copy.Y[i], window.m.Y[i]);
  const analysis::ComparisonResult a = analysis::RunComparison(copy, {});
  const analysis::ComparisonResult b = analysis::RunComparison(window.m, {});
  for (std::size_t s = 0; s < 5; ++s) {
    ASSERT_EQ(a.runs[s].samples.size(), b.runs[s].samples.size());
    EXPECT_EQ(a.runs[s].samples.back().y, b.runs[s].samples.back().y);
  }
}

// Theory beside the measures: the measured |G| under its closed form, the
// Courant limits in the table, scheme 2's kept energy beside its physical
// energy, and after Convergence the error against the cell width with the
// slope lines, exported like every chart.
TEST_F(LabTest, TheoryStandsBesideTheMeasuresAndConvergenceIsCharted) {
  SetCells(51);
  LabWindow lab(source, platform);
  lab.show();
  RunAndWait(lab);
  const analysis::ComparisonResult& r = *lab.Result();

  for (int32_t scheme = 2; scheme <= 5; ++scheme) {
    const QXYSeries* measured =
        Series(lab, LabWindow::kAmplification, QString("scheme %1").arg(scheme));
    ASSERT_NE(measured, nullptr);
    ASSERT_NE(Series(lab, LabWindow::kAmplification, QString("closed form %1").arg(scheme)),
              nullptr);
    const double nu = r.runs[static_cast<std::size_t>(scheme - 1)].courantNumber;
    ASSERT_GT(measured->count(), 100);
    for (const QPointF& p : measured->points()) {
      EXPECT_NEAR(p.y(), analysis::ClosedForm(scheme, nu, p.x()).radius, 1e-6) << scheme;
    }
  }

  const QXYSeries* kept = Series(lab, LabWindow::kEnergy, "scheme 2 kept energy");
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->count(), static_cast<int>(r.runs[1].samples.size()));
  for (const QPointF& p : kept->points()) EXPECT_LE(std::fabs(p.y()), 1e-12);
  EXPECT_EQ(Series(lab, LabWindow::kEnergy, "scheme 3 kept energy"), nullptr);

  // Rows in scheme order: the limits in theory beside the verdicts.
  ASSERT_EQ(lab.table->rowCount(), 5);
  EXPECT_EQ(lab.table->item(0, 9)->text(), "none");
  EXPECT_EQ(lab.table->item(1, 9)->text(), "1.0");
  EXPECT_EQ(lab.table->item(2, 9)->text(), "1.4571068");
  EXPECT_EQ(lab.table->item(3, 9)->text(), "1.2081985");
  EXPECT_EQ(lab.table->item(0, 10)->text(), "-");
  EXPECT_TRUE(lab.explanation->text().contains("not a gain"));

  // Before Convergence the chart is empty.
  EXPECT_TRUE(lab.ChartOf(LabWindow::kConvergence)->series().isEmpty());
  QSignalSpy done(&lab, &LabWindow::finished);
  lab.RunConvergence();
  ASSERT_TRUE(done.wait(120000));
  const std::vector<double> widths = {1.0 / 52.0, 1.0 / 104.0, 1.0 / 208.0};
  for (int32_t scheme = 2; scheme <= 5; ++scheme) {
    const QXYSeries* line = nullptr;
    for (QAbstractSeries* s : lab.ChartOf(LabWindow::kConvergence)->series()) {
      if (s->name().startsWith(QString("scheme %1 (").arg(scheme)))
        line = static_cast<QXYSeries*>(s);
    }
    ASSERT_NE(line, nullptr) << scheme;
    ASSERT_EQ(line->count(), 3) << scheme;
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(line->at(k).x(), widths[static_cast<std::size_t>(k)]);
      EXPECT_GT(line->at(k).y(), 0.0);
    }
    // The legend tells the finest pair's order.
    const double order =
        std::log(line->at(1).y() / line->at(2).y()) / std::log(widths[1] / widths[2]);
    EXPECT_EQ(line->name(), QString("scheme %1 (order %2)")
                                .arg(scheme)
                                .arg(QString::fromStdString(FormatNumber(order, "#0.00"))));
  }
  for (int order : {1, 2}) {
    const QXYSeries* slope =
        Series(lab, LabWindow::kConvergence, QString("order %1 slope").arg(order));
    ASSERT_NE(slope, nullptr);
    ASSERT_EQ(slope->count(), 2);
    EXPECT_NEAR(std::log(slope->at(0).y() / slope->at(1).y()) /
                    std::log(slope->at(0).x() / slope->at(1).x()),
                order, 1e-12);
  }

  lab.tabs->setCurrentIndex(LabWindow::kConvergence);
  const test::TempFolder folder("lab-convergence");
  platform.QueueFile((folder.path() / "convergence.png").string());
  EXPECT_FALSE(lab.ExportChart(false).empty());
  EXPECT_FALSE(
      QImage(QString::fromStdString((folder.path() / "convergence.png").string())).isNull());
}

// A closed lab lets go of its results (and their memory); opened again it
// runs afresh.
TEST_F(LabTest, ClosingTheLabDropsItsResults) {
  LabWindow lab(source, platform);
  lab.show();
  RunAndWait(lab);
  ASSERT_GT(lab.table->rowCount(), 0);
  lab.close();
  EXPECT_FALSE(lab.Result().has_value());
  EXPECT_EQ(lab.table->rowCount(), 0);
  EXPECT_EQ(lab.timeSlider->maximum(), 0);
  for (int chart = 0; chart < LabWindow::kCharts; ++chart) {
    if (chart == LabWindow::kAmplification) continue;
    for (QAbstractSeries* s : lab.ChartOf(static_cast<LabWindow::Chart>(chart))->series()) {
      EXPECT_EQ(static_cast<QXYSeries*>(s)->count(), 0) << chart;
    }
  }
}

// Cancelled partway: the table and the charts hold only the schemes that
// finished, and the lab says the rest was cancelled.
TEST_F(LabTest, AfterCancelOnlyWhatFinishedIsShown) {
  SetCells(2001);
  LabWindow lab(source, platform);
  lab.show();
  QSignalSpy done(&lab, &LabWindow::finished);
  lab.Run();
  // Cancel once the work is well under way.
  for (int i = 0; i < 6000 && lab.progressBar->value() < 300; ++i) QTest::qWait(10);
  lab.Cancel();
  ASSERT_TRUE(done.wait(120000));
  ASSERT_TRUE(lab.Result().has_value());
  const analysis::ComparisonResult& r = *lab.Result();
  ASSERT_TRUE(r.cancelled);
  const std::vector<int32_t> cancelled = analysis::CancelledSchemes(r);
  ASSERT_FALSE(cancelled.empty());
  EXPECT_EQ(lab.table->rowCount(), 5 - static_cast<int>(cancelled.size()));
  for (int row = 0; row < lab.table->rowCount(); ++row) {
    const QString verdict = lab.table->item(row, 3)->text();
    EXPECT_FALSE(verdict.contains("cancelled")) << verdict.toStdString();
    // No error of 0 stands in for one that was never worked out.
    EXPECT_NE(lab.table->item(row, 5)->text(), "0.000e+00");
  }
  EXPECT_TRUE(lab.statusText->text().startsWith("Cancelled: "))
      << lab.statusText->text().toStdString();
  for (int32_t s : cancelled) {
    const QString name = QStringLiteral("scheme %1").arg(s);
    EXPECT_EQ(Series(lab, LabWindow::kEnergy, name), nullptr) << s;
    EXPECT_TRUE(lab.explanation->text().contains(
        QStringLiteral("Scheme %1 was cancelled before it finished.").arg(s)));
  }
}

// View > Scheme Lab (Ctrl+L) opens the lab on the main window's string;
// View > Show Exact Solution switches the red curve, and the status line
// shows its largest error while it is on.
TEST(LabMenuTest, ViewMenuOpensTheLabAndSwitchesTheExactCurve) {
  test::FreshSettings();
  test::ScriptedPlatform scripted;
  DesktopWindow desktop{scripted};
  desktop.show();
  QApplication::setActiveWindow(&desktop);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&desktop));

  QTest::keyClick(desktop.Form().txtNGridCells, Qt::Key_L, Qt::ControlModifier);
  LabWindow* lab = desktop.Form().findChild<LabWindow*>();
  ASSERT_NE(lab, nullptr);
  EXPECT_TRUE(lab->isVisible());
  ASSERT_TRUE(lab->Running() || lab->Result().has_value());
  lab->close();
  EXPECT_FALSE(lab->Running());

  auto* status = desktop.findChild<StatusLine*>();
  ASSERT_NE(status, nullptr);
  QAction* exact = desktop.Action("actExactSolution");
  ASSERT_NE(exact, nullptr);
  exact->setChecked(true);
  EXPECT_TRUE(desktop.Form().ExactCurveShown());
  desktop.Form().cmdBegin_Click();
  desktop.Form().tmrMetronome_Timer();
  EXPECT_TRUE(status->ExactErrorText().startsWith(QStringLiteral("largest error")));
  exact->setChecked(false);
  EXPECT_FALSE(desktop.Form().ExactCurveShown());
  EXPECT_TRUE(status->ExactErrorText().isEmpty());
}

// The lab opens within the screen's available area, its text at the main
// window's zoom, and follows the zoom while it is open.
TEST(LabMenuTest, TheLabOpensWithinTheScreenAtTheMainWindowsZoom) {
  test::FreshSettings();
  test::ScriptedPlatform scripted;
  DesktopWindow desktop{scripted};
  desktop.show();
  const QRect area = desktop.screen()->availableGeometry();
  struct Case {
    int zoom;
  };
  for (const Case c : {Case{50}, Case{100}, Case{150}}) {
    desktop.SetZoomPercent(c.zoom);
    desktop.Action("actSchemeLab")->trigger();
    LabWindow* lab = desktop.Form().findChild<LabWindow*>();
    ASSERT_NE(lab, nullptr);
    EXPECT_EQ(lab->ZoomPercent(), c.zoom);
    const QFont designed = QApplication::font();
    EXPECT_NEAR(lab->font().pointSizeF(), designed.pointSizeF() * c.zoom / 100.0, 0.01) << c.zoom;
    EXPECT_LE(lab->width(), std::min(area.width(), LabWindow::kWidth * c.zoom / 100)) << c.zoom;
    EXPECT_LE(lab->height(), std::min(area.height(), LabWindow::kHeight * c.zoom / 100)) << c.zoom;
    EXPECT_TRUE(area.contains(lab->geometry())) << c.zoom;
    lab->close();
    delete lab;  // the next opening places a new one
  }
  // An open lab follows Zoom In (from 50 %: the offscreen screen is too
  // small for the menu to offer a step above 100 %).
  desktop.SetZoomPercent(50);
  desktop.Action("actSchemeLab")->trigger();
  LabWindow* lab = desktop.Form().findChild<LabWindow*>();
  ASSERT_NE(lab, nullptr);
  desktop.Action("actZoomIn")->trigger();
  ASSERT_GT(desktop.ZoomPercent(), 50);
  EXPECT_EQ(lab->ZoomPercent(), desktop.ZoomPercent());
  EXPECT_NEAR(lab->font().pointSizeF(),
              QApplication::font().pointSizeF() * desktop.ZoomPercent() / 100.0, 0.01);
  lab->close();
}

// Pictures of the lab for looking at, written only when TONVALE_LAB_PNG
// names a folder: at start-up, after scheme 1 blew up, with a density step,
// and at Courant factor 1.2.
TEST_F(LabTest, GrabbedLab) {
  const QString folder = qEnvironmentVariable("TONVALE_LAB_PNG");
  if (folder.isEmpty()) GTEST_SKIP() << "TONVALE_LAB_PNG names no folder";
  auto grab = [&](LabWindow& lab, int tab, const QString& name) {
    lab.tabs->setCurrentIndex(tab);
    // The charts lay themselves out in later turns of the event loop.
    QTest::qWait(100);
    ASSERT_TRUE(lab.grab().save(folder + "/" + name + ".png"));
    std::printf("%s\n", lab.explanation->text().toStdString().c_str());
  };
  {
    LabWindow lab(source, platform);
    lab.show();
    grab(lab, LabWindow::kDisplacement, "lab-start-up");
    RunAndWait(lab);
    lab.timeSlider->setValue(lab.timeSlider->maximum() / 8);
    grab(lab, LabWindow::kDisplacement, "lab-run-displacement");
    grab(lab, LabWindow::kError, "lab-blow-up-error");
    grab(lab, LabWindow::kEnergy, "lab-blow-up-energy");
    grab(lab, LabWindow::kModes, "lab-modes");
    grab(lab, LabWindow::kAmplification, "lab-amplification");
  }
  {
    // Densities 1 up to cell 50, 4 from cell 51 to 100.
    const int32_t n = window.m.NGridCells;
    for (const auto& [cell, rho] : {std::pair{n / 2, 1.0}, {n / 2 + 1, 4.0}, {n - 1, 4.0}}) {
      SetText(window.txtMSelected, std::to_string(cell));
      SetText(window.txtDensity, FormatNumber(rho, "0.0"));
      window.cmdSelect_Click();
    }
    LabWindow lab(source, platform);
    lab.show();
    RunAndWait(lab);
    lab.timeSlider->setValue(lab.timeSlider->maximum() / 5);
    grab(lab, LabWindow::kDisplacement, "lab-density-step");
    grab(lab, LabWindow::kEnergy, "lab-density-step-energy");
  }
  {
    SetText(window.txtNGridCells, "100");
    SetText(window.txtNGridCells, "101");
    LabWindow lab(source, platform);
    lab.show();
    lab.courantBox->setValue(1.2);
    RunAndWait(lab);
    lab.timeSlider->setValue(lab.timeSlider->maximum() / 10);
    grab(lab, LabWindow::kDisplacement, "lab-courant-1.2");
    grab(lab, LabWindow::kAmplification, "lab-courant-1.2-amplification");
    grab(lab, LabWindow::kError, "lab-courant-1.2-error");
  }
  {
    SetText(window.txtNGridCells, "51");
    LabWindow lab(source, platform);
    lab.show();
    RunAndWait(lab);
    QSignalSpy done(&lab, &LabWindow::finished);
    lab.RunConvergence();
    ASSERT_TRUE(done.wait(120000));
    grab(lab, LabWindow::kConvergence, "lab-convergence");
  }
}

}  // namespace
}  // namespace tonvale
