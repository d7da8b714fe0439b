#include "plots/profile_plot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "model/snapshot_store.h"
#include "plots/plot_mapping.h"
#include "support/recording_fields.h"
#include "support/recording_surface.h"

namespace tonvale {
namespace {

using test::DrawCall;
using test::DrawKind;
using test::RecordingFields;
using test::RecordingSurface;

DrawCall LineCall(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return {DrawKind::Line, x1, y1, x2, y2};
}
DrawCall LineToCall(int32_t x, int32_t y) { return {DrawKind::LineTo, x, y}; }
DrawCall Outline(int32_t x, int32_t y) { return {DrawKind::RectOutline, x, y, 100, 100}; }
DrawCall Solid(int32_t x, int32_t y) { return {DrawKind::FillRect, x, y, 100, 100}; }

// Nine masses on an area 1000 twips wide and 1001 high, limits -1..1: the
// cells lie 100 twips apart and a value v at 500.5 * (1 - v), so whole and
// half twips both occur.
class SmallString : public ::testing::Test {
 protected:
  void SetUp() override {
    m.NGridCells = 9;
    LoadModel(m);
    const double y[] = {0, 0.5, 1, 1.5, -2, 0, -0.5, -1, 0.25, 0.75, 0};
    for (int32_t i = 0; i <= 10; ++i) m.Y[i] = y[i];
    m.YMin = -1;
    m.YMax = 1;
    m.NSelected = 2;
    m.SelectedCells[1] = 2;
    m.SelectedCells[2] = 7;
    m.MSelected = 4;
  }
  StringModel m;
  RecordingSurface surface{1000, 1001, 449};
  RecordingFields fields;
};

TEST_F(SmallString, OneVertexPerCellFromLeftEdgeToRightEdge) {
  m.Paused = 0;
  PaintProfilePlot(m, ProfilePlot::Displacement, surface, fields);
  // 1.5 and -2 lie outside the limits and are drawn outside the area;
  // 500.5 and 1501.5 go to the even neighbour.
  const std::vector<DrawCall> expected = {
      LineCall(0, 500, 100, 250), LineToCall(200, 0),    LineToCall(300, -250),
      LineToCall(400, 1502),      LineToCall(500, 500),  LineToCall(600, 751),
      LineToCall(700, 1001),      LineToCall(800, 375),  LineToCall(900, 125),
      LineToCall(1000, 500),      LineToCall(1000, 500), Outline(350, 1452),
  };
  EXPECT_EQ(surface.calls, expected);
  // Drawing changed no limit.
  EXPECT_EQ(m.YMin, -1);
  EXPECT_EQ(m.YMax, 1);
}

TEST_F(SmallString, SolidSquaresOnlyWhileHaltedAtSnapshotZero) {
  struct Case {
    int32_t paused, storedStateNumber;
    bool solid;
  };
  for (const Case c : {Case{1, 0, true}, Case{0, 0, false}, Case{1, 3, false}, Case{0, 3, false}}) {
    SCOPED_TRACE(testing::Message()
                 << "Paused " << c.paused << " snapshot " << c.storedStateNumber);
    m.Paused = c.paused;
    m.StoredStateNumber = c.storedStateNumber;
    surface.calls.clear();
    PaintProfilePlot(m, ProfilePlot::Displacement, surface, fields);
    std::vector<DrawCall> markers = surface.Of(DrawKind::FillRect);
    const std::vector<DrawCall> solid = {Solid(150, -50), Solid(650, 951)};
    EXPECT_EQ(markers, c.solid ? solid : std::vector<DrawCall>{});
    EXPECT_EQ(surface.Of(DrawKind::RectOutline), std::vector<DrawCall>{Outline(350, 1452)});
    // The markers come after the curve.
    EXPECT_EQ(surface.calls[11].kind, c.solid ? DrawKind::FillRect : DrawKind::RectOutline);
  }
}

TEST_F(SmallString, EachPlotUsesItsOwnProfileAndLimits) {
  for (int32_t i = 0; i <= 10; ++i) {
    m.Rho[i] = 3;
    m.VY[i] = -3;
  }
  m.RhoMin = 2;
  m.RhoMax = 4;
  m.VYMin = -4;
  m.VYMax = -2;
  m.Paused = 0;
  PaintProfilePlot(m, ProfilePlot::Density, surface, fields);
  PaintProfilePlot(m, ProfilePlot::Velocity, surface, fields);
  for (const DrawCall& c : surface.Of(DrawKind::LineTo)) EXPECT_EQ(c.b, 500);
  EXPECT_EQ(surface.Of(DrawKind::Line),
            (std::vector<DrawCall>{LineCall(0, 500, 100, 500), LineCall(0, 500, 100, 500)}));
}

// Limits that give no scale draw a flat line through the middle; nothing
// infinite or NaN reaches a coordinate.
TEST_F(SmallString, UnusableLimitsDrawAFlatLineInTheMiddle) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double lo, hi;
  };
  for (const Case c :
       {Case{1, 1}, Case{-1, inf}, Case{-inf, inf}, Case{nan, 1}, Case{-1e308, 1e308}}) {
    SCOPED_TRACE(testing::Message() << c.lo << " .. " << c.hi);
    m.YMin = c.lo;
    m.YMax = c.hi;
    m.Y[3] = inf;
    m.Y[5] = nan;
    surface.calls.clear();
    PaintProfilePlot(m, ProfilePlot::Displacement, surface, fields);
    EXPECT_EQ(surface.calls[0], LineCall(0, 500, 100, 500));
    for (const DrawCall& call : surface.Of(DrawKind::LineTo)) EXPECT_EQ(call.b, 500);
  }
}

