// Handlers of the main window, one per control event.

#include "ui/frm_tonvale.h"

namespace tonvale {

// Form_Load has an empty body here, so loading the window fills no control and loads no model; the
// grid-size field's Change handler below is empty too and reloads nothing.
void frmTonvale::Form_Load() {}

void frmTonvale::txtDisplacement_Change() {}
void frmTonvale::txtDensity_Change() {}
void frmTonvale::txtVelocity_Change() {}
void frmTonvale::txtMSec_Change() {}
void frmTonvale::txtNPeriods_Change() {}
void frmTonvale::txtNPlotsPerPeriod_Change() {}
void frmTonvale::txtSchemeNumber_Change() {}
void frmTonvale::txtStoredStateNumber_Change() {}
void frmTonvale::txtMSelected_Change() {}
void frmTonvale::txtNGridCells_Change() {}

// The scroll-bar handlers take no action, so moving a bar leaves the pending values, the selected
// cell and the value boxes as they were.
void frmTonvale::hsbDisplacement_Change() {}
void frmTonvale::hsbDensity_Change() {}
void frmTonvale::hsbVelocity_Change() {}
void frmTonvale::vsbStoredStateNumber_Change() {}
void frmTonvale::hsbMSelected_Change() {}

// Each button handler is empty: a click reaches it and changes neither the model nor the plots.
void frmTonvale::cmdBegin_Click() {}
void frmTonvale::cmdPrint_Click() {}
void frmTonvale::cmdRestart_Click() {}
void frmTonvale::cmdContinue_Click() {}
void frmTonvale::cmdPause_Click() {}
void frmTonvale::cmdWritePlotFile_Click() {}
void frmTonvale::cmdWriteSetUp_Click() {}
void frmTonvale::cmdReadSetUp_Click() {}
void frmTonvale::cmdGetTitle_Click() {}
void frmTonvale::cmdTravelingWave_Click() {}
void frmTonvale::cmdClearPlots_Click() {}
void frmTonvale::cmdMultiplePlots_Click() {}
void frmTonvale::cmdSinglePlots_Click() {}
void frmTonvale::cmdReset_Click() {}
void frmTonvale::cmdDeselect_Click() {}
void frmTonvale::cmdSelect_Click() {}

// A timer tick steps nothing, so the run never advances through this handler.
void frmTonvale::tmrMetronome_Timer() {}

// The plot clicks ignore their position, and no cell is picked.
void frmTonvale::pctDisplacementPlot_MouseDown(double /*xTwips*/) {}
void frmTonvale::pctDensityPlot_MouseDown(double /*xTwips*/) {}
void frmTonvale::pctVelocityPlot_MouseDown(double /*xTwips*/) {}

// The paint handlers draw nothing, so a repaint leaves each surface as it stands.
void frmTonvale::pctDisplacementPlot_Paint() {}
void frmTonvale::pctDensityPlot_Paint() {}
void frmTonvale::pctVelocityPlot_Paint() {}
void frmTonvale::pctSpaceTime_Paint() {}

}  // namespace tonvale
