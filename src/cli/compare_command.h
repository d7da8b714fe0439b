#pragma once
// `tonvale compare`: the set-up run under each of the five difference
// schemes, with the error against the exact solution (or the reference),
// the energy drift, the stability verdict and, on request, the observed
// order of accuracy; a summary table, the time series as CSV and the
// summary as JSON.

#include <optional>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/experiment_arguments.h"

namespace tonvale::cli {

struct CompareOptions {
  std::optional<std::string> setup;  // "-" is standard input
  std::optional<std::string> courant;
  std::optional<std::string> end;
  bool order = false;
  std::optional<std::string> csv;   // "-" is standard output
  std::optional<std::string> json;  // "-" is standard output
  ExperimentArguments experiment;   // for the set-up the comparison starts from
  bool quiet = false;
};

// Parses the arguments after "compare". On a usage error returns nothing and
// puts the reason in `error`.
std::optional<CompareOptions> ParseCompareArguments(const std::vector<std::string>& args,
                                                    std::string& error);

// Runs and returns the exit code.
int Compare(const CompareOptions& options, Streams& io);

}  // namespace tonvale::cli
