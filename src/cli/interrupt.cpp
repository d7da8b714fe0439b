#include "cli/interrupt.h"

#include <csignal>

namespace tonvale::cli {
namespace {

volatile std::sig_atomic_t interrupted = 0;

extern "C" void OnInterrupt(int) { interrupted = 1; }

}  // namespace

void InstallInterruptHandlers() {
  struct sigaction action = {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool Interrupted() { return interrupted != 0; }

void RequestInterrupt() { interrupted = 1; }

void ClearInterrupt() { interrupted = 0; }

}  // namespace tonvale::cli
