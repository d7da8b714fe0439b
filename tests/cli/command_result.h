#pragma once
// The command line run as main runs it, with streams of its own: its exit
// code and what it printed; and what a run left in a file.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "support/file_contents.h"

namespace tonvale::test {

struct Result {
  int code = -1;
  std::string out, err;
};

// A command never opens the window.
inline Result RunWith(const std::vector<std::string>& args, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out, err;
  cli::Streams io{in, out, err, false};
  const cli::Decision d = cli::Decide(args, io);
  EXPECT_FALSE(d.openWindow);
  return {d.exitCode, out.str(), err.str()};
}

inline std::string Contents(const std::filesystem::path& path) { return FileContents(path); }

}  // namespace tonvale::test
