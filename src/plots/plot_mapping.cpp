#include "plots/plot_mapping.h"

#include <cmath>

#include "model/numbers.h"

namespace tonvale {

ValueScale::ValueScale(double lo, double hi, double height)
    : hi_(hi), fy_(height / (hi - lo)), flat_(false), middle_(NearestTwip(height / 2)) {
  // Reversed limits still give a finite scale (Hi stays on the top edge);
  // equal limits, or the infinite limits of a run that blew up, do not.
  flat_ = !std::isfinite(lo) || !std::isfinite(hi) || !std::isfinite(fy_) || fy_ == 0.0;
}

}  // namespace tonvale
