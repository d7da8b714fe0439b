// The scheme lab's exports: a chart as PNG (the view's size) or SVG (the
// chart's texts as vectors), the summary table and the time series as CSV
// holding the analysis layer's numbers, with empty fields where a run that
// blew up has no values; a cancelled dialog writes nothing, a failed write
// is reported and leaves no file.

#include "ui/lab/lab_exports.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QGraphicsView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTableWidget>
#include <QXmlStreamReader>
#include <QtCharts/QChart>
#include <charconv>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/comparison_report.h"
#include "support/file_contents.h"
#include "support/temp_folder.h"
#include "texts/translation.h"
#include "ui/binding/frm_tonvale.h"
#include "ui/desktop/language.h"
#include "ui/lab/form_setup_source.h"
#include "ui/lab/lab_charts.h"
#include "ui/lab/lab_window.h"
#include "ui/qt_app.h"
#include "ui/scripted_platform.h"

namespace tonvale {
namespace {

namespace fs = std::filesystem;
using analysis::SchemeRun;

std::vector<std::string> Split(const std::string& text, char by) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t at = text.find(by); at != std::string::npos; at = text.find(by, from)) {
    parts.push_back(text.substr(from, at - from));
    from = at + 1;
  }
  parts.push_back(text.substr(from));
  return parts;
}

double Number(const std::string& field) {
  double v = NAN;
  const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), v);
  EXPECT_TRUE(ec == std::errc() && end == field.data() + field.size()) << '"' << field << '"';
  return v;
}

// The lines of a CSV file without the last line break, each split at commas.
std::vector<std::vector<std::string>> Rows(const fs::path& path) {
  std::string text = test::FileContents(path);
  EXPECT_TRUE(!text.empty() && text.back() == '\n');
  if (!text.empty()) text.pop_back();
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : Split(text, '\n')) rows.push_back(Split(line, ','));
  return rows;
}

class LabExportTest : public test::WidgetTest {
 protected:
  LabExportTest() {
    lab.show();
    QSignalSpy done(&lab, &LabWindow::finished);
    lab.Run();
    EXPECT_TRUE(done.wait(120000));
  }
  ~LabExportTest() override { EXPECT_TRUE(platform.AllAnswersUsed()); }

  QGraphicsView& View(LabWindow::Chart c) { return *lab.ChartOf(c)->scene()->views().first(); }

  // Exports through the menu with the file dialog answering `name`.
  void Export(QAction* action, const std::optional<fs::path>& name) {
    platform.QueueFile(name ? std::optional(name->string()) : std::nullopt);
    action->trigger();
  }

  test::ScriptedPlatform platform;
  frmTonvale window{platform};
  FormSetupSource source{window};
  LabWindow lab{source, platform};
  test::TempFolder folder{"lab-exports"};
};

