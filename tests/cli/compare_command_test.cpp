// `tonvale compare` shows what the analysis layer computes for the set-up
// read as Read Setup reads it: the CSV holds every sample of every scheme,
// the JSON and the table the summary; bad options are usage errors.

#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "analysis/amplification.h"
#include "analysis/comparison.h"
#include "analysis/convergence.h"
#include "cli/command_io.h"
#include "cli/command_line.h"
#include "cli/no_screen.h"
#include "command_result.h"
#include "files/elements.h"
#include "files/setup_file.h"
#include "support/temp_folder.h"

namespace tonvale::cli {
namespace {

namespace fs = std::filesystem;

using test::Contents;
using test::Result;
using test::RunWith;

// Parses the whole text as a double and flags it if any character is left over or the parse fails,
// in which case it returns 0.0. The checks below compare exactly, so the CSV must write numbers
// that read back to the same double.
double Number(const std::string& text) {
  double v = 0.0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  EXPECT_TRUE(ec == std::errc() && end == text.data() + text.size()) << text;
  return v;
}

// A number as the JSON writes it: the shortest text that reads back.
std::string Shortest(double v) {
  // Without a format, to_chars writes the shortest text that reads back to the same double, and 32
  // bytes hold the longest such text.
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// Splits on newlines, then on commas, with no quoting. Empty fields inside a line are kept, so
// ",,x" gives three fields. Because getline stops at the end of the text, a trailing empty field
// is dropped.
std::vector<std::vector<std::string>> CsvRows(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> fields;
    std::istringstream parts(line);
    for (std::string f; std::getline(parts, f, ',');) fields.push_back(f);
    rows.push_back(fields);
  }
  return rows;
}

// Before each test, SetUp writes one set-up into the scratch folder with WriteSetup. Each test
// then runs compare on that file, and the file stays unchanged.
class CompareCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = scratch.path();
    // 99 cells, a pluck off the middle and a push: one period, 20 snapshots.
    SetupData d;
    d.NDifferenceScheme = 4;
    d.NGridCells = 99;
    d.WaveSpeed0 = 1.0;
    d.CourantNumber = 0.5;
    d.Periods = 1.0;
    d.NPlotsPerPeriod = 20;
    d.NSelected = 2;
    d.Rows = {{0, 0, 1, 0}, {30, 0.008, 1, 0}, {70, 0.0, 1, 0.002}, {100, 0, 1, 0}};
    StringSink sink;
    WriteSetup(d, sink);
    setup = dir / "setup.txt";
    std::ofstream(setup, std::ios::binary) << sink.text();
  }

  test::TempFolder scratch{"compare"};
  fs::path dir, setup;
};

