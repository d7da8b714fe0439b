// `tonvale run`: exit codes and messages for every kind of bad input, with no
// output touched; standard input and output; a failed save keeps the
// outputs before it; an interrupted run leaves nothing behind.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <thread>

#include "cli/command_line.h"
#include "command_result.h"
#include "files/elements.h"
#include "files/setup_file.h"
#include "model/string_model.h"
#include "model/time_stepping.h"
#include "support/temp_folder.h"

namespace tonvale::cli {
namespace {

namespace fs = std::filesystem;

using test::Contents;
using test::Result;
using test::RunWith;

// A small set-up: 51 cells, half a period, 10 snapshots per period.
std::string SmallSetupText() { return test::SetupText(test::SmallSetup(3, 0.5)); }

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
      {"--scheme", "5.6"},
      {"--scheme", "4.5"},  // the field would round it; a count takes whole numbers only
      {"--cells", "100.5"},
      {"--plots-per-period", "2.5"},
      {"--plots-per-period", "1e308"},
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

// What a refusal says names the bound that was crossed.
TEST_F(RunCommandTest, RefusalsNameTheBoundCrossed) {
  const struct {
    std::vector<std::string> args;
    std::string says;
  } cases[] = {
      {{"--plots-per-period", "1e308"},
       "--plots-per-period must be a whole number of snapshots per period from 1 to 2147483647, "
       "not 1e308"},
      {{"--plots-per-period", "0"}, "from 1 to 2147483647, not 0"},
      {{"--scheme", "4.5"}, "--scheme must name a difference scheme, a whole number from 1 to 5"},
      {{"--cells", "100.5"}, "--cells must be a whole number from 1 to 5001, not 100.5"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"run"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Result r = RunWith(args);
    EXPECT_EQ(r.code, kExitUsage);
    EXPECT_EQ(r.err.rfind("tonvale: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
}

// An end time that needs more steps than a run may take (in the end more
// than the time can count) is refused before the run starts, with the limit.
TEST_F(RunCommandTest, AnEndTimeBeyondTheStepsOfARunIsRefusedWithTheLimit) {
  StringModel m;
  LoadModel(m);
  const double latestPeriods = LatestEndTime(m) / m.Period;
  for (const std::string periods : {"1e308", "1e20", "2147483648", "1e7"}) {
    const Result r = RunWith({"run", "--periods", periods, "--plot-file", out.string()});
    EXPECT_EQ(r.code, kExitUsage) << periods;
    const std::string says = "tonvale: --periods " + periods +
                             " needs more than 2147483647 time steps on 501 cells, more than a "
                             "run may take; the periods can be at most ";
    ASSERT_EQ(r.err.rfind(says, 0), 0u) << r.err;
    const double limit = std::stod(r.err.substr(says.size()));
    EXPECT_LE(limit, latestPeriods);
    EXPECT_GT(limit, 0.999 * latestPeriods);
    EXPECT_EQ(Contents(out), "precious");
  }
  // The set-up's own end time: the file is refused.
  std::string text = SmallSetupText();
  text.replace(text.find("0.5\r\n\"NPlotsPerPeriod"), 3, "1E+300");
  std::ofstream(setup, std::ios::binary | std::ios::trunc) << text;
  const Result fromFile = RunWith({"run", setup.string(), "--plot-file", out.string()});
  EXPECT_EQ(fromFile.code, kExitRefusedSetup);
  EXPECT_EQ(fromFile.err.rfind("tonvale: the set-up's end time of 1E+300 periods needs more", 0),
            0u)
      << fromFile.err;
  // Within the limit it runs.
  EXPECT_EQ(RunWith({"run", setup.string(), "--periods", "0.2", "-q"}).code, kExitSuccess);
  // The set-up's end time made too long by the snapshot interval: the option is at fault.
  const Result dense = RunWith({"run", "--plots-per-period", "2000000000"});
  EXPECT_EQ(dense.code, kExitUsage);
  EXPECT_EQ(dense.err.rfind("tonvale: the set-up's end time of 2 periods at --plots-per-period "
                            "2000000000 needs more than 2147483647 time steps",
                            0),
            0u)
      << dense.err;
}

// Two outputs on one file would leave only the second; nothing runs.
TEST_F(RunCommandTest, TwoOutputsNamingOneFileAreRefusedBeforeAnythingRuns) {
  fs::create_directory(dir / "sub");
  fs::create_symlink(out, dir / "link.txt");
  fs::create_directory_symlink(dir, dir / "here");
  fs::create_symlink(dir / "new.txt", dir / "dangling.txt");
  fs::create_hard_link(out, dir / "hard.txt");
  const struct {
    std::string a, b;
  } cases[] = {
      {out.string(), out.string()},
      {out.string(), (dir / "." / "out.txt").string()},
      {out.string(), (dir / "sub" / ".." / "out.txt").string()},
      {out.string(), (dir / "link.txt").string()},
      {out.string(), (dir / "here" / "out.txt").string()},
      {out.string(), (dir / "hard.txt").string()},
      {(dir / "new.txt").string(), (dir / "dangling.txt").string()},
      {(dir / "new.txt").string(), (dir / "here" / "sub" / ".." / "new.txt").string()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.b);
    const Result r =
        RunWith({"run", setup.string(), "--plot-file", "-", "--setup-out", c.a, "--csv", c.b});
    EXPECT_EQ(r.code, kExitUsage);
    EXPECT_EQ(
        r.err.rfind("tonvale: --csv " + c.b + " and --setup-out " + c.a + " name the same file", 0),
        0u)
        << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(Contents(out), "precious");
    EXPECT_FALSE(fs::exists(dir / "new.txt"));
  }
  const Result compare = RunWith(
      {"compare", setup.string(), "--json", out.string(), "--csv", (dir / "link.txt").string()});
  EXPECT_EQ(compare.code, kExitUsage);
  EXPECT_NE(compare.err.find("name the same file"), std::string::npos) << compare.err;
  EXPECT_EQ(Contents(out), "precious");
  // Different files, and standard output twice-named once, are fine.
  EXPECT_EQ(RunWith({"run", setup.string(), "-q", "--csv", (dir / "a.csv").string(), "--setup-out",
                     (dir / "sub" / "a.csv").string()})
                .code,
            kExitSuccess);
}

// Standard input without end is refused as a file by name is, at 64 MB.
TEST_F(RunCommandTest, StandardInputAboveTheSizeLimitIsRefusedAsAFileIs) {
  class EndlessSpaces final : public std::streambuf {
   public:
    EndlessSpaces() : buffer_(64 * 1024, ' ') {}

   protected:
    int_type underflow() override {
      setg(buffer_.data(), buffer_.data(), buffer_.data() + buffer_.size());
      return traits_type::to_int_type(' ');
    }

   private:
    std::string buffer_;
  } spaces;
  std::istream in(&spaces);
  std::ostringstream output, err;
  Streams io{in, output, err, false};
  const Decision d = Decide({"run", "-", "--plot-file", out.string()}, io);
  EXPECT_EQ(d.exitCode, kExitRefusedSetup);
  EXPECT_EQ(err.str(),
            "I could not read standard input: it is larger than 64 MB, more than any setup file "
            "holds.\nThis input file will be ignored.\n");
  EXPECT_EQ(Contents(out), "precious");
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

// SIGINT, SIGTERM and SIGHUP (the terminal closed) end a long run with exit
// code 5 and no file left.
TEST_F(RunCommandTest, InterruptedRunLeavesNoFileBehind) {
  fs::remove(out);
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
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

// Starts the program; `prepare` runs in the child first. Returns once the
// child has become the program (the pipe closes on exec), so that nothing
// of this test process is left in it.
template <class Prepare>
pid_t StartProgram(std::vector<std::string> args, Prepare prepare) {
  int execed[2];
  if (::pipe2(execed, O_CLOEXEC) != 0) return -1;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(execed[0]);
    prepare();
    std::vector<char*> argv{const_cast<char*>(TONVALE_PROGRAM)};
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(TONVALE_PROGRAM, argv.data());
    ::_exit(127);
  }
  ::close(execed[1]);
  char byte = 0;
  while (::read(execed[0], &byte, 1) > 0) {
  }
  ::close(execed[0]);
  return child;
}

// A signal that arrives before the program has started up (here: held back
// by a mask blocked before the program starts, so that it is surely there
// before main) still ends the run cleanly. SIGHUP ignored at the start
// (nohup) stays ignored.
TEST_F(RunCommandTest, ASignalFromTheStartEndsTheRunCleanlyAndNohupIsKept) {
  fs::remove(out);
  for (int signal : {SIGINT, SIGHUP}) {
    const pid_t child = StartProgram(
        {"run", "--cells", "5001", "--periods", "50", "--plot-file", out.string(), "--quiet"},
        [signal] {
          sigset_t blocked;
          sigemptyset(&blocked);
          sigaddset(&blocked, signal);
          sigprocmask(SIG_BLOCK, &blocked, nullptr);
        });
    ASSERT_GT(child, 0);
    ASSERT_EQ(::kill(child, signal), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << signal;
    EXPECT_EQ(WEXITSTATUS(status), kExitInterrupted) << signal;
    EXPECT_FALSE(fs::exists(out));
  }

  const pid_t child = StartProgram({"run", "--cells", "5001", "--periods", "1000", "--quiet"},
                                   [] { ::signal(SIGHUP, SIG_IGN); });
  ASSERT_GT(child, 0);
  for (int wait = 0; wait < 1000 && !Catches(child, SIGINT); ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(Catches(child, SIGINT));
  EXPECT_FALSE(Catches(child, SIGHUP));
  ASSERT_EQ(::kill(child, SIGINT), 0);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kExitInterrupted);
}

// Without a display, a mistyped command says so and exits as bad usage
// (Qt would abort the program).
TEST_F(RunCommandTest, AMistypedCommandWithoutADisplayIsBadUsage) {
  const pid_t child = StartProgram({"rn"}, [] {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) ::unsetenv(name);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDERR_FILENO);
  });
  ASSERT_GT(child, 0);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), kExitUsage);
}
#endif

}  // namespace
}  // namespace tonvale::cli
