/*
 * Turns the program's arguments into a Decision: run and compare are parsed and run here, help and
 * version text is printed, and anything else is taken as the window with at most one setup file.
 * Signal handlers are installed before dispatch. Bad usage prints a reason and the matching usage
 * text and yields exit code 2. The window is refused unless DISPLAY, WAYLAND_DISPLAY and
 * QT_QPA_PLATFORM, read through the Streams' getenv hook, give a display for one of the listed
 * platforms.
 */
#include "cli/command_line.h"

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string_view>

#include "cli/compare_command.h"
#include "cli/experiment_arguments.h"
#include "cli/interrupt.h"
#include "cli/run_command.h"

#ifndef TONVALE_VERSION
// Used when the build defines no version, so VersionText still prints a word.
#define TONVALE_VERSION "unknown"
#endif

namespace tonvale::cli {
namespace {

int UsageError(Streams& io, const std::string& reason, const std::string& usage) {
  // The reason, a blank line, then the full usage, all on stderr; returns 2 so callers can pass it
  // straight to Exit.
  io.err << "tonvale: " << reason << "\n\n" << usage;
  return kExitUsage;
}

// A Decision that opens no window and ends the program with this code.
Decision Exit(int code) { return {false, std::nullopt, code}; }

std::string_view Variable(const Streams& io, const char* name) {
  // Tests supply their own getenv; otherwise the process environment is read.
  const char* value = io.getenv != nullptr ? io.getenv(name) : std::getenv(name);
  // An unset variable and an empty one both give an empty view, so both count as not set.
  return value != nullptr ? std::string_view(value) : std::string_view();
}

// Why the window could not open, or nothing. Qt takes the platform from
// QT_QPA_PLATFORM ("name:options", several separated by ";", the first that
// starts is used), else Wayland or X: those two need their display named;
// any other platform (offscreen, eglfs, vnc ...) is left to Qt.
std::optional<std::string> NoDisplay(const Streams& io) {
  const bool x = !Variable(io, "DISPLAY").empty();
  const bool wayland = !Variable(io, "WAYLAND_DISPLAY").empty();
  std::string_view platforms = Variable(io, "QT_QPA_PLATFORM");
  // Without QT_QPA_PLATFORM, Wayland is tried first and then X.
  if (platforms.empty()) platforms = "wayland;xcb";
  while (!platforms.empty()) {
    // find gives npos on the last entry, so min turns it into the remaining length.
    const std::size_t end = std::min(platforms.find(';'), platforms.size());
    const std::string_view entry = platforms.substr(0, end);
    // The part before ':' names the platform; its options are not looked at here.
    const std::string_view name = entry.substr(0, entry.find(':'));
    // Steps past the entry and its ';'; on the last entry min empties the view instead of
    // overrunning it.
    platforms.remove_prefix(std::min(end + 1, platforms.size()));
    // xcb needs DISPLAY, a name starting with wayland needs WAYLAND_DISPLAY, and any other
    // non-empty name is left to Qt; e.g. "offscreen:size=100x100;xcb" passes on its first entry
    // even with no display set, while empty entries from ";;" are skipped.
    if (name == "xcb" ? x : name.starts_with("wayland") ? wayland : !name.empty()) {
      return std::nullopt;
    }
  }
  return std::string(
      "the window needs a display, and none was found (DISPLAY and WAYLAND_DISPLAY are not "
      "set).\nWithout a display, run one of the commands below");
}

}  // namespace

const std::string& Usage() {
  // Built once on the first call and returned by reference; the exit codes listed are those of the
  // kExit constants.
  static const std::string text =
      "Usage: tonvale [FILE]\n"
      "       tonvale run [SETUP] [options]\n"
      "       tonvale compare [SETUP] [options]\n"
      "       tonvale help [run | compare]\n"
      "       tonvale --help | --version\n"
      "\n"
      "Without a command, opens the window; with FILE, the window reads that\n"
      "setup file as Read Setup does.  The window needs a display; without one\n"
      "(DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM) it is bad usage.\n"
      "\n"
      "Commands:\n"
      "  run     run a set-up to its end without a window and write its files\n"
      "  compare run a set-up under all five schemes and compare them with the\n"
      "          exact solution\n"
      "  help    show this text, or the help of a command\n"
      "\n"
      "Exit codes: 0 success, 2 bad usage, 3 a refused setup file,\n"
      "4 a failed save, 5 interrupted.\n";
  return text;
}

const std::string& RunHelp() {
  // Concatenated with kExperimentHelp once, at the first call, so the experiment options read the
  // same in run and compare help.
  static const std::string text =
      "Usage: tonvale run [SETUP] [options]\n"
      "\n"
      "Reads SETUP as Read Setup does (without SETUP: the set-up the window\n"
      "starts with; - reads standard input), runs it as the window does after\n"
      "Begin until the run ends, answering \"no\" to plotting all snapshots, and\n"
      "writes the outputs asked for.  Nothing is paced.\n"
      "\n"
      "Options (applied as if typed into the window's fields):\n"
      "  --scheme K              difference scheme, a whole number from 1 to 5\n"
      "  --periods P             periods to run, above 0\n"
      "  --plots-per-period Q    snapshots per period, a whole number from 1\n"
      "  --cells N               grid cells, a whole number from 1 to 5001 (not\n"
      "                          with SETUP)\n"
      "A run may take at most 2147483647 time steps; a longer one is refused,\n"
      "with the most periods the set-up allows.\n"
      "\n" +
      std::string(kExperimentHelp) +
      "  --probe CELL            the cell the probe records, 1 to N+1 (default: the\n"
      "                          cell a quarter along the string)\n"
      "\n"
      "Outputs (- is standard output, for one of them; no two name one file):\n"
      "  --plot-file OUT         the plot file, as Write Plotfile writes it\n"
      "  --csv OUT               the stored snapshots as CSV:\n"
      "                          snapshot,time,cell,x,displacement,density,velocity\n"
      "  --setup-out OUT         the set-up as Write Setup writes it after the run\n"
      "  --probe-csv OUT         the probe's cell after every step as CSV:\n"
      "                          step,time,displacement,velocity\n"
      "  --wav OUT               the string's sound, made from the set-up: a WAV\n"
      "                          file, 16-bit PCM, 44.1 kHz, one channel\n"
      "\n"
      "The sound (with --wav):\n"
      "  --wav-source probe|modes  probe (default): the probe cell of a run made\n"
      "                          for the sound, as the scheme computes it;\n"
      "                          modes: the ideal string's modes of the shape\n"
      "  --pitch HZ              the pitch at which the ideal fundamental c/2L\n"
      "                          sounds, from 20 to 4000 (default 220)\n"
      "  --seconds S             the sound's length, from 0.5 to 10 (default 3)\n"
      "\n"
      "  -q, --quiet             no progress and no messages on standard error\n"
      "  --                      ends the options\n"
      "\n"
      "Exit codes: 0 success, 2 bad usage, 3 a refused setup file,\n"
      "4 a failed save (earlier outputs are kept), 5 interrupted (SIGINT,\n"
      "SIGTERM or SIGHUP; no output is left half-written).\n";
  return text;
}

const std::string& CompareHelp() {
  static const std::string text =
      "Usage: tonvale compare [SETUP] [options]\n"
      "\n"
      "Reads SETUP as Read Setup does (without SETUP: the set-up the window\n"
      "starts with; - reads standard input) and runs it under each of the five\n"
      "difference schemes, on copies, to its end time.  Prints per scheme the\n"
      "time step and Courant number, whether the scheme is stable there, the\n"
      "largest error after one period and at the end (against the exact\n"
      "solution of a uniform string, or a reference solve otherwise, relative\n"
      "to the largest starting displacement) and the energy drift.\n"
      "\n"
      "Options:\n"
      "  --courant F             Courant factor, 0.05 to 1.5 (the window runs 0.5)\n"
      "  --end T                 end time, above 0 (default: the set-up's); at\n"
      "                          most what 2147483647 time steps reach\n"
      "  --order                 also the observed order of accuracy, from runs on\n"
      "                          grids whose cells line up with the set-up's, and\n"
      "                          each grid's largest and rms error and how its run\n"
      "                          ended (in the CSV after the series, and the JSON)\n"
      "  --csv OUT               the time series in long form:\n"
      "                          scheme,time,error_max,error_rms,energy,kinetic,potential\n"
      "  --json OUT              the summary as JSON\n"
      "\n" +
      std::string(kExperimentHelp) +
      "\n"
      "  -q, --quiet             no progress and no messages on standard error\n"
      "  --                      ends the options\n"
      "\n"
      "- as OUT is standard output (for one of them; the table then goes to\n"
      "standard error); the two cannot name one file.  Exit codes as for run.\n";
  return text;
}

std::string VersionText() { return std::string("tonvale ") + TONVALE_VERSION + "\n"; }

Decision Decide(const std::vector<std::string>& args, Streams& io) {
  const std::string first = args.empty() ? std::string() : args[0];

  // Before anything else, so that a signal at once still ends the command cleanly.
  if (CatchesSignals(first)) InstallInterruptHandlers();

  if (first == "run") {
    // Only a lone --help or -h prints the help; with other arguments it goes to the parser like
    // any other option.
    if (args.size() == 2 && (args[1] == "--help" || args[1] == "-h")) {
      io.out << RunHelp();
      return Exit(kExitSuccess);
    }
    std::string error;
    const std::optional<RunOptions> options =
        ParseRunArguments(std::vector<std::string>(args.begin() + 1, args.end()), error);
    if (!options) return Exit(UsageError(io, error, RunHelp()));
    return Exit(Run(*options, io));
  }
  if (first == "compare") {
    if (args.size() == 2 && (args[1] == "--help" || args[1] == "-h")) {
      io.out << CompareHelp();
      return Exit(kExitSuccess);
    }
    std::string error;
    const std::optional<CompareOptions> options =
        ParseCompareArguments(std::vector<std::string>(args.begin() + 1, args.end()), error);
    if (!options) return Exit(UsageError(io, error, CompareHelp()));
    return Exit(Compare(*options, io));
  }
  if (first == "help") {
    if (args.size() == 1) {
      io.out << Usage();
      return Exit(kExitSuccess);
    }
    if (args.size() == 2 && args[1] == "run") {
      io.out << RunHelp();
      return Exit(kExitSuccess);
    }
    if (args.size() == 2 && args[1] == "compare") {
      io.out << CompareHelp();
      return Exit(kExitSuccess);
    }
    // Reached for help with an unknown topic or more than one word, so args[1] always exists here.
    return Exit(UsageError(io, "no help for '" + args[1] + "'", Usage()));
  }
  if (first == "--help" || first == "-h") {
    // --help and --version must stand alone; anything after them is bad usage.
    if (args.size() > 1) return Exit(UsageError(io, "--help takes nothing more", Usage()));
    io.out << Usage();
    return Exit(kExitSuccess);
  }
  if (first == "--version") {
    if (args.size() > 1) return Exit(UsageError(io, "--version takes nothing more", Usage()));
    io.out << VersionText();
    return Exit(kExitSuccess);
  }

  // The window, with at most one setup file.
  std::size_t at = 0;
  // After "--" the next word is a file even if it starts with '-'.
  if (first == "--") ++at;
  if (at < args.size()) {
    const std::string& file = args[at];
    // Only a first word is checked for a leading '-', and a lone "-" is left to the next test.
    if (at == 0 && file.size() > 1 && file[0] == '-') {
      return Exit(UsageError(io, "unknown option " + file, Usage()));
    }
    // "-" means standard input to the commands, but the window only opens files by name.
    if (file == "-") {
      return Exit(UsageError(io, "the window reads a setup file by its name, not from -", Usage()));
    }
    // E.g. "tonvale a.set b.set" is refused, naming b.set as the second file.
    if (at + 1 < args.size()) {
      return Exit(UsageError(
          io, "the window opens one setup file; '" + args[at + 1] + "' is a second", Usage()));
    }
  }
  if (const std::optional<std::string> why = NoDisplay(io)) {
    // A word that names no file is most likely a command mistyped.
    std::string reason = *why;
    // E.g. "tonvale rnu" without a display becomes "'rnu' is no command and no file; the window
    // needs a display, ...".
    if (at < args.size() && !std::filesystem::exists(args[at])) {
      reason = "'" + args[at] + "' is no command and no file; " + reason;
    }
    return Exit(UsageError(io, reason + ".", Usage()));
  }
  // With no file, the window opens with the set-up it starts with.
  if (at == args.size()) return {true, std::nullopt, kExitSuccess};
  return {true, args[at], kExitSuccess};
}

}  // namespace tonvale::cli