// Runs compare on the file, then runs the same set-up through ReadSetupInto and RunComparison with
// the same Courant factor and end time. The CSV, JSON and table must then match that result.
TEST_F(CompareCommandTest, ShowsWhatTheAnalysisLayerComputes) {
  const fs::path csv = dir / "series.csv";
  const fs::path json = dir / "summary.json";
  const Result r = RunWith({"compare", setup.string(), "--courant", "0.6", "--end", "1.5", "--csv",
                            csv.string(), "--json", json.string()});
  ASSERT_EQ(r.code, kExitSuccess) << r.err;

  // The same set-up through the window's fields, then the analysis layer.
  ScreenlessForm window(nullptr);
  StringModel& m = window.m;
  std::istringstream in;
  std::ostringstream out, err;
  Streams io{in, out, err, false};
  ASSERT_EQ(ReadSetupInto(window.form, setup.string(), io), kExitSuccess);
  analysis::ComparisonOptions options;
  options.courantFactor = 0.6;
  options.endTime = 1.5;
  options.keepProfiles = false;
  const analysis::ComparisonResult expected = analysis::RunComparison(m, options);
  ASSERT_TRUE(expected.refused.empty());

  const auto rows = CsvRows(Contents(csv));
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0], (std::vector<std::string>{"scheme", "time", "error_max", "error_rms", "energy",
                                               "kinetic", "potential"}));
  // The walk starts at 1 to pass over the header. It takes runs, then samples, so the CSV must
  // list all of one scheme's samples before the next scheme's.
  size_t at = 1;
  for (const analysis::SchemeRun& run : expected.runs) {
    for (const analysis::Sample& s : run.samples) {
      ASSERT_LT(at, rows.size());
      const auto& f = rows[at++];
      ASSERT_EQ(f.size(), 7u);
      EXPECT_EQ(f[0], std::to_string(run.scheme));
      EXPECT_EQ(Number(f[1]), s.time);
      EXPECT_EQ(Number(f[2]), s.error.max);
      EXPECT_EQ(Number(f[3]), s.error.rms);
      EXPECT_EQ(Number(f[4]), s.energy.total);
      EXPECT_EQ(Number(f[5]), s.energy.kinetic);
      EXPECT_EQ(Number(f[6]), s.energy.potential);
    }
  }
  // The check above it looks for each expected line, and this one makes sure the CSV holds no
  // further rows.
  EXPECT_EQ(at, rows.size());

  const std::string j = Contents(json);
  EXPECT_NE(j.find("\"cells\": 99,"), std::string::npos) << j;
  EXPECT_NE(j.find("\"courant_factor\": 0.6,"), std::string::npos);
  EXPECT_NE(j.find("\"truth\": \"exact\""), std::string::npos);
  // The table: one line per scheme, with its verdict from the amplification
  // matrices at its Courant number.
  for (const analysis::SchemeRun& run : expected.runs) {
    const bool stable = analysis::Amplification(run.scheme, run.courantNumber).stable;
    // The table's line for a scheme starts with its number and seven spaces. For scheme 3 the
    // search is "\n3       ", and the newline keeps it from matching inside another line.
    const std::string start = "\n" + std::to_string(run.scheme) + "       ";
    const size_t line = r.out.find(start);
    ASSERT_NE(line, std::string::npos) << r.out;
    // This takes the line without its newline. If the line is the last one, find gives npos and
    // substr stops at the end of the text.
    const std::string text = r.out.substr(line + 1, r.out.find('\n', line + 1) - line - 1);
    EXPECT_NE(text.find(stable ? " stable " : " unstable "), std::string::npos) << text;
    char want[64];
    std::snprintf(want, sizeof want, "\"scheme\": %d, \"dt\": ", run.scheme);
    EXPECT_NE(j.find(want), std::string::npos);
  }
  // Asserts that scheme 1 is unstable at the first run's Courant number, so the verdict check
  // above can see "unstable" as well as "stable".
  EXPECT_FALSE(analysis::Amplification(1, expected.runs[0].courantNumber).stable);
}

// With --order, each scheme's grids: cells, cell width, the largest and
// rms error over the run and how the run ended, as RunConvergence has them,
// in the table, the JSON and after the series in the CSV.
TEST_F(CompareCommandTest, OrderGivesEachGridsError) {
  const fs::path csv = dir / "series.csv";
  const fs::path json = dir / "summary.json";
  const Result r = RunWith({"compare", setup.string(), "--order", "--end", "0.3", "--csv",
                            csv.string(), "--json", json.string()});
  ASSERT_EQ(r.code, kExitSuccess) << r.err;

  ScreenlessForm window(nullptr);
  std::istringstream in;
  std::ostringstream out, err;
  Streams io{in, out, err, false};
  ASSERT_EQ(ReadSetupInto(window.form, setup.string(), io), kExitSuccess);
  analysis::ConvergenceOptions options;
  options.endTime = 0.3;
  const analysis::ConvergenceResult expected = analysis::RunConvergence(window.m, options);
  // The grids start at the set-up's 99 cells and each holds twice the cells plus one. The width
  // 1/(cells+1) then halves from 0.01 to 0.005 to 0.0025.
  ASSERT_EQ(expected.grids.cells, (std::vector<int32_t>{99, 199, 399}));

  const auto rows = CsvRows(Contents(csv));
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0], (std::vector<std::string>{"scheme", "time", "error_max", "error_rms", "energy",
                                               "kinetic", "potential", "grid_cells", "grid_h",
                                               "grid_error_max", "grid_error_rms", "grid_run",
                                               "grid_stop_time"}));
  std::vector<std::vector<std::string>> gridRows;
  for (std::size_t k = 1; k < rows.size(); ++k) {
    // A grid row leaves the time field empty, so an empty time marks it. A series row that comes
    // after any grid row fails the check.
    if (rows[k][1].empty()) {
      gridRows.push_back(rows[k]);
    } else {
      EXPECT_TRUE(gridRows.empty()) << "the series comes first";
    }
  }
  // With three grids for each scheme, 15 rows means five schemes.
  ASSERT_EQ(gridRows.size(), 15u);
  std::size_t at = 0;
  const std::string j = Contents(json);
  for (const analysis::SchemeConvergence& sc : expected.schemes) {
    for (const analysis::GridError& g : sc.grids) {
      // The grid rows are consumed in the order of schemes, then grids, which is the order
      // RunConvergence gives them.
      const auto& f = gridRows[at++];
      ASSERT_EQ(f.size(), 13u);
      EXPECT_EQ(f[0], std::to_string(sc.scheme));
      EXPECT_EQ(f[7], std::to_string(g.nGridCells));
      EXPECT_EQ(Number(f[8]), g.h);
      EXPECT_NEAR(g.h, 1.0 / (g.nGridCells + 1.0), 1e-15);
      EXPECT_EQ(Number(f[9]), g.error.max);
      EXPECT_EQ(Number(f[10]), g.error.rms);
      EXPECT_EQ(f[11], analysis::RunEndText(g.end));
      EXPECT_EQ(Number(f[12]), g.stopTime);
      // The JSON entry must match character for character. The keys are in this order, and numbers
      // are written as Shortest writes them.
      const std::string entry =
          "{\"cells\": " + std::to_string(g.nGridCells) + ", \"h\": " + Shortest(g.h) +
          ", \"error_max\": " + Shortest(g.error.max) +
          ", \"error_rms\": " + Shortest(g.error.rms) + ", \"run\": \"" +
          analysis::RunEndText(g.end) + "\", \"stop_time\": " + Shortest(g.stopTime) + "}";
      EXPECT_NE(j.find(entry), std::string::npos) << entry;
      // Each grid's line in the table.
      const std::string line = std::to_string(sc.scheme) + std::string(7, ' ') +
                               std::to_string(g.nGridCells) + std::string(7 - f[7].size(), ' ');
      // In the table, the cell count is padded to seven columns. For scheme 3 on 399 cells the
      // search is "\n3       399    ".
      EXPECT_NE(r.out.find("\n" + line), std::string::npos) << line << "\n" << r.out;
    }
  }
  EXPECT_NE(r.out.find("Each grid's errors"), std::string::npos) << r.out;

  // Without --order the CSV keeps the series' columns only.
  ASSERT_EQ(RunWith({"compare", setup.string(), "--end", "0.3", "--csv", csv.string()}).code,
            kExitSuccess);
  // This run overwrites the same CSV path, and its header must keep only the seven series columns.
  EXPECT_EQ(CsvRows(Contents(csv))[0].size(), 7u);
}

