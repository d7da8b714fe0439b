#pragma once
// The model's side of Begin, Pause, Continue and Restart, and the range
// widening a tick does before its redraw.

#include "model/string_model.h"

namespace tonvale {

// Begin: the present profiles become snapshot 0 of a new store.
void BeginRun(StringModel& m);
void PauseRun(StringModel& m);
void ContinueRun(StringModel& m);

// Room in the second probe's record for a whole run (or the last part the
// ring keeps), so that the ticks record without allocating; none when no
// second probe is chosen. Begin makes the same room in both records.
void ReserveSecondProbeRecord(StringModel& m);

// Restart: back to snapshot 0 (in single precision) at time 0, with the
// wave speeds recomputed from the densities and a new store. When no
// snapshot 0 has been captured since the store was last emptied, the
// present profiles stay and become snapshot 0.
void RestartFromSnapshotZero(StringModel& m);

}  // namespace tonvale
