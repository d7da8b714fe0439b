#pragma once
// A scheme's stability limit on the Courant factor, measured by running it.

#include <cstdint>

#include "analysis/progress.h"
#include "model/string_model.h"

namespace tonvale::analysis {

struct MeasuredLimit {
  // The largest factor found stable and the smallest found unstable; the
  // limit lies between. lastStable is 0 when even `from` is unstable, and
  // firstUnstable is 0 when even `to` is stable.
  double lastStable = 0.0;
  double firstUnstable = 0.0;
};

// Runs the model's set-up under the scheme to endTime at Courant factors
// between `from` and `to`, halving the bracket until it is narrower than
// `tolerance`. A factor is unstable when its run is stopped (a displacement
// beyond a million times the start, or a value that is no longer finite).
MeasuredLimit MeasureStabilityLimit(const StringModel& model, int32_t scheme, double endTime,
                                    double from = 0.05, double to = 1.5, double tolerance = 1e-3,
                                    const StopToken& stop = {});

}  // namespace tonvale::analysis
