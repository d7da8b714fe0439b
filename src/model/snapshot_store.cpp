/*
 * Holds the string's state at each snapshot time as float slices of N+2 cells, snapshot k at
 * element k*(N+2), next to a single density profile shared by all snapshots. OpenStore sizes the
 * arrays and writes the present profiles as snapshot 0. CaptureSnapshot, called from a tick,
 * copies the working state into the profiles and appends it when a slot fits. LoadSnapshot copies
 * a slot back after SnapshotInStore has checked both the count and the array extents. A density
 * profile of zeros marks a store that holds nothing.
 */
#include "model/snapshot_store.h"

#include <cmath>

#include "model/numbers.h"

namespace tonvale {

void OpenStore(StringModel& m) {
  const int32_t n = m.NGridCells;
  // Sized for at least one slot, so that snapshot 0 always has a place and
  // Restart can return to it, even with no snapshots per period.
  m.StoreCapacity = (n + 2) * StoreSlots(m);
  m.StoredY.Redim(0, m.StoreCapacity);
  m.StoredVY.Redim(0, m.StoreCapacity);
  m.StoredRho.Redim(0, n + 2);
  for (int32_t i = 0; i <= n + 1; ++i) {
    m.StoredY[i] = static_cast<float>(m.Y[i]);
    m.StoredRho[i] = static_cast<float>(m.Rho[i]);
    m.StoredVY[i] = static_cast<float>(m.VY[i]);
  }
  // The next free slot is snapshot 1, which starts at element N+2.
  m.StoreNext = n + 2;
  m.NStoredStates = 1;
}

void CaptureSnapshot(StringModel& m, RunReport& report) {
  const int32_t n = m.NGridCells;
  const TickWork& w = m.Work;
  for (int32_t i = 0; i <= n + 1; ++i) {
    m.Y[i] = w.YWork[i];
    // The plot ranges follow every captured state, even when the store has no room left for it.
    ExtendRange(m.Y[i], m.YMin, m.YMax, false);
    m.VY[i] = w.VYWork[i];
    ExtendRange(m.VY[i], m.VYMin, m.VYMax, false);
  }

  const int32_t k = m.NStoredStates;
  // A store shrunk below the snapshots it held, or one whose times would
  // run past the last entry of StoredTime, takes no more snapshots.
  if (k < 0 || k >= kStoredTimeEntries) return;
  // The slot start is worked out again from k, not taken from StoreNext. With N = 501 each slot is
  // 503 elements, so snapshot 3 starts at 1509.
  m.StoreNext = (n + 2) * k;
  // With 80 slots the capacity is 40240, so snapshot 80 (ending at 40743) is refused while the
  // profiles still update.
  if (m.StoreNext + n + 2 > m.StoreCapacity) return;

  float* storedY = m.StoredY.At(m.StoreNext);
  float* storedVY = m.StoredVY.At(m.StoreNext);
  for (int32_t i = 0; i <= n + 1; ++i) {
    storedY[i] = static_cast<float>(m.Y[i]);
    storedVY[i] = static_cast<float>(m.VY[i]);
  }
  m.StoreNext = m.StoreNext + n + 2;
  m.NStoredStates = k + 1;
  m.StoredStateNumber = k;
  // k is below kStoredTimeEntries here, so the label fits StoredTime.
  m.StoredTime[k] = m.Time;
  report.ShowStoredSnapshot(k);
}

void ResizeStore(StringModel& m) {
  const int32_t n = m.NGridCells;
  // The capacity can shrink below the snapshots already counted. Writers and readers then check
  // against the new capacity instead of NStoredStates alone.
  m.StoreCapacity = (n + 2) * StoreSlots(m);
  m.StoredY.RedimPreserve(0, m.StoreCapacity);
  m.StoredVY.RedimPreserve(0, m.StoreCapacity);
  m.StoredRho.RedimPreserve(0, n + 2);
}

int32_t StoredStatesMaxOfRun(const StringModel& m) {
  // With 40 snapshots per period and 2.0 periods this gives 80.
  return NearestInt32Saturated(m.NPlotsPerPeriod * m.Periods);
}

void UpdateStoreSlots(StringModel& m) {
  m.NStoredStatesMax = StoredStatesMaxOfRun(m);
  ResizeStore(m);
}

bool SnapshotInStore(const StringModel& m, int32_t k) {
  if (k < 0 || k >= m.NStoredStates) return false;
  // The arithmetic is done in 64 bits so that (k+1)*(N+2) cannot overflow. The array bounds are
  // checked as well, since the capacity and the arrays are set separately.
  const int64_t cells = int64_t{m.NGridCells} + 2;
  return (int64_t{k} + 1) * cells <= m.StoreCapacity && m.StoredY.hi() >= m.StoreCapacity - 1 &&
         m.StoredRho.hi() >= m.NGridCells + 1;
}

bool LoadSnapshot(StringModel& m, int32_t k, SnapshotProfiles which) {
  if (!SnapshotInStore(m, k)) return false;
  const bool all = which == SnapshotProfiles::All;
  // Only a full load needs the densities, so only it is refused for an emptied store.
  if (all && StoreEmptied(m)) return false;
  const int32_t n = m.NGridCells;
  // SnapshotInStore has bounded (k+1)*(N+2) by the capacity, so this product fits in 32 bits.
  const int32_t first = k * (n + 2);
  if (all || which == SnapshotProfiles::Displacement) {
    for (int32_t i = 0; i <= n + 1; ++i) m.Y[i] = m.StoredY[first + i];
  }
  if (all) {
    for (int32_t i = 0; i <= n + 1; ++i) m.Rho[i] = m.StoredRho[i];
  }
  if (all || which == SnapshotProfiles::Velocity) {
    for (int32_t i = 0; i <= n + 1; ++i) m.VY[i] = m.StoredVY[first + i];
  }
  return true;
}

bool StoreEmptied(const StringModel& m) {
  // The loop also stops at the array's end when StoredRho is shorter than the grid.
  for (int32_t i = 0; i <= m.NGridCells + 1 && i <= m.StoredRho.hi(); ++i) {
    if (m.StoredRho[i] != 0.0f) return false;
  }
  return true;
}

bool HasSnapshotZero(const StringModel& m) {
  if (!SnapshotInStore(m, 0)) return false;
  for (int32_t i = 0; i <= m.NGridCells + 1; ++i) {
    const float rho = m.StoredRho[i];
    // The negated comparison also rejects NaN, along with zero and negative densities.
    if (!(rho > 0.0f) || !std::isfinite(rho)) return false;
  }
  return true;
}

}  // namespace tonvale
