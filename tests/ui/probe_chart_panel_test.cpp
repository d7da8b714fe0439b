// The Probe Chart panel beside the main window: its menu item and the
// remembered visibility, the chart of the probe's record during a run (and
// the decimation of a long record), its exports, zoom and contrast, and the
// designed window unchanged by it all.

#include "ui/desktop/probe_chart_panel.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "files/csv_writer.h"
#include "model/experiment.h"
#include "model/string_model.h"
#include "support/file_contents.h"
#include "support/temp_folder.h"
#include "ui/binding/frm_tonvale.h"
#include "ui/desktop/desktop_window.h"
#include "ui/desktop/high_contrast.h"
#include "ui/qt_app.h"
#include "ui/scripted_platform.h"
#include "ui/window_driver.h"

namespace tonvale {
namespace {

namespace fs = std::filesystem;

class ProbeChartPanelTest : public test::WidgetTest {
 protected:
  ProbeChartPanelTest() { test::FreshSettings(); }
  ~ProbeChartPanelTest() override { QSettings().clear(); }

  // A few ticks of a run, then paused.
  static void RunTicks(frmTonvale& form, int ticks) {
    test::BeginRun(form);
    for (int i = 0; i < ticks; ++i) form.tmrMetronome_Timer();
    form.cmdPause_Click();
  }

