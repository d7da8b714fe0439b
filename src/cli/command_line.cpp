#include "cli/command_line.h"

#include <ostream>

#include "cli/compare_command.h"
#include "cli/interrupt.h"
#include "cli/run_command.h"

#ifndef TONVALE_VERSION
#define TONVALE_VERSION "unknown"
#endif

namespace tonvale::cli {
namespace {

int UsageError(Streams& io, const std::string& reason, const std::string& usage) {
  io.err << "tonvale: " << reason << "\n\n" << usage;
  return kExitUsage;
}

Decision Exit(int code) { return {false, std::nullopt, code}; }

}  // namespace

const std::string& Usage() {
  static const std::string text =
      "Usage: tonvale [FILE]\n"
      "       tonvale run [SETUP] [options]\n"
      "       tonvale compare [SETUP] [options]\n"
      "       tonvale help [run | compare]\n"
      "       tonvale --help | --version\n"
      "\n"
      "Without a command, opens the window; with FILE, the window reads that\n"
      "setup file as Read Setup does.\n"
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
  static const std::string text =
      "Usage: tonvale run [SETUP] [options]\n"
      "\n"
      "Reads SETUP as Read Setup does (without SETUP: the set-up the window\n"
      "starts with; - reads standard input), runs it as the window does after\n"
      "Begin until the run ends, answering \"no\" to plotting all snapshots, and\n"
      "writes the outputs asked for.  Nothing is paced.\n"
      "\n"
      "Options (applied as if typed into the window's fields):\n"
      "  --scheme K              difference scheme, 1 to 5\n"
      "  --periods P             periods to run, above 0\n"
      "  --plots-per-period Q    snapshots per period, at least 1\n"
      "  --cells N               grid cells, 1 to 5001 (not with SETUP)\n"
      "\n"
      "Outputs (- is standard output, for one of them):\n"
      "  --plot-file OUT         the plot file, as Write Plotfile writes it\n"
      "  --csv OUT               the stored snapshots as CSV:\n"
      "                          snapshot,time,cell,x,displacement,density,velocity\n"
      "  --setup-out OUT         the set-up as Write Setup writes it after the run\n"
      "\n"
      "  -q, --quiet             no progress and no messages on standard error\n"
      "  --                      ends the options\n"
      "\n"
      "Exit codes: 0 success, 2 bad usage, 3 a refused setup file,\n"
      "4 a failed save (earlier outputs are kept), 5 interrupted (SIGINT or\n"
      "SIGTERM; no output is left half-written).\n";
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
      "  --end T                 end time, above 0 (default: the set-up's)\n"
      "  --order                 also the observed order of accuracy, from runs on\n"
      "                          grids whose cells line up with the set-up's\n"
      "  --csv OUT               the time series in long form:\n"
      "                          scheme,time,error_max,error_rms,energy,kinetic,potential\n"
      "  --json OUT              the summary as JSON\n"
      "  -q, --quiet             no progress and no messages on standard error\n"
      "  --                      ends the options\n"
      "\n"
      "- as OUT is standard output (for one of them; the table then goes to\n"
      "standard error).  Exit codes as for run.\n";
  return text;
}

std::string VersionText() { return std::string("tonvale ") + TONVALE_VERSION + "\n"; }

Decision Decide(const std::vector<std::string>& args, Streams& io) {
  if (args.empty()) return {true, std::nullopt, kExitSuccess};
  const std::string& first = args[0];

  if (first == "run") {
    if (args.size() == 2 && (args[1] == "--help" || args[1] == "-h")) {
      io.out << RunHelp();
      return Exit(kExitSuccess);
    }
    std::string error;
    const std::optional<RunOptions> options =
        ParseRunArguments(std::vector<std::string>(args.begin() + 1, args.end()), error);
    if (!options) return Exit(UsageError(io, error, RunHelp()));
    InstallInterruptHandlers();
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
    InstallInterruptHandlers();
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
    return Exit(UsageError(io, "no help for '" + args[1] + "'", Usage()));
  }
  if (first == "--help" || first == "-h") {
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
  if (first == "--") ++at;
  if (at == args.size()) return {true, std::nullopt, kExitSuccess};
  const std::string& file = args[at];
  if (at == 0 && file.size() > 1 && file[0] == '-') {
    return Exit(UsageError(io, "unknown option " + file, Usage()));
  }
  if (file == "-") {
    return Exit(UsageError(io, "the window reads a setup file by its name, not from -", Usage()));
  }
  if (at + 1 < args.size()) {
    return Exit(UsageError(
        io, "the window opens one setup file; '" + args[at + 1] + "' is a second", Usage()));
  }
  return {true, file, kExitSuccess};
}

}  // namespace tonvale::cli
