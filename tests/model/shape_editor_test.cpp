/*
 * Checks the shape editor, which keeps a sorted list of selected cells (SelectedCells with
 * matching SelectedY, SelectedRho and SelectedVY), closed by entries for the two fixed ends. It
 * refills the Y, Rho, VY and wave-speed profiles between neighbouring entries along straight
 * lines. A RecordingView logs every call the editor makes on the view, with its name, flag and
 * text, so the tests can check the order of messages and redraws. The default model has 501 cells
 * with points 0 to 502, and cell 251 as its only selection. Some Selects also retime the run from
 * cell 1's wave speed, which changes Period, TEnd, DtPlot and TPlotNext.
 */
#include "model/shape_editor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "model/string_model.h"
#include "support/recording_view.h"

namespace tonvale {
namespace {

using test::RecordingView;
using Names = std::vector<std::string>;

// One redraw per profile, in the order the editor calls them.
const Names kRedraw = {"Y", "Rho", "VY"};

// Joins expected call sequences in order.
Names Concat(std::initializer_list<Names> parts) {
  Names all;
  for (const Names& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// The live entries of the selected-cell list, ends included.
std::vector<int32_t> ListCells(const StringModel& m) {
  std::vector<int32_t> cells;
  // NSelected counts only the interior cells, so the live entries run from 0 to NSelected + 1.
  for (int32_t i = 0; i <= m.NSelected + 1; ++i) cells.push_back(m.SelectedCells[i]);
  return cells;
}

// Everything the editor may touch, compared exactly.
void ExpectSameEditorState(const StringModel& a, const StringModel& b) {
  ASSERT_EQ(a.NGridCells, b.NGridCells);
  EXPECT_EQ(a.NSelected, b.NSelected);
  // The list arrays are compared past the live entries, up to NGridCells + 2, so entries left
  // beyond the end must match too.
  for (int32_t i = 0; i <= a.NGridCells + 2; ++i) {
    EXPECT_EQ(a.SelectedCells[i], b.SelectedCells[i]) << "entry " << i;
    EXPECT_EQ(a.SelectedY[i], b.SelectedY[i]) << "entry " << i;
    EXPECT_EQ(a.SelectedRho[i], b.SelectedRho[i]) << "entry " << i;
    EXPECT_EQ(a.SelectedVY[i], b.SelectedVY[i]) << "entry " << i;
  }
  for (int32_t i = a.X.lo(); i <= a.X.hi(); ++i) {
    EXPECT_EQ(a.Y[i], b.Y[i]) << "cell " << i;
    EXPECT_EQ(a.Rho[i], b.Rho[i]) << "cell " << i;
    EXPECT_EQ(a.VY[i], b.VY[i]) << "cell " << i;
    EXPECT_EQ(a.WaveSpeedSq[i], b.WaveSpeedSq[i]) << "cell " << i;
    EXPECT_EQ(a.WaveSpeed[i], b.WaveSpeed[i]) << "cell " << i;
  }
  EXPECT_EQ(a.MSelected, b.MSelected);
  EXPECT_EQ(a.YSelected, b.YSelected);
  EXPECT_EQ(a.RhoSelected, b.RhoSelected);
  EXPECT_EQ(a.VYSelected, b.VYSelected);
  EXPECT_EQ(a.SelectInProgress, b.SelectInProgress);
  EXPECT_EQ(a.YMin, b.YMin);
  EXPECT_EQ(a.YMax, b.YMax);
  EXPECT_EQ(a.RhoMin, b.RhoMin);
  EXPECT_EQ(a.RhoMax, b.RhoMax);
  EXPECT_EQ(a.VYMin, b.VYMin);
  EXPECT_EQ(a.VYMax, b.VYMax);
  EXPECT_EQ(a.Period, b.Period);
  EXPECT_EQ(a.TEnd, b.TEnd);
  EXPECT_EQ(a.DtPlot, b.DtPlot);
  EXPECT_EQ(a.TPlotNext, b.TPlotNext);
}

class ShapeEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadModel(m);
    // A run would have counted this down; only a recomputed run timing
    // puts it back to DtPlot.
    m.TPlotNext = 0.0125;
  }
  // The default list minus its middle cell, then these cells selected.
  void SelectOnly(std::initializer_list<int32_t> cells, double rho = 1.0) {
    ASSERT_TRUE(DeselectCell(m, view, 251));
    // Each cell gets a small height that differs between cells, for example 0.001 × (100 % 7) =
    // 0.002 for cell 100.
    for (int32_t c : cells) ASSERT_TRUE(SelectCell(m, view, c, 0.001 * (c % 7), rho, 0.0));
    // Leaves the view's log empty, so a test sees only the calls it makes itself.
    view.calls.clear();
  }

  StringModel m;
  RecordingView view{&m};
};

TEST_F(ShapeEditorTest, ReselectingTheOnlyCellRecreatesTheList) {
  ASSERT_TRUE(SelectCell(m, view, 251, 0.005, 1.0, 0.0));

  EXPECT_EQ(ListCells(m), (std::vector<int32_t>{0, 251, 502}));
  // Taken out through the window's Deselect, which redraws with the flag
  // cleared; the final redraw comes while the Select is still in progress.
  EXPECT_EQ(view.Names(), Concat({{"DeselectThroughWindow"}, kRedraw, kRedraw}));
  std::vector<int32_t> flags;
  for (const auto& c : view.calls) flags.push_back(c.flag);
  // The first flag is the window's Deselect, made while the Select is in progress. The 0s are the
  // Deselect's redraws, and the last three 1s are the Select's own.
  EXPECT_EQ(flags, (std::vector<int32_t>{1, 0, 0, 0, 1, 1, 1}));
  EXPECT_EQ(m.SelectInProgress, 0);

  EXPECT_EQ(m.Y[0], 0.0);
  EXPECT_EQ(m.Y[251], 0.005);
  EXPECT_EQ(m.Y[502], 0.0);
  // With the list recreated as {0, 251, 502}, Y is two straight lines from the fixed ends up to
  // 0.005 at cell 251.
  for (int32_t i = 0; i <= 251; ++i) EXPECT_NEAR(m.Y[i], 0.005 * i / 251, 1e-16) << i;
  for (int32_t i = 251; i <= 502; ++i) EXPECT_NEAR(m.Y[i], 0.005 * (502 - i) / 251, 1e-16) << i;
  // Creating the list times the run, which puts TPlotNext back from SetUp's 0.0125 to DtPlot.
  EXPECT_EQ(m.TPlotNext, m.DtPlot);
  EXPECT_EQ(m.MSelected, 251);
  EXPECT_EQ(m.YSelected, 0.005);
}

TEST_F(ShapeEditorTest, CreatedListTimesTheRunFromCellOneBeforeTheRefill) {
  ASSERT_TRUE(SelectCell(m, view, 251, 0.01, 4.0, 0.0));

  // Both ends take the new density, so the whole string ends at 4 ...
  for (int32_t i : {0, 1, 251, 501, 502}) {
    EXPECT_EQ(m.Rho[i], 4.0) << i;
    // The wave speed is the square root of 1/Rho: sqrt(1/4) = 0.5.
    EXPECT_EQ(m.WaveSpeed[i], 0.5) << i;
  }
  EXPECT_EQ(m.SelectedRho[0], 4.0);
  EXPECT_EQ(m.SelectedRho[2], 4.0);
  // ... but the run was timed from cell 1 before it was refilled.
  EXPECT_EQ(m.Period, 1.0);
  // 0.025 is DtPlot for a period of 1 at 40 plots per period, 1/40.
  EXPECT_EQ(m.TPlotNext, 0.025);
}

TEST_F(ShapeEditorTest, NeighbourOfASelectedCellRefillsOnlyTheFarSide) {
  const StringModel before = m;
  ASSERT_TRUE(SelectCell(m, view, 252, 0.004, 2.0, 0.001));

  // 252 is added beside the selected 251, so only the span from 252 to the right end is refilled.
  EXPECT_EQ(ListCells(m), (std::vector<int32_t>{0, 251, 252, 502}));
  EXPECT_EQ(view.Names(), kRedraw);
  for (int32_t i = 0; i <= 251; ++i) {
    EXPECT_EQ(m.Y[i], before.Y[i]) << i;
    EXPECT_EQ(m.Rho[i], before.Rho[i]) << i;
    EXPECT_EQ(m.WaveSpeed[i], before.WaveSpeed[i]) << i;
  }
  EXPECT_EQ(m.Rho[252], 2.0);
  // The squared wave speed is 1/Rho: 1/2 at cell 252.
  EXPECT_EQ(m.WaveSpeedSq[252], 0.5);
  EXPECT_EQ(m.WaveSpeed[252], std::sqrt(0.5));
  EXPECT_EQ(m.VY[252], 0.001);
  // The right span runs from cell 252 down to the fixed end, with the
  // derived wave speed.
  for (int32_t i = 253; i <= 501; ++i) {
    EXPECT_NEAR(m.Y[i], 0.004 * (502 - i) / 250, 1e-16) << i;
    // The density falls along a straight line from 2 at cell 252 to the end's 1 at cell 502, a
    // drop of 1/250 per cell.
    EXPECT_NEAR(m.Rho[i], 2.0 - (i - 252) / 250.0, 1e-14) << i;
    EXPECT_EQ(m.WaveSpeedSq[i], 1.0 / m.Rho[i]) << i;
    EXPECT_EQ(m.WaveSpeed[i], std::sqrt(m.WaveSpeedSq[i])) << i;
  }
  // Inside the list: no new run timing.
  EXPECT_EQ(m.TPlotNext, 0.0125);
  EXPECT_EQ(m.Period, 1.0);
}

TEST_F(ShapeEditorTest, SelectingAnEndCellClosesThatEndOnly) {
  struct Case {
    int32_t cell, end, neighbour, otherEnd;
    bool timed;
  };
  for (const Case& c : {Case{1, 0, 1, 502, true}, Case{501, 502, 501, 0, false}}) {
    SCOPED_TRACE(c.cell);
    StringModel fresh;
    LoadModel(fresh);
    fresh.TPlotNext = 0.0125;
    RecordingView v(&fresh);
    ASSERT_TRUE(SelectCell(fresh, v, c.cell, 0.004, 4.0, 0.003));

    // The left end is always entry 0, and the right end is the entry after the last interior cell.
    const int32_t endEntry = c.end == 0 ? 0 : fresh.NSelected + 1;
    EXPECT_EQ(fresh.SelectedCells[endEntry], c.end);
    EXPECT_EQ(fresh.SelectedRho[endEntry], 4.0);
    EXPECT_EQ(fresh.SelectedY[endEntry], 0.0);
    EXPECT_EQ(fresh.SelectedVY[endEntry], 0.0);
    EXPECT_EQ(fresh.Rho[c.end], 4.0);
    EXPECT_EQ(fresh.WaveSpeedSq[c.end], 0.25);
    EXPECT_EQ(fresh.WaveSpeed[c.end], 0.5);
    EXPECT_EQ(fresh.Y[c.end], 0.0);
    EXPECT_EQ(fresh.VY[c.end], 0.0);
    // The other end keeps the density it had.
    EXPECT_EQ(fresh.Rho[c.otherEnd], 1.0);
    const int32_t otherEntry = c.otherEnd == 0 ? 0 : fresh.NSelected + 1;
    EXPECT_EQ(fresh.SelectedRho[otherEntry], 1.0);
    // Only cell 1 times the run.
    EXPECT_EQ(fresh.Period, c.timed ? 2.0 : 1.0);
    EXPECT_EQ(fresh.TEnd, c.timed ? 4.0 : 2.0);
    EXPECT_EQ(fresh.DtPlot, c.timed ? 0.05 : 0.025);
    EXPECT_EQ(fresh.TPlotNext, c.timed ? 0.05 : 0.0125);
  }
}

TEST_F(ShapeEditorTest, DeselectingTheOnlyCellEmptiesTheListAndKeepsTheShape) {
  const StringModel before = m;
  ASSERT_TRUE(DeselectCell(m, view, 251));

  EXPECT_EQ(m.NSelected, 0);
  EXPECT_EQ(ListCells(m), (std::vector<int32_t>{0, 502}));
  EXPECT_EQ(view.Names(), kRedraw);
  // Emptying the list does not refill anything, so every displacement stays where it was.
  for (int32_t i = 0; i <= 502; ++i) EXPECT_EQ(m.Y[i], before.Y[i]) << i;

  // The next Select builds a new list whose ends take its density.
  ASSERT_TRUE(SelectCell(m, view, 100, 0.002, 3.0, 0.0));
  EXPECT_EQ(ListCells(m), (std::vector<int32_t>{0, 100, 502}));
  for (int32_t end : {0, 502}) {
    EXPECT_EQ(m.Rho[end], 3.0);
    // The squared wave speed at the ends follows the new density: 1/3.
    EXPECT_EQ(m.WaveSpeedSq[end], 1.0 / 3.0);
    EXPECT_EQ(m.Y[end], 0.0);
  }
  EXPECT_EQ(m.SelectedRho[0], 3.0);
  EXPECT_EQ(m.SelectedRho[2], 3.0);
}

TEST_F(ShapeEditorTest, DeselectRefillsWithTheReferenceWaveSpeed) {
  SelectOnly({100, 200, 300}, 2.0);
  // The selected density 2 gave the span a squared wave speed of 1/2.
  ASSERT_EQ(m.WaveSpeedSq[150], 0.5);
  m.TPlotNext = 0.0125;

  // Removing cell 200 joins the spans 100..200 and 200..300 into one straight line.
  ASSERT_TRUE(DeselectCell(m, view, 200));
  EXPECT_EQ(ListCells(m), (std::vector<int32_t>{0, 100, 300, 502}));
  EXPECT_EQ(m.MSelected, 200);
  EXPECT_EQ(view.Names(), kRedraw);
  for (int32_t i = 101; i <= 299; ++i) {
    EXPECT_EQ(m.Rho[i], 2.0) << i;
    // In a deselected span the density stays a line between its neighbours, here 2 to 2, but the
    // wave speed is set to the reference speed rather than derived from the density.
    EXPECT_EQ(m.WaveSpeedSq[i], m.WaveSpeed0Sq) << i;
    EXPECT_EQ(m.WaveSpeed[i], m.WaveSpeed0) << i;
  }
  EXPECT_NEAR(m.Y[200], (m.Y[100] + m.Y[300]) / 2, 1e-16);
  EXPECT_EQ(m.TPlotNext, 0.0125);  // a Deselect never times the run
}

TEST_F(ShapeEditorTest, DeselectingACellThatIsNotSelectedOnlyRedraws) {
  m.SelectInProgress = 1;
  StringModel expected = m;
  // Deselecting a cell that is not in the list only makes it the current cell and clears the
  // in-progress flag.
  expected.MSelected = 300;
  expected.SelectInProgress = 0;

  ASSERT_TRUE(DeselectCell(m, view, 300));
  EXPECT_EQ(view.Names(), kRedraw);
  ExpectSameEditorState(m, expected);
}

TEST_F(ShapeEditorTest, ResetKeepsTheFirstAndLastSelectedCells) {
  ASSERT_TRUE(DeselectCell(m, view, 251));
  ASSERT_TRUE(SelectCell(m, view, 40, 0.004, 1.0, 0.0));
  ASSERT_TRUE(SelectCell(m, view, 100, 0.006, 2.0, 0.01));
  ASSERT_TRUE(SelectCell(m, view, 250, 0.002, 3.0, -0.01));
  ASSERT_TRUE(SelectCell(m, view, 400, 0.001, 1.0, 0.039));
  view.calls.clear();
  ResetSelection(m, view);

  // The list was {0, 40, 100, 250, 400, 502}. The reset removes the interior cells 100 and 250 and
  // leaves the first and last selected cells.
  EXPECT_EQ(ListCells(m), (std::vector<int32_t>{0, 40, 400, 502}));
  EXPECT_EQ(m.MSelected, 100);
  // Two removals with their redraws, then the reset's own.
  EXPECT_EQ(view.Names(), Concat({kRedraw, kRedraw, kRedraw}));
  // One straight line per quantity from the profiles at 40 and 400: the
  // reciprocal of the distance first, then one addition per cell (for this
  // velocity, dividing by the distance instead gives other bits).
  const double inv = 1.0 / 360;
  const double dY = (m.Y[400] - m.Y[40]) * inv;
  const double dVY = (m.VY[400] - m.VY[40]) * inv;
  double y = m.Y[40];
  double vy = m.VY[40];
  for (int32_t i = 41; i <= 399; ++i) {
    y = y + dY;
    vy = vy + dVY;
    EXPECT_EQ(m.Y[i], y) << i;
    EXPECT_EQ(m.VY[i], vy) << i;
    // The densities at 40 and 400 are both 1, so the line between them is flat, and the span takes
    // the reference wave speed.
    EXPECT_EQ(m.Rho[i], 1.0) << i;
    EXPECT_EQ(m.WaveSpeed[i], m.WaveSpeed0) << i;
  }
}

TEST_F(ShapeEditorTest, ResetWithTwoOrFewerSelectedCellsOnlyRedraws) {
  // With one selected cell (251) or two (251 and 400) there is nothing between the first and last,
  // so the reset only redraws.
  for (int32_t extra : {0, 1}) {
    SCOPED_TRACE(extra);
    if (extra) {
      ASSERT_TRUE(SelectCell(m, view, 400, 0.003, 1.0, 0.0));
    }
    view.calls.clear();
    const StringModel before = m;
    ResetSelection(m, view);
    EXPECT_EQ(view.Names(), kRedraw);
    ExpectSameEditorState(m, before);
  }
}

TEST_F(ShapeEditorTest, SelectWidensThePlotRangesExactly) {
  struct Case {
    double y, rho, v;
    // A pointer to the one range limit each case should move; the other five must keep their
    // loaded values.
    double StringModel::*limit;
    double expected;
  };
  const Case cases[] = {
      {0.03, 1.0, 0.0, &StringModel::YMax, 0.03}, {-0.04, 1.0, 0.0, &StringModel::YMin, -0.04},
      {0.0, 5.0, 0.0, &StringModel::RhoMax, 5.0}, {0.0, 0.5, 0.0, &StringModel::RhoMin, 0.5},
      {0.0, 1.0, 0.2, &StringModel::VYMax, 0.2},  {0.0, 1.0, -0.3, &StringModel::VYMin, -0.3},
  };
  for (const Case& c : cases) {
    StringModel fresh;
    LoadModel(fresh);
    RecordingView v;
    StringModel expected = fresh;
    // Each case widens its one limit to exactly the selected value.
    expected.*c.limit = c.expected;
    ASSERT_TRUE(SelectCell(fresh, v, 100, c.y, c.rho, c.v));
    for (double StringModel::*f :
         {&StringModel::YMin, &StringModel::YMax, &StringModel::RhoMin, &StringModel::RhoMax,
          &StringModel::VYMin, &StringModel::VYMax}) {
      EXPECT_EQ(fresh.*f, expected.*f) << c.y << " " << c.rho << " " << c.v;
    }
  }
}

TEST_F(ShapeEditorTest, LargeDisplacementWarnsAndIsStillApplied) {
  const std::string warning =
      "The value of the transverse displacement that you have selected violates the fundamental "
      "assumption made by this program that all displacements are small compared to the length "
      "of the string (unity).  You are advised to reduce this transverse displacement below the "
      "value  0.015  in order to obtain a consistent computation.";
  EXPECT_EQ(SmallDisplacementWarning(), warning);

  struct Case {
    double y;
    bool warned;
  };
  // 0.02 passes without a warning, 0.0201 warns, and -0.5 does not warn. Each value is stored in
  // the profile whether or not a warning is shown.
  for (const Case& c : {Case{0.02, false}, Case{0.0201, true}, Case{-0.5, false}}) {
    SCOPED_TRACE(c.y);
    StringModel fresh;
    LoadModel(fresh);
    RecordingView v(&fresh);
    ASSERT_TRUE(SelectCell(fresh, v, 100, c.y, 1.0, 0.0));
    EXPECT_EQ(fresh.Y[100], c.y);
    EXPECT_EQ(SmallDisplacementWarningDue(c.y), c.warned);
    if (c.warned) {
      // The warning comes first, flagged 1, and the redraws follow.
      EXPECT_EQ(v.Names(), Concat({{"Message"}, kRedraw}));
      EXPECT_EQ(v.calls[0].text, warning);
      EXPECT_EQ(v.calls[0].flag, 1);
    } else {
      EXPECT_EQ(v.Names(), kRedraw);
    }
  }
}

TEST_F(ShapeEditorTest, ContinuedSelectLeavesTheWarningToTheWindow) {
  m.SelectInProgress = 1;
  // 0.05 is a displacement that would warn on a first Select, but a continued Select only redraws
  // and clears the in-progress flag.
  ASSERT_TRUE(ContinueSelectCell(m, view, 100, 0.05, 1.0, 0.0));
  EXPECT_EQ(view.Names(), kRedraw);
  EXPECT_EQ(m.Y[100], 0.05);
  EXPECT_EQ(m.SelectInProgress, 0);
}

TEST_F(ShapeEditorTest, ReselectingACellReplacesItsEntryAndRefillsFromTheProfiles) {
  ASSERT_TRUE(SelectCell(m, view, 100, 0.004, 1.0, 0.0));
  ASSERT_TRUE(SelectCell(m, view, 300, 0.002, 1.0, 0.0));
  // A run or the Wave button moves the profile away from the list's value.
  m.Y[300] = 0.007;
  view.calls.clear();

  ASSERT_TRUE(SelectCell(m, view, 251, -0.003, 2.0, 0.01));
  // The list was {0, 100, 251, 300, 502}; cell 251's entry is replaced in place with the new
  // values.
  EXPECT_EQ(ListCells(m), (std::vector<int32_t>{0, 100, 251, 300, 502}));
  EXPECT_EQ(m.SelectedY[2], -0.003);
  EXPECT_EQ(m.SelectedRho[2], 2.0);
  EXPECT_EQ(m.SelectedVY[2], 0.01);
  EXPECT_EQ(m.SelectedY[3], 0.002);
  EXPECT_EQ(view.Names(), Concat({{"DeselectThroughWindow"}, kRedraw, kRedraw}));
  // The window is asked to deselect the cell by its number as text.
  EXPECT_EQ(view.calls[0].text, "251");
  // The refill runs toward the profile's 0.007 at cell 300, not toward the list's 0.002, and
  // leaves that profile value in place.
  EXPECT_EQ(m.Y[300], 0.007);
  for (int32_t i = 252; i <= 299; ++i) {
    // The span 251..300 is 49 cells long and rises from -0.003 to 0.007.
    EXPECT_NEAR(m.Y[i], -0.003 + (0.007 + 0.003) * (i - 251) / 49, 1e-16) << i;
  }
  for (int32_t i = 101; i <= 250; ++i) {
    // The span 100..251 is 151 cells long and runs from 0.004 to -0.003.
    EXPECT_NEAR(m.Y[i], 0.004 + (-0.003 - 0.004) * (i - 100) / 151, 1e-16) << i;
  }
}

// The window's Deselect reads the cell number from its own field, which may
// name another cell or none.
TEST_F(ShapeEditorTest, ReselectKeepsTheListWellFormedWhateverTheWindowDeselects) {
  struct Case {
    const char* name;
    int32_t windowRemoves;  // 0: nothing
  };
  for (const Case& c : {Case{"nothing", 0}, Case{"another cell", 100}}) {
    SCOPED_TRACE(c.name);
    StringModel fresh;
    LoadModel(fresh);
    RecordingView v(&fresh);
    ASSERT_TRUE(SelectCell(fresh, v, 100, 0.004, 1.0, 0.0));
    // Replaces the window's Deselect. Either it removes nothing, or it removes cell 100 instead of
    // the cell being reselected.
    v.deselect = [&](int32_t) {
      if (c.windowRemoves) DeselectCell(fresh, v, c.windowRemoves);
    };
    ASSERT_TRUE(SelectCell(fresh, v, 251, 0.006, 1.0, 0.0));
    const std::vector<int32_t> expected = c.windowRemoves ? std::vector<int32_t>{0, 251, 502}
                                                          : std::vector<int32_t>{0, 100, 251, 502};
    EXPECT_EQ(ListCells(fresh), expected);
    // The last interior entry is cell 251 in both cases, holding the new height.
    EXPECT_EQ(fresh.SelectedY[fresh.NSelected], 0.006);
    EXPECT_EQ(fresh.Y[251], 0.006);
  }
}

TEST_F(ShapeEditorTest, SelectRefusesCellsOffTheStringAndDensitiesNotAboveZero) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    int32_t cell;
    double y, rho, v;
    const char* says;
  };
  // Out-of-range cells are refused with the range message, including cell 0 with the large
  // displacement 0.05, so the range check comes before any warning. Densities of 0, below zero,
  // 1e-11 or NaN get the density message. An infinite displacement and a NaN velocity each get
  // their own message. Every case is tried through both SelectCell and ContinueSelectCell.
  const Case cases[] = {
      {0, 0.001, 1.0, 0.0, "from 1 to 501"},  {502, 0.001, 1.0, 0.0, "from 1 to 501"},
      {-3, 0.001, 1.0, 0.0, "from 1 to 501"}, {1000000, 0.001, 1.0, 0.0, "from 1 to 501"},
      {0, 0.05, 1.0, 0.0, "from 1 to 501"},   {100, 0.001, 0.0, 0.0, "density"},
      {100, 0.001, -1.0, 0.0, "density"},     {100, 0.001, 1e-11, 0.0, "density"},
      {100, 0.001, nan, 0.0, "density"},      {100, inf, 1.0, 0.0, "displacement"},
      {100, 0.001, 1.0, nan, "velocity"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.cell << " " << c.y << " " << c.rho << " " << c.v);
    for (bool continued : {false, true}) {
      StringModel fresh;
      LoadModel(fresh);
      const StringModel before = fresh;
      RecordingView v(&fresh);
      if (continued) fresh.SelectInProgress = 1;
      const bool done = continued ? ContinueSelectCell(fresh, v, c.cell, c.y, c.rho, c.v)
                                  : SelectCell(fresh, v, c.cell, c.y, c.rho, c.v);
      EXPECT_FALSE(done);
      // One message, before any warning; no redraw.
      ASSERT_EQ(v.Names(), Names{"Message"});
      EXPECT_NE(v.calls[0].text.find(c.says), std::string::npos) << v.calls[0].text;
      ExpectSameEditorState(fresh, before);
    }
  }
  // A density of 1e-10 on cell 501 is accepted while 1e-11 was refused, so the lowest accepted
  // density lies between the two.
  EXPECT_EQ(SelectRefusal(m, 501, 0.0, 1e-10, 0.0), "");
}

