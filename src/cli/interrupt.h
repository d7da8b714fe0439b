#pragma once
// SIGINT and SIGTERM stop a command-line run between two ticks or two
// pieces of a file being written, so that it ends without half-written
// output.

namespace tonvale::cli {

// From now on SIGINT and SIGTERM only set the flag.
void InstallInterruptHandlers();

bool Interrupted();

// For tests: as if a signal had arrived, or had never arrived.
void RequestInterrupt();
void ClearInterrupt();

}  // namespace tonvale::cli
