#include "analysis/reference_solution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/exact_solution.h"
#include "analysis/measures.h"
#include "setups.h"

namespace tonvale::analysis {
namespace {

using testing::Loaded;
using testing::SetSineMode;
using testing::Uneven;

std::vector<double> ReferenceAt(const StringSetup& s, int32_t refinement, double t) {
  const std::vector<double> times{0.0, t};
  const std::vector<ReferenceState> states = SolveReference(s, refinement, times);
  std::vector<double> y(static_cast<std::size_t>(s.nGridCells) + 2), vy(y.size());
  SampleReference(states.back(), s.nGridCells, y, vy);
  return y;
}

TEST(ReferenceSolution, OnAUniformStringItMeetsTheExactSolution) {
  StringModel m = Loaded(63);
  SetSineMode(m, 2, 0.01, 0.0);
  const StringSetup smooth = SetupOf(m);
  const StringSetup pluck = SetupOf(Loaded(63));
  for (const StringSetup* s : {&smooth, &pluck}) {
    const ExactSolution exact(*s);
    std::vector<double> y(65), vy(65);
    exact.Evaluate(0.73, y, vy);
    const std::vector<double> ref = ReferenceAt(*s, 16, 0.73);
    // The corners of the pluck are where a fine grid still errs most.
    const double tolerance = s == &smooth ? 1e-9 : 2e-4;
    EXPECT_LT(ErrorAgainst(ref, y, 0.01).max, tolerance);
  }
}

TEST(ReferenceSolution, OnAnUnevenStringItConvergesAsTheGridIsRefined) {
  const StringSetup s = SetupOf(Uneven(31));
  const double t = 0.6;
  const std::vector<double> r4 = ReferenceAt(s, 4, t);
  const std::vector<double> r8 = ReferenceAt(s, 8, t);
  const std::vector<double> r16 = ReferenceAt(s, 16, t);
  const std::vector<double> r32 = ReferenceAt(s, 32, t);
  const double d1 = ErrorAgainst(r4, r8, 0.01).max;
  const double d2 = ErrorAgainst(r8, r16, 0.01).max;
  const double d3 = ErrorAgainst(r16, r32, 0.01).max;
  // Each doubling at least halves the change: the solves close in on one answer.
  EXPECT_LT(d2, 0.5 * d1);
  EXPECT_LT(d3, 0.5 * d2);
  EXPECT_LT(d3, 1e-3);
}

TEST(ReferenceSolution, RefinementKeepsTheFineGridNearFourThousandCells) {
  EXPECT_EQ(ReferenceRefinement(1), 16);
  EXPECT_EQ(ReferenceRefinement(255), 16);
  EXPECT_EQ(ReferenceRefinement(501), 8);
  EXPECT_EQ(ReferenceRefinement(5001), 2);
}

}  // namespace
}  // namespace tonvale::analysis