TEST_F(ShapeEditorTest, DeselectRefusesCellsOffTheString) {
  for (int32_t cell : {0, 502, -1}) {
    SCOPED_TRACE(cell);
    const StringModel before = m;
    view.calls.clear();
    EXPECT_FALSE(DeselectCell(m, view, cell));
    // A refused Deselect shows one message and leaves the editor state unchanged.
    EXPECT_EQ(view.Names(), Names{"Message"});
    ExpectSameEditorState(m, before);
  }
}

TEST_F(ShapeEditorTest, SingleCellStringClosesBothEnds) {
  m.NGridCells = 1;
  // Setting NGridCells before LoadModel loads a one-cell string with points 0 to 2.
  LoadModel(m);
  ASSERT_TRUE(SelectCell(m, view, 1, 0.005, 4.0, 0.001));
  EXPECT_EQ(ListCells(m), (std::vector<int32_t>{0, 1, 2}));
  for (int32_t end : {0, 2}) {
    EXPECT_EQ(m.Rho[end], 4.0);
    EXPECT_EQ(m.WaveSpeed[end], 0.5);
    EXPECT_EQ(m.VY[end], 0.0);
  }
  // Cell 1 is selected, so the run is timed from density 4: wave speed 0.5, period 2.
  EXPECT_EQ(m.Period, 2.0);
  ASSERT_TRUE(DeselectCell(m, view, 1));
  EXPECT_EQ(ListCells(m), (std::vector<int32_t>{0, 2}));
}

