#pragma once
// Which cell a mouse press on a profile plot picks.

#include <cstdint>

#include "model/string_model.h"

namespace tonvale {

// The mass nearest to the pointer, horizontally, for a press at xTwips on a
// drawing area innerWidthTwips wide. A pointer exactly on the midpoint
// between two masses takes the one to its right. A press within half a cell
// of a fixed end takes the mass next to that end, so the result always lies
// in 1..NGridCells; so does a press that gives no position at all (an area
// of no width).
int32_t PickCell(const StringModel& m, double xTwips, double innerWidthTwips);

// Where a press picks cell c (1..NGridCells): halfway between its mass and
// the next, well inside the span PickCell gives to c.
double CellPickX(const StringModel& m, int32_t c, double innerWidthTwips);

}  // namespace tonvale
