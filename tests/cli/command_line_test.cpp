// The command line's frame: which arguments open the window, help and
// version, and the exit codes of bad usage.

#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tonvale::cli {
namespace {

struct Outcome {
  Decision decision;
  std::string out, err;
};

Outcome DecideOn(std::vector<std::string> args) {
  std::istringstream in;
  std::ostringstream out, err;
  Streams io{in, out, err, false};
  Outcome o{Decide(args, io), "", ""};
  o.out = out.str();
  o.err = err.str();
  return o;
}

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
    EXPECT_EQ(o.out.rfind(c.starts, 0), 0u) << o.out;
    EXPECT_EQ(o.err, "") << c.args[0];
  }
}

}  // namespace
}  // namespace tonvale::cli
