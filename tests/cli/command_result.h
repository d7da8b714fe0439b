#pragma once
// The command line run as main runs it, with streams of its own: its exit
// code and what it printed; what a run left in a file; and the small set-up
// the commands are run on.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "files/elements.h"
#include "files/setup_file.h"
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

// 51 cells plucked at cell 20 with the given scheme and run fields.
inline SetupData SmallSetup(int32_t scheme, double periods, int32_t plotsPerPeriod = 10) {
  SetupData d;
  d.NDifferenceScheme = scheme;
  d.NGridCells = 51;
  d.WaveSpeed0 = 1.0;
  d.CourantNumber = 0.5;
  d.Periods = periods;
  d.NPlotsPerPeriod = plotsPerPeriod;
  d.NSelected = 1;
  d.Rows = {{0, 0, 1, 0}, {20, 0.005, 1, 0}, {52, 0, 1, 0}};
  return d;
}

// A set-up as Write Setup writes it.
inline std::string SetupText(const SetupData& d) {
  StringSink sink;
  WriteSetup(d, sink);
  return sink.text();
}

}  // namespace tonvale::test
