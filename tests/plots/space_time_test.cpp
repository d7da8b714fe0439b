#include "plots/space_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "model/snapshot_store.h"
#include "support/recording_surface.h"

namespace tonvale {
namespace {

using test::DrawCall;
using test::DrawKind;
using test::RecordingSurface;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(GreyLevel, FromYMinToYMax) {
  // YMin -1, YMax 1: gs = 245 / 2.
  struct Case {
    double v;
    int32_t level;
  };
  for (const Case c :
       {Case{-1, 5}, Case{1, 250}, Case{0, 128}, Case{0.5, 189}, Case{2, 250}, Case{kInf, 250},
        Case{-1.02, 3}, Case{-3, 0}, Case{-kInf, 0}, Case{kNaN, 128}}) {
    EXPECT_EQ(GreyLevel(c.v, -1, 122.5), c.level) << "displacement " << c.v;
  }
}

// Snapshots at the given times; snapshot k holds value(k, cell) at each cell.
template <class Value>
void FillStore(StringModel& m, const std::vector<double>& times, Value value) {
  const int32_t n = m.NGridCells;
  OpenStore(m);
  for (int32_t k = 0; k < static_cast<int32_t>(times.size()); ++k) {
    m.StoredTime[k] = times[static_cast<size_t>(k)];
    for (int32_t i = 0; i <= n + 1; ++i) m.StoredY[k * (n + 2) + i] = value(k, i);
  }
  m.NStoredStates = static_cast<int32_t>(times.size());
}

struct Strip {
  int32_t top, height;
  std::vector<DrawCall> rects;
};

// The rectangles of the picture, strip by strip, checked to share their
// edges and to cover the area from left to right.
std::vector<Strip> StripsOf(const RecordingSurface& s) {
  std::vector<Strip> strips;
  for (const DrawCall& c : s.calls) {
    EXPECT_EQ(c.kind, DrawKind::FillRectColour);
    if (c.a == 0) strips.push_back({c.b, c.d, {}});
    Strip& strip = strips.back();
    EXPECT_EQ(c.b, strip.top);
    EXPECT_EQ(c.d, strip.height);
    if (!strip.rects.empty()) {
      EXPECT_EQ(c.a, strip.rects.back().a + strip.rects.back().c);
    }
    strip.rects.push_back(c);
  }
  for (const Strip& strip : strips) {
    EXPECT_EQ(strip.rects.back().a + strip.rects.back().c, s.InnerWidth());
  }
  return strips;
}

Rgb Grey(int32_t g) { return RgbColour(g, g, g); }

class SpaceTime501 : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadModel(m);
    m.YMin = -1;
    m.YMax = 1;
    FillStore(m, {0, 1, 2}, [](int32_t k, int32_t i) -> float {
      const float cells[] = {-1, 1, 0, 2, -3};
      if (i < 5) return cells[i];
      if (i == 502) return 0.5f;
      return static_cast<float>(k) / 2;
    });
  }
  StringModel m;
  RecordingSurface surface;  // 6740 x 2835 twips, 449 pixels
};

TEST_F(SpaceTime501, OneRectanglePerCellAndHalfHeightEndStrips) {
  PaintSpaceTime(m, surface);
  const std::vector<Strip> strips = StripsOf(surface);
  ASSERT_EQ(strips.size(), 3u);
  // Time runs upward: 1417.5 twips per unit; the first and last strips
  // reach half way to their neighbours.
  EXPECT_EQ(strips[0].top, 2126);
  EXPECT_EQ(strips[0].height, 709);
  EXPECT_EQ(strips[1].top, 709);
  EXPECT_EQ(strips[1].height, 1417);
  EXPECT_EQ(strips[2].top, 0);
  EXPECT_EQ(strips[2].height, 709);

  for (const Strip& strip : strips) {
    // b = 1: the left end, cells 1 to 501, and the right end.
    ASSERT_EQ(strip.rects.size(), 503u);
    // The fixed ends get half-width rectangles (13.4 / 2 twips).
    EXPECT_EQ(strip.rects.front().c, 7);
    EXPECT_EQ(strip.rects.back().c, 7);
    for (size_t j = 1; j <= 501; ++j) {
      EXPECT_NEAR(strip.rects[j].a, 6740.0 * (static_cast<double>(j) - 0.5) / 502, 0.5)
          << "cell " << j;
    }
    const std::vector<Rgb> ends = {Grey(5), Grey(250), Grey(128), Grey(250), Grey(0)};
    for (size_t j = 0; j < ends.size(); ++j) EXPECT_EQ(strip.rects[j].colour, ends[j]);
    EXPECT_EQ(strip.rects.back().colour, Grey(189));
  }
  EXPECT_EQ(strips[0].rects[100].colour, Grey(128));  // snapshot 0: 0
  EXPECT_EQ(strips[1].rects[100].colour, Grey(189));  // snapshot 1: 0.5
  EXPECT_EQ(strips[2].rects[100].colour, Grey(250));  // snapshot 2: 1
}

