#include "plots/plot_mapping.h"

#include <cmath>

#include "model/numbers.h"

namespace tonvale {

int32_t NearestTwip(double v) {
  if (std::isnan(v)) return static_cast<int32_t>(-kFarTwips);
  double r = RoundHalfEven(v);
  if (r > kFarTwips) r = kFarTwips;
  if (r < -kFarTwips) r = -kFarTwips;
  return static_cast<int32_t>(r);
}

ValueScale::ValueScale(double lo, double hi, double height)
    : hi_(hi), fy_(height / (hi - lo)), flat_(false), middle_(NearestTwip(height / 2)) {
  // Reversed limits still give a finite scale (Hi stays on the top edge);
  // equal limits, or the infinite limits of a run that blew up, do not.
  flat_ = !std::isfinite(lo) || !std::isfinite(hi) || !std::isfinite(fy_) || fy_ == 0.0;
}

int32_t ValueScale::Y(double v) const {
  if (flat_) return middle_;
  return NearestTwip(fy_ * (hi_ - v));
}

}  // namespace tonvale
