#include "analysis/convergence.h"

#include <gtest/gtest.h>

#include "analysis/string_setup.h"
#include "setups.h"

namespace tonvale::analysis {
namespace {

using test::Loaded;
using test::SetSineMode;
using test::Uneven;

TEST(Convergence, GridsLineUpWithThePresentOneWithinTheLimit) {
  struct Case {
    int32_t n;
    std::vector<int32_t> grids;
  };
  const Case cases[] = {
      {501, {501, 1003, 2007}},  // finer grids only
      {1, {1, 3, 7}},
      {1250, {416, 1250, 2501}},  // 1251 = 3 x 417: one finer, one a third as fine
      {5001, {60, 2500, 5001}},   // 5002 = 2 x 41 x 61
      {4002, {4002}},             // 4003 is prime and 8005 cells are too many
      {10, {10, 21, 43}},
  };
  for (const Case& c : cases) {
    const ConvergenceGrids g = ChooseConvergenceGrids(c.n);
    EXPECT_EQ(g.cells, c.grids) << c.n;
    EXPECT_FALSE(g.why.empty());
    for (int32_t cells : g.cells) EXPECT_TRUE(GridsLineUp(cells, c.n)) << c.n << " " << cells;
  }
}

// Schemes 2 to 5 lag the exact wave by a fraction of a step and smooth it
// by an amount that shrinks with the cell: first order, on a smooth mode and
// on an uneven string measured against the reference alike. Scheme 1 is
// stopped on the finer grids and gets no order.
TEST(Convergence, TheStableSchemesConvergeToFirstOrder) {
  StringModel smooth = Loaded(31);
  SetSineMode(smooth, 1, 0.01, 0.0);
  const StringModel uneven = Uneven(31);
  for (const StringModel* m : {static_cast<const StringModel*>(&smooth), &uneven}) {
    const ConvergenceResult r = RunConvergence(*m, {});
    ASSERT_TRUE(r.refused.empty());
    EXPECT_EQ(r.truthKind, m == &smooth ? TruthKind::Exact : TruthKind::Reference);
    EXPECT_EQ(r.grids.cells, (std::vector<int32_t>{31, 63, 127}));
    EXPECT_TRUE(r.schemes[0].orderRms.empty());
    for (int32_t s = 2; s <= 5; ++s) {
      const SchemeConvergence& sc = r.schemes[static_cast<std::size_t>(s - 1)];
      ASSERT_EQ(sc.orderRms.size(), 2u) << s;
      // Scheme 3's stronger smoothing spreads the corner of the uneven pluck
      // more slowly away.
      const double low = (m == &uneven && s == 3) ? 0.5 : 0.8;
      for (double order : sc.orderRms) {
        EXPECT_GT(order, low) << s;
        EXPECT_LT(order, 1.2) << s;
      }
      for (const GridError& g : sc.grids) EXPECT_EQ(g.end, RunEnd::ReachedEnd);
    }
  }
}

TEST(Convergence, AStopEndsTheRunsAndARefusalRunsNothing) {
  std::stop_source source;
  source.request_stop();
  const ConvergenceResult stopped = RunConvergence(Loaded(31), {}, {}, source.get_token());
  EXPECT_TRUE(stopped.cancelled);
  for (const SchemeConvergence& sc : stopped.schemes) EXPECT_TRUE(sc.orderRms.empty());

  ConvergenceOptions wild;
  wild.courantFactor = 2.0;
  const ConvergenceResult refused = RunConvergence(Loaded(31), wild);
  EXPECT_FALSE(refused.refused.empty());
  EXPECT_TRUE(refused.grids.cells.empty());
}

}  // namespace
}  // namespace tonvale::analysis
