// The program: a command-line command runs without a window; anything else
// opens the window, with a setup file when one is named.

#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/interrupt.h"
#include "ui/desktop/mod_tonvale.h"

namespace {

// The libraries start up (Qt's take tens of milliseconds) before main is
// reached; a command interrupted meanwhile would die by the signal instead of
// ending cleanly with its exit code. The entries of .preinit_array run
// before any library's start-up, with the program's arguments.
void CatchSignalsFromTheStart(int argc, char** argv, char** /*environment*/) {
  if (argc > 1 && tonvale::cli::CatchesSignals(argv[1])) {
    tonvale::cli::InstallInterruptHandlers();
  }
}

[[gnu::section(".preinit_array"),
  gnu::used]] void (*const catchSignalsFromTheStart)(int, char**,
                                                     char**) = CatchSignalsFromTheStart;

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  tonvale::cli::Streams io{std::cin, std::cout, std::cerr, ::isatty(STDERR_FILENO) == 1};
  const tonvale::cli::Decision decision = tonvale::cli::Decide(args, io);
  if (!decision.openWindow) return decision.exitCode;
  return tonvale::Main(argc, argv, decision.setupFile);
}
