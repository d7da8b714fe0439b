#pragma once
// The command line: `tonvale run`, `tonvale compare`, `tonvale help`, --help
// and --version run here without a window; `tonvale [FILE]` opens the window.

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace tonvale::cli {

// Exit codes.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitUsage = 2;         // bad usage; the usage goes to stderr
inline constexpr int kExitRefusedSetup = 3;  // the setup reader refused the file
inline constexpr int kExitSaveFailed = 4;    // an output could not be saved
inline constexpr int kExitInterrupted = 5;   // SIGINT or SIGTERM

// The standard streams of a command, and whether stderr is a terminal.
struct Streams {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  bool errIsTerminal = false;
  // The environment (tests give their own); null is the process's.
  const char* (*getenv)(const char*) = nullptr;
};

// What the program does with its arguments (without the program's name).
struct Decision {
  bool openWindow = false;
  // The setup file the window reads after it opens.
  std::optional<std::string> setupFile;
  // The exit code when no window opens.
  int exitCode = kExitSuccess;
};

// Runs a command-line command and returns its exit code, or decides that
// the window opens. Without a display the window cannot open: that is bad
// usage, and the commands that need none are named.
Decision Decide(const std::vector<std::string>& args, Streams& io);

// The usage of the program and of `run`.
const std::string& Usage();
const std::string& RunHelp();
const std::string& CompareHelp();

// "tonvale " and the version.
std::string VersionText();

}  // namespace tonvale::cli
