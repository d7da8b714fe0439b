/*
 * Maps an index to a pointer to one of frmTonvale's control members, following the order of the
 * table below. The static_assert keeps the table's length equal to kControlCount, so changing the
 * number of controls in only one of the two places fails to compile.
 */
#include "ui/binding/control_table.h"

#include <iterator>

#include "ui/binding/frm_tonvale.h"

namespace tonvale {
namespace {

// Each entry's position is its index for ControlMemberAt, so reordering the entries changes which
// control every existing index names, even though the count and the static_assert still agree.
const ControlMember kMembers[] = {
    &frmTonvale::txtDensityMax,
    &frmTonvale::txtDensityMin,
    &frmTonvale::txtVelocityMax,
    &frmTonvale::txtVelocityMin,
    &frmTonvale::txtDisplacementMax,
    &frmTonvale::txtDisplacementMin,
    &frmTonvale::txtTime,
    &frmTonvale::hsbDisplacement,
    &frmTonvale::hsbDensity,
    &frmTonvale::hsbVelocity,
    &frmTonvale::txtDisplacement,
    &frmTonvale::txtDensity,
    &frmTonvale::txtVelocity,
    &frmTonvale::pctSpaceTime,
    &frmTonvale::cmdBegin,
    &frmTonvale::cmdPrint,
    &frmTonvale::tmrMetronome,
    &frmTonvale::cmdRestart,
    &frmTonvale::cmdContinue,
    &frmTonvale::cmdPause,
    &frmTonvale::txtMSec,
    &frmTonvale::txtNPeriods,
    &frmTonvale::txtNPlotsPerPeriod,
    &frmTonvale::cmdWritePlotFile,
    &frmTonvale::cmdWriteSetUp,
    &frmTonvale::cmdReadSetUp,
    &frmTonvale::pctDensityPlot,
    &frmTonvale::txtSchemeNumber,
    &frmTonvale::cmdGetTitle,
    &frmTonvale::cmdTravelingWave,
    &frmTonvale::pctVelocityPlot,
    &frmTonvale::cmdClearPlots,
    &frmTonvale::cmdMultiplePlots,
    &frmTonvale::cmdSinglePlots,
    &frmTonvale::txtStoredStateNumber,
    &frmTonvale::vsbStoredStateNumber,
    &frmTonvale::pctDisplacementPlot,
    &frmTonvale::cmdReset,
    &frmTonvale::cmdDeselect,
    &frmTonvale::cmdSelect,
    &frmTonvale::hsbMSelected,
    &frmTonvale::txtMSelected,
    &frmTonvale::txtNGridCells,
    &frmTonvale::CommonDialog1,
    &frmTonvale::lblDensitySpaceTimePlot,
    &frmTonvale::lblDensityPlot,
    &frmTonvale::lblVelocityPlot,
    &frmTonvale::lblDisplacementPlot,
    &frmTonvale::lblDisplacement,
    &frmTonvale::lblDensity,
    &frmTonvale::lblVelocity,
    &frmTonvale::lblMSec,
    &frmTonvale::lblNPeriods,
    &frmTonvale::lblNPlotsPerPeriod,
    &frmTonvale::lblSchemeNumber,
    &frmTonvale::lblStudentID,
    &frmTonvale::lblStoredState,
    &frmTonvale::lblMSelected,
    &frmTonvale::lblNGridCells,
};
// Checked at compile time: an entry added or removed here without changing kControlCount, or the
// other way round, stops the build.
static_assert(std::size(kMembers) == kControlCount);

}  // namespace

// There is no bounds check. The index must be below kControlCount, because a larger one reads past
// the end of the array.
ControlMember ControlMemberAt(std::size_t index) { return kMembers[index]; }

}  // namespace tonvale
