#pragma once
// `tonvale run`: reads a setup as Read Setup does, runs it as the window
// does after Begin until the run ends, and writes the outputs.

#include <optional>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/experiment_arguments.h"

namespace tonvale::cli {

struct RunOptions {
  std::optional<std::string> setup;  // "-" is standard input
  std::optional<std::string> scheme;
  std::optional<std::string> periods;
  std::optional<std::string> plotsPerPeriod;
  std::optional<std::string> cells;
  std::optional<std::string> plotFile;  // "-" is standard output
  std::optional<std::string> csv;
  std::optional<std::string> setupOut;
  ExperimentArguments experiment;
  std::optional<std::string> probe;     // the probe cell
  std::optional<std::string> probeCsv;  // the probe's record, every step
  // The sound of the string: the WAV file, its source, pitch and length.
  std::optional<std::string> wav;
  std::optional<std::string> wavSource;
  std::optional<std::string> pitch;
  std::optional<std::string> seconds;
  bool quiet = false;
};

// Parses the arguments after "run". On a usage error returns nothing and
// puts the reason in `error`.
std::optional<RunOptions> ParseRunArguments(const std::vector<std::string>& args,
                                            std::string& error);

// Runs and returns the exit code.
int Run(const RunOptions& options, Streams& io);

}  // namespace tonvale::cli
