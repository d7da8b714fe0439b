/*
 * Checks LoadSnapshot on a five-cell model whose store holds two snapshots, once as written and
 * once after RebuildModel. Each case first fills the present profiles with values unlike the
 * stored ones, so the test can tell which of displacement, density and velocity were copied.
 * Displacement and velocity come from snapshot k's row, while density comes from the single stored
 * density profile. The snapshot count never changes.
 */
#include "model/snapshot_store.h"

#include <gtest/gtest.h>

namespace tonvale {
namespace {

// Snapshot k reaches the profiles only when the store holds it; a store a
// reload emptied holds densities of 0, which are never loaded.
TEST(SnapshotStore, LoadSnapshotFillsTheProfilesFromSnapshotsTheStoreHolds) {
  using enum SnapshotProfiles;
  struct Case {
    const char* what;
    bool emptied;  // a reload since the snapshots were taken
    int32_t k;
    SnapshotProfiles which;
    bool loads;
  };
  const Case cases[] = {
      {"snapshot 0", false, 0, All, true},
      {"last held", false, 1, All, true},
      {"displacements only", false, 1, Displacement, true},
      {"velocities only", false, 1, Velocity, true},
      {"beyond the count", false, 2, All, false},
      {"below 0", false, -1, Velocity, false},
      {"emptied by a reload", true, 1, All, false},
      {"emptied, displacements only", true, 1, Displacement, true},
  };
  constexpr int32_t n = 5;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StringModel m;
    m.NGridCells = n;
    LoadModel(m);
    OpenStore(m);
    for (int32_t i = 0; i <= n + 1; ++i) {
      // Rows are n + 2 = 7 values wide, so snapshot 1 starts at entry 7; snapshot 0 keeps what
      // OpenStore wrote.
      m.StoredY[n + 2 + i] = 0.5f + static_cast<float>(i);
      m.StoredVY[n + 2 + i] = -0.25f * static_cast<float>(i);
      // Density is indexed by cell only, so one profile serves every snapshot.
      m.StoredRho[i] = 2.0f + static_cast<float>(i);
    }
    m.NStoredStates = 2;
    if (c.emptied) RebuildModel(m);
    for (int32_t i = 0; i <= n + 1; ++i) {
      m.Y[i] = 100.0 + i;
      m.Rho[i] = 200.0 + i;
      m.VY[i] = 300.0 + i;
    }
    const StringModel before = m;

    EXPECT_EQ(LoadSnapshot(m, c.k, c.which), c.loads);
    const bool y = c.loads && (c.which == All || c.which == Displacement);
    const bool rho = c.loads && c.which == All;
    const bool vy = c.loads && (c.which == All || c.which == Velocity);
    for (int32_t i = 0; i <= n + 1; ++i) {
      // For k = 1 and n = 5, cell i is entry 7 + i of the displacement and velocity stores.
      const int32_t e = c.k * (n + 2) + i;
      EXPECT_EQ(m.Y[i], y ? double{m.StoredY[e]} : before.Y[i]) << i;
      EXPECT_EQ(m.Rho[i], rho ? double{m.StoredRho[i]} : before.Rho[i]) << i;
      EXPECT_EQ(m.VY[i], vy ? double{m.StoredVY[e]} : before.VY[i]) << i;
    }
    EXPECT_EQ(m.NStoredStates, 2);
  }
}

}  // namespace
}  // namespace tonvale
