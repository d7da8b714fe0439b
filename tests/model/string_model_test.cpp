/*
 * Tests the string model's creation defaults, the values LoadModel derives from the cell count,
 * and RebuildModel on a resized grid. It also covers the range widening of ExtendRange and
 * ResetRanges, the sizing of the snapshot store, and CopyWithoutRunRecords. Most tests start from
 * Loaded, so each expected number is traced by hand from the cell count alone.
 */
#include "model/string_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

#include "model/snapshot_store.h"

namespace tonvale {
namespace {

// The cell count must be set before LoadModel, which sizes the grid and the store from it.
StringModel Loaded(int32_t n) {
  StringModel m;
  m.NGridCells = n;
  LoadModel(m);
  return m;
}

TEST(StringModel, CreationValues) {
  const StringModel m;
  EXPECT_EQ(m.NGridCells, 501);
  EXPECT_EQ(m.MSelected, 251);
  EXPECT_EQ(m.StoreCapacity, 503);
  EXPECT_EQ(m.RhoMax, 100.0);
  EXPECT_EQ(m.VYMin, -0.0001);
  EXPECT_EQ(m.Paused, 1);
  EXPECT_EQ(m.MSecPerStep, 0);
  EXPECT_EQ(m.StoredTime.lo(), 0);
  EXPECT_EQ(m.StoredTime.hi(), 2001);
  EXPECT_EQ(m.X.lo(), -4);
  EXPECT_EQ(m.X.hi(), 508);
}

TEST(StringModel, StartUpWith501Cells) {
  const StringModel m = Loaded(501);
  // With 501 cells the width is 1/(n + 1) = 1/502, cell 1's centre lies half a width in, and the
  // time step is half a width at wave speed 1.
  EXPECT_EQ(m.Dx, 1.0 / 502);
  EXPECT_EQ(m.X[1], 1.0 / 1004);
  EXPECT_EQ(m.Dt, 1.0 / 1004);
  EXPECT_EQ(m.Period, 1.0);
  EXPECT_EQ(m.TEnd, 2.0);
  EXPECT_EQ(m.DtPlot, 0.025);
  EXPECT_EQ(m.TPlotNext, 0.025);
  // TEnd 2 over DtPlot 0.025 gives 80 snapshots of n + 2 = 503 values each, so the capacity is 80
  // × 503 = 40240.
  EXPECT_EQ(m.NStoredStatesMax, 80);
  EXPECT_EQ(m.StoreCapacity, 40240);
  EXPECT_EQ(m.StoredY.hi(), 40240);
  EXPECT_EQ(m.StoredRho.hi(), 503);
  EXPECT_EQ(m.X.hi(), 508);
  EXPECT_EQ(m.MSelected, 251);
  EXPECT_EQ(m.NSelected, 1);
  EXPECT_EQ(m.SelectedCells[0], 0);
  EXPECT_EQ(m.SelectedCells[1], 251);
  EXPECT_EQ(m.SelectedCells[2], 502);
  EXPECT_EQ(m.SelectedY[1], 0.01);
  // The triangle is built by running sums, so its values carry their rounding.
  EXPECT_NEAR(m.Y[251], 0.01, 1e-16);
  EXPECT_NEAR(m.Y[501], 0.01 / 251, 1e-17);
  EXPECT_EQ(m.Y[502], 0.0);
  EXPECT_EQ(m.YMin, -0.0105);
  EXPECT_EQ(m.RhoMax, 1.05);
  EXPECT_EQ(m.VYMax, 0.01);
  EXPECT_EQ(m.VYMin, -0.01);
  EXPECT_EQ(m.MSecPerStep, 5);
  EXPECT_EQ(m.MSecPerStepMin, 1);
  EXPECT_EQ(m.MSecPerStepMax, 2000);
  for (int32_t i = 0; i <= 502; ++i) {
    ASSERT_EQ(m.Rho[i], 1.0);
    ASSERT_EQ(m.WaveSpeed[i], 1.0);
    ASSERT_EQ(m.VY[i], 0.0);
  }
}

TEST(StringModel, StartUpWithOneCell) {
  const StringModel m = Loaded(1);
  // One cell gives a width of 1/2, so the centres of cells 0 to 3 lie at -0.25, 0.25, 0.75 and
  // 1.25.
  EXPECT_EQ(m.X[0], -0.25);
  EXPECT_EQ(m.X[1], 0.25);
  EXPECT_EQ(m.X[2], 0.75);
  EXPECT_EQ(m.X[3], 1.25);
  EXPECT_EQ(m.MSelected, 1);
  EXPECT_EQ(m.Y[1], 0.01);
  EXPECT_EQ(m.Y[2], 0.0);
  // The cell's own time step (0.25) is longer than a snapshot interval.
  EXPECT_EQ(m.Dt, m.DtPlot);
}

TEST(StringModel, StartUpWithAnEvenGridEndsTheTriangleAtTheLastCell) {
  // An even count puts the peak at n/2 = 250 and the last selected entry at n + 1 = 501.
  const StringModel m = Loaded(500);
  EXPECT_EQ(m.MSelected, 250);
  EXPECT_NEAR(m.Y[500], 0.0, 1e-17);
  EXPECT_EQ(m.Y[501], 0.0);
  EXPECT_EQ(m.SelectedCells[2], 501);
}

TEST(StringModel, RebuildKeepsRunStateAndTheSelectedListEntries) {
  StringModel m = Loaded(501);
  m.Time = 1.5;
  m.NStoredStates = 7;
  m.NDifferenceScheme = 5;
  m.SelectedCells[3] = 77;
  // Shrinking to 10 cells resizes SelectedCells to n + 2 and X to n + 7, while time, snapshot
  // count and scheme stay.
  m.NGridCells = 10;
  RebuildModel(m);
  EXPECT_EQ(m.Time, 1.5);
  EXPECT_EQ(m.NStoredStates, 7);
  EXPECT_EQ(m.NDifferenceScheme, 5);
  EXPECT_EQ(m.SelectedCells.hi(), 12);
  EXPECT_EQ(m.SelectedCells[1], 5);
  EXPECT_EQ(m.X.hi(), 17);
  EXPECT_EQ(m.StoredY[0], 0.0f);
}

// A value, the range it starts in, whether the floor at 0 applies, and the range expected after
// ExtendRange.
struct RangeCase {
  double v, min, max;
  bool floor;
  double newMin, newMax;
};

TEST(ExtendRange, WidensWithAFivePercentMargin) {
  // A value above the maximum gives max = 1.05 v − 0.05 min, and one below the minimum gives min =
  // 1.05 v − 0.05 max, clamped at 0 under the floor (0.01 gives −0.042, so 0). For 1.0 in [1, 1]
  // the new maximum feeds the new minimum, so the range stays about [1, 1].
  const RangeCase cases[] = {
      {0.02, -0.01, 0.01, false, -0.01, 1.05 * 0.02 - 0.05 * -0.01},
      {0.1, 0.95, 1.05, true, 1.05 * 0.1 - 0.05 * 1.05, 1.05},
      {0.01, 0.95, 1.05, true, 0.0, 1.05},
      {0.01, 0.95, 1.05, false, 1.05 * 0.01 - 0.05 * 1.05, 1.05},
      {0.5, 0.0, 1.0, false, 0.0, 1.0},
      {1.0, 1.0, 1.0, false, 1.05 * 1.0 - 0.05 * (1.05 * 1.0 - 0.05 * 1.0), 1.05 * 1.0 - 0.05},
  };
  for (const RangeCase& c : cases) {
    double min = c.min, max = c.max;
    ExtendRange(c.v, min, max, c.floor);
    EXPECT_EQ(min, c.newMin) << c.v;
    EXPECT_EQ(max, c.newMax) << c.v;
  }
  double min = -0.01, max = 0.01;
  ExtendRange(0.02, min, max, false);
  // 1.05 × 0.02 + 0.05 × 0.01 = 0.0215, up to rounding.
  EXPECT_DOUBLE_EQ(max, 0.0215);
}

TEST(ResetRanges, FollowsTheProfiles) {
  StringModel m = Loaded(501);
  ResetRanges(m);
  // A density of 1.0 everywhere widens by 5% each way to [0.95, 1.05].
  EXPECT_EQ(m.RhoMin, 0.95);
  EXPECT_EQ(m.RhoMax, 1.05);
  EXPECT_EQ(m.VYMin, -0.01);
  EXPECT_EQ(m.VYMax, 0.01);
  EXPECT_GT(m.YMax, 0.01);
  EXPECT_LT(m.YMin, 0.0);

  // -4 to n + 7 spans the whole array, ghost cells included.
  for (int32_t i = -4; i <= m.NGridCells + 7; ++i) m.Y[i] = 0.0;
  ResetRanges(m);
  EXPECT_EQ(m.YMin, 0.0);  // an equal range widens relative to its value
  EXPECT_EQ(m.YMax, 0.0);
}

// A density beyond single precision comes back from the store as infinity;
// the ranges around such profiles stay ordered and never become NaN.
TEST(ExtendRange, InfiniteValuesNeverMakeARangeNaN) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  // In the first case 1.05 inf − 0.05 inf would be NaN, yet the expected range stays [inf, inf].
  const RangeCase cases[] = {
      {inf, inf, inf, true, inf, inf},       {-inf, -inf, -inf, false, -inf, -inf},
      {inf, -0.01, 0.01, false, -0.01, inf}, {-inf, -0.01, inf, false, -inf, inf},
      {inf, 0.95, inf, true, 0.95, inf},
  };
  for (const RangeCase& c : cases) {
    double min = c.min, max = c.max;
    ExtendRange(c.v, min, max, c.floor);
    EXPECT_EQ(min, c.newMin) << c.v << " in [" << c.min << ", " << c.max << "]";
    EXPECT_EQ(max, c.newMax) << c.v << " in [" << c.min << ", " << c.max << "]";
  }
}

TEST(ResetRanges, InfiniteProfilesGiveOrderedRanges) {
  StringModel m = Loaded(2);
  constexpr double inf = std::numeric_limits<double>::infinity();
  for (int32_t i = -4; i <= m.NGridCells + 7; ++i) {
    m.Y[i] = inf;
    m.Rho[i] = inf;
    m.VY[i] = -inf;
  }
  ResetRanges(m);
  for (const auto& [lo, hi] :
       {std::pair{m.YMin, m.YMax}, std::pair{m.RhoMin, m.RhoMax}, std::pair{m.VYMin, m.VYMax}}) {
    EXPECT_FALSE(std::isnan(lo) || std::isnan(hi));
    EXPECT_LE(lo, hi);
  }
  EXPECT_EQ(m.RhoMin, inf);
  EXPECT_EQ(m.VYMax, -inf);
}

// Widening a range around a flat profile can leave its ends crossed by a
// rounding step; the range around a flat profile is still ordered.
TEST(ResetRanges, FlatProfilesGiveOrderedRanges) {
  StringModel m = Loaded(7);
  // Roughly 4050 flat levels, enough to meet values where the widened ends would round across each
  // other.
  for (double v = 0.5; v < 2.0; v += 0.00037) {
    for (int32_t i = -4; i <= m.NGridCells + 7; ++i) {
      m.Y[i] = -v;
      m.Rho[i] = v;
      m.VY[i] = v;
    }
    ResetRanges(m);
    EXPECT_LT(m.YMin, m.YMax) << v;
    EXPECT_LT(m.RhoMin, m.RhoMax) << v;
    EXPECT_LT(m.VYMin, m.VYMax) << v;
  }
}

TEST(SnapshotStore, ResizeKeepsWhatFits) {
  StringModel m = Loaded(501);
  OpenStore(m);
  m.StoredY[40239] = 3.0f;
  m.Periods = 3.0;
  // Three periods of 40 snapshots give 120 slots; entry 40239, the last of the old 40240, and
  // snapshot 0's peak both survive.
  UpdateStoreSlots(m);
  EXPECT_EQ(m.NStoredStatesMax, 120);
  EXPECT_EQ(m.StoreCapacity, 503 * 120);
  EXPECT_EQ(m.StoredY[40239], 3.0f);
  EXPECT_FLOAT_EQ(m.StoredY[251], 0.01f);
  EXPECT_EQ(m.NStoredStates, 1);
}

TEST(SnapshotStore, AlwaysHasRoomForSnapshotZero) {
  StringModel m = Loaded(501);
  m.NPlotsPerPeriod = 0;
  // Zero snapshots per period leaves a maximum of 0, yet OpenStore still sizes the store for one
  // profile of 503.
  UpdateStoreSlots(m);
  EXPECT_EQ(m.NStoredStatesMax, 0);
  OpenStore(m);
  EXPECT_EQ(m.StoreCapacity, 503);
  EXPECT_TRUE(HasSnapshotZero(m));
  EXPECT_FALSE(SnapshotInStore(m, 1));
}

TEST(SnapshotStore, NeverHoldsMoreSnapshotsThanItsTimesCanLabel) {
  StringModel m = Loaded(10);
  m.Periods = 1e6;
  UpdateStoreSlots(m);
  // 1e6 periods × 40 asks for 4e7 snapshots; StoreSlots caps them at 2002, the count StoredTime's
  // indices 0 to 2001 hold, times n + 2 = 12.
  EXPECT_EQ(m.NStoredStatesMax, 40000000);
  EXPECT_EQ(StoreSlots(m), 2002);
  EXPECT_EQ(m.StoreCapacity, 12 * 2002);
}

// A copy made to run again leaves the run's records behind, the second
// probe with them, and the model keeps its own.
TEST(StringModel, ACopyToRunAgainHasNoRecordsAndNoSecondProbe) {
  StringModel m = Loaded(101);
  // Five samples in each probe and a second probe cell, so the copy's empty records and cell 0 can
  // be told from the original's.
  m.ProbeCell2 = 30;
  for (int k = 1; k <= 5; ++k) {
    m.Probe.Record(0.1 * k, 0.01, 0.0);
    m.Probe2.Record(0.1 * k, 0.02, 0.0);
  }
  const StringModel copy = CopyWithoutRunRecords(m);
  EXPECT_EQ(copy.Probe.Recorded(), 0);
  EXPECT_EQ(copy.Probe2.Recorded(), 0);
  EXPECT_EQ(copy.ProbeCell2, 0);
  EXPECT_EQ(copy.NGridCells, 101);
  EXPECT_EQ(m.Probe.Recorded(), 5);
  EXPECT_EQ(m.Probe2.Recorded(), 5);
  EXPECT_EQ(m.Probe2.At(3).y, 0.02);
  EXPECT_EQ(m.ProbeCell2, 30);
}

}  // namespace
}  // namespace tonvale
