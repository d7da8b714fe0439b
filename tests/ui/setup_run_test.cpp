// A set-up read through the window, run to its end on the timer's handler
// and written as a plot file gives exactly the snapshots of the same run done
// on the model alone.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "files/elements.h"
#include "files/plot_file.h"
#include "files/setup_file.h"
#include "model/numbers.h"
#include "model/run_control.h"
#include "model/shape_editor.h"
#include "model/time_stepping.h"
#include "support/file_contents.h"
#include "support/temp_folder.h"
#include "ui/binding/frm_tonvale.h"
#include "ui/qt_app.h"
#include "ui/scripted_platform.h"
#include "ui/widgets/caption_button.h"
#include "ui/widgets/picture_surface.h"
#include "ui/window_driver.h"

namespace tonvale {
namespace {

namespace fs = std::filesystem;

// Stands in for the window when the model runs alone. Its only override is EndRun, and other view
// calls go to StringView's own behaviour.
class ModelOnlyView : public StringView {
 public:
  // Keeps a reference, not a copy, so the model must outlive the view.
  explicit ModelOnlyView(StringModel& m) : m_(m) {}
  // Setting Paused to 1 is what stops the AdvanceTick loop below at the end of the run, just as
  // the window's own end of run stops the timer loop.
  void EndRun() override { m_.Paused = 1; }

