#pragma once
// The snapshot store: the state of the string at every snapshot time of a run.

#include "model/string_model.h"
#include "model/string_view.h"

namespace tonvale {

// Opens a new store whose snapshot 0 is the present profiles.
void OpenStore(StringModel& m);

// Takes the new state of a step (in the tick's working arrays, time in
// Time) into the profiles and, when it fits, into the store as the next
// snapshot; the run report (the browser) then shows it.
void CaptureSnapshot(StringModel& m, RunReport& report);

// Re-dimensions the store for the present NStoredStatesMax, keeping what it
// holds; NStoredStates is left alone.
void ResizeStore(StringModel& m);

// NStoredStatesMax from the periods and snapshots per period, then the store
// resized to it.
void UpdateStoreSlots(StringModel& m);

// Whether snapshot k is held in the store, so that a reader may read it.
bool SnapshotInStore(const StringModel& m, int32_t k);

// The profiles LoadSnapshot fills.
enum class SnapshotProfiles { All, Displacement, Velocity };

// Loads snapshot k into the profiles, cells 0..N+1: the displacements and
// velocities of slot k and the store's one density profile (All), or only
// the displacements or only the velocities. False, and the profiles left as
// they are, when the store does not hold k; a load of All is refused as well
// when a reload emptied the store, whose densities are then all 0.
bool LoadSnapshot(StringModel& m, int32_t k, SnapshotProfiles which = SnapshotProfiles::All);

// NStoredStatesMax as the run parameters give it: snapshots per period
// times periods, rounded.
int32_t StoredStatesMaxOfRun(const StringModel& m);

// Whether the store was emptied (by a rebuild) since it last took a
// snapshot: a captured density is never 0, so a density profile of zeros
// means the store holds no snapshot at all, whatever NStoredStates counts.
bool StoreEmptied(const StringModel& m);

// Whether snapshot 0 holds a state captured since the store was last
// emptied (its densities are all above 0).
bool HasSnapshotZero(const StringModel& m);

}  // namespace tonvale