// Any sequence of edits leaves a sorted list closed by the fixed ends, with
// the profiles at every entry holding that entry's values.
TEST_F(ShapeEditorTest, EditingKeepsTheListWellFormed) {
  // A 12-cell string has points 0 to 13. Of the ten actions, six select, three deselect and one
  // resets. Heights stay within ±0.02, which is never over the warning threshold seen above.
  // Densities run from 0.5 to 4.5, so every Select is accepted.
  m.NGridCells = 12;
  LoadModel(m);
  std::mt19937 random(7);
  std::uniform_int_distribution<int32_t> cell(1, 12), action(0, 9), tenths(-20, 20);
  for (int32_t step = 0; step < 3000; ++step) {
    const int32_t a = action(random);
    if (a < 6) {
      ASSERT_TRUE(SelectCell(m, view, cell(random), 0.001 * tenths(random),
                             2.5 + 0.1 * tenths(random), 0.01 * tenths(random)));
    } else if (a < 9) {
      ASSERT_TRUE(DeselectCell(m, view, cell(random)));
    } else {
      ResetSelection(m, view);
    }
    ASSERT_GE(m.NSelected, 0);
    ASSERT_LE(m.NSelected, 12);
    ASSERT_EQ(m.SelectedCells[0], 0);
    // The right end is entry NSelected + 1 and always names point 13.
    ASSERT_EQ(m.SelectedCells[m.NSelected + 1], 13);
    for (int32_t i = 0; i <= m.NSelected + 1; ++i) {
      const int32_t c = m.SelectedCells[i];
      if (i > 0) {
        ASSERT_LT(m.SelectedCells[i - 1], c) << "step " << step;
      }
      ASSERT_EQ(m.Y[c], m.SelectedY[i]) << "step " << step;
      ASSERT_EQ(m.Rho[c], m.SelectedRho[i]) << "step " << step;
      ASSERT_EQ(m.VY[c], m.SelectedVY[i]) << "step " << step;
    }
    // At all 14 points the wave speed is the square root of its squared value, even in deselected
    // spans that hold the reference speed.
    for (int32_t i = 0; i <= 13; ++i) ASSERT_EQ(m.WaveSpeed[i], std::sqrt(m.WaveSpeedSq[i]));
    ASSERT_EQ(m.SelectInProgress, 0);
  }
}