TEST_F(SmallString, ReversedLimitsKeepHiOnTopAndLoAtTheBottom) {
  m.YMin = 1;
  m.YMax = -1;
  PaintProfilePlot(m, ProfilePlot::Displacement, surface, fields);
  EXPECT_EQ(surface.calls[0], LineCall(0, 500, 100, 751));  // 0.5 below the middle
  EXPECT_EQ(surface.calls[2], LineToCall(300, 1251));       // 1.5 below the bottom
}

// Infinite and NaN values are drawn far outside the area, so the curve is
// cut at the edge; the coordinate stays a bounded whole number.
TEST_F(SmallString, InfiniteAndNaNValuesLeaveTheArea) {
  const double inf = std::numeric_limits<double>::infinity();
  m.Y[3] = inf;
  m.Y[4] = -inf;
  m.Y[5] = std::numeric_limits<double>::quiet_NaN();
  m.Y[6] = 1e300;
  m.Paused = 0;
  PaintProfilePlot(m, ProfilePlot::Displacement, surface, fields);
  const int32_t far = static_cast<int32_t>(kFarTwips);
  EXPECT_EQ(surface.calls[2], LineToCall(300, -far));
  EXPECT_EQ(surface.calls[3], LineToCall(400, far));
  EXPECT_EQ(surface.calls[4], LineToCall(500, -far));
  EXPECT_EQ(surface.calls[5], LineToCall(600, -far));
}

// The default string, 501 cells on 449 pixel columns of 15 twips.
class DefaultString : public ::testing::Test {
 protected:
  void SetUp() override { LoadModel(m); }
  StringModel m;
  RecordingSurface surface;  // 6740 x 2835 twips, 449 pixels
  RecordingFields fields;
};

TEST_F(DefaultString, OneVertexPerPixelColumnBetweenTheEndSegments) {
  PaintProfilePlot(m, ProfilePlot::Displacement, surface, fields);
  // The fixed ends lie at displacement 0, the middle of -0.0105..0.0105:
  // 1417.5 twips, which goes to 1418.
  ASSERT_GE(surface.calls.size(), 452u);
  // The first segment runs from cell 0 to cell 1 (6740 / 502 = 13.4 twips;
  // 0.01 / 251 is 5.4 twips above the middle).
  EXPECT_EQ(surface.calls[0], LineCall(0, 1418, 13, 1412));
  // The first column's centre, cell 0.56 (7.5 twips), lies left of cell 1:
  // the curve steps back to it, 0.56 of the way up to cell 1's value.
  EXPECT_EQ(surface.calls[1], LineToCall(8, 1414));
  for (int32_t i = 1; i <= 449; ++i) {
    const DrawCall& c = surface.calls[static_cast<size_t>(i)];
    ASSERT_EQ(c.kind, DrawKind::LineTo);
    // The vertex sits at the centre of pixel column i.
    EXPECT_NEAR(c.a, 6740.0 * (i - 0.5) / 449, 1.0) << "column " << i;
  }
  // The end vertex, then once more as a segment of no length.
  EXPECT_EQ(surface.calls[450], LineToCall(6740, 1418));
  EXPECT_EQ(surface.calls[451], LineToCall(6740, 1418));
  EXPECT_EQ(surface.Of(DrawKind::Line).size() + surface.Of(DrawKind::LineTo).size(), 449u + 3);
}

TEST_F(DefaultString, ColumnVerticesFollowAStraightProfile) {
  // A straight profile from -0.01 at cell 0 to 0.01 at cell 502: every
  // interpolated vertex lies on the straight line between the ends.
  for (int32_t i = 0; i <= 502; ++i) m.Y[i] = -0.01 + 0.02 * i / 502;
  PaintProfilePlot(m, ProfilePlot::Displacement, surface, fields);
  const double fy = 2835 / 0.021;
  for (const DrawCall& c : surface.Of(DrawKind::LineTo)) {
    const double value = -0.01 + 0.02 * c.a / 6740;
    EXPECT_NEAR(c.b, fy * (0.0105 - value), 1.0) << "at x " << c.a;
  }
}

