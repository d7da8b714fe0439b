#pragma once
// The plot file: the setup header followed by one block per snapshot slot
// with the displacement, density and velocity of every cell, for other
// programs to plot. The program never reads it.

#include <cstdint>
#include <filesystem>

#include "files/elements.h"
#include "files/safe_save.h"
#include "model/string_model.h"

namespace tonvale {

// Number of blocks the plot file gets: NStoredStatesMax, but never more
// slots than the store can ever hold (StoredTime labels 2002 snapshots), and
// none when it is below 0.
int32_t PlotFileBlocks(const StringModel& m);

// Writes the plot file: PlotFileBlocks(m) blocks, so the caller sets
// NStoredStatesMax first (StoredStatesMaxOfRun). A slot that lies outside the
// store is written with zero displacement and velocity. False when the sink
// failed.
bool WritePlotFile(const StringModel& m, TextSink& sink);

// Writes the plot file by way of a temporary file.
SaveResult SavePlotFile(const std::filesystem::path& path, const StringModel& m);

}  // namespace tonvale
