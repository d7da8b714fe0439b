#pragma once
// The mapping between a value in its plot range and the position of its
// scroll bar in the selected-cell editor.

#include <algorithm>
#include <cstdint>

#include "model/numbers.h"

namespace tonvale {

inline constexpr int32_t kValueBarMin = -10000;
inline constexpr int32_t kValueBarMax = 10000;

// position = (Max - Min) * ((v - lo) / (hi - lo)) + Min, to the nearest
// integer. A value the range cannot place (an empty or infinite range)
// gives a position kept within the bar.
inline int32_t BarPosition(double v, double lo, double hi, int32_t barMin = kValueBarMin,
                           int32_t barMax = kValueBarMax) {
  const int16_t span = static_cast<int16_t>(barMax - barMin);
  const double position = span * ((v - lo) / (hi - lo)) + barMin;
  return std::clamp(NearestInt32Saturated(position), barMin, barMax);
}

// x = lo + (hi - lo) * ((position - Min) / (Max - Min)).
inline double BarValue(int32_t position, double lo, double hi, int32_t barMin = kValueBarMin,
                       int32_t barMax = kValueBarMax) {
  return lo + (hi - lo) * (static_cast<double>(position - barMin) / (barMax - barMin));
}

}  // namespace tonvale
