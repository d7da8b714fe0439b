#pragma once
// The three profile plots: the curve of one profile along the string, the
// markers of the selected and current cells, and the fields the drawing
// refreshes. A plot never clears its surface; its callers decide that.

#include "model/string_model.h"
#include "plots/plot_fields.h"
#include "plots/surface.h"

namespace tonvale {

// The Paint handler of pctDisplacementPlot, pctDensityPlot or
// pctVelocityPlot: draws the profile of `which` on `surface`, then moves
// the current cell's scroll bar, refreshes the three selected values and
// shows the plot's limits through `fields`.
void PaintProfilePlot(StringModel& m, ProfilePlot which, Surface& surface, PlotFields& fields);

// The drawing of PaintProfilePlot alone: the curve and the markers of
// `which` on `surface`, nothing else touched. A picture of the plot for
// another surface (a file, the clipboard) is drawn with it.
void DrawProfilePlot(const StringModel& m, ProfilePlot which, Surface& surface);

// Every snapshot held in the store, one after the other on the same surface
// without clearing; afterwards Y (or VY) holds the last of them.
void PlotAllStoredDisplacements(StringModel& m, Surface& displacementSurface, PlotFields& fields);
void PlotAllStoredVelocities(StringModel& m, Surface& velocitySurface, PlotFields& fields);

}  // namespace tonvale