TEST_F(SpaceTime501, NothingDrawnWithoutASnapshotPairAreaTimeOrRange) {
  struct Case {
    const char* what;
    void (*change)(StringModel&, RecordingSurface&);
  };
  const Case cases[] = {
      {"one snapshot", [](StringModel& model, RecordingSurface&) { model.NStoredStates = 1; }},
      {"no snapshot", [](StringModel& model, RecordingSurface&) { model.NStoredStates = 0; }},
      {"last time 0", [](StringModel& model, RecordingSurface&) { model.StoredTime[2] = 0; }},
      {"last time NaN", [](StringModel& model, RecordingSurface&) { model.StoredTime[2] = kNaN; }},
      {"equal limits", [](StringModel& model, RecordingSurface&) { model.YMax = model.YMin; }},
      {"reversed limits", [](StringModel& model, RecordingSurface&) { model.YMax = -2; }},
      {"NaN limit", [](StringModel& model, RecordingSurface&) { model.YMin = kNaN; }},
      {"no pixels", [](StringModel&, RecordingSurface& s) { s = RecordingSurface(6740, 2835, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StringModel changed = m;
    RecordingSurface s;
    c.change(changed, s);
    PaintSpaceTime(changed, s);
    EXPECT_TRUE(s.calls.empty());
  }
}

TEST_F(SpaceTime501, InfiniteRangeDrawsTheStripsInMiddleGrey) {
  m.YMax = kInf;
  PaintSpaceTime(m, surface);
  const std::vector<Strip> strips = StripsOf(surface);
  ASSERT_EQ(strips.size(), 3u);
  for (const DrawCall& c : surface.calls) EXPECT_EQ(c.colour, Grey(128));
}

TEST_F(SpaceTime501, DrawsOnlySnapshotsTheStoreHolds) {
  m.NStoredStatesMax = 2;
  ResizeStore(m);  // holds snapshots 0 and 1; the count still says 3
  PaintSpaceTime(m, surface);
  const std::vector<Strip> strips = StripsOf(surface);
  ASSERT_EQ(strips.size(), 2u);
  // Snapshot 1 at time 1 is now the top: 2835 twips per unit of time.
  EXPECT_EQ(strips[0].top, 1418);
  EXPECT_EQ(strips[0].height, 1417);
  EXPECT_EQ(strips[1].top, 0);
}

TEST(SpaceTime5000, ElevenCellsPerRectangleAndTheRestAtTheRightEnd) {
  StringModel m;
  m.NGridCells = 5000;
  LoadModel(m);
  // Snapshot 0: cell 1 holds 2^24 and cells 2 to 11 hold 1, a mean of
  // 1525202.36 in double; a float sum would lose the ones (1525201.45).
  // Cells 4995 to 5001 hold 1525200 + 2 * (i - 4994): mean 1525208.
  m.YMin = 1525200;
  m.YMax = 1525200 + 245;  // one grey step per unit
  FillStore(m, {0, 1}, [](int32_t, int32_t i) -> float {
    if (i == 1) return 16777216.0f;
    if (i >= 2 && i <= 11) return 1.0f;
    if (i >= 4995) return static_cast<float>(1525200 + 2 * (i - 4994));
    return 1525200.0f;
  });
  RecordingSurface surface;
  PaintSpaceTime(m, surface);
  const std::vector<Strip> strips = StripsOf(surface);
  ASSERT_EQ(strips.size(), 2u);
  for (const Strip& strip : strips) {
    // 5000 / 449 = 11 cells per rectangle: 454 of them and the two ends.
    ASSERT_EQ(strip.rects.size(), 456u);
    // Cells 1 to 11 span 6740 * 11 / 5001 = 14.8 twips after the half
    // cell of the left end: from 0.67 to 15.499 twips.
    EXPECT_EQ(strip.rects[1].a, 1);
    EXPECT_EQ(strip.rects[1].a + strip.rects[1].c, 15);
    EXPECT_EQ(strip.rects[1].colour, Grey(7));  // 1525202.36 - YMin + 5
    // The last rectangle starts at cell 4995 and averages 7 cells.
    EXPECT_EQ(strip.rects.back().a, 6731);  // 6740 * 4994.5 / 5001 = 6731.2
    EXPECT_EQ(strip.rects.back().colour, Grey(13));
  }
}

}  // namespace
}  // namespace tonvale
