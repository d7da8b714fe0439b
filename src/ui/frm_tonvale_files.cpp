// The setup file and plot file buttons.

#include <QLineEdit>
#include <filesystem>
#include <memory>

#include "files/elements.h"
#include "files/plot_file.h"
#include "files/setup_file.h"
#include "model/numbers.h"
#include "model/snapshot_store.h"
#include "ui/common_dialog.h"
#include "ui/field_text.h"
#include "ui/frm_tonvale.h"

namespace tonvale {
namespace {

constexpr const char* kFileFilter = "All Files (*.*)|*.*|Text Files (*.txt)|*.txt";

// The dialog opens showing text files.
void PrepareDialog(CommonDialog& dialog) {
  dialog.Filter = kFileFilter;
  dialog.FilterIndex = 2;
}

// The busy pointer for as long as the object lives.
class BusyPointer {
 public:
  explicit BusyPointer(Platform& platform) : platform_(platform) { platform_.SetBusy(true); }
  ~BusyPointer() { platform_.SetBusy(false); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;

 private:
  Platform& platform_;
};

}  // namespace

void frmTonvale::cmdWriteSetUp_Click() {
  PrepareDialog(*CommonDialog1);
  CommonDialog1->DialogTitle = "Write Setup File";
  if (!CommonDialog1->ShowSave()) return;
  SaveResult saved;
  {
    const BusyPointer busy(platform);
    saved = SaveSetupFile(std::filesystem::path(CommonDialog1->FileName), m);
  }
  if (!saved.Saved) {
    platform.ShowMessage(saved.Message);
    return;
  }
  emit setupFileUsed(QString::fromStdString(CommonDialog1->FileName));
}

// A plot file can run to hundreds of megabytes: the save shows its progress
// and may be cancelled, which leaves the file that was there. The events the
// progress box delivers meanwhile may include timer ticks; they wait, so
// that the file holds one state of the run.
void frmTonvale::cmdWritePlotFile_Click() {
  PrepareDialog(*CommonDialog1);
  CommonDialog1->DialogTitle = "Write Plot File";
  if (!CommonDialog1->ShowSave()) return;
  m.NStoredStatesMax = StoredStatesMaxOfRun(m);
  const std::string name = CommonDialog1->FileName;
  SaveResult saved;
  {
    const BusyPointer busy(platform);
    std::unique_ptr<ProgressBox> box = platform.BeginProgress("Writing the plot file " + name);
    SaveProgress progress;
    if (box) progress = [&box](int64_t done, int64_t total) { return box->Advance(done, total); };
    savingFile_ = true;
    saved = SavePlotFile(std::filesystem::path(name), m, progress);
    savingFile_ = false;
  }
  if (!saved.Saved && !saved.Cancelled) platform.ShowMessage(saved.Message);
}

// Reads and checks the whole file first; a refused file changes nothing.
// An accepted one is applied through the same fields and buttons a student
// uses: the grid size (which reloads the window), Reset, each selected cell
// with its values and Select, then the run parameters and the scheme.
void frmTonvale::cmdReadSetUp_Click() {
  PrepareDialog(*CommonDialog1);
  CommonDialog1->DialogTitle = "Read Setup File";
  if (!CommonDialog1->ShowOpen()) return;
  ReadSetupFrom(CommonDialog1->FileName);
}

void frmTonvale::ReadSetupFrom(const std::string& fileName) {
  // Thousands of selected cells take a moment to apply.
  const BusyPointer busy(platform);
  const SetupReading reading = ReadSetupFile(std::filesystem::path(fileName), m.NGridCellsLimit);
  if (!reading.Data) {
    platform.ShowMessage(reading.Message);
    return;
  }
  const SetupData& d = *reading.Data;

  m.NGridCells = std::min(d.NGridCells, m.NGridCellsLimit);
  SetText(txtNGridCells, IntText(d.NGridCells));
  txtNGridCells_Change();

  cmdReset_Click();
  if (d.NSelected < 1) {
    emit setupFileUsed(QString::fromStdString(fileName));
    return;
  }

  for (int32_t i = 1; i <= d.NSelected; ++i) {
    const SetupRow& row = d.Rows[static_cast<size_t>(i)];
    m.MSelected = row.Cell;
    SetText(txtMSelected, FormatNumber(row.Cell, "###0"));
    txtMSelected_Change();
    SetText(txtDensity, FormatNumber(row.Rho, "0.0000##"));
    txtDensity_Change();
    SetText(txtDisplacement, FormatNumber(row.Y, "#0.0000##"));
    txtDisplacement_Change();
    SetText(txtVelocity, FormatNumber(row.VY, "#0.0000##"));
    txtVelocity_Change();
    cmdSelect_Click();
  }

  SetText(txtNPeriods, RealText(d.Periods));
  txtNPeriods_Change();
  SetText(txtNPlotsPerPeriod, IntText(d.NPlotsPerPeriod));
  txtNPlotsPerPeriod_Change();

  m.NDifferenceScheme = d.NDifferenceScheme;
  SetText(txtSchemeNumber, IntText(d.NDifferenceScheme));
  txtSchemeNumber_Change();
  emit setupFileUsed(QString::fromStdString(fileName));
  emit setupChanged();
}

}  // namespace tonvale
