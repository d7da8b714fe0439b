// The stored-state browser and the plot modes of the window: the bar and
// the field that name a snapshot, the time they show, what a snapshot loads
// and draws, Single, Multi and Clear; and that the browser never reads a
// snapshot the store does not hold.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include "model/numbers.h"
#include "model/snapshot_store.h"
#include "ui/binding/frm_tonvale.h"
#include "ui/qt_app.h"
#include "ui/scripted_platform.h"
#include "ui/widgets/caption_button.h"
#include "ui/widgets/picture_surface.h"
#include "ui/window_driver.h"

namespace tonvale {
namespace {

using test::DragTo;
using test::PasteInto;
using test::TypeInto;

// Each test shows the window; the destructor then requires every queued answer to have been used
// and no dialog or message to have been shown.
class BrowserTest : public test::WidgetTest {
 protected:
  BrowserTest() { window.show(); }
  ~BrowserTest() override {
    EXPECT_TRUE(platform.AllAnswersUsed());
    EXPECT_TRUE(platform.Shown().empty());
  }

  // A halted run that has stored `snapshots` snapshots.
  void StoreSnapshots(int32_t snapshots) {
    // The run is begun, ticked until the given number of snapshots is stored, then halted with
    // Pause.
    test::BeginRun(window);
    test::TickUntilStored(window, snapshots);
    QTest::mouseClick(window.cmdPause, Qt::LeftButton);
  }

  // Whether the profiles hold snapshot k, each value widened from the store.
  bool ProfilesHoldSnapshot(int32_t k) const {
    const StringModel& m = window.m;
    // The store keeps each snapshot as a block of NGridCells + 2 values, end cells included: with
    // 501 cells, snapshot 2 starts at 2 * 503 = 1006.
    const int32_t first = k * (m.NGridCells + 2);
    for (int32_t i = 0; i <= m.NGridCells + 1; ++i) {
      // The stored values are converted to double before an exact comparison, so a profile must
      // hold the stored value itself.
      if (m.Y[i] != double(m.StoredY[first + i]) || m.Rho[i] != double(m.StoredRho[i]) ||
          m.VY[i] != double(m.StoredVY[first + i])) {
        return false;
      }
    }
    return true;
  }

  void TypeSnapshotNumber(const char* text) {
    // The old text is selected and erased with a key, then the new text typed key by key, so the
    // field's handlers see ordinary typing.
    window.txtStoredStateNumber->setFocus();
    window.txtStoredStateNumber->selectAll();
    QTest::keyClick(window.txtStoredStateNumber, Qt::Key_Backspace);
    QTest::keyClicks(window.txtStoredStateNumber, text);
  }

