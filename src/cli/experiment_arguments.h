#pragma once
// The experiment options `run` and `compare` share: the two ends, the
// driver, damping, tension and the string's equation. Given on the command
// line they override what the setup file's Experiment block set, each on
// its own; those not given keep the file's value.

#include <optional>
#include <string>
#include <vector>

#include "cli/subcommand_arguments.h"
#include "model/string_model.h"

namespace tonvale::cli {

struct ExperimentArguments {
  std::optional<std::string> leftEnd;
  std::optional<std::string> rightEnd;
  std::optional<std::string> drive;
  std::optional<std::string> driveAmplitude;
  std::optional<std::string> driveFrequency;
  std::optional<std::string> pulseWidth;
  std::optional<std::string> damping;
  std::optional<std::string> tension;
  std::optional<std::string> equation;
};

// The options as value options of a subcommand, each checked as it is read:
// a word the option does not know, or a number out of its limits, is bad
// usage with a message naming the option.
std::vector<ValueOption> ExperimentValueOptions(ExperimentArguments& a);

// Why the options contradict one another, or empty: --drive drives the left
// end, so --left-end can only say driven with it.
std::string ExperimentContradiction(const ExperimentArguments& a);

// Sets the options given (and, with --drive, a driven left end) in the
// model, the tension with SetTension; the values have been checked.
void ApplyExperimentArguments(const ExperimentArguments& a, StringModel& m);

// The lines of the options for a command's --help.
extern const char* const kExperimentHelp;

}  // namespace tonvale::cli
