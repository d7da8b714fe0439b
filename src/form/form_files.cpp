// The setup file and plot file buttons.

#include <algorithm>
#include <filesystem>
#include <memory>

#include "files/elements.h"
#include "files/plot_file.h"
#include "files/setup_file.h"
#include "form/form.h"
#include "form/saving.h"
#include "form/set_up_step.h"
#include "model/experiment.h"
#include "model/numbers.h"
#include "model/snapshot_store.h"
#include "texts/translation.h"

namespace tonvale {
namespace {

// The dialog opens showing text files. The descriptions are in the user's
// language, the patterns are not.
void PrepareDialog(FileDialog& dialog) {
  //: File dialog filter description; keep the pattern in brackets.
  const std::string all = Translation("Form", "All Files (*.*)");
  //: File dialog filter description; keep the pattern in brackets.
  const std::string text = Translation("Form", "Text Files (*.txt)");
  dialog.Filter = all + "|*.*|" + text + "|*.txt";
  dialog.FilterIndex = 2;
}

}  // namespace

void Form::cmdWriteSetUp_Click() {
  PrepareDialog(CommonDialog1);
  CommonDialog1.DialogTitle = Translation("Form", "Write Setup File");
  if (!CommonDialog1.ShowSave()) return;
  SaveResult saved;
  {
    const BusyPointer busy(port_);
    saved = SaveSetupFile(std::filesystem::path(CommonDialog1.FileName), m);
  }
  if (!saved.Saved) {
    port_.ShowMessage(saved.Message);
    return;
  }
  NoteSetUpOfFile();
  port_.SetupFileUsed(CommonDialog1.FileName);
}

// A plot file can run to hundreds of megabytes: the save shows its progress
// and may be cancelled, which leaves the file that was there. The events the
// progress box delivers meanwhile may include timer ticks; they wait, so
// that the file holds one state of the run.
void Form::cmdWritePlotFile_Click() {
  PrepareDialog(CommonDialog1);
  CommonDialog1.DialogTitle = Translation("Form", "Write Plot File");
  if (!CommonDialog1.ShowSave()) return;
  m.NStoredStatesMax = StoredStatesMaxOfRun(m);
  const std::string name = CommonDialog1.FileName;
  const SaveResult saved = SaveWithProgress(
      port_, FillIn(Translation("Form", "Writing the plot file %1"), {name}),
      [&](const SaveProgress& progress) {
        savingFile_ = true;
        const SaveResult result = SavePlotFile(std::filesystem::path(name), m, progress);
        savingFile_ = false;
        return result;
      });
  if (!saved.Saved && !saved.Cancelled) port_.ShowMessage(saved.Message);
}

// Reads and checks the whole file first; a refused file changes nothing.
void Form::cmdReadSetUp_Click() {
  PrepareDialog(CommonDialog1);
  CommonDialog1.DialogTitle = Translation("Form", "Read Setup File");
  if (!CommonDialog1.ShowOpen()) return;
  ReadSetupFrom(CommonDialog1.FileName);
}

void Form::ReadSetupFrom(const std::string& fileName) {
  // Thousands of selected cells take a moment to apply.
  const BusyPointer busy(port_);
  const SetupReading reading = ReadSetupFile(std::filesystem::path(fileName), m.NGridCellsLimit);
  if (!reading.Data) {
    port_.ShowMessage(reading.Message);
    return;
  }
  const SetUpStep step(*this);
  const ExperimentSetting experiment = ExperimentSettingOf(m);
  ApplySetup(*reading.Data);
  NoteSetUpOfFile();
  port_.SetupFileUsed(fileName);
  // A file without selected cells ends with the Reset, which told of it.
  if (reading.Data->NSelected >= 1) port_.SetupChanged();
  if (ExperimentSettingOf(m) != experiment) port_.ExperimentChanged();
}

void Form::ApplySetup(const SetupData& d) {
  // The options first: the tension sets the wave speed of every cell the
  // grid and the selected cells build below.
  m.Experiment = d.Experiment.Options;
  SetTension(m, d.Experiment.Tension);

  m.NGridCells = std::min(d.NGridCells, m.NGridCellsLimit);
  txtNGridCells.SetText(IntText(d.NGridCells));
  txtNGridCells_Change();
  // Checked by the reader against this grid.
  m.ProbeCell = d.Experiment.ProbeCell;

  cmdReset_Click();
  if (d.NSelected < 1) return;

  for (int32_t i = 1; i <= d.NSelected; ++i) {
    const SetupRow& row = d.Rows[static_cast<size_t>(i)];
    m.MSelected = row.Cell;
    txtMSelected.SetText(FormatNumber(row.Cell, "###0"));
    txtMSelected_Change();
    txtDensity.SetText(FormatNumber(row.Rho, "0.0000##"));
    txtDensity_Change();
    txtDisplacement.SetText(FormatNumber(row.Y, "#0.0000##"));
    txtDisplacement_Change();
    txtVelocity.SetText(FormatNumber(row.VY, "#0.0000##"));
    txtVelocity_Change();
    cmdSelect_Click();
  }

  txtNPeriods.SetText(RealText(d.Periods));
  txtNPeriods_Change();
  txtNPlotsPerPeriod.SetText(IntText(d.NPlotsPerPeriod));
  txtNPlotsPerPeriod_Change();

  m.NDifferenceScheme = d.NDifferenceScheme;
  txtSchemeNumber.SetText(IntText(d.NDifferenceScheme));
  txtSchemeNumber_Change();
}

}  // namespace tonvale