TEST_F(DefaultString, RefreshesTheFieldsAfterDrawing) {
  struct Case {
    ProfilePlot plot;
    std::string min, max;
  };
  for (const Case& c :
       {Case{ProfilePlot::Displacement, "DisplacementMin -0.0105", "DisplacementMax 0.0105"},
        Case{ProfilePlot::Density, "DensityMin 0.95", "DensityMax 1.05"},
        Case{ProfilePlot::Velocity, "VelocityMin -0.01", "VelocityMax 0.01"}}) {
    fields.writes.clear();
    fields.scrollValue = 7;
    PaintProfilePlot(m, c.plot, surface, fields);
    const std::vector<std::string> expected = {
        "cell 251", "density 1.0000", "displacement 0.01", "velocity 0.00", c.min, c.max};
    EXPECT_EQ(fields.writes, expected);
  }
  // A scroll bar already at the current cell is left alone.
  fields.writes.clear();
  PaintProfilePlot(m, ProfilePlot::Velocity, surface, fields);
  EXPECT_EQ(fields.writes.front(), "density 1.0000");
}

TEST_F(DefaultString, ReadsTheModelAfreshAfterEachNestedHandler) {
  m.YSelected = 5;
  m.RhoSelected = 5;
  m.VYSelected = 5;
  // What the window's handlers may do inside the writes: read the value back
  // (it must already be stored), change the profiles and widen the limits.
  fields.onWrite = [&](const std::string& entry) {
    if (entry.starts_with("density")) {
      EXPECT_EQ(m.RhoSelected, 1.0);
      EXPECT_EQ(m.YSelected, 5);
      m.Y[251] = 0.25;
      m.VYMin = -0.5;
    }
    if (entry.starts_with("displacement")) {
      EXPECT_EQ(m.YSelected, 0.25);
    }
    if (entry.starts_with("velocity")) m.VYMax = 0.75;
  };
  PaintProfilePlot(m, ProfilePlot::Velocity, surface, fields);
  const std::vector<std::string> expected = {"cell 251",          "density 1.0000",
                                             "displacement 0.25", "velocity 0.00",
                                             "VelocityMin -0.5",  "VelocityMax 0.75"};
  EXPECT_EQ(fields.writes, expected);
  EXPECT_EQ(m.VYSelected, 0.0);
}

// A store of `count` snapshots whose snapshot k holds displacement
// k / 1000 and velocity -k / 1000 at every cell.
void FillStore(StringModel& m, int32_t count) {
  const int32_t n = m.NGridCells;
  OpenStore(m);
  for (int32_t k = 0; k < count; ++k) {
    for (int32_t i = 0; i <= n + 1; ++i) {
      m.StoredY[k * (n + 2) + i] = static_cast<float>(k) / 1000;
      m.StoredVY[k * (n + 2) + i] = -static_cast<float>(k) / 1000;
    }
  }
  m.NStoredStates = count;
}

TEST_F(DefaultString, OverlayOfFortySnapshotsDrawsFortyCurvesAndKeepsTheLast) {
  FillStore(m, 40);
  m.YMin = -0.1;
  m.YMax = 0.1;
  PlotAllStoredDisplacements(m, surface, fields);
  const std::vector<DrawCall> starts = surface.Of(DrawKind::Line);
  ASSERT_EQ(starts.size(), 40u);
  EXPECT_EQ(surface.Of(DrawKind::Clear).size(), 0u);
  for (int32_t k = 0; k < 40; ++k) {
    const double y = 2835 / 0.2 * (0.1 - static_cast<double>(static_cast<float>(k) / 1000));
    EXPECT_NEAR(starts[static_cast<size_t>(k)].b, y, 0.5) << "snapshot " << k;
  }
  for (int32_t i = 0; i <= 502; ++i) EXPECT_EQ(m.Y[i], static_cast<double>(39.0f / 1000));
  EXPECT_EQ(fields.writes.back(), "DisplacementMax 0.1");

  PlotAllStoredVelocities(m, surface, fields);
  EXPECT_EQ(surface.Of(DrawKind::Line).size(), 80u);
  EXPECT_EQ(m.VY[251], static_cast<double>(-39.0f / 1000));
  EXPECT_EQ(fields.writes.back(), "VelocityMax 0.01");
}

TEST_F(DefaultString, OverlayReadsOnlySnapshotsTheStoreHolds) {
  FillStore(m, 40);
  m.NStoredStatesMax = 30;
  ResizeStore(m);  // the store now holds 30 snapshots; the count still says 40
  PlotAllStoredDisplacements(m, surface, fields);
  EXPECT_EQ(surface.Of(DrawKind::Line).size(), 30u);
  EXPECT_EQ(m.Y[100], static_cast<double>(29.0f / 1000));

  surface.calls.clear();
  m.NStoredStates = 0;
  PlotAllStoredVelocities(m, surface, fields);
  EXPECT_TRUE(surface.calls.empty());
}

}  // namespace
}  // namespace tonvale
