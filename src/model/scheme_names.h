#pragma once
// Short names of the five difference schemes, for places that name the
// scheme in force beside its number.

#include <cstdint>

#include "texts/translation.h"

namespace tonvale {

// "trapezoidal" for scheme 1 ... "stretched" for scheme 5; empty for a
// number that names no scheme. In English; the window looks a name up in
// context "Schemes" where it shows it.
inline const char* SchemeShortName(int32_t scheme) {
  switch (scheme) {
    case 1:
      return TONVALE_TEXT("Schemes", "trapezoidal");
    case 2:
      return TONVALE_TEXT("Schemes", "symplectic Euler");
    case 3:
      return TONVALE_TEXT("Schemes", "smoothed");
    case 4:
      return TONVALE_TEXT("Schemes", "wide smoothing");
    case 5:
      return TONVALE_TEXT("Schemes", "stretched");
    default:
      return "";
  }
}

}  // namespace tonvale
