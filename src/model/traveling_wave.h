#pragma once
// The Wave button: the present shape becomes a wave running to the right.

#include "model/string_model.h"
#include "model/string_view.h"

namespace tonvale {

// Replaces the velocity of every cell by minus its wave speed times the
// slope of the displacement (central difference), widens the velocity range
// to take it in, mirrors the velocity at the fixed ends and redraws the
// velocity plot. Displacement, density and the selected-cell list stay.
void SetTravelingWave(StringModel& m, StringView& view);

}  // namespace tonvale