TEST_F(LabExportTest, ChartsArePicturesOfTheViewAndTablesHoldTheAnalysisNumbers) {
  const analysis::ComparisonResult& r = *lab.Result();
  const SchemeRun& one = r.runs[0];
  const SchemeRun& two = r.runs[1];
  ASSERT_TRUE(analysis::RunBlewUp(one));

  // PNG: the error chart at the size of its view; a name without a suffix gets ".png".
  lab.tabs->setCurrentIndex(LabWindow::kError);
  Export(lab.exportPngAction, folder / "error");
  const QImage png(QString::fromStdString((folder / "error.png").string()));
  ASSERT_FALSE(png.isNull());
  EXPECT_EQ(png.size(), View(LabWindow::kError).viewport()->size());
  EXPECT_TRUE(lab.statusText->text().startsWith("Chart saved to "));

  // SVG: the displacement chart, which reads back and holds its title and legend as text.
  lab.tabs->setCurrentIndex(LabWindow::kDisplacement);
  Export(lab.exportSvgAction, folder / "shape.svg");
  const QByteArray svg = QByteArray::fromStdString(test::FileContents(folder / "shape.svg"));
  QSvgRenderer renderer(svg);
  ASSERT_TRUE(renderer.isValid());
  EXPECT_EQ(renderer.viewBox().size(), View(LabWindow::kDisplacement).viewport()->size());
  QStringList texts;
  QXmlStreamReader xml(svg);
  while (!xml.atEnd()) {
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text")
      texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
  }
  EXPECT_FALSE(xml.hasError());
  EXPECT_TRUE(texts.contains(lab.ChartOf(LabWindow::kDisplacement)->title()))
      << texts.join(" | ").toStdString();
  EXPECT_TRUE(texts.contains("scheme 2")) << texts.join(" | ").toStdString();

  // The table: a row per scheme; scheme 1 unstable with its blow-up time,
  // scheme 2 stable with its numbers exactly; no order before Convergence.
  Export(lab.exportTableAction, folder / "table.csv");
  const auto table = Rows(folder / "table.csv");
  ASSERT_EQ(table.size(), 6u);
  EXPECT_EQ(table[0], Split(std::string(analysis::kLabTableHeader), ','));
  EXPECT_EQ(table[1][0], "1");
  EXPECT_EQ(table[1][3], "unstable");
  EXPECT_EQ(Number(table[1][5]), one.stopTime);
  EXPECT_EQ(table[2][3], "stable");
  EXPECT_EQ(table[2][5], "");
  EXPECT_EQ(Number(table[2][1]), two.dt);
  EXPECT_EQ(Number(table[2][2]), two.courantNumber);
  EXPECT_EQ(Number(table[2][6]), two.periods.at(0).error.max);
  EXPECT_EQ(Number(table[2][7]), two.samples.back().error.max);
  EXPECT_EQ(Number(table[2][8]), two.samples.back().energy.drift);
  EXPECT_EQ(table[2][9], "");

  // The series: a row per recorded time; scheme 1's fields are empty once it stopped.
  Export(lab.exportSeriesAction, folder / "series.csv");
  const auto series = Rows(folder / "series.csv");
  ASSERT_EQ(series.size(), two.samples.size() + 1);
  EXPECT_EQ(series[0][0], "time");
  EXPECT_EQ(series[0][1], "exact_energy_drift");
  EXPECT_EQ(series[0][3], "scheme_1_error_max");
  EXPECT_EQ(series[0][7], "scheme_2_error_max");
  ASSERT_LT(one.samples.size(), two.samples.size());
  const std::size_t k = two.samples.size() - 1;
  ASSERT_EQ(series[k + 1].size(), series[0].size());
  EXPECT_EQ(Number(series[k + 1][0]), two.samples[k].time);
  EXPECT_EQ(Number(series[k + 1][1]), r.truth[k].energy.drift);
  for (int f = 3; f < 7; ++f) EXPECT_EQ(series[k + 1][f], "") << f;
  EXPECT_EQ(Number(series[k + 1][7]), two.samples[k].error.max);
  EXPECT_EQ(Number(series[k + 1][8]), two.samples[k].error.rms);
  EXPECT_EQ(Number(series[k + 1][9]), two.samples[k].energy.drift);
  EXPECT_EQ(Number(series[k + 1][10]), two.samples[k].probeY);
  EXPECT_EQ(Number(series[1][3]), 0.0);  // no error at the start
  // Last, the energy scheme 2 keeps.
  EXPECT_EQ(series[0].back(), "scheme_2_conserved_energy_drift");
  EXPECT_EQ(Number(series[k + 1].back()), two.samples[k].conservedDrift);
}

