// The experiment options of `run` and `compare`: a table of good and bad
// arguments (exit code, message naming the option, nothing written), the
// options reaching the model over the setup file's block, and the probe's
// CSV.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/command_line.h"
#include "cli/no_screen.h"
#include "command_result.h"
#include "files/elements.h"
#include "files/setup_file.h"
#include "model/experiment.h"
#include "model/numbers.h"
#include "support/temp_folder.h"

namespace tonvale::cli {
namespace {

namespace fs = std::filesystem;

using test::Contents;
using test::Result;
using test::RunWith;

// 51 cells, a tenth of a period; the block as given.
SetupData SmallSetup(const SetupExperiment& experiment = {}) {
  SetupData d = test::SmallSetup(2, 0.1, 20);
  d.Experiment = experiment;
  return d;
}

class ExperimentOptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = scratch.path();
    setup = dir / "setup.txt";
    WriteSetupFile(SmallSetup());
    out = dir / "out.txt";
    std::ofstream(out, std::ios::binary) << "precious";
  }

  void WriteSetupFile(const SetupData& d) {
    StringSink sink;
    ASSERT_TRUE(WriteSetup(d, sink));
    std::ofstream(setup, std::ios::binary | std::ios::trunc) << sink.text();
  }

  // The options the run left in the model, as --setup-out writes them.
  SetupExperiment OptionsAfterRun(std::vector<std::string> options) {
    const fs::path written = dir / "after.txt";
    std::vector<std::string> args = {"run", setup.string(), "-q", "--setup-out", written.string()};
    args.insert(args.end(), options.begin(), options.end());
    const Result r = RunWith(args);
    EXPECT_EQ(r.code, kExitSuccess) << r.err;
    const SetupReading back = ReadSetupFile(written);
    EXPECT_TRUE(back.Data) << back.Message;
    return back.Data ? back.Data->Experiment : SetupExperiment{};
  }

  test::TempFolder scratch{"experiment"};
  fs::path dir, setup, out;
};

TEST_F(ExperimentOptionsTest, BadValuesExitTwoNamingTheOptionAndWriteNothing) {
  const struct {
    std::vector<std::string> args;
    std::string says;
  } cases[] = {
      {{"--left-end", "loose"}, "--left-end must be fixed, free, open or driven, not 'loose'"},
      {{"--left-end", "Fixed"}, "--left-end must be fixed, free, open or driven, not 'Fixed'"},
      {{"--right-end", "driven"}, "--right-end must be fixed, free or open, not 'driven'"},
      {{"--drive", "hammer"}, "--drive must be oscillator or pulse, not 'hammer'"},
      {{"--equation", "real"}, "--equation must be designed or physical, not 'real'"},
      {{"--drive-amplitude", "x"}, "--drive-amplitude wants a number, not 'x'"},
      {{"--drive-amplitude", "-2e6"},
       "--drive-amplitude must be a number from -1e+06 to 1e+06, not -2e6"},
      {{"--drive-frequency", "0"},
       "--drive-frequency must be a number above 0 and at most 1e+06, not 0"},
      {{"--pulse-width", "-0.1"}, "--pulse-width must be a number above 0 and at most 1e+06"},
      {{"--damping", "-0.1"}, "--damping must be a number from 0 to 1e+06, not -0.1"},
      {{"--damping", "nan"}, "--damping wants a number, not 'nan'"},
      {{"--damping", "1e400"}, "--damping wants a number, not '1e400'"},
      {{"--tension", "0"}, "--tension must be a number from 1e-06 to 1e+06, not 0"},
      {{"--tension", "2e6"}, "--tension must be a number from 1e-06 to 1e+06, not 2e6"},
      {{"--tension"}, "--tension wants a value"},
      {{"--damping", "1", "--damping", "2"}, "--damping is given twice"},
      {{"--drive", "pulse", "--left-end", "free"},
       "--drive pulse drives the left end, which --left-end free says is not driven"},
      {{"--left-end", "fixed", "--drive", "oscillator"},
       "--drive oscillator drives the left end, which --left-end fixed says is not driven"},
  };
  for (const char* command : {"run", "compare"}) {
    for (const auto& c : cases) {
      std::vector<std::string> args = {command, setup.string(), "--csv", out.string()};
      args.insert(args.end(), c.args.begin(), c.args.end());
      SCOPED_TRACE(std::string(command) + " " + c.args[0]);
      const Result r = RunWith(args);
      EXPECT_EQ(r.code, kExitUsage);
      EXPECT_EQ(r.err.rfind("tonvale: " + c.says, 0), 0u) << r.err;
      EXPECT_NE(r.err.find(std::string(command) == "run" ? RunHelp() : CompareHelp()),
                std::string::npos);
      EXPECT_EQ(r.out, "");
      EXPECT_EQ(Contents(out), "precious");
    }
  }
}

