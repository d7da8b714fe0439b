// An object of the kind the test of the level objects must refuse: beside
// its entry points it defines an inline function that the compiler did not
// inline, as a header's inline function called from a level's body would be.
#include <cstdint>

#include "model/fused_step.h"

namespace tonvale {

[[gnu::noinline]] inline double HalfOf(double x) { return x / 2.0; }

bool FusedStepFixture(const FusedStepArgs& a, int32_t steps) { return HalfOf(a.h) > steps; }

void QuotientsFixture(const double* dividends, double b, double* quotients, int32_t count) {
  for (int32_t i = 0; i < count; ++i) quotients[i] = dividends[i] / b;
}

}  // namespace tonvale
