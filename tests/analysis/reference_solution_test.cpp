/*
 * Tests the reference solve, the fine-grid solution used where no exact one is known. ReferenceAt
 * runs SolveReference from time 0 to t and samples the final state back onto the set-up's own
 * cells. The results are checked against the exact solution on a uniform string and against finer
 * refinements of themselves on an uneven string. A last test checks the refinement factor
 * ReferenceRefinement picks for several cell counts.
 */
#include "analysis/reference_solution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/exact_solution.h"
#include "analysis/measures.h"
#include "setups.h"

namespace tonvale::analysis {
namespace {

using test::Loaded;
using test::SetSineMode;
using test::Uneven;

// Only the last of the two requested states is sampled, and the sampled velocity is dropped. The
// buffers hold n+2 values, the ends included.
std::vector<double> ReferenceAt(const StringSetup& s, int32_t refinement, double t) {
  const std::vector<double> times{0.0, t};
  const std::vector<ReferenceState> states = SolveReference(s, refinement, times);
  std::vector<double> y(static_cast<std::size_t>(s.nGridCells) + 2), vy(y.size());
  SampleReference(states.back(), s.nGridCells, y, vy);
  return y;
}

// Straight lines between the cells give the set-up a corner at every cell,
// and corners limit any grid's accuracy where they sit: a fourfold finer
// grid gains a factor of about 4 to 10 here, not 256.
TEST(ReferenceSolution, OnAUniformStringItClosesInOnTheExactSolution) {
  StringModel m = Loaded(63);
  SetSineMode(m, 2, 0.01, 0.0);
  const StringSetup sine = SetupOf(m);
  const StringSetup pluck = SetupOf(Loaded(63));
  for (const StringSetup* s : {&sine, &pluck}) {
    const ExactSolution exact(*s);
    std::vector<double> y(65), vy(65);
    exact.Evaluate(0.73, y, vy);
    double last = 1.0;
    // The error starts at 1.0, so refinement 4 only has to come under 0.25. Each later refinement
    // must then cut the previous maximum error by more than four.
    for (int32_t refinement : {4, 16, 64}) {
      const double e = ErrorAgainst(ReferenceAt(*s, refinement, 0.73), y, 0.01).max;
      EXPECT_LT(e, 0.25 * last) << refinement;
      last = e;
    }
    EXPECT_LT(last, 3e-5);
  }
}

TEST(ReferenceSolution, OnAnUnevenStringItConvergesAsTheGridIsRefined) {
  const StringSetup s = SetupOf(Uneven(31));
  const double t = 0.6;
  const std::vector<double> r4 = ReferenceAt(s, 4, t);
  const std::vector<double> r16 = ReferenceAt(s, 16, t);
  const std::vector<double> r64 = ReferenceAt(s, 64, t);
  // Without an exact solution, the 16-to-64 difference must shrink to under a quarter of the
  // 4-to-16 difference.
  const double coarse = ErrorAgainst(r4, r16, 0.01).rms;
  const double fine = ErrorAgainst(r16, r64, 0.01).rms;
  EXPECT_LT(fine, 0.25 * coarse);
  EXPECT_LT(fine, 2e-4);
}

TEST(ReferenceSolution, RefinementKeepsTheFineGridNearFourThousandCells) {
  // The factor falls as the cell count grows, with 1 and 255 cells both getting 16.
  EXPECT_EQ(ReferenceRefinement(1), 16);
  EXPECT_EQ(ReferenceRefinement(255), 16);
  EXPECT_EQ(ReferenceRefinement(501), 8);
  EXPECT_EQ(ReferenceRefinement(5001), 2);
}

}  // namespace
}  // namespace tonvale::analysis
