// The stored-state browser of the form: the bar and the field that name a
// snapshot, the time they show, and what a snapshot loads.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "form_fixture.h"
#include "model/numbers.h"

namespace tonvale {
namespace {

class BrowserTest : public test::FormTest {
 protected:
  // A halted run that has stored `snapshots` snapshots.
  void StoreSnapshots(int32_t snapshots) {
    RunUntilStored(snapshots);
    form.cmdPause_Click();
  }

  bool ProfilesHoldSnapshot(int32_t k) const {
    const StringModel& m = form.m;
    const int32_t first = k * (m.NGridCells + 2);
    for (int32_t i = 0; i <= m.NGridCells + 1; ++i) {
      if (m.Y[i] != double(m.StoredY[first + i]) || m.VY[i] != double(m.StoredVY[first + i])) {
        return false;
      }
    }
    return true;
  }
};

TEST_F(BrowserTest, AtStartUpOnlySnapshotZeroCanBeNamed) {
  EXPECT_EQ(form.vsbStoredStateNumber.Max(), 0);
  // The field shows "0" already: emptied first, then "0" typed.
  Paste(form.txtStoredStateNumber, "");
  Type(form.txtStoredStateNumber, "0");
  EXPECT_EQ(form.txtTime.Text(), "t=0.");
  for (const char* ignored : {"1", "7", "-1", "0.6", "abc", "-"}) {
    SCOPED_TRACE(ignored);
    Paste(form.txtStoredStateNumber, "");
    Paste(form.txtStoredStateNumber, ignored);
    EXPECT_EQ(form.txtTime.Text(), "t=0.");
    EXPECT_EQ(form.vsbStoredStateNumber.Value(), 0);
    EXPECT_EQ(form.m.StoredStateNumber, 0);
  }
}

TEST_F(BrowserTest, ARunShowsEachSnapshotAsItIsStored) {
  form.cmdBegin_Click();
  for (int32_t k = 1; k <= 4; ++k) {
    while (form.m.NStoredStates < k + 1) form.tmrMetronome_Timer();
    EXPECT_EQ(form.vsbStoredStateNumber.Max(), k);
    EXPECT_EQ(form.vsbStoredStateNumber.Value(), k);
    EXPECT_EQ(form.txtStoredStateNumber.Text(), IntText(k));
    EXPECT_EQ(form.m.StoredStateNumber, k);
  }
}

// The bar writes the time with a decimal always shown, the field with the
// point alone for a whole time; the field's handler writes last.
TEST_F(BrowserTest, BarAndFieldShowTheTimeInTheirOwnPatterns) {
  StoreSnapshots(5);
  const StringModel& m = form.m;
  for (int32_t k : {0, 3, 1, 4}) {
    SCOPED_TRACE(k);
    form.vsbStoredStateNumber.SetValue(k);
    EXPECT_EQ(form.txtStoredStateNumber.Text(), IntText(k));
    EXPECT_EQ(form.txtTime.Text(), TimeText(m.StoredTime[k], "#0.0####"));
    EXPECT_TRUE(ProfilesHoldSnapshot(k));
  }
  for (int32_t k : {2, 0, 4}) {
    SCOPED_TRACE(k);
    Type(form.txtStoredStateNumber, IntText(k));
    EXPECT_EQ(form.vsbStoredStateNumber.Value(), k);
    EXPECT_EQ(form.txtTime.Text(), TimeText(m.StoredTime[k], "#0.####"));
    EXPECT_TRUE(ProfilesHoldSnapshot(k));
  }
  // Halves go to the even neighbour.
  Paste(form.txtStoredStateNumber, "2.5");
  EXPECT_EQ(form.vsbStoredStateNumber.Value(), 2);
  Paste(form.txtStoredStateNumber, "3.5");
  EXPECT_EQ(form.vsbStoredStateNumber.Value(), 4);
  // Leaving the field shows the snapshot on display again.
  Paste(form.txtStoredStateNumber, "abc");
  form.txtStoredStateNumber_LostFocus();
  EXPECT_EQ(form.txtStoredStateNumber.Text(), "4");
}

// After a reload the bar's range ends at the old count while the store has
// been emptied: the bar names snapshots, and nothing is loaded or drawn.
TEST_F(BrowserTest, AfterAReloadTheBrowserLoadsNothing) {
  StoreSnapshots(5);
  Type(form.txtNGridCells, "40");
  ASSERT_EQ(form.m.NGridCells, 40);
  EXPECT_EQ(form.vsbStoredStateNumber.Max(), 5);
  std::vector<double> y;
  for (int32_t i = 0; i <= 41; ++i) y.push_back(form.m.Y[i]);
  const int32_t clears = port.displacement.clears;
  for (int32_t k : {3, 5, 0, 4}) {
    SCOPED_TRACE(k);
    form.vsbStoredStateNumber.SetValue(k);
    EXPECT_EQ(form.txtStoredStateNumber.Text(), IntText(k));
    for (int32_t i = 0; i <= 41; ++i) ASSERT_EQ(form.m.Y[i], y[static_cast<std::size_t>(i)]);
  }
  EXPECT_EQ(port.displacement.clears, clears);
}

TEST_F(BrowserTest, MultipleKeepsThePlotsSingleClearsThemFirst) {
  StoreSnapshots(3);
  form.cmdMultiplePlots_Click();
  int32_t clears = port.displacement.clears;
  form.vsbStoredStateNumber.SetValue(1);
  EXPECT_EQ(port.displacement.clears, clears);
  form.cmdSinglePlots_Click();
  form.vsbStoredStateNumber.SetValue(2);
  EXPECT_EQ(port.displacement.clears, clears + 1);
  clears = port.displacement.clears;
  form.cmdClearPlots_Click();
  EXPECT_EQ(port.displacement.clears, clears + 1);
}

}  // namespace
}  // namespace tonvale
