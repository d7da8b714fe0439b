// `tonvale run`: exit codes and messages for every kind of bad input, with no
// output touched; standard input and output; a failed save keeps the
// outputs before it; an interrupted run leaves nothing behind.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "cli/command_line.h"
#include "files/elements.h"
#include "files/setup_file.h"
#include "support/temp_folder.h"

namespace tonvale::cli {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Result {
  int code = -1;
  std::string out, err;
};

Result RunWith(std::vector<std::string> args, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out, err;
  Streams io{in, out, err, false};
  const Decision d = Decide(args, io);
  EXPECT_FALSE(d.openWindow);
  return {d.exitCode, out.str(), err.str()};
}

// A small set-up: 51 cells, half a period, 10 snapshots per period.
std::string SmallSetupText() {
  SetupData d;
  d.NDifferenceScheme = 3;
  d.NGridCells = 51;
  d.WaveSpeed0 = 1.0;
  d.CourantNumber = 0.5;
  d.Periods = 0.5;
  d.NPlotsPerPeriod = 10;
  d.NSelected = 1;
  d.Rows = {{0, 0, 1, 0}, {20, 0.005, 1, 0}, {52, 0, 1, 0}};
  StringSink sink;
  WriteSetup(d, sink);
  return sink.text();
}

class RunCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = scratch.path();
    setup = dir / "setup.txt";
    std::ofstream(setup, std::ios::binary) << SmallSetupText();
    out = dir / "out.txt";
    std::ofstream(out, std::ios::binary) << "precious";
  }

  test::TempFolder scratch{"run"};
  fs::path dir, setup, out;
};

TEST_F(RunCommandTest, BadUsageExitsTwoWithTheUsageAndTouchesNothing) {
  const std::vector<std::string> cases[] = {
      {"--scheme", "x"},
      {"--scheme", "0"},
      {"--scheme", "6"},
      {"--scheme", "5.6"},  // the field takes it to 6, which names no scheme
      {"--periods", "0"},
      {"--periods", "-1"},
      {"--periods", "two"},
      {"--plots-per-period", "0"},
      {"--plots-per-period", "0.4"},  // 0 to the nearest whole number
      {"--cells", "0"},
      {"--cells", "5002"},
      {"--cells", "1e30"},
      {"--cells", "12x"},
      {"--cells", "100", "SETUP"},
      {"--bogus"},
      {"--periods"},
      {"--periods="},
      {"--periods", "1", "--periods", "2"},
      {"SETUP", "SETUP"},
      {"--csv", "-", "--setup-out", "-"},
  };
  for (const auto& extra : cases) {
    std::vector<std::string> args = {"run", "--plot-file", out.string()};
    for (const std::string& a : extra) args.push_back(a == "SETUP" ? setup.string() : a);
    const Result r = RunWith(args);
    SCOPED_TRACE(extra[0] + (extra.size() > 1 ? " " + extra[1] : ""));
    EXPECT_EQ(r.code, kExitUsage);
    EXPECT_EQ(r.err.rfind("tonvale: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(RunHelp()), std::string::npos);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(Contents(out), "precious");
  }
  // The window's own options: only FILE.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--bogus"}, {"a.txt", "b.txt"}, {"-"}, {"help", "x"}}) {
    const Result r = RunWith(args);
    EXPECT_EQ(r.code, kExitUsage) << args[0];
    EXPECT_NE(r.err.find(Usage()), std::string::npos) << args[0];
  }
}

TEST_F(RunCommandTest, RefusedSetupExitsThreeWithTheReadersMessage) {
  const fs::path folder = dir / "folder";
  fs::create_directories(folder);
  const fs::path fifo = dir / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path wrong = dir / "wrong.txt";
  std::ofstream(wrong, std::ios::binary) << "\"NDifferenceScheme\",    3\r\n\"Grid\",  501\r\n";
  const fs::path badScheme = dir / "scheme9.txt";
  {
    std::string text = SmallSetupText();
    text.replace(text.find("3\r\n"), 1, "9");
    std::ofstream(badScheme, std::ios::binary) << text;
  }
  const struct {
    fs::path file;
    std::string message;
  } cases[] = {
      {dir / "missing.txt", "I could not open the file " + (dir / "missing.txt").string() +
                                ": No such file or directory.\nThis input file will be ignored."},
      {folder, "I could not open the file " + folder.string() +
                   ": it is not a regular file.\nThis input file will be ignored."},
      {fifo, "I could not open the file " + fifo.string() +
                 ": it is not a regular file.\nThis input file will be ignored."},
      {wrong,
       "I expected to read the string 'NGridCells' but got instead Grid\nYou screwed up.   This "
       "input file will be ignored."},
      {badScheme,
       "The setup file names difference scheme 9; the schemes are numbered 1 to 5.  Choose one "
       "with --scheme."},
  };
  for (const auto& c : cases) {
    const Result r = RunWith({"run", c.file.string(), "--plot-file", out.string()});
    EXPECT_EQ(r.code, kExitRefusedSetup) << c.file;
    EXPECT_EQ(r.err, c.message + "\n");
    EXPECT_EQ(Contents(out), "precious");
  }
  // A scheme the file names wrongly can be overridden.
  EXPECT_EQ(RunWith({"run", badScheme.string(), "--scheme", "2", "-q"}).code, kExitSuccess);

  if (::geteuid() != 0) {  // root reads every file
    const fs::path locked = dir / "locked.txt";
    std::ofstream(locked, std::ios::binary) << SmallSetupText();
    fs::permissions(locked, fs::perms::none);
    const Result r = RunWith({"run", locked.string(), "--plot-file", out.string()});
    EXPECT_EQ(r.code, kExitRefusedSetup);
    EXPECT_EQ(r.err, "I could not open the file " + locked.string() +
                         ": Permission denied.\nThis input file will be ignored.\n");
    EXPECT_EQ(Contents(out), "precious");
  }
}

TEST_F(RunCommandTest, FailedSaveExitsFourAndKeepsTheOutputsBefore) {
  const fs::path blocker = dir / "blocker";  // a file where a folder should be
  std::ofstream(blocker, std::ios::binary) << "x";
  const fs::path csv = blocker / "data.csv";
  const Result r = RunWith({"run", setup.string(), "-q", "--plot-file", out.string(), "--csv",
                            csv.string(), "--setup-out", (dir / "setup-out.txt").string()});
  EXPECT_EQ(r.code, kExitSaveFailed);
  EXPECT_EQ(r.err.rfind("The file " + csv.string() + " could not be saved: ", 0), 0u) << r.err;
  EXPECT_EQ(Contents(out).rfind("\"NDifferenceScheme\",", 0), 0u);
  EXPECT_FALSE(fs::exists(dir / "setup-out.txt"));
}

TEST_F(RunCommandTest, DashReadsStandardInputAndWritesStandardOutput) {
  const Result toFile = RunWith({"run", setup.string(), "--plot-file", out.string()});
  ASSERT_EQ(toFile.code, kExitSuccess);
  EXPECT_EQ(toFile.out, "");
  // Not a terminal: one line at the end.
  EXPECT_EQ(toFile.err.rfind("Run ended: 51 cells, scheme 3, t = 0.5", 0), 0u) << toFile.err;
  EXPECT_EQ(std::count(toFile.err.begin(), toFile.err.end(), '\n'), 1);

  const Result piped = RunWith({"run", "-", "--quiet", "--plot-file", "-"}, SmallSetupText());
  ASSERT_EQ(piped.code, kExitSuccess);
  EXPECT_EQ(piped.err, "");
  EXPECT_TRUE(piped.out == Contents(out));

  const Result csv = RunWith({"run", "-q", "--csv", "-", "--", "-"}, SmallSetupText());
  ASSERT_EQ(csv.code, kExitSuccess);
  // The header, then cells 0..52 of the five snapshots the store has slots
  // for (half a period of 10); the last, at the end time, found it full.
  EXPECT_EQ(csv.out.rfind("snapshot,time,cell,x,displacement,density,velocity\n0,0,0,", 0), 0u);
  EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), 1 + 5 * 53);
}

