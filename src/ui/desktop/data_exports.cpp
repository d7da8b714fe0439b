#include <memory>
#include <optional>

#include "files/csv_writer.h"
#include "form/saving.h"
#include "model/snapshot_store.h"
#include "ui/binding/frm_tonvale.h"
#include "ui/desktop/exports.h"

namespace tonvale {
namespace {

std::optional<std::filesystem::path> ChooseCsv(frmTonvale& w, const std::string& title) {
  return ChooseFileToSave(w.platform, kCsvFileFilter, title, ".csv");
}

bool StoreHoldsSnapshots(const StringModel& m) {
  return !StoreEmptied(m) && m.NStoredStates > 0 && SnapshotInStore(m, 0);
}

}  // namespace

std::string Reported(frmTonvale& w, const SaveResult& saved, const std::string& done) {
  return ReportSave(w.platform, saved, done);
}

// The store can run to hundreds of megabytes: the save shows its progress
// and may be cancelled, and timer ticks wait meanwhile, so that the file
// holds one state of the run.
std::string ExportDataCsv(frmTonvale& w) {
  const std::optional<std::filesystem::path> path = ChooseCsv(w, "Export Data as CSV");
  if (!path) return {};
  const SaveResult saved = SaveWithProgress(
      w.platform, "Writing the snapshots to " + path->string(), [&](const SaveProgress& progress) {
        w.SetSavingFile(true);
        const SaveResult result = SaveSnapshotsCsv(*path, w.m, progress);
        w.SetSavingFile(false);
        return result;
      });
  if (saved.Saved && !StoreHoldsSnapshots(w.m)) return kEmptyStoreExported;
  return Reported(w, saved, "Snapshots saved to " + path->string());
}

std::string ExportCurrentProfilesCsv(frmTonvale& w) {
  const std::optional<std::filesystem::path> path = ChooseCsv(w, "Export Current Profiles as CSV");
  if (!path) return {};
  const BusyPointer busy(w.platform);
  return Reported(w, SaveCurrentProfilesCsv(*path, w.m), "Profiles saved to " + path->string());
}

std::string ExportSelectedCellsCsv(frmTonvale& w) {
  const std::optional<std::filesystem::path> path = ChooseCsv(w, "Export Selected Cells as CSV");
  if (!path) return {};
  const BusyPointer busy(w.platform);
  return Reported(w, SaveSelectedCellsCsv(*path, w.m), "Selected cells saved to " + path->string());
}

}  // namespace tonvale
