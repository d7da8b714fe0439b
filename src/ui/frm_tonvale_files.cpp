// The setup file and plot file buttons.

#include "ui/frm_tonvale.h"

namespace tonvale {

void frmTonvale::cmdWriteSetUp_Click() {}
void frmTonvale::cmdReadSetUp_Click() {}
void frmTonvale::cmdWritePlotFile_Click() {}

}  // namespace tonvale
