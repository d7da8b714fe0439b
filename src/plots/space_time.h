#pragma once
// The space-time picture: each stored snapshot of the displacement is one
// horizontal strip of grey rectangles, position along the string to the
// right, time upward, lighter for larger displacements.

#include <cstdint>

#include "model/string_model.h"
#include "plots/surface.h"

namespace tonvale {

// The grey level of a displacement v for the scale gs = 245 / (YMax - YMin):
// 5 at YMin, 250 at and above YMax. Levels below 0 (far below YMin) are
// raised to 0; a NaN gives the middle grey 128.
int32_t GreyLevel(double v, double yMin, double gs);

// The Paint handler of pctSpaceTime. Draws nothing with fewer than two
// snapshots held in the store, or when the area, the run time or the
// displacement range is empty, so the previous picture stays.
void PaintSpaceTime(const StringModel& m, Surface& surface);

}  // namespace tonvale
