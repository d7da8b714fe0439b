/*
 * Brackets a scheme's Courant limit by bisection: a factor is stable when RunScheme reaches
 * endTime, and both bounds are tried first so a limit outside them returns at once.
 */
#include "analysis/stability.h"

#include "analysis/comparison.h"

namespace tonvale::analysis {

MeasuredLimit MeasureStabilityLimit(const StringModel& model, int32_t scheme, double endTime,
                                    double from, double to, double tolerance,
                                    const StopToken& stop) {
  auto stable = [&](double factor) {
    const SchemeRun run = RunScheme(model, scheme, factor, endTime, 1, false, {}, stop);
    return run.end == RunEnd::ReachedEnd;
  };
  MeasuredLimit limit;
  if (!stable(from)) {
    limit.firstUnstable = from;
    return limit;
  }
  if (stable(to)) {
    limit.lastStable = to;
    return limit;
  }
  double lo = from;
  double hi = to;
  // Example: 0.05 to 1.5 at tolerance 1e-3 takes 11 halvings, since 1.45 / 2^11 is about 7.1e-4.
  while (hi - lo > tolerance && !stop.stop_requested()) {
    const double mid = 0.5 * (lo + hi);
    (stable(mid) ? lo : hi) = mid;
  }
  limit.lastStable = lo;
  limit.firstUnstable = hi;
  return limit;
}

}  // namespace tonvale::analysis