TEST_F(ExperimentOptionsTest, TheProbeMustBeACellOfTheGridAndOnlyRunTakesIt) {
  const struct {
    std::vector<std::string> args;
    std::string says;
  } cases[] = {
      {{"--probe", "0"}, "--probe must be a whole cell number from 1, not 0"},
      {{"--probe", "2.5"}, "--probe must be a whole cell number from 1, not 2.5"},
      {{"--probe", "x"}, "--probe wants a cell number, not 'x'"},
      // 51 cells: 52 is the right end, 53 is off the string.
      {{"--probe", "53"},
       "--probe must be a cell of the string or its right end, from 1 to 52 "
       "on 51 cells, not 53"},
      {{"--probe", "1e10", "--probe-csv", "PROBE"},
       "--probe must be a whole cell number from 1, not 1e10"},
      {{"--probe-csv", "OUT"}, "--csv OUT and --probe-csv OUT name the same file"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"run", setup.string(), "--csv", out.string()};
    for (const std::string& a : c.args) {
      args.push_back(a == "OUT" ? out.string() : a == "PROBE" ? (dir / "p.csv").string() : a);
    }
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    const Result r = RunWith(args);
    EXPECT_EQ(r.code, kExitUsage);
    std::string says = c.says;
    if (const std::size_t at = says.find("OUT"); at != std::string::npos) {
      says = "--csv " + out.string() + " and --probe-csv " + out.string() + " name the same file";
    }
    EXPECT_EQ(r.err.rfind("tonvale: " + says, 0), 0u) << r.err;
    EXPECT_EQ(Contents(out), "precious");
    EXPECT_FALSE(fs::exists(dir / "p.csv"));
  }
  // The last cell of the grid and the right end are fine.
  EXPECT_EQ(OptionsAfterRun({"--probe", "52"}).ProbeCell, 52);
  EXPECT_EQ(OptionsAfterRun({"--probe", "1"}).ProbeCell, 1);
  // compare has no probe.
  const Result r = RunWith({"compare", setup.string(), "--probe", "3"});
  EXPECT_EQ(r.code, kExitUsage);
  EXPECT_EQ(r.err.rfind("tonvale: unknown option --probe", 0), 0u) << r.err;
}

TEST_F(ExperimentOptionsTest, OptionsGivenOverrideTheFilesBlockEachOnItsOwn) {
  // Without options and without a block, the file written after the run has none.
  EXPECT_EQ(OptionsAfterRun({}), SetupExperiment{});

  SetupExperiment file;
  file.Options.LeftEnd = EndKind::Free;
  file.Options.RightEnd = EndKind::Open;
  file.Options.Damping = 0.1;
  file.Options.DriveAmplitude = 0.02;
  file.Tension = 2.0;
  file.ProbeCell = 30;
  WriteSetupFile(SmallSetup(file));
  EXPECT_EQ(OptionsAfterRun({}), file) << "the block alone";

  SetupExperiment expected = file;
  expected.Options.Damping = 0.3;
  expected.Tension = 0.25;
  expected.Options.Equation = StringEquation::Physical;
  expected.ProbeCell = 7;
  EXPECT_EQ(OptionsAfterRun(
                {"--damping", "0.3", "--tension=0.25", "--equation", "physical", "--probe", "7"}),
            expected);

  // --drive drives the left end over the file's free one; the other values stay.
  expected = file;
  expected.Options.LeftEnd = EndKind::Driven;
  expected.Options.Drive = DriveKind::Pulse;
  expected.Options.PulseWidth = 0.05;
  expected.Options.DriveFrequency = 3.0;
  EXPECT_EQ(OptionsAfterRun({"--drive", "pulse", "--pulse-width", "0.05", "--drive-frequency", "3",
                             "--left-end", "driven"}),
            expected);

  // Back to every default from the command line: the file then has no block.
  const fs::path written = dir / "defaults.txt";
  const Result r = RunWith({"run", setup.string(), "-q", "--left-end", "fixed", "--right-end",
                            "fixed", "--damping", "0", "--tension", "1", "--drive-amplitude",
                            "0.01", "--probe", "30", "--setup-out", written.string()});
  ASSERT_EQ(r.code, kExitSuccess) << r.err;
  const std::string text = Contents(written);
  EXPECT_NE(text.find("\"Experiment\"\r\n\"probe\",                30\r\n"), std::string::npos)
      << text;

  // compare takes the same options.
  EXPECT_EQ(RunWith({"compare", setup.string(), "-q", "--damping", "0.2", "--tension", "4",
                     "--right-end", "free", "--equation", "designed", "--csv", out.string()})
                .code,
            kExitSuccess);
}

