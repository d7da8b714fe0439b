/*
 * Walks the arguments once, filling the caller's fields through the pointers in
 * SubcommandArguments, and stops at the first usage error with its reason in `error`; fields
 * already set stay set.
 */
#include "cli/subcommand_arguments.h"

namespace tonvale {

bool ReadSubcommandArguments(const std::vector<std::string>& args, const SubcommandArguments& into,
                             std::string& error) {
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // A plain word, a lone "-", an empty argument or anything after "--" is the setup file; a
    // second one is refused.
    if (optionsEnded || a == "-" || a.empty() || a[0] != '-') {
      if (*into.setup) {
        error = std::string(into.command) + " takes one setup file; '" + a + "' is a second";
        return false;
      }
      *into.setup = a;
      continue;
    }
    if (a == "--") {
      optionsEnded = true;
      continue;
    }
    if (a == "--quiet" || a == "-q") {
      *into.quiet = true;
      continue;
    }
    bool isSwitch = false;
    for (const SwitchOption& s : into.switches) {
      if (a == s.name) *s.field = isSwitch = true;
    }
    if (isSwitch) continue;

    const std::size_t eq = a.find('=');
    const std::string name = a.substr(0, eq);
    const ValueOption* option = nullptr;
    for (const ValueOption& v : into.values) {
      if (name == v.name) option = &v;
    }
    if (option == nullptr) {
      error = "unknown option " + name;
      return false;
    }
    std::string value;
    if (eq != std::string::npos) {
      value = a.substr(eq + 1);
    } else if (i + 1 < args.size()) {
      // The next argument is taken as the value even when it begins with "-", so "--name --quiet"
      // gives the value "--quiet".
      value = args[++i];
    }
    // "--name=" and a value option that is last in the list both leave the value empty.
    if (value.empty()) {
      error = name + " wants a value";
      return false;
    }
    if (*option->field) {
      error = name + " is given twice";
      return false;
    }
    if (option->check != nullptr) {
      if (std::string why = option->check(value); !why.empty()) {
        error = std::move(why);
        return false;
      }
    }
    *option->field = value;
  }
  return true;
}

}  // namespace tonvale
