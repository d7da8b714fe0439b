// `tonvale run` writes the plot file the window writes after Read Setup,
// Begin, the end of the run and "no" to plotting all snapshots, byte for
// byte; and `tonvale FILE` reads the file as Read Setup does.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "cli/command_line.h"
#include "cli/run_command.h"
#include "files/elements.h"
#include "files/setup_file.h"
#include "support/file_contents.h"
#include "support/temp_folder.h"
#include "ui/binding/frm_tonvale.h"
#include "ui/qt_app.h"
#include "ui/scripted_platform.h"
#include "ui/window_driver.h"

namespace tonvale {
namespace {

namespace fs = std::filesystem;
using test::FileContents;

class CommandLineIdentityTest : public test::WidgetTest {
 protected:
  void SetUp() override { dir = scratch.path(); }

  fs::path WriteSetupFile(const std::string& name, const SetupData& setup) {
    StringSink sink;
    EXPECT_TRUE(WriteSetup(setup, sink));
    const fs::path path = dir / name;
    std::ofstream(path, std::ios::binary) << sink.text();
    return path;
  }

  // The window after its fields were set: Begin, ticks to the end, "no",
  // Write Plotfile.
  std::string WindowPlotFile(frmTonvale& window, test::ScriptedPlatform& platform,
                             const std::string& name) {
    platform.QueueText("no");
    test::BeginRun(window);
    for (int tick = 0; tick < 1000000 && window.m.Paused == 0; ++tick) window.tmrMetronome_Timer();
    EXPECT_EQ(window.m.Paused, 1);
    const fs::path path = dir / name;
    platform.QueueFile(path.string());
    window.cmdWritePlotFile_Click();
    EXPECT_TRUE(platform.AllAnswersUsed());
    return FileContents(path);
  }

  std::string CommandLinePlotFile(cli::RunOptions options, const std::string& name) {
    const fs::path path = dir / name;
    options.plotFile = path.string();
    options.quiet = true;
    std::istringstream in;
    std::ostringstream out, err;
    cli::Streams io{in, out, err, false};
    EXPECT_EQ(cli::Run(options, io), cli::kExitSuccess) << err.str();
    return FileContents(path);
  }