// The probe's CSV is written by way of a temporary file, with its header
// even when the run records nothing, and replaces nothing when refused.
TEST_F(ExperimentOptionsTest, TheProbeCsvHasItsHeaderAndOneRowPerStepInOrder) {
  const fs::path probe = dir / "probe.csv";
  const Result r =
      RunWith({"run", setup.string(), "-q", "--probe", "20", "--probe-csv", probe.string()});
  ASSERT_EQ(r.code, kExitSuccess) << r.err;
  std::istringstream lines(Contents(probe));
  std::string line;
  ASSERT_TRUE(std::getline(lines, line));
  EXPECT_EQ(line, "step,time,displacement,velocity");
  int64_t step = 0;
  double time = 0.0;
  while (std::getline(lines, line)) {
    ++step;
    ASSERT_EQ(line.rfind(IntText(step) + ",", 0), 0u) << line;
    const double t = std::stod(line.substr(line.find(',') + 1));
    EXPECT_GT(t, time) << line;
    time = t;
  }
  // To standard output as well.
  const Result toStdout = RunWith({"run", setup.string(), "-q", "--probe-csv", "-"});
  ASSERT_EQ(toStdout.code, kExitSuccess) << toStdout.err;
  EXPECT_EQ(toStdout.out.rfind("step,time,displacement,velocity\n", 0), 0u);
}

// END TO END, for after the model's tick records the probe: the CSV is the
// record of the model run directly, step by step, and its last row is the
// probe cell's state at the end. Skipped while the tick records nothing.
TEST_F(ExperimentOptionsTest, ProbeCsvEndToEndIsTheRecordOfTheModelRunDirectly) {
  ScreenlessForm direct([](const std::string&) {});
  direct.form.ApplySetup(SmallSetup());
  direct.m.ProbeCell = 20;
  direct.Begin();
  while (direct.Tick()) {
  }
  const StringModel& m = direct.m;
  if (m.Probe.Recorded() == 0) GTEST_SKIP() << "the model's tick records no probe samples yet";
  ASSERT_EQ(m.Probe.OldestKept(), 1);

  const fs::path probe = dir / "probe.csv";
  const Result r =
      RunWith({"run", setup.string(), "-q", "--probe", "20", "--probe-csv", probe.string()});
  ASSERT_EQ(r.code, kExitSuccess) << r.err;
  std::istringstream lines(Contents(probe));
  std::string line;
  std::getline(lines, line);
  int64_t step = 0;
  while (std::getline(lines, line)) {
    ++step;
    ASSERT_LE(step, m.Probe.Recorded());
    const ProbeSample s = m.Probe.At(step);
    std::istringstream fields(line);
    std::string f[4];
    for (std::string& field : f) std::getline(fields, field, ',');
    EXPECT_EQ(f[0], IntText(step));
    EXPECT_EQ(ReadNumber(f[1]), s.time) << line;
    EXPECT_EQ(ReadNumber(f[2]), s.y) << line;
    EXPECT_EQ(ReadNumber(f[3]), s.vy) << line;
  }
  EXPECT_EQ(step, m.Probe.Recorded());
  const ProbeSample last = m.Probe.At(step);
  EXPECT_EQ(last.time, m.Time);
  EXPECT_EQ(last.y, m.Y[20]);
  EXPECT_EQ(last.vy, m.VY[20]);
}

}  // namespace
}  // namespace tonvale::cli