  test::ScriptedPlatform platform;
};

TEST_F(ProbeChartPanelTest, DecimatesALongRecordToTheExtremesOfEachColumn) {
  struct Case {
    int samples, columns;
    bool every;
  };
  for (const Case& c : {Case{150, 100, true}, Case{200, 100, true}, Case{201, 100, false},
                        Case{100000, 300, false}}) {
    SCOPED_TRACE(c.samples);
    ProbeRecorder probe;
    std::vector<double> ys;
    for (int i = 1; i <= c.samples; ++i) {
      const double t = 0.001 * i;
      // A sound of two tones: many turning points in each column.
      const double y = std::sin(2 * std::numbers::pi * 3 * t) + 0.3 * std::sin(900.0 * t);
      probe.Record(t, y, -y);
      ys.push_back(y);
    }
    const QList<QPointF> points = ProbeChartPoints(probe, 1, c.samples, false, c.columns);
    if (c.every) {
      ASSERT_EQ(points.size(), c.samples);
    } else {
      EXPECT_LE(points.size(), 2 * c.columns + 2);
      EXPECT_GE(points.size(), c.columns);
    }
    // Every point is a recorded sample, in the order of the record, and the
    // record's first, last, lowest and highest values are drawn.
    for (qsizetype i = 0; i < points.size(); ++i) {
      const auto step = static_cast<int64_t>(std::lround(points[i].x() / 0.001));
      ASSERT_EQ(points[i].y(), probe.At(step).y) << i;
      if (i > 0) {
        ASSERT_LT(points[i - 1].x(), points[i].x()) << i;
      }
    }
    const auto [lo, hi] = std::minmax_element(ys.begin(), ys.end());
    const auto drawn = [&](double y) {
      return std::any_of(points.begin(), points.end(), [y](QPointF p) { return p.y() == y; });
    };
    EXPECT_TRUE(drawn(*lo));
    EXPECT_TRUE(drawn(*hi));
    EXPECT_EQ(points.front().y(), ys.front());
    EXPECT_EQ(points.back().y(), ys.back());
    // The velocity is drawn from the same steps.
    const QList<QPointF> vs = ProbeChartPoints(probe, 1, c.samples, true, c.columns);
    EXPECT_TRUE(drawn(-vs.front().y()));
  }
}

TEST_F(ProbeChartPanelTest, VisibilityIsHiddenAtFirstStartAndRemembered) {
  {
    DesktopWindow window{platform};
    QAction* item = window.Action("actProbeChart");
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isCheckable());
    EXPECT_FALSE(item->isChecked());
    window.show();
    EXPECT_FALSE(window.ProbeChart().isVisible());
    item->trigger();
    EXPECT_TRUE(window.ProbeChart().isVisible());
    // A window of its own beside the main window, nothing of the designed one.
    EXPECT_TRUE(window.ProbeChart().isWindow());
    EXPECT_FALSE(window.Form().isAncestorOf(&window.ProbeChart()));
  }
  {
    DesktopWindow window{platform};
    EXPECT_TRUE(window.Action("actProbeChart")->isChecked());
    EXPECT_FALSE(window.ProbeChart().isVisible());
    window.show();
    EXPECT_TRUE(window.ProbeChart().isVisible());
    // Closing the panel's own window counts as hiding it.
    window.ProbeChart().close();
    EXPECT_FALSE(window.Action("actProbeChart")->isChecked());
  }
  {
    DesktopWindow window{platform};
    window.show();
    EXPECT_FALSE(window.Action("actProbeChart")->isChecked());
    EXPECT_FALSE(window.ProbeChart().isVisible());
  }
}

TEST_F(ProbeChartPanelTest, AfterARunTheChartHoldsTheRecordsLastSamples) {
  DesktopWindow window{platform};
  frmTonvale& form = window.Form();
  ProbeChartPanel& panel = window.ProbeChart();
  panel.SetShown(true);
  EXPECT_TRUE(panel.Displacement()->points().isEmpty());
  RunTicks(form, 8);
  const ProbeRecorder& probe = form.m.Probe;
  ASSERT_GT(probe.Recorded(), 0);
  panel.Refresh();

  const ProbeSample last = probe.At(probe.Recorded());
  const QList<QPointF> ys = panel.Displacement()->points();
  ASSERT_FALSE(ys.isEmpty());
  EXPECT_EQ(ys.back(), QPointF(last.time, last.y));
  EXPECT_LE(ys.size(), probe.Recorded());
  // The time axis shows the record so far.
  const auto* time = qobject_cast<QValueAxis*>(panel.Chart()->chart()->axes(Qt::Horizontal)[0]);
  EXPECT_LE(time->min(), ys.front().x());
  EXPECT_GE(time->max(), last.time);
  EXPECT_TRUE(panel.Velocity()->points().isEmpty());
  EXPECT_FALSE(panel.Velocity()->isVisible());

  panel.ShowVelocity()->setChecked(true);
  EXPECT_TRUE(panel.Velocity()->isVisible());
  ASSERT_FALSE(panel.Velocity()->points().isEmpty());
  EXPECT_EQ(panel.Velocity()->points().back(), QPointF(last.time, last.vy));

  // The panel follows the record on its own timer while the run goes on.
  form.cmdContinue_Click();
  form.tmrMetronome_Timer();
  form.cmdPause_Click();
  ASSERT_GT(probe.Recorded(), last.step);
  QTest::qWait(3 * ProbeChartPanel::kRefreshMilliseconds);
  EXPECT_EQ(panel.Displacement()->points().back().x(), probe.At(probe.Recorded()).time);

  // The label names the probe's cell, which the Experiment panel chooses.
  form.form().SetProbeCell(7);
  EXPECT_TRUE(panel.CellLabel()->text().contains(QStringLiteral("cell 7 ")));
}

TEST_F(ProbeChartPanelTest, ExportsTheRecordAsCsvAndTheChartAsPngAndSvg) {
  DesktopWindow window{platform};
  frmTonvale& form = window.Form();
  ProbeChartPanel& panel = window.ProbeChart();
  panel.SetShown(true);
  RunTicks(form, 3);
  test::TempFolder folder{"probe-chart"};

  const fs::path csv = folder / "probe";  // no suffix: a CSV
  platform.QueueFile(csv.string());
  EXPECT_EQ(panel.ExportCsv(), "Probe record saved to " + csv.string() + ".csv");
  // The header, then every step recorded, each number reading back exactly.
  std::istringstream lines(test::FileContents(csv.string() + ".csv"));
  std::string line;
  ASSERT_TRUE(std::getline(lines, line));
  EXPECT_EQ(line, kProbeHeader);
  const ProbeRecorder& probe = form.m.Probe;
  int64_t step = 0;
  while (std::getline(lines, line)) {
    ++step;
    ASSERT_LE(step, probe.Recorded());
    const ProbeSample s = probe.At(step);
    std::istringstream fields(line);
    std::string field;
    std::vector<double> row;
    while (std::getline(fields, field, ',')) row.push_back(std::strtod(field.c_str(), nullptr));
    EXPECT_EQ(row, (std::vector<double>{static_cast<double>(step), s.time, s.y, s.vy})) << line;
  }
  EXPECT_EQ(step, probe.Recorded());

  platform.QueueFile((folder / "chart.png").string());
  EXPECT_FALSE(panel.ExportPng().empty());
  QImage png;
  ASSERT_TRUE(png.load(QString::fromStdString((folder / "chart.png").string())));
  EXPECT_EQ(png.size(), panel.Chart()->viewport()->size());
  platform.QueueFile((folder / "chart.svg").string());
  EXPECT_FALSE(panel.ExportSvg().empty());
  EXPECT_NE(test::FileContents(folder / "chart.svg").find("<svg"), std::string::npos);

  // A save that fails says so in a message box; a cancel says nothing.
  platform.QueueFile((folder / "no such folder" / "probe.csv").string());
  EXPECT_EQ(panel.ExportCsv(), "");
  ASSERT_EQ(platform.Shown().back().kind, test::BoxKind::Message);
  EXPECT_NE(platform.Shown().back().text.find("probe.csv"), std::string::npos);
  platform.QueueFile(std::nullopt);
  EXPECT_EQ(panel.ExportSvg(), "");
  EXPECT_NE(platform.Shown().back().kind, test::BoxKind::Message);
}

// A second probe chosen during a run records from the next step: the chart
// draws it as a second line and the CSV gives its columns on the rows of
// the same steps, empty before it began. A cell beyond the string is
// refused with the form's message and changes nothing.
TEST_F(ProbeChartPanelTest, ASecondProbeIsDrawnAndSavedFromTheStepItWasChosen) {
  DesktopWindow window{platform};
  frmTonvale& form = window.Form();
  ProbeChartPanel& panel = window.ProbeChart();
  panel.SetShown(true);
  EXPECT_FALSE(panel.Displacement2()->isVisible());
  RunTicks(form, 2);
  const int64_t before = form.m.Probe.Recorded();
  const int32_t cell = form.m.NGridCells * 3 / 4;
  panel.SecondProbe()->setValue(cell);
  EXPECT_EQ(form.m.ProbeCell2, cell);
  EXPECT_TRUE(
      panel.CellLabel()->text().contains(QStringLiteral("second probe at cell %1 ").arg(cell)));
  form.cmdContinue_Click();
  form.tmrMetronome_Timer();
  form.cmdPause_Click();
  panel.ShowVelocity()->setChecked(true);
  panel.Refresh();
  const ProbeRecorder& probe2 = form.m.Probe2;
  ASSERT_EQ(probe2.Recorded(), form.m.Probe.Recorded() - before);
  const ProbeSample last2 = probe2.At(probe2.Recorded());
  EXPECT_TRUE(panel.Displacement2()->isVisible());
  ASSERT_FALSE(panel.Displacement2()->points().isEmpty());
  EXPECT_EQ(panel.Displacement2()->points().back(), QPointF(last2.time, last2.y));
  EXPECT_EQ(panel.Velocity2()->points().back(), QPointF(last2.time, last2.vy));
  EXPECT_EQ(panel.Displacement2()->points().front().x(), probe2.At(1).time);

  test::TempFolder folder{"probe-chart-two"};
  const fs::path csv = folder / "two.csv";
  platform.QueueFile(csv.string());
  EXPECT_FALSE(panel.ExportCsv().empty());
  std::istringstream lines(test::FileContents(csv));
  std::string line;
  ASSERT_TRUE(std::getline(lines, line));
  EXPECT_EQ(line, kTwoProbesHeader);
  int64_t step = 0;
  while (std::getline(lines, line)) {
    ++step;
    const ProbeSample s = form.m.Probe.At(step);
    if (step > before) {
      const ProbeSample s2 = probe2.At(step - before);
      ASSERT_EQ(s2.time, s.time);
      std::istringstream fields(line);
      std::string field;
      std::vector<double> row;
      while (std::getline(fields, field, ',')) row.push_back(std::strtod(field.c_str(), nullptr));
      EXPECT_EQ(row,
                (std::vector<double>{static_cast<double>(step), s.time, s.y, s.vy, s2.y, s2.vy}))
          << line;
    } else {
      EXPECT_TRUE(line.ends_with(",,")) << line;
    }
  }
  EXPECT_EQ(step, form.m.Probe.Recorded());

  const std::size_t boxes = platform.Shown().size();
  panel.SecondProbe()->setValue(form.m.NGridCells + 2);
  ASSERT_EQ(platform.Shown().size(), boxes + 1);
  EXPECT_EQ(platform.Shown().back().text,
            "The second probe cell must be 0 (none) or a cell from 1 to " +
                std::to_string(form.m.NGridCells + 1) + ".");
  EXPECT_EQ(form.m.ProbeCell2, cell);
  EXPECT_EQ(panel.SecondProbe()->value(), cell);
  EXPECT_EQ(probe2.Recorded(), form.m.Probe.Recorded() - before);

  panel.SecondProbe()->setValue(0);
  EXPECT_EQ(form.m.ProbeCell2, 0);
  EXPECT_FALSE(panel.Displacement2()->isVisible());
}

// Runs to the end of the run, answering the end-of-run question.
void RunToTheEnd(test::ScriptedPlatform& platform, frmTonvale& form) {
  platform.QueueText("no");
  form.cmdBegin_Click();
  form.SetMetronomeInterval(0);
  for (int tick = 0; tick < 1000000 && form.m.Paused == 0; ++tick) form.tmrMetronome_Timer();
}

double Cell(QTableWidget* table, int row, int column) {
  const QTableWidgetItem* item = table->item(row, column);
  return item == nullptr ? std::nan("") : item->text().toDouble();
}

// The readouts when a run ends: a damped pluck on a string of few cells
// rings at the loaded string's frequencies and dies away at b/2; a pulse
// from the driven end reaches the second probe at the wave speed.
TEST_F(ProbeChartPanelTest, ReadoutsSetTheRecordBesideTheTheory) {
  {
    DesktopWindow window{platform};
    frmTonvale& form = window.Form();
    ProbeChartPanel& panel = window.ProbeChart();
    panel.SetShown(true);
    // Scheme 4 adds no damping of its own.
    form.txtSchemeNumber->setText(QStringLiteral("4"));
    form.txtNGridCells->setText(QStringLiteral("49"));
    form.txtNPeriods->setText(QStringLiteral("12"));
    ExperimentOptions damped;
    damped.Damping = 0.2;
    ASSERT_TRUE(form.form().SetExperiment(damped));
    RunToTheEnd(platform, form);
    panel.Refresh();
    QTableWidget* table = panel.Frequencies();
    ASSERT_GT(table->rowCount(), 0);
    EXPECT_FALSE(table->isColumnHidden(4));  // few cells: the loaded string's too
    // The strongest is the fundamental, at the loaded string's frequency.
    EXPECT_EQ(Cell(table, 0, 1), 1.0);
    EXPECT_NEAR(Cell(table, 0, 0), Cell(table, 0, 4), 0.01 * Cell(table, 0, 4));
    EXPECT_NEAR(Cell(table, 0, 2), 0.5, 1e-12);
    EXPECT_TRUE(panel.DecayReadout()->text().contains(QStringLiteral("b/2 = 0.1)")));
    EXPECT_NEAR(panel.DecayReadout()->text().section(u' ', 0, 0).toDouble(), 0.1, 0.01);
    EXPECT_TRUE(panel.PulseReadout()->text().contains(QStringLiteral("choose a second probe")));
  }
  // The guide's recipe for a wave speed: a flat string (the mode editor's
  // Apply with no modes), a pulse from the driven left end, the probe a
  // quarter along and the second three quarters along; one period. The
  // speed over the half string is sqrt(T/rho), twice as fast at tension 4.
  for (const double tension : {1.0, 4.0}) {
    DesktopWindow window{platform};
    frmTonvale& form = window.Form();
    ProbeChartPanel& panel = window.ProbeChart();
    panel.SetShown(true);
    form.txtNGridCells->setText(QStringLiteral("399"));
    form.txtNPeriods->setText(QStringLiteral("1"));
    ASSERT_TRUE(form.form().ApplyModes({}));
    ExperimentOptions pulse;
    pulse.LeftEnd = EndKind::Driven;
    pulse.Drive = DriveKind::Pulse;
    ASSERT_TRUE(form.form().SetExperiment(pulse));
    ASSERT_TRUE(form.form().SetStringTension(tension));
    panel.SecondProbe()->setValue(300);
    RunToTheEnd(platform, form);
    panel.Refresh();
    EXPECT_TRUE(panel.Frequencies()->isColumnHidden(4));  // many cells: the continuous only
    const QString text = panel.PulseReadout()->text();
    const QString lead = QStringLiteral("from cell 100 to cell 300: speed ");
    ASSERT_TRUE(text.contains(lead)) << text.toStdString();
    const double speed = text.mid(text.indexOf(lead) + lead.size()).section(u' ', 0, 0).toDouble();
    EXPECT_NEAR(speed, std::sqrt(tension), 0.005 * std::sqrt(tension)) << text.toStdString();
  }
}

TEST_F(ProbeChartPanelTest, EveryControlIsNamedAndFollowsZoomAndContrast) {
  DesktopWindow window{platform};
  ProbeChartPanel& panel = window.ProbeChart();
  const std::vector<QWidget*> controls = {
      panel.Chart(),   panel.ShowVelocity(), panel.CellLabel(), panel.SecondProbe(),
      panel.SaveCsv(), panel.SavePng(),      panel.SaveSvg()};
  for (QWidget* w : controls) {
    SCOPED_TRACE(w->objectName().toStdString());
    EXPECT_FALSE(w->accessibleName().isEmpty());
    EXPECT_FALSE(w->toolTip().isEmpty());
  }
  const double designed = panel.SaveCsv()->font().pointSizeF();
  window.SetZoomPercent(200, false);
  EXPECT_DOUBLE_EQ(panel.SaveCsv()->font().pointSizeF(), 2 * designed);
  const auto* time = panel.Chart()->chart()->axes(Qt::Horizontal)[0];
  EXPECT_DOUBLE_EQ(time->labelsFont().pointSizeF(), 2 * designed);
  window.ActualSize();
  EXPECT_DOUBLE_EQ(panel.SaveCsv()->font().pointSizeF(), designed);

  const QPalette designedPalette = panel.SaveCsv()->palette();
  window.SetHighContrast(true);
  for (QWidget* w : controls) {
    SCOPED_TRACE(w->objectName().toStdString());
    const QPalette p = w->palette();
    EXPECT_GE(ContrastRatio(p.color(QPalette::Active, QPalette::WindowText),
                            p.color(QPalette::Active, QPalette::Window)),
              7.0);
    EXPECT_GE(ContrastRatio(p.color(QPalette::Active, QPalette::ButtonText),
                            p.color(QPalette::Active, QPalette::Button)),
              7.0);
  }
  QChart* chart = panel.Chart()->chart();
  EXPECT_GE(ContrastRatio(time->labelsColor(), chart->backgroundBrush().color()), 7.0);
  EXPECT_GE(ContrastRatio(panel.Displacement()->pen().color(), chart->backgroundBrush().color()),
            7.0);
  window.SetHighContrast(false);
  EXPECT_EQ(panel.SaveCsv()->palette(), designedPalette);
  EXPECT_EQ(chart->backgroundBrush().color(), QColor(Qt::white));
}

TEST_F(ProbeChartPanelTest, TheDesignedWindowIsAsWithoutIt) {
  test::ScriptedPlatform alonePlatform;
  frmTonvale alone{alonePlatform};
  const auto picture = [](QWidget& w) {
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
  };
  const QImage designed = picture(alone);
  DesktopWindow window{platform};
  window.ProbeChart().SetShown(true);
  window.ProbeChart().ShowVelocity()->setChecked(true);
  window.ProbeChart().Refresh();
  EXPECT_EQ(window.Form().geometry().size(), alone.geometry().size());
  EXPECT_TRUE(picture(window.Form()) == designed);
}

}  // namespace
}  // namespace tonvale