  test::ScriptedPlatform platform;
  frmTonvale window{platform};
};

TEST_F(BrowserTest, AtStartUpTypingZeroShowsOnlyTheTimeWithItsPoint) {
  EXPECT_EQ(window.vsbStoredStateNumber->minimum(), 0);
  EXPECT_EQ(window.vsbStoredStateNumber->maximum(), 0);
  EXPECT_EQ(window.txtTime->text(), "t=0.0");
  // Plots are cleared first, so a blank plot afterwards shows that the typing drew nothing.
  window.cmdClearPlots->click();
  const StringModel before = window.m;
  TypeSnapshotNumber("0");
  // The field's pattern drops the decimal for a whole time, where the start-up text kept it.
  EXPECT_EQ(window.txtTime->text(), "t=0.");
  EXPECT_EQ(test::ModelDifferences(before, window.m), std::vector<std::string>{});
  EXPECT_TRUE(test::IsBlank(*window.pctDisplacementPlot));  // nothing drawn
  // Numbers the bar cannot show, and negative numbers, are ignored.
  for (const char* ignored : {"1", "7", "-1", "0.6", "abc", "-"}) {
    TypeSnapshotNumber(ignored);
    EXPECT_EQ(window.txtTime->text(), "t=0.") << ignored;
    EXPECT_EQ(window.vsbStoredStateNumber->value(), 0) << ignored;
    EXPECT_EQ(test::ModelDifferences(before, window.m), std::vector<std::string>{}) << ignored;
  }
}

TEST_F(BrowserTest, ARunStoresEachSnapshotAndTheBrowserShowsIt) {
  test::BeginRun(window);
  for (int32_t k = 1; k <= 4; ++k) {
    // Storing k + 1 snapshots numbers them 0 to k, so the bar's maximum and value are both k.
    test::TickUntilStored(window, k + 1);
    EXPECT_EQ(window.vsbStoredStateNumber->maximum(), k);
    EXPECT_EQ(window.vsbStoredStateNumber->value(), k);
    EXPECT_EQ(window.txtStoredStateNumber->text(), QString::fromStdString(IntText(k)));
    EXPECT_EQ(window.m.StoredStateNumber, k);
  }
}

// The bar writes the time with a decimal always shown, the field with the
// point alone for a whole time; the field's handler writes last.
TEST_F(BrowserTest, BarAndFieldShowTheTimeInTheirOwnPatterns) {
  StoreSnapshots(5);
  const StringModel& m = window.m;
  // Snapshots are visited out of order, so each drag must load its own snapshot and not merely the
  // next one.
  for (int32_t k : {0, 3, 1, 4}) {
    SCOPED_TRACE(k);
    DragTo(window.vsbStoredStateNumber, k);
    EXPECT_EQ(window.txtStoredStateNumber->text(), QString::fromStdString(IntText(k)));
    // The bar writes the time with at least one decimal.
    EXPECT_EQ(window.txtTime->text(),
              QString::fromStdString(TimeText(m.StoredTime[k], "#0.0####")));
    EXPECT_EQ(m.StoredStateNumber, k);
    EXPECT_TRUE(ProfilesHoldSnapshot(k));
  }
  // Snapshot 0 is at time zero, which the bar's pattern writes as "t=0.0".
  DragTo(window.vsbStoredStateNumber, 0);
  EXPECT_EQ(window.txtTime->text(), "t=0.0");
  for (int32_t k : {2, 0, 4}) {
    SCOPED_TRACE(k);
    TypeSnapshotNumber(IntText(k).c_str());
    EXPECT_EQ(window.vsbStoredStateNumber->value(), k);
    // The field's pattern shows decimals only when the time has them.
    EXPECT_EQ(window.txtTime->text(), QString::fromStdString(TimeText(m.StoredTime[k], "#0.####")));
    EXPECT_TRUE(ProfilesHoldSnapshot(k));
  }
  // After the field's last edit its pattern, not the bar's, holds the text.
  EXPECT_EQ(window.txtTime->text(), QString::fromStdString(TimeText(m.StoredTime[4], "#0.####")));
  TypeSnapshotNumber("0");
  EXPECT_EQ(window.txtTime->text(), "t=0.");
  // Halves go to the even neighbour.
  PasteInto(window.txtStoredStateNumber, "2.5");
  EXPECT_EQ(window.vsbStoredStateNumber->value(), 2);
  PasteInto(window.txtStoredStateNumber, "3.5");
  EXPECT_EQ(window.vsbStoredStateNumber->value(), 4);
}

TEST_F(BrowserTest, TypingTheNumberShownOnlyRewritesTheTime) {
  StoreSnapshots(4);
  DragTo(window.vsbStoredStateNumber, 2);
  // The plots are cleared while snapshot 2 is shown; typing that same number must then load and
  // draw nothing.
  window.cmdClearPlots->click();
  const StringModel before = window.m;
  TypeSnapshotNumber("2");
  EXPECT_EQ(test::ModelDifferences(before, window.m), std::vector<std::string>{});
  EXPECT_TRUE(test::IsBlank(*window.pctDisplacementPlot));
  EXPECT_TRUE(test::IsBlank(*window.pctDensityPlot));
  EXPECT_EQ(window.txtTime->text(),
            QString::fromStdString(TimeText(window.m.StoredTime[2], "#0.####")));
}

TEST_F(BrowserTest, BrowsingBackToSnapshotZeroShowsTheSelectedCellsAgain) {
  StoreSnapshots(3);
  const StringModel& m = window.m;
  // Cell 100 is selected while start-up's cell 251 stays selected as well.
  DragTo(window.hsbMSelected, 100);
  // Away from the initial state only the open square of the current cell.
  DragTo(window.vsbStoredStateNumber, 1);
  // At snapshot 1 the square is drawn only for the current cell, 100.
  EXPECT_TRUE(
      test::HasSquareAt(window, *window.pctDisplacementPlot, 100, m.Y[100], m.YMin, m.YMax));
  EXPECT_FALSE(
      test::HasSquareAt(window, *window.pctDisplacementPlot, 251, m.Y[251], m.YMin, m.YMax));
  // Back at snapshot 0 the profiles are the initial state again and both selected cells show their
  // squares.
  DragTo(window.vsbStoredStateNumber, 0);
  EXPECT_TRUE(ProfilesHoldSnapshot(0));
  EXPECT_TRUE(
      test::HasSquareAt(window, *window.pctDisplacementPlot, 251, m.Y[251], m.YMin, m.YMax));
  EXPECT_TRUE(
      test::HasSquareAt(window, *window.pctDisplacementPlot, 100, m.Y[100], m.YMin, m.YMax));
}

TEST_F(BrowserTest, MultiPilesTheSnapshotsUpSingleShowsTheLastOnly) {
  StoreSnapshots(5);
  DragTo(window.vsbStoredStateNumber, 3);
  DragTo(window.vsbStoredStateNumber, 4);
  // Snapshot 4 drawn alone, for comparison with the piled picture.
  const QImage lastAlone = test::Picture(*window.pctDisplacementPlot);

  QTest::mouseClick(window.cmdMultiplePlots, Qt::LeftButton);
  EXPECT_EQ(window.m.MultiplePlots, 1);
  // Switching to Multi only sets the mode and leaves the picture as it was.
  EXPECT_EQ(test::Picture(*window.pctDisplacementPlot), lastAlone);  // nothing redrawn
  DragTo(window.vsbStoredStateNumber, 0);
  DragTo(window.vsbStoredStateNumber, 4);
  const QImage piled = test::Picture(*window.pctDisplacementPlot);
  // Every pixel of the last curve alone is on the pile, and the pile has more.
  const QRgb back = window.pctDisplacementPlot->BackColour().rgb();
  int extra = 0;
  for (int y = 0; y < piled.height(); ++y) {
    for (int x = 0; x < piled.width(); ++x) {
      if (lastAlone.pixel(x, y) != back) {
        ASSERT_EQ(piled.pixel(x, y), lastAlone.pixel(x, y)) << x << "," << y;
      } else if (piled.pixel(x, y) != back) {
        ++extra;
      }
    }
  }
  EXPECT_GT(extra, 100);

  // In Single mode a visit to 0 and then 4 leaves exactly the picture of 4 alone.
  QTest::mouseClick(window.cmdSinglePlots, Qt::LeftButton);
  EXPECT_EQ(window.m.MultiplePlots, 0);
  DragTo(window.vsbStoredStateNumber, 0);
  DragTo(window.vsbStoredStateNumber, 4);
  EXPECT_EQ(test::Picture(*window.pctDisplacementPlot), lastAlone);
}

TEST_F(BrowserTest, ClearWipesTheThreeProfilePlotsAndLeavesTheSpaceTimePicture) {
  StoreSnapshots(3);
  // The space-time picture is painted by hand so that a complete picture can be captured before
  // Clear.
  window.pctSpaceTime_Paint();
  const QImage spaceTime = test::Picture(*window.pctSpaceTime);
  ASSERT_FALSE(test::IsBlank(*window.pctSpaceTime));
  const StringModel before = window.m;
  // Clear changes no model field, only three of the four surfaces.
  QTest::mouseClick(window.cmdClearPlots, Qt::LeftButton);
  EXPECT_TRUE(test::IsBlank(*window.pctDisplacementPlot));
  EXPECT_TRUE(test::IsBlank(*window.pctDensityPlot));
  EXPECT_TRUE(test::IsBlank(*window.pctVelocityPlot));
  EXPECT_EQ(test::Picture(*window.pctSpaceTime), spaceTime);
  EXPECT_EQ(test::ModelDifferences(before, window.m), std::vector<std::string>{});
}

// After a reload the bar's range ends at the old count, one beyond the last
// snapshot, while the store has been emptied: no snapshot is there to show.
TEST_F(BrowserTest, AfterAReloadTheBrowserLoadsNothing) {
  StoreSnapshots(5);
  const double time3 = window.m.StoredTime[3];
  // Typing a new cell count reloads the string; the store is emptied but the bar's maximum goes to
  // the old count, 5, one beyond the last snapshot, 4.
  TypeInto(window.txtNGridCells, "40");
  ASSERT_EQ(window.m.NGridCells, 40);
  EXPECT_EQ(window.vsbStoredStateNumber->maximum(), 5);
  const StringModel before = window.m;
  window.cmdClearPlots->click();

  for (int32_t k : {3, 5, 0, 4}) {
    SCOPED_TRACE(k);
    DragTo(window.vsbStoredStateNumber, k);
    EXPECT_EQ(window.txtStoredStateNumber->text(), QString::fromStdString(IntText(k)));
    std::vector<std::string> changed = test::ModelDifferences(before, window.m);
    // Only the browsed number may change; nothing else in the model is loaded.
    std::erase(changed, "StoredStateNumber");
    EXPECT_EQ(changed, std::vector<std::string>{});
    EXPECT_TRUE(test::IsBlank(*window.pctDisplacementPlot));
  }
  DragTo(window.vsbStoredStateNumber, 3);
  // The bar still shows the time snapshot 3 had before the reload, read out before the cell count
  // changed.
  EXPECT_EQ(window.txtTime->text(), QString::fromStdString(TimeText(time3, "#0.0####")));
  TypeSnapshotNumber("5");
  EXPECT_EQ(window.vsbStoredStateNumber->value(), 5);
  EXPECT_TRUE(test::IsBlank(*window.pctDensityPlot));
  // Restart makes the present profiles snapshot 0 of a new store.
  QTest::mouseClick(window.cmdRestart, Qt::LeftButton);
  EXPECT_EQ(window.vsbStoredStateNumber->maximum(), 0);
  for (int32_t i = 0; i <= 41; ++i) ASSERT_GT(window.m.Rho[i], 0.0) << i;
}

TEST_F(BrowserTest, AfterAShrinkSnapshotsBeyondTheStoreShowNothing) {
  StoreSnapshots(8);
  // 0.1 periods leaves room for 4 snapshots of 503 values each.
  TypeInto(window.txtNPeriods, "0.1");  // 4 slots
  ASSERT_EQ(window.m.StoreCapacity, 4 * 503);
  // The bar keeps its range up to the 8th snapshot, 7, past the shrunken store.
  ASSERT_EQ(window.vsbStoredStateNumber->maximum(), 7);
  window.cmdClearPlots->click();
  const StringModel before = window.m;
  for (int32_t k : {4, 7}) {
    DragTo(window.vsbStoredStateNumber, k);
    EXPECT_EQ(window.txtStoredStateNumber->text(), QString::fromStdString(IntText(k)));
    EXPECT_EQ(window.txtTime->text(),
              QString::fromStdString(TimeText(window.m.StoredTime[k], "#0.0####")));
    // Snapshots 4 and 7 lie beyond the store: the profiles stay as they were and nothing is drawn,
    // though the number and the time are shown.
    EXPECT_EQ(window.m.Y[100], before.Y[100]);
    EXPECT_TRUE(test::IsBlank(*window.pctVelocityPlot)) << k;
  }
  // Snapshot 3 still fits in the store, so it loads and draws.
  DragTo(window.vsbStoredStateNumber, 3);
  EXPECT_TRUE(ProfilesHoldSnapshot(3));
  EXPECT_FALSE(test::IsBlank(*window.pctVelocityPlot));
}

TEST_F(BrowserTest, ANewBeginKeepsTheOldRangeUntilItsFirstSnapshot) {
  StoreSnapshots(5);
  // A new Begin stores only its own snapshot 0, while the bar keeps the old range up to 4.
  test::BeginRun(window);
  QTest::mouseClick(window.cmdPause, Qt::LeftButton);
  ASSERT_EQ(window.m.NStoredStates, 1);
  EXPECT_EQ(window.vsbStoredStateNumber->maximum(), 4);
  window.cmdClearPlots->click();
  const StringModel before = window.m;
  // Snapshot 3 belongs to the old run, not to the new store, so nothing is loaded or drawn.
  DragTo(window.vsbStoredStateNumber, 3);
  EXPECT_EQ(window.m.Y[100], before.Y[100]);
  EXPECT_TRUE(test::IsBlank(*window.pctDisplacementPlot));
  DragTo(window.vsbStoredStateNumber, 0);
  EXPECT_TRUE(ProfilesHoldSnapshot(0));
  EXPECT_FALSE(test::IsBlank(*window.pctDisplacementPlot));
}

}  // namespace
}  // namespace tonvale
