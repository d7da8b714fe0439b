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
// failed; the writing stops at the first block after a failure.
bool WritePlotFile(const StringModel& m, TextSink& sink);

// About how many bytes the plot file of the model takes.
int64_t PlotFileBytesEstimate(const StringModel& m);

// Writes the plot file by way of a temporary file, telling `progress` how
// far it has come; a cancel leaves the file that was there.
SaveResult SavePlotFile(const std::filesystem::path& path, const StringModel& m,
                        const SaveProgress& progress = nullptr);

}  // namespace tonvale
