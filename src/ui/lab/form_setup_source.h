#pragma once
// The main window as the scheme lab's source of the set-up, and the lab
// opened beside it.

#include "ui/lab/setup_source.h"

namespace tonvale {

class frmTonvale;
class LabWindow;

// The designed window's model and its "set-up changed" signal.
class FormSetupSource : public SetupSource {
  Q_OBJECT

 public:
  explicit FormSetupSource(frmTonvale& form, QObject* parent = nullptr);
  StringModel Snapshot() const override;

 private:
  frmTonvale& form_;
};

// Opens the lab beside the main window at the given zoom and runs it, or
// brings the open one forward (running it again when it was closed).
LabWindow& OpenSchemeLab(frmTonvale& main, int zoomPercent = 100);

// The open lab follows the main window's zoom; nothing when none is open.
void ZoomSchemeLab(frmTonvale& main, int zoomPercent);

}  // namespace tonvale
