#pragma once
// Short names of the five difference schemes, for places that name the
// scheme in force beside its number.

#include <cstdint>

namespace tonvale {

// "trapezoidal" for scheme 1 ... "stretched" for scheme 5; empty for a
// number that names no scheme.
inline const char* SchemeShortName(int32_t scheme) {
  switch (scheme) {
    case 1:
      return "trapezoidal";
    case 2:
      return "symplectic Euler";
    case 3:
      return "smoothed";
    case 4:
      return "wide smoothing";
    case 5:
      return "stretched";
    default:
      return "";
  }
}

}  // namespace tonvale
