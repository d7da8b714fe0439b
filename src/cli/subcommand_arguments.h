#pragma once
// The arguments of a subcommand: at most one setup file (a plain word, "-"
// for standard input, or anything after "--"), -q or --quiet, switches, and
// options with a value, given as --name=value or --name value.

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tonvale {

struct SwitchOption {
  const char* name;
  bool* field;
};

struct ValueOption {
  const char* name;
  std::optional<std::string>* field;
  // The reason a value is refused, or empty; none when any value will do.
  std::string (*check)(const std::string&);
};

struct SubcommandArguments {
  const char* command;  // "run", "compare": for the messages
  std::optional<std::string>* setup;
  bool* quiet;
  std::span<const SwitchOption> switches;
  std::span<const ValueOption> values;
};

// Reads the arguments into the fields. On a usage error returns false and
// puts the reason in `error`.
bool ReadSubcommandArguments(const std::vector<std::string>& args, const SubcommandArguments& into,
                             std::string& error);

}  // namespace tonvale
