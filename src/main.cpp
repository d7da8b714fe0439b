// The program: a command-line command runs without a window; anything else
// opens the window, with a setup file when one is named.

#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "ui/mod_tonvale.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  tonvale::cli::Streams io{std::cin, std::cout, std::cerr, ::isatty(STDERR_FILENO) == 1};
  const tonvale::cli::Decision decision = tonvale::cli::Decide(args, io);
  if (!decision.openWindow) return decision.exitCode;
  return tonvale::Main(argc, argv, decision.setupFile);
}
