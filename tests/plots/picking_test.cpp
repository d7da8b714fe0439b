#include "plots/picking.h"

#include <gtest/gtest.h>

#include <limits>

namespace tonvale {
namespace {

TEST(PickCell, MiddleOfTheDefaultStringPicksCell251) {
  StringModel m;
  LoadModel(m);
  EXPECT_EQ(PickCell(m, 6740.0 / 2, 6740), 251);
}

TEST(PickCell, NearestMassWithTiesToTheRightAndEndsToTheirNeighbours) {
  // Three masses: the midpoints X(1..4) = 0.125, 0.375, 0.625, 0.875 are
  // exact, 100, 300, 500 and 700 twips on an area 800 wide.
  StringModel m;
  m.NGridCells = 3;
  LoadModel(m);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double x, width;
    int32_t cell;
  };
  for (const Case c : {Case{299, 800, 1}, Case{300, 800, 2}, Case{499.9, 800, 2}, Case{500, 800, 3},
                       Case{400, 800, 2},
                       // Within half a cell of a fixed end: the mass next to it.
                       Case{0, 800, 1}, Case{99, 800, 1}, Case{100, 800, 1}, Case{699, 800, 3},
                       Case{700, 800, 3}, Case{800, 800, 3},
                       // Outside the area, or no area at all.
                       Case{-50, 800, 1}, Case{5000, 800, 3}, Case{0, 0, 1}, Case{10, 0, 3},
                       Case{nan, 800, 1}, Case{inf, 800, 3}}) {
    EXPECT_EQ(PickCell(m, c.x, c.width), c.cell) << "x " << c.x << " width " << c.width;
  }
}

// The keyboard moves the selection through the same pick as the mouse: the
// place given for a cell picks that cell on every grid size.
TEST(CellPickX, PicksTheCellItNames) {
  for (int32_t cells : {1, 3, 501, 5001}) {
    StringModel m;
    m.NGridCells = cells;
    LoadModel(m);
    for (int32_t c = 1; c <= cells; ++c) {
      ASSERT_EQ(PickCell(m, CellPickX(m, c, 6740), 6740), c) << cells << " cells";
    }
  }
}

}  // namespace
}  // namespace tonvale
