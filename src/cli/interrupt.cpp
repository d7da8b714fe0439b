/*
 * Turns SIGINT, SIGTERM and SIGHUP into a flag that commands poll between steps. The handler only
 * writes a volatile sig_atomic_t, the one kind of object a signal handler may portably set.
 */
#include "cli/interrupt.h"

#include <csignal>

namespace tonvale::cli {
namespace {

volatile std::sig_atomic_t interrupted = 0;

extern "C" void OnInterrupt(int) { interrupted = 1; }

}  // namespace

bool CatchesSignals(std::string_view command) { return command == "run" || command == "compare"; }

void InstallInterruptHandlers() {
  struct sigaction action = {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  sigset_t caught;
  sigemptyset(&caught);
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction before = {};
    sigaction(signal, nullptr, &before);
    // A signal ignored at start stays ignored and is left out of the set unblocked below.
    if (before.sa_handler == SIG_IGN) continue;
    sigaction(signal, &action, nullptr);
    sigaddset(&caught, signal);
  }
  // A signal that arrived while blocked reaches the handler now.
  sigprocmask(SIG_UNBLOCK, &caught, nullptr);
}

bool Interrupted() { return interrupted != 0; }

void RequestInterrupt() { interrupted = 1; }

void ClearInterrupt() { interrupted = 0; }

}  // namespace tonvale::cli
