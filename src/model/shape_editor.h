#pragma once
// The initial-shape editor: the list of selected cells and the profiles
// rebuilt around them by linear interpolation in cell number.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/string_model.h"
#include "model/string_view.h"

namespace tonvale {

// How a refilled span sets its cells' wave speeds: from each cell's own
// density (Derived), or the reference speed whatever the density (Reference).
enum class SpanRule { Derived, Reference };

// Fills the cells strictly between a and b (a < b) with straight lines in
// displacement, density and velocity, anchored on the present profile values
// at a and b, which stay as they are. Does nothing when b - a < 2.
void InterpolateSpan(StringModel& m, int32_t a, int32_t b, SpanRule rule);

// Displacements above this (strictly, signed) bring up the warning that the
// string's displacements should be small.
inline constexpr double kSmallDisplacementLimit = 0.02;

bool SmallDisplacementWarningDue(double y);

// The text of the small-displacement warning.
std::string SmallDisplacementWarning();

// Why a Select with these values cannot be done, or an empty text when it
// can: the cell must lie on the string (1..NGridCells), the density must be
// at least RhoEpsilon and the displacement and velocity must be finite.
std::string SelectRefusal(const StringModel& m, int32_t cell, double y, double rho, double v);

// Puts the cell into the selected-cell list with these values (replacing an
// entry it already had), rebuilds the profiles up to its neighbours in the
// list and redraws the three plots. Warns first when y is above
// kSmallDisplacementLimit and then goes on with the same y. Input that
// SelectRefusal rejects is refused with a message: false, model unchanged.
bool SelectCell(StringModel& m, StringView& view, int32_t cell, double y, double rho, double v);

// The same Select for a caller that has already set SelectInProgress and
// shown the small-displacement warning itself (the window's Select button).
// A refused Select ends there: SelectInProgress goes back to 0 and nothing
// else changes.
bool ContinueSelectCell(StringModel& m, StringView& view, int32_t cell, double y, double rho,
                        double v);

// Makes every cell 1..N a selected cell with the displacement y[i] and
// velocity vy[i] (spans of N+2 values for cells 0..N+1) and the density it
// has now. The list, the profiles, the wave speeds, the plot ranges and the
// run timing end as Select leaves them after selecting cells 1..N in turn,
// in one pass with one redraw of the three plots, except that the end
// points 0 and N+1 take y and vy of their own (0 for a held end; a free end
// point moves with the string), which the list does not hold. The current
// cell stays and takes its new values. The values must be finite; the
// caller checks them.
void SelectEveryCell(StringModel& m, StringView& view, std::span<const double> y,
                     std::span<const double> vy);

// Makes the cell the current one and, when it is selected, takes it out of
// the list and refills the span between its former neighbours with the
// reference wave speed; then redraws the three plots. A cell outside
// 1..NGridCells is refused with a message: false, model unchanged.
bool DeselectCell(StringModel& m, StringView& view, int32_t cell);

// The three value boxes of the selected-cell editor.
enum class ValueBox { Displacement, Density, Velocity };

// What typing into a value box does to the model: the pending value
// (YSelected, RhoSelected or VYSelected) takes the text's number, a tiny
// displacement or velocity as 0 and a density at least RhoEpsilon, and that
// box's plot range widens to take it in. The profiles change only on Select.
// Partial texts ("", ".", "-") and texts that are no number change nothing:
// nothing is returned.
std::optional<double> TakeValueText(StringModel& m, ValueBox box, std::string_view text);

// Deselects every selected cell but the first and the last, from the top
// down, then redraws the three plots.
void ResetSelection(StringModel& m, StringView& view);

}  // namespace tonvale