TEST_F(RunCommandTest, MessagesOfTheSetupGoToStandardErrorUnlessQuiet) {
  std::string text = SmallSetupText();
  text.replace(text.find("0.005"), 5, "0.025");  // above the small-displacement limit
  std::ofstream(setup, std::ios::binary) << text;
  const Result loud = RunWith({"run", setup.string()});
  EXPECT_EQ(loud.code, kExitSuccess);
  EXPECT_EQ(loud.err.rfind("tonvale: ", 0), 0u) << loud.err;
  EXPECT_EQ(RunWith({"run", setup.string(), "--quiet"}).err, "");
}

#ifdef TONVALE_PROGRAM
// Whether the process has a handler for the signal (Linux: SigCgt in its
// status, a mask in hexadecimal with bit n-1 for signal n).
bool Catches(pid_t pid, int signal) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("SigCgt:", 0) != 0) continue;
    const unsigned long long mask = std::stoull(line.substr(7), nullptr, 16);
    return (mask >> (signal - 1)) & 1u;
  }
  return false;
}

// SIGINT and SIGTERM end a long run with exit code 5 and no file left.
TEST_F(RunCommandTest, InterruptedRunLeavesNoFileBehind) {
  fs::remove(out);
  for (int signal : {SIGINT, SIGTERM}) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::execl(TONVALE_PROGRAM, TONVALE_PROGRAM, "run", "--cells", "5001", "--periods", "1000",
              "--plot-file", out.c_str(), "--csv", (dir / "out.csv").c_str(), "--quiet",
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
    // The signal is sent once the program catches it, in the middle of the run.
    for (int wait = 0; wait < 1000 && !Catches(child, signal); ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_EQ(::kill(child, signal), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), kExitInterrupted);
    std::vector<fs::path> left;
    for (const auto& e : fs::directory_iterator(dir)) left.push_back(e.path().filename());
    EXPECT_EQ(left, std::vector<fs::path>{"setup.txt"});
  }
}
#endif

}  // namespace
}  // namespace tonvale::cli