// Every export: a cancelled dialog writes nothing and says nothing; a write
// shows the busy pointer; a file in a folder that cannot be written is
// reported in the message box and leaves nothing behind, not even a
// temporary file.
TEST_F(LabExportTest, CancelWritesNothingAndAFailedWriteIsReported) {
  for (QAction* action :
       {lab.exportPngAction, lab.exportSvgAction, lab.exportTableAction, lab.exportSeriesAction}) {
    SCOPED_TRACE(action->text().toStdString());
    const std::size_t shown = platform.Shown().size();
    const int busyCalls = platform.BusyCalls();
    Export(action, std::nullopt);
    ASSERT_EQ(platform.Shown().size(), shown + 1);  // the dialog alone
    EXPECT_EQ(platform.BusyCalls(), busyCalls);     // nothing written, no busy pointer
    EXPECT_TRUE(fs::is_empty(folder.path()));

    const fs::path missing = folder / "no such folder" / "out";
    Export(action, missing);
    ASSERT_EQ(platform.Shown().size(), shown + 3);
    EXPECT_EQ(platform.Shown().back().kind, test::BoxKind::Message);
    EXPECT_NE(platform.Shown().back().text.find("out."), std::string::npos)
        << platform.Shown().back().text;
    // The busy pointer was shown for the write, once, and is gone again.
    EXPECT_EQ(platform.BusyCalls(), busyCalls + 2);
    EXPECT_EQ(platform.BusyDepth(), 0);
    EXPECT_TRUE(fs::is_empty(folder.path()));
  }
}

// The lab in another language: the pseudo-language, installed before the
// lab is built and English again after it is gone.
class PseudoLanguage {
 protected:
  PseudoLanguage() {
    test::TestApplication();
    InstallLanguage(kPseudoLanguage);
  }
  ~PseudoLanguage() { InstallLanguage(QStringLiteral("en")); }
};

class LabLanguageTest : public PseudoLanguage, public LabExportTest {};

// The lab speaks the language down to the verdicts and sentences of the
// analysis layer, while the tables it exports stay the English files byte
// for byte.
TEST_F(LabLanguageTest, TheLabIsTranslatedAndItsExportsStayEnglish) {
  const analysis::ComparisonResult& r = *lab.Result();
  struct Place {
    QString shown;
    QString translated;
    const char* english;
  };
  const auto lower = [](const char* text) {
    return QString::fromStdString(Translation("Comparison", text));
  };
  lab.table->sortByColumn(0, Qt::AscendingOrder);
  const Place places[] = {
      {lab.windowTitle(), LabWindow::tr("Scheme lab"), "Scheme lab"},
      {lab.runButton->text(), LabWindow::tr("Run"), "Run"},
      {lab.table->horizontalHeaderItem(3)->text(), LabWindow::tr("verdict"), "verdict"},
      {lab.tabs->tabText(LabWindow::kError), LabCharts::tr("Error"), "Error"},
      {lab.table->item(1, 3)->text(), lower("stable"), "stable"},
  };
  for (const Place& p : places) {
    EXPECT_EQ(p.shown, p.translated) << p.english;
    EXPECT_NE(p.shown, QString::fromUtf8(p.english));
  }
  // The sentences of the analysis layer, filled in with the run's numbers.
  const QString explanation = lab.explanation->text();
  EXPECT_TRUE(explanation.contains(QString::fromStdString(analysis::SchemeSentence(r, 2))));
  EXPECT_TRUE(explanation.contains(QString::fromStdString(analysis::TheorySentence(r, 1))));
  EXPECT_FALSE(explanation.contains(QStringLiteral("Scheme 2 is"))) << explanation.toStdString();

  const auto exportBoth = [&](const std::string& suffix) {
    Export(lab.exportTableAction, folder / ("table" + suffix + ".csv"));
    Export(lab.exportSeriesAction, folder / ("series" + suffix + ".csv"));
  };
  exportBoth("-pseudo");
  InstallLanguage(QStringLiteral("en"));
  exportBoth("-en");
  for (const char* name : {"table", "series"}) {
    const std::string english = test::FileContents(folder / (std::string(name) + "-en.csv"));
    EXPECT_FALSE(english.empty());
    EXPECT_EQ(test::FileContents(folder / (std::string(name) + "-pseudo.csv")), english) << name;
  }
}

}  // namespace
}  // namespace tonvale
