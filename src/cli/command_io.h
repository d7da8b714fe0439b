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

// Writes one output: "-" to standard output, any other name by way of a
// temporary file that replaces it only when complete. A signal stops the
// writing. 0, kExitSaveFailed with the message on stderr, or
// kExitInterrupted.
int WriteOutput(const std::string& name, const std::function<bool(TextSink&)>& write, Streams& io);

// The message for an interrupted command; returns kExitInterrupted.
int ReportInterrupted(Streams& io, bool afterProgressBar);

// How many of the outputs go to standard output.
int OutputsToStdout(std::initializer_list<const std::optional<std::string>*> outputs);

}  // namespace tonvale::cli
