#pragma once
// What the commands share: reading the set-up into a model as Read Setup
// does, and writing one output to a file or to standard output.

#include <functional>
#include <optional>
#include <string>

#include "cli/command_line.h"
#include "files/elements.h"
#include "form/form.h"

namespace tonvale::cli {

// Messages of the program use CR LF inside; a terminal and a log want LF.
std::string WithLf(std::string text);

// Reads the setup file ("-": standard input) and applies it to the window's
// model as Read Setup does. Without a file the model stays as loaded. 0, or
// kExitRefusedSetup with the reader's message on stderr.
int ReadSetupInto(Form& form, const std::optional<std::string>& setup, Streams& io);

// What asked for a run's end time and its time step, for the message that
// refuses it.
struct EndTimeSource {
  std::string asked;  // "--periods 1e20", "the set-up's end time of 2 periods"
  // Whether options set the end time or the time step (or only the set-up did).
  bool byOptions = false;
  // The limit in periods of the set-up rather than in time.
  bool inPeriods = false;
};

// Refuses an end time that needs more than kMostStepsOfARun time steps: the
// message gives the latest end time the set-up allows. 0, or the exit code
// (kExitUsage when options asked for it, kExitRefusedSetup when the set-up
// did).
int CheckEndTime(const StringModel& m, double endTime, double courantFactor,
                 const EndTimeSource& source, Streams& io);

// Writes one output: "-" to standard output, any other name by way of a
// temporary file that replaces it only when complete. A signal stops the
// writing. 0, kExitSaveFailed with the message on stderr, or
// kExitInterrupted.
int WriteOutput(const std::string& name, const std::function<bool(TextSink&)>& write, Streams& io);

// The message for an interrupted command; returns kExitInterrupted.
int ReportInterrupted(Streams& io, bool afterProgressBar);

// An output option and its file: {"--csv", &options.csv}.
struct NamedOutput {
  const char* option;
  const std::optional<std::string>* file;
};

// Why two outputs cannot be written, or empty: they name the same file, also
// when one spells it another way or reaches it through a link (the second
// would replace the first).
std::string SameFileOutputs(std::initializer_list<NamedOutput> outputs);

// How many of the outputs go to standard output.
int OutputsToStdout(std::initializer_list<const std::optional<std::string>*> outputs);

}  // namespace tonvale::cli