TEST_F(CompareCommandTest, BadOptionsAreUsageErrors) {
  const fs::path json = dir / "summary.json";
  // Each refused run below must leave this text in place; the check comes once, at the end.
  std::ofstream(json) << "precious";
  // Each case follows "compare --json FILE", with SETUP replaced by the set-up's path. The cases
  // are a Courant number out of range or not a number, an end time that is not above 0, an unknown
  // option, standard output named twice, two set-ups and a missing value.
  const std::vector<std::string> cases[] = {
      {"--courant", "0.01"},
      {"--courant", "2"},
      {"--courant", "x"},
      {"--end", "0"},
      {"--end", "-1"},
      {"--order", "--bogus"},
      {"--csv", "-", "--json", "-"},
      {"SETUP", "SETUP"},
      {"--end"},
  };
  for (const auto& extra : cases) {
    std::vector<std::string> args = {"compare", "--json", json.string()};
    for (const std::string& a : extra) args.push_back(a == "SETUP" ? setup.string() : a);
    const Result r = RunWith(args);
    EXPECT_EQ(r.code, kExitUsage) << extra[0];
    // Each usage error must print the compare help on standard error as well as the message.
    EXPECT_NE(r.err.find(CompareHelp()), std::string::npos);
  }
  // An end time beyond the steps a run may take: refused with the limit,
  // before anything runs.
  for (const std::string end : {"1e308", "1e20", "2147483648"}) {
    const Result r = RunWith({"compare", setup.string(), "--end", end, "--json", json.string()});
    EXPECT_EQ(r.code, kExitUsage) << end;
    // Using rfind at position 0 checks the message as a prefix. The largest end time allowed
    // follows it, and it is not checked here.
    EXPECT_EQ(r.err.rfind("tonvale: --end " + end +
                              " needs more than 2147483647 time steps on 99 cells, more than a "
                              "run may take; the end time can be at most ",
                          0),
              0u)
        << r.err;
  }
  // A set-up that cannot be read is refused as a set-up, not as usage. The check on the JSON
  // confirms that no run touched it.
  const Result missing = RunWith({"compare", (dir / "none.txt").string(), "--json", json.string()});
  EXPECT_EQ(missing.code, kExitRefusedSetup);
  // This one check covers every refused run above, since they all named this JSON.
  EXPECT_EQ(Contents(json), "precious");
}

}  // namespace
}  // namespace tonvale::cli
