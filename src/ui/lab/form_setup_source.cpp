#include "ui/lab/form_setup_source.h"

#include <utility>

#include "ui/binding/frm_tonvale.h"
#include "ui/lab/lab_window.h"

namespace tonvale {

FormSetupSource::FormSetupSource(frmTonvale& form, QObject* parent)
    : SetupSource(parent), form_(form) {
  connect(&form_, &frmTonvale::setupChanged, this, &SetupSource::setupChanged);
}

StringModel FormSetupSource::Snapshot() const {
  // The stored snapshots and the probe's record belong to the window's run,
  // not to the set-up.
  return CopyWithoutRunRecords(form_.m);
}

namespace {

LabWindow* OpenLab(frmTonvale& main) {
  return main.findChild<LabWindow*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace

LabWindow& OpenSchemeLab(frmTonvale& main, int zoomPercent) {
  LabWindow* lab = OpenLab(main);
  if (lab == nullptr) {
    // The source lives as long as the lab: it is the lab's child.
    auto* source = new FormSetupSource(main);
    lab = new LabWindow(*source, main.platform, &main);
    source->setParent(lab);
    lab->setWindowFlag(Qt::Window);
    lab->SetZoomPercent(zoomPercent);
    lab->PlaceOnScreen(main.screen());
  }
  // A first comparison straight away (or again after the lab was closed),
  // so that the charts are not empty.
  if (!lab->Result() && !lab->Running()) lab->Run();
  lab->show();
  lab->raise();
  lab->activateWindow();
  return *lab;
}

void ZoomSchemeLab(frmTonvale& main, int zoomPercent) {
  if (LabWindow* lab = OpenLab(main)) lab->SetZoomPercent(zoomPercent);
}

}  // namespace tonvale
