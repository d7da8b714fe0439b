#pragma once
// Turning positions and values into whole twips on a surface.

#include <cmath>
#include <cstdint>

#include "model/numbers.h"

namespace tonvale {

// How far outside the drawing area a coordinate may lie: 2^24 twips, over a
// million pixels. Farther points are pulled in to this distance, which keeps
// every coordinate a whole number in any float or int the platform uses and
// moves the visible part of a line by far less than a pixel.
inline constexpr double kFarTwips = 16777216.0;

// Nearest whole twip (halves to even), held within -kFarTwips..kFarTwips;
// a NaN gives -kFarTwips, above the top of the area. Inline: a plot maps
// every vertex and every marker of every pass through it.
inline int32_t NearestTwip(double v) {
  if (std::isnan(v)) return static_cast<int32_t>(-kFarTwips);
  double r = RoundHalfEven(v);
  if (r > kFarTwips) r = kFarTwips;
  if (r < -kFarTwips) r = -kFarTwips;
  return static_cast<int32_t>(r);
}

// The y mapping of a profile plot: Hi on the top edge, Lo on the bottom
// edge. Limits that give no usable scale (equal, infinite or NaN) draw
// every value on the middle line of the area.
class ValueScale {
 public:
  ValueScale(double lo, double hi, double height);
  int32_t Y(double v) const {
    if (flat_) return middle_;
    return NearestTwip(fy_ * (hi_ - v));
  }
  bool Flat() const { return flat_; }

 private:
  double hi_;
  double fy_;
  bool flat_;
  int32_t middle_;
};

}  // namespace tonvale