 private:
  StringModel& m_;
};

using test::FileContents;

// The lines after the header and the list: the snapshot blocks.
std::string Blocks(const std::string& plotFile, int32_t selected) {
  // Moves past 15 + selected + 2 lines, each ending in "\r\n". For selected 3 that is 20 lines,
  // and everything after them is returned.
  size_t at = 0;
  for (int32_t line = 0; line < 15 + selected + 2; ++line) at = plotFile.find("\r\n", at) + 2;
  return plotFile.substr(at);
}

// Each test gets its own temporary folder. dir is declared after temp_ and is initialised from it,
// so the two members must stay in this order.
class SetupRunTest : public test::WidgetTest {
 protected:
  test::TempFolder temp_{"setup-run"};
  const fs::path dir = temp_.path();
};

// Runs the same set-up twice, once through the window's buttons and timer handler and once through
// the model functions alone. Tick counts, stored states and plot blocks must match exactly.
TEST_F(SetupRunTest, WindowRunAgreesExactlyWithTheModelAlone) {
  SetupData setup;
  setup.NDifferenceScheme = 4;
  setup.NGridCells = 301;
  setup.Periods = 1.0;
  setup.NPlotsPerPeriod = 20;
  setup.NSelected = 3;
  // The first and last rows are the fixed ends, cells 0 and 302 on a 301-cell grid; the three rows
  // between them make NSelected 3.
  setup.Rows = {{0, 0, 1, 0},
                {60, 0.004, 2.0, 0.0},
                {151, 0.01, 1.0, 0.0},
                {230, -0.003, 0.5, 0.0012345678},
                {302, 0, 1, 0}};
  StringSink sink;
  ASSERT_TRUE(WriteSetup(setup, sink));
  const fs::path setupPath = dir / "strings.txt";
  // Binary mode writes the sink's text byte for byte, with no newline translation.
  std::ofstream(setupPath, std::ios::binary) << sink.text();

  // Through the window.
  test::ScriptedPlatform platform;
  frmTonvale window{platform};
  platform.QueueFile(setupPath.string());
  window.cmdReadSetUp_Click();
  // One box only means the file was neither refused nor warned about.
  ASSERT_EQ(platform.Shown().size(), 1u);  // the open dialog, no message
  EXPECT_EQ(platform.Shown()[0].filter, "All Files (*.*)|*.*|Text Files (*.txt)|*.txt");
  EXPECT_EQ(platform.Shown()[0].filterIndex, 2);
  EXPECT_EQ(window.m.NGridCells, 301);
  EXPECT_EQ(window.m.NDifferenceScheme, 4);
  EXPECT_EQ(window.txtSchemeNumber->text(), "4");
  EXPECT_EQ(window.m.NStoredStatesMax, 20);
  // The middle cell of the reload stays selected beside the file's cells.
  ASSERT_EQ(window.m.NSelected, 3);
  // Cell 151, the grid's middle cell, is also one of the file's rows, so it is counted once and
  // NSelected stays 3.
  const int32_t cells[] = {0, 60, 151, 230, 302};
  const double ys[] = {0, 0.004, 0.01, -0.003, 0};
  for (int32_t i = 0; i <= 4; ++i) {
    EXPECT_EQ(window.m.SelectedCells[i], cells[i]) << i;
    EXPECT_EQ(window.m.SelectedY[i], ys[i]) << i;
  }
  EXPECT_EQ(window.m.Rho[60], 2.0);
  // 0.0012345678 written as "#0.0000##" keeps six decimals, 0.001235, and that rounded value is
  // what reaches the model.
  EXPECT_EQ(window.m.VY[230], 0.001235);  // the file's value as "#0.0000##" shows it

  // The queued answer is taken by the text prompt during Begin.
  platform.QueueText("no");
  window.cmdBegin_Click();
  int ticks = 0;
  // The bound of 100000 ticks keeps a run that never pauses from hanging the test; the count is
  // kept to compare with the model-only run.
  while (window.m.Paused == 0 && ticks < 100000) {
    window.tmrMetronome_Timer();
    ++ticks;
  }
  ASSERT_EQ(window.m.Paused, 1);
  const fs::path plotPath = dir / "plot.txt";
  platform.QueueFile(plotPath.string());
  window.cmdWritePlotFile_Click();
  const std::string windowPlot = FileContents(plotPath);
  ASSERT_FALSE(windowPlot.empty());

  // The model alone, with the values as the window's fields hand them over.
  StringModel m;
  m.NGridCells = 301;
  // NGridCells must be set before LoadModel, which builds the grid from it.
  LoadModel(m);
  ModelOnlyView view(m);
  ResetSelection(m, view);
  for (int32_t i = 1; i <= 3; ++i) {
    const SetupRow& row = setup.Rows[static_cast<size_t>(i)];
    // Each value goes through the same format and ReadNumber round trip as a text field. VY
    // therefore arrives as 0.001235, not 0.0012345678, and the two runs can match bit for bit.
    ASSERT_TRUE(SelectCell(m, view, row.Cell, *ReadNumber(FormatNumber(row.Y, "#0.0000##")),
                           *ReadNumber(FormatNumber(row.Rho, "0.0000##")),
                           *ReadNumber(FormatNumber(row.VY, "#0.0000##"))));
  }
  m.Periods = 1.0;
  m.NPlotsPerPeriod = 20;
  // With Periods 1.0 and 20 plots per period, TEnd is one Period, plots fall every Period/20, and
  // the first is due at DtPlot.
  m.TEnd = m.Period * m.Periods;
  m.DtPlot = m.Period / m.NPlotsPerPeriod;
  m.TPlotNext = m.DtPlot;
  // Caps the step so that no step is longer than the plot interval.
  if (m.Dt > m.DtPlot) m.Dt = m.DtPlot;
  m.NStoredStatesMax = 20;
  m.NDifferenceScheme = 4;
  BeginRun(m);
  int modelTicks = 0;
  while (m.Paused == 0 && modelTicks < 100000) {
    AdvanceTick(m, view);
    ++modelTicks;
  }
  // Equal tick counts show that the timer handler does one AdvanceTick per tick.
  EXPECT_EQ(modelTicks, ticks);
  StringSink modelPlot;
  ASSERT_TRUE(WritePlotFile(m, modelPlot));

  EXPECT_EQ(window.m.NStoredStates, m.NStoredStates);
  // Only the snapshot blocks are compared; the header and cell list before them are left out.
  const std::string windowBlocks = Blocks(windowPlot, 3);
  const std::string modelBlocks = Blocks(modelPlot.text(), 3);
  EXPECT_EQ(windowBlocks.size(), modelBlocks.size());
  EXPECT_TRUE(windowBlocks == modelBlocks);
  // Walks the whole store capacity, so slots beyond NStoredStates must agree too.
  for (int32_t e = 0; e < m.StoreCapacity; ++e) {
    ASSERT_EQ(window.m.StoredY[e], m.StoredY[e]) << e;
    ASSERT_EQ(window.m.StoredVY[e], m.StoredVY[e]) << e;
  }
}

TEST_F(SetupRunTest, RowsInAnyOrderAreAppliedAsIfEnteredByHand) {
  // Cell 200 comes twice, its later row winning; cell 60 comes after it.
  SetupData setup;
  // Cell 200 appears twice and cell 60 comes after it, so the rows are neither sorted nor unique.
  setup.NDifferenceScheme = 2;
  setup.NGridCells = 301;
  setup.Periods = 1.5;
  setup.NPlotsPerPeriod = 25;
  // Four rows lie between the ends, 200, 60, 200 and 250, though only three distinct cells; the
  // test expects four selected cells, counting the middle one, 151.
  setup.NSelected = 4;
  setup.Rows = {{0, 0, 1, 0},
                {200, 0.004, 2.0, 0.0},
                {60, -0.003, 0.5, 0.0012345678},
                {200, 0.0061, 1.25, -0.001},
                {250, 0.025, 1.0, 0.0},  // above 0.02: the warning, once
                {302, 0, 1, 0}};
  StringSink sink;
  ASSERT_TRUE(WriteSetup(setup, sink));
  const fs::path path = dir / "unsorted.txt";
  std::ofstream(path, std::ios::binary) << sink.text();

  test::ScriptedPlatform readPlatform;
  frmTonvale read{readPlatform};
  // Both windows are shown so that their pictures can be compared below.
  read.show();
  readPlatform.QueueFile(path.string());
  read.cmdReadSetUp_Click();

  // The same rows typed by hand, in the same order, each with Select.
  test::ScriptedPlatform handPlatform;
  frmTonvale hand{handPlatform};
  hand.show();
  test::PasteInto(hand.txtNGridCells, "301");
  // Reset after the grid size, as a user would, before any cell is selected.
  QTest::mouseClick(hand.cmdReset, Qt::LeftButton);
  // Rows are typed in file order, so the second row for 200 overwrites the first here too.
  for (int32_t i = 1; i <= setup.NSelected; ++i) {
    const SetupRow& row = setup.Rows[static_cast<size_t>(i)];
    test::PasteInto(hand.txtMSelected, QString::fromStdString(FormatNumber(row.Cell, "###0")));
    test::PasteInto(hand.txtDensity, QString::fromStdString(FormatNumber(row.Rho, "0.0000##")));
    test::PasteInto(hand.txtDisplacement, QString::fromStdString(FormatNumber(row.Y, "#0.0000##")));
    test::PasteInto(hand.txtVelocity, QString::fromStdString(FormatNumber(row.VY, "#0.0000##")));
    QTest::mouseClick(hand.cmdSelect, Qt::LeftButton);
  }
  test::PasteInto(hand.txtNPeriods, "1.5");
  test::PasteInto(hand.txtNPlotsPerPeriod, "25");
  test::PasteInto(hand.txtSchemeNumber, "2");

  // An empty list of differences means reading the file left the model exactly as typing did.
  EXPECT_EQ(test::ModelDifferences(hand.m, read.m), std::vector<std::string>{});
  ASSERT_EQ(read.m.NSelected, 4);  // 60, the middle cell 151, 200, 250
  const int32_t cells[] = {0, 60, 151, 200, 250, 302};
  for (int32_t i = 0; i <= 5; ++i) EXPECT_EQ(read.m.SelectedCells[i], cells[i]) << i;
  EXPECT_EQ(read.m.Y[200], 0.0061);
  EXPECT_EQ(read.m.Rho[200], 1.25);
  // Each plot is compared as a picture, so the drawing matches as well as the numbers.
  for (const auto& [r, h] : {std::pair{read.pctDisplacementPlot, hand.pctDisplacementPlot},
                             std::pair{read.pctDensityPlot, hand.pctDensityPlot},
                             std::pair{read.pctVelocityPlot, hand.pctVelocityPlot},
                             std::pair{read.pctSpaceTime, hand.pctSpaceTime}}) {
    EXPECT_TRUE(test::Picture(*r) == test::Picture(*h));
  }
  EXPECT_EQ(read.txtMSelected->text(), hand.txtMSelected->text());
  EXPECT_EQ(read.txtDisplacement->text(), hand.txtDisplacement->text());
  EXPECT_EQ(read.txtDensity->text(), hand.txtDensity->text());
  EXPECT_EQ(read.txtVelocity->text(), hand.txtVelocity->text());

  // Both saw the same boxes: the open dialog aside, one warning for 0.025.
  ASSERT_EQ(readPlatform.Shown().size(), 2u);
  ASSERT_EQ(handPlatform.Shown().size(), 1u);
  EXPECT_EQ(readPlatform.Shown()[1].text, handPlatform.Shown()[0].text);
}

TEST_F(SetupRunTest, ARefusedFileChangesNothing) {
  const fs::path path = dir / "bad.txt";
  // The second key is "Grid" where "NGridCells" is expected, so the whole file is refused.
  std::ofstream(path, std::ios::binary) << "\"NDifferenceScheme\",    3\r\n\"Grid\",  501\r\n";
  test::ScriptedPlatform platform;
  frmTonvale window{platform};
  // The field is changed without a model update, to check that a refused read does not overwrite
  // what is typed.
  window.txtNPeriods->setText("3");
  const StringModel before = window.m;
  platform.QueueFile(path.string());
  window.cmdReadSetUp_Click();
  // The open dialog plus the refusal message.
  ASSERT_EQ(platform.Shown().size(), 2u);
  EXPECT_EQ(platform.Shown()[1].text,
            "I expected to read the string 'NGridCells' but got instead Grid\r\n"
            "You screwed up.   This input file will be ignored.");
  EXPECT_EQ(window.m.Periods, before.Periods);
  EXPECT_EQ(window.m.NGridCells, before.NGridCells);
  EXPECT_EQ(window.txtNPeriods->text(), "3");

  // A cancelled dialog still counts as a shown box, which is why the count goes from 2 to 3 and no
  // more.
  platform.QueueFile(std::nullopt);  // cancel: nothing shown, nothing read
  window.cmdReadSetUp_Click();
  EXPECT_EQ(platform.Shown().size(), 3u);
}

TEST_F(SetupRunTest, SavesReportFailuresNamingTheFile) {
  // A folder that is a file: no one can write there, root included.
  const fs::path blocker = dir / "blocker";
  std::ofstream(blocker, std::ios::binary) << "precious";
  const fs::path target = blocker / "setup.txt";
  test::ScriptedPlatform platform;
  frmTonvale window{platform};
  platform.QueueFile(target.string());
  window.cmdWriteSetUp_Click();
  platform.QueueFile(target.string());
  window.cmdWritePlotFile_Click();
  // Two saves, each showing its file dialog followed by a failure message.
  ASSERT_EQ(platform.Shown().size(), 4u);
  // Boxes 1 and 3 are the messages; each must name the path that failed.
  for (size_t box : {1u, 3u}) {
    EXPECT_EQ(platform.Shown()[box].kind, test::BoxKind::Message);
    EXPECT_NE(platform.Shown()[box].text.find(target.string()), std::string::npos);
  }
  // A failed save must not touch the file standing in the folder's place.
  EXPECT_EQ(FileContents(blocker), "precious");

  platform.QueueFile(std::nullopt);  // cancel: nothing written, nothing shown
  window.cmdWriteSetUp_Click();
  EXPECT_EQ(platform.Shown().size(), 5u);
}

}  // namespace
}  // namespace tonvale
