// The command line's frame: which arguments open the window, help and
// version, and the exit codes of bad usage.

#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace tonvale::cli {
namespace {

// Holds Decide's result together with everything it wrote to the output and error streams, so one
// test can check all three.
struct Outcome {
  Decision decision;
  std::string out, err;
};

// The environment a test decides in.
std::map<std::string, std::string> environment = {{"QT_QPA_PLATFORM", "offscreen"}};

// Looks the name up in the test map rather than the process environment; an absent name gives
// null. The pointer stays valid only while that map entry is unchanged.
const char* TestVariable(const char* name) {
  const auto found = environment.find(name);
  return found == environment.end() ? nullptr : found->second.c_str();
}

// Gives Decide an empty input stream and captures its output and error as strings. With the
// default map, QT_QPA_PLATFORM is offscreen, so these calls count as having a display.
Outcome DecideOn(std::vector<std::string> args) {
  std::istringstream in;
  std::ostringstream out, err;
  Streams io{in, out, err, false, TestVariable};
  Outcome o{Decide(args, io), "", ""};
  o.out = out.str();
  o.err = err.str();
  return o;
}

// With no arguments, or with one file name (with or without a leading "--"), the window opens and
// nothing is printed.
TEST(CommandLine, WindowOpensWithAtMostOneFile) {
  EXPECT_TRUE(DecideOn({}).decision.openWindow);
  EXPECT_FALSE(DecideOn({}).decision.setupFile);
  for (const auto& args : std::vector<std::vector<std::string>>{{"lab.txt"}, {"--", "lab.txt"}}) {
    const Outcome o = DecideOn(args);
    EXPECT_TRUE(o.decision.openWindow);
    ASSERT_TRUE(o.decision.setupFile);
    EXPECT_EQ(*o.decision.setupFile, "lab.txt");
    EXPECT_EQ(o.out + o.err, "");
  }
  // After "--" a name that looks like an option is a file.
  EXPECT_EQ(*DecideOn({"--", "--odd"}).decision.setupFile, "--odd");
}

TEST(CommandLine, HelpAndVersionPrintAndSucceed) {
  const struct {
    std::vector<std::string> args;
    std::string starts;
  } cases[] = {
      {{"--help"}, "Usage: tonvale [FILE]"},
      {{"-h"}, "Usage: tonvale [FILE]"},
      {{"help"}, "Usage: tonvale [FILE]"},
      {{"help", "run"}, "Usage: tonvale run [SETUP] [options]"},
      {{"run", "--help"}, "Usage: tonvale run [SETUP] [options]"},
      {{"help", "compare"}, "Usage: tonvale compare [SETUP] [options]"},
      {{"compare", "-h"}, "Usage: tonvale compare [SETUP] [options]"},
      {{"--version"}, "tonvale "},
  };
  for (const auto& c : cases) {
    const Outcome o = DecideOn(c.args);
    EXPECT_FALSE(o.decision.openWindow) << c.args[0];
    EXPECT_EQ(o.decision.exitCode, kExitSuccess) << c.args[0];
    // rfind with position 0 returns 0 only when the output begins with the expected text.
    EXPECT_EQ(o.out.rfind(c.starts, 0), 0u) << o.out;
    EXPECT_EQ(o.err, "") << c.args[0];
  }
}

// Without a display Qt would abort; the program says what is wrong, names
// the commands that need no display, and exits as for bad usage.
TEST(CommandLine, WithoutADisplayTheWindowIsRefusedAndTheCommandsNamed) {
  // Each row gives the environment variables that exist and whether the window may open under
  // them.
  const struct {
    std::map<std::string, std::string> variables;
    bool opens;
  } cases[] = {
      {{}, false},
      {{{"DISPLAY", ":0"}}, true},
      {{{"WAYLAND_DISPLAY", "wayland-0"}}, true},
      {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, false},
      {{{"QT_QPA_PLATFORM", "offscreen"}}, true},
      {{{"QT_QPA_PLATFORM", "offscreen:fontengine=freetype"}}, true},
      {{{"QT_QPA_PLATFORM", "xcb"}}, false},
      {{{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-0"}}, false},
      {{{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":1"}}, true},
      {{{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":1"}}, false},
      {{{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":1"}}, true},
  };
  // The environment map is shared by every test in this file, so it is saved here and restored at
  // the end.
  const auto saved = environment;
  for (const auto& c : cases) {
    environment = c.variables;
    // The argument lists are: nothing, a name that is neither a command nor a file, and a file
    // after "--". Each must follow the same display verdict.
    for (const auto& args : std::vector<std::vector<std::string>>{{}, {"rn"}, {"--", "lab.txt"}}) {
      const Outcome o = DecideOn(args);
      EXPECT_EQ(o.decision.openWindow, c.opens) << args.size();
      // Only a refused window is checked for its exit code and message.
      if (c.opens) continue;
      EXPECT_EQ(o.decision.exitCode, kExitUsage);
      EXPECT_NE(o.err.find("the window needs a display, and none was found"), std::string::npos)
          << o.err;
      EXPECT_NE(o.err.find(Usage()), std::string::npos);
    }
  }
  // An empty map means no display at all, which brings up the message for an unknown word.
  environment = {};
  EXPECT_EQ(DecideOn({"rn"}).err.rfind("tonvale: 'rn' is no command and no file; the window", 0),
            0u);
  // The commands themselves need no display.
  EXPECT_EQ(DecideOn({"--version"}).decision.exitCode, kExitSuccess);
  environment = saved;
}

}  // namespace
}  // namespace tonvale::cli
