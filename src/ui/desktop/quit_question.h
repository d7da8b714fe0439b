#pragma once
// Closing the main window when the set-up has changed since it was last
// written or read: Save (Write Setup, and the window closes once written),
// Discard or Cancel.

class QWidget;

namespace tonvale {

class frmTonvale;

// Asks through the form's platform before `window` closes.
void AskToSaveOnClose(QWidget& window, frmTonvale& form);

}  // namespace tonvale
