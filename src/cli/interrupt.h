#pragma once
// SIGINT, SIGTERM and SIGHUP (a terminal closed) stop a command-line run
// between two ticks or two pieces of a file being written, so that it ends
// without half-written output.

#include <string_view>

namespace tonvale::cli {

// Whether the command (the first argument) is one that ends cleanly on
// those signals: run and compare.
bool CatchesSignals(std::string_view command);

// From now on SIGINT, SIGTERM and SIGHUP only set the flag, each unless it
// was ignored when the program started (as nohup does with SIGHUP); any of
// them the parent left blocked is let through.
void InstallInterruptHandlers();

bool Interrupted();

// For tests: as if a signal had arrived, or had never arrived.
void RequestInterrupt();
void ClearInterrupt();

}  // namespace tonvale::cli