  test::TempFolder scratch{"cli-identity"};
  fs::path dir;
};

struct SetupCase {
  const char* name;
  SetupData setup;
};

SetupData Setup(int32_t scheme, int32_t cells, double periods, int32_t plotsPerPeriod,
                std::vector<SetupRow> selected) {
  SetupData d;
  d.NDifferenceScheme = scheme;
  d.NGridCells = cells;
  d.WaveSpeed0 = 1.0;
  d.CourantNumber = 0.5;
  d.Periods = periods;
  d.NPlotsPerPeriod = plotsPerPeriod;
  d.NSelected = static_cast<int32_t>(selected.size());
  d.Rows.push_back({0, 0.0, 1.0, 0.0});
  for (const SetupRow& r : selected) d.Rows.push_back(r);
  d.Rows.push_back({cells + 1, 0.0, 1.0, 0.0});
  return d;
}

const SetupCase kSetups[] = {
    // Densities that differ, a velocity with more digits than the boxes show.
    {"mixed-scheme4",
     Setup(4, 301, 1.0, 20,
           {{60, 0.004, 2.0, 0.0}, {151, 0.01, 1.0, 0.0}, {230, -0.003, 0.5, 0.0012345678}})},
    // The unstable scheme, a displacement above the small-displacement
    // limit, the reload's middle cell selected again.
    {"scheme1-large", Setup(1, 501, 1.5, 16, {{100, -0.03, 1.0, 0.0}, {251, 0.025, 3.0, 0.2}})},
    // Many cells and several steps per tick, a tiny pluck whose box texts are
    // rounded, and more snapshots than the store keeps labels for each.
    {"scheme5-tiny",
     Setup(5, 1200, 0.75, 30, {{300, 0.0000012, 1.0, 0.0}, {900, -0.0000007, 0.25, 0.000001}})},
    // A pluck so small that the value boxes, which round to six decimals,
    // show the peak beyond the plot range: their handlers widen the range
    // during the run, which the plot file's header shows.
    {"scheme3-boxes-widen", Setup(3, 401, 2.0, 20, {{201, 0.0000016, 1.0, 0.0}})},
    // Rows out of order and a cell given twice: applied in file order.
    {"scheme2-unordered",
     Setup(2, 250, 1.0, 25,
           {{200, 0.004, 1.5, 0.0}, {40, -0.002, 1.0, 0.001}, {200, 0.006, 0.8, 0.0}})},
};

TEST_F(CommandLineIdentityTest, RunWritesThePlotFileTheWindowWrites) {
  for (const SetupCase& c : kSetups) {
    SCOPED_TRACE(c.name);
    const fs::path setup = WriteSetupFile(std::string(c.name) + ".txt", c.setup);

    test::ScriptedPlatform platform;
    frmTonvale window{platform};
    platform.QueueFile(setup.string());
    window.cmdReadSetUp_Click();
    const std::string fromWindow = WindowPlotFile(window, platform, std::string(c.name) + "-w");

    cli::RunOptions options;
    options.setup = setup.string();
    const std::string fromCommandLine = CommandLinePlotFile(options, std::string(c.name) + "-c");
    ASSERT_GT(fromWindow.size(), 1000u);
    EXPECT_EQ(fromWindow.size(), fromCommandLine.size());
    EXPECT_TRUE(fromWindow == fromCommandLine);
  }
}

// Every example set-up shipped with the program: the plot file of its run,
// and the setup file written after the run, are the window's byte for byte.
TEST_F(CommandLineIdentityTest, EveryExampleRunsToTheWindowsFiles) {
  std::vector<fs::path> examples;
  for (const auto& entry : fs::directory_iterator(TONVALE_EXAMPLES_DIR)) {
    if (entry.path().extension() == ".txt" && entry.path().filename() != "CMakeLists.txt") {
      examples.push_back(entry.path());
    }
  }
  std::sort(examples.begin(), examples.end());
  ASSERT_GE(examples.size(), 5u);
  for (const fs::path& setup : examples) {
    const std::string name = setup.stem().string();
    SCOPED_TRACE(name);
    test::ScriptedPlatform platform;
    frmTonvale window{platform};
    platform.QueueFile(setup.string());
    window.cmdReadSetUp_Click();
    for (const test::ShownBox& box : platform.Shown()) {
      EXPECT_NE(box.kind, test::BoxKind::Message) << box.text;
    }
    const std::string fromWindow = WindowPlotFile(window, platform, name + "-w");
    const fs::path windowSetup = dir / (name + "-w-setup.txt");
    platform.QueueFile(windowSetup.string());
    window.cmdWriteSetUp_Click();

    cli::RunOptions options;
    options.setup = setup.string();
    options.setupOut = (dir / (name + "-c-setup.txt")).string();
    const std::string fromCommandLine = CommandLinePlotFile(options, name + "-c");
    ASSERT_GT(fromWindow.size(), 1000u);
    EXPECT_TRUE(fromWindow == fromCommandLine);
    EXPECT_EQ(FileContents(windowSetup), FileContents(*options.setupOut));
  }
}

// Without a setup file the run starts from the window's start-up, and the
// options act as typing into the fields does.
TEST_F(CommandLineIdentityTest, OptionsActAsTypingIntoTheFields) {
  test::ScriptedPlatform platform;
  frmTonvale window{platform};
  test::PasteInto(window.txtNGridCells, "777");
  test::PasteInto(window.txtNPeriods, "1.25");
  test::PasteInto(window.txtNPlotsPerPeriod, "12");
  test::PasteInto(window.txtSchemeNumber, "2");
  const std::string fromWindow = WindowPlotFile(window, platform, "typed-w");

  cli::RunOptions options;
  options.cells = "777";
  options.periods = "1.25";
  options.plotsPerPeriod = "12";
  options.scheme = "2";
  EXPECT_TRUE(fromWindow == CommandLinePlotFile(options, "typed-c"));

  test::ScriptedPlatform startPlatform;
  frmTonvale start{startPlatform};
  EXPECT_TRUE(WindowPlotFile(start, startPlatform, "start-w") ==
              CommandLinePlotFile(cli::RunOptions{}, "start-c"));
}

// `tonvale FILE`: the window reads the file without its dialog, with the
// messages Read Setup shows.
TEST_F(CommandLineIdentityTest, WindowReadsTheNamedFileAsReadSetupDoes) {
  const fs::path setup = WriteSetupFile("named.txt", kSetups[0].setup);
  test::ScriptedPlatform viaDialog, named;
  frmTonvale a{viaDialog}, b{named};
  viaDialog.QueueFile(setup.string());
  a.cmdReadSetUp_Click();
  b.ReadSetupFrom(setup.string());
  EXPECT_EQ(test::ModelDifferences(a.m, b.m), std::vector<std::string>{});
  EXPECT_TRUE(named.Shown().empty());

  b.ReadSetupFrom((dir / "missing.txt").string());
  ASSERT_EQ(named.Shown().size(), 1u);
  EXPECT_EQ(
      named.Shown()[0].text.rfind("I could not open the file " + (dir / "missing.txt").string(), 0),
      0u);
  EXPECT_EQ(test::ModelDifferences(a.m, b.m), std::vector<std::string>{});
}

}  // namespace
}  // namespace tonvale