// Every cell selected in one pass is what selecting the cells one by one
// leaves, on a string of varying density whose spans have both kinds of
// wave speed (a deselected span keeps the reference speed), from a list
// that already holds some of the cells; and from an empty list.
TEST_F(ShapeEditorTest, EveryCellSelectedAtOnceIsSelectingThemOneByOne) {
  // A 9-cell string with points 0 to 10. The selections at 3 and 8 give two spans that derive
  // their wave speed from the density, and deselecting 5 leaves a span at the reference speed.
  // Emptying the list by taking out 3 and 8 leaves NSelected 0, which shows that 3 and 8 were its
  // only cells.
  m.NGridCells = 9;
  LoadModel(m);
  ASSERT_TRUE(SelectCell(m, view, 3, 0.002, 2.0, 0.0));
  ASSERT_TRUE(SelectCell(m, view, 8, -0.001, 0.5, 0.001));
  ASSERT_TRUE(DeselectCell(m, view, 5));
  StringModel emptied = m;
  for (int32_t c : {3, 8}) ASSERT_TRUE(DeselectCell(emptied, view, c));
  ASSERT_EQ(emptied.NSelected, 0);

  for (StringModel* start : {&m, &emptied}) {
    // Sized for points 0 to 10. Only cells 1 to 9 are filled, so the end values stay 0, matching
    // the fixed ends.
    std::vector<double> y(11), vy(11);
    for (int32_t i = 1; i <= 9; ++i) {
      y[static_cast<std::size_t>(i)] = 0.001 * std::sin(0.7 * i);
      vy[static_cast<std::size_t>(i)] = -0.003 * std::cos(1.3 * i);
    }
    StringModel oneByOne = *start;
    // Each cell is reselected with the density it already has, so the comparison tests heights,
    // velocities and wave speeds rather than new densities.
    const std::vector<double> rho = [&] {
      std::vector<double> r;
      for (int32_t i = 0; i <= 10; ++i) r.push_back(start->Rho[i]);
      return r;
    }();
    for (int32_t i = 1; i <= 9; ++i) {
      const auto k = static_cast<std::size_t>(i);
      ASSERT_TRUE(SelectCell(oneByOne, view, i, y[k], rho[k], vy[k]));
    }
    StringModel atOnce = *start;
    atOnce.MSelected = 9;  // the cell the last Select leaves current
    view.calls.clear();
    SelectEveryCell(atOnce, view, y, vy);
    EXPECT_EQ(view.Names(), kRedraw);
    ExpectSameEditorState(atOnce, oneByOne);
    EXPECT_EQ(atOnce.NSelected, 9);
  }
}

// A free end point moves with the string: it takes the values given for it,
// which the list's end entries do not hold.
TEST_F(ShapeEditorTest, EveryCellSelectedSetsTheEndPointsItIsGiven) {
  m.NGridCells = 4;
  LoadModel(m);
  const std::vector<double> y = {0.004, 0.003, 0.002, 0.001, 0.0, -0.001};
  const std::vector<double> vy = {-0.02, 0.0, 0.0, 0.0, 0.0, 0.03};
  // The vectors hold one value for each of the six points 0 to 5, both end points included.
  SelectEveryCell(m, view, y, vy);
  EXPECT_EQ(m.Y[0], 0.004);
  EXPECT_EQ(m.VY[0], -0.02);
  EXPECT_EQ(m.Y[5], -0.001);
  EXPECT_EQ(m.VY[5], 0.03);
  EXPECT_EQ(m.SelectedY[0], 0.0);
  EXPECT_EQ(m.SelectedVY[5], 0.0);
  // The plot ranges widen to include the end-point values as well.
  EXPECT_GE(m.YMax, 0.004);
  EXPECT_LE(m.VYMin, -0.02);
  EXPECT_GE(m.VYMax, 0.03);
}

}  // namespace
}  // namespace tonvale
