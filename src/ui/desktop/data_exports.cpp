/*
 * Runs the three CSV exports of the File menu. Each asks for a path with a save dialog filtered to
 * CSV and then writes the file. It returns the text for the status line, or an empty string when
 * the dialog was cancelled. The snapshot export runs under a progress dialog and marks the form as
 * saving for the length of the write. The profile and selected-cell exports show a busy pointer
 * while they write.
 */
#include <QCoreApplication>
#include <memory>
#include <optional>

#include "files/csv_writer.h"
#include "form/saving.h"
#include "model/snapshot_store.h"
#include "texts/translation.h"
#include "ui/binding/frm_tonvale.h"
#include "ui/desktop/exports.h"

namespace tonvale {
namespace {

std::string Translated(const char* text) {
  return QCoreApplication::translate("Exports", text).toStdString();
}

// `pattern` with the file's name for %1, the name's bytes as they are.
std::string WithPath(const char* pattern, const std::filesystem::path& path) {
  // The path goes in as path.string(), in the platform's native narrow encoding, without
  // conversion.
  return FillIn(Translated(pattern), {path.string()});
}

std::optional<std::filesystem::path> ChooseCsv(frmTonvale& w, const char* title) {
  return ChooseFileToSave(w.platform, kCsvFileFilter, Translated(title), ".csv");
}

bool StoreHoldsSnapshots(const StringModel& m) {
  // All three must hold: the store was not emptied, it counts at least one state, and the first
  // snapshot is present in it.
  return !StoreEmptied(m) && m.NStoredStates > 0 && SnapshotInStore(m, 0);
}

}  // namespace

// Turns a SaveResult into the status-line text, with `done` as the success wording; the platform
// decides what a failure says.
std::string Reported(frmTonvale& w, const SaveResult& saved, const std::string& done) {
  return ReportSave(w.platform, saved, done);
}

// The store can run to hundreds of megabytes: the save shows its progress
// and may be cancelled, and timer ticks wait meanwhile, so that the file
// holds one state of the run.
std::string ExportDataCsv(frmTonvale& w) {
  const std::optional<std::filesystem::path> path =
      ChooseCsv(w, QT_TRANSLATE_NOOP("Exports", "Export Data as CSV"));
  // A cancelled dialog returns an empty string, which the menu action takes as nothing to show.
  if (!path) return {};
  const SaveResult saved = SaveWithProgress(
      w.platform, WithPath(QT_TRANSLATE_NOOP("Exports", "Writing the snapshots to %1"), *path),
      [&](const SaveProgress& progress) {
        // The saving flag is set inside the callback and cleared after the write, so it covers
        // only the time the file is being written.
        w.SetSavingFile(true);
        const SaveResult result = SaveSnapshotsCsv(*path, w.m, progress);
        w.SetSavingFile(false);
        return result;
      });
  // A successful save of a store with no snapshot gets its own message instead of the path report.
  if (saved.Saved && !StoreHoldsSnapshots(w.m)) return Translated(kEmptyStoreExported);
  return Reported(w, saved, WithPath(QT_TRANSLATE_NOOP("Exports", "Snapshots saved to %1"), *path));
}

std::string ExportCurrentProfilesCsv(frmTonvale& w) {
  const std::optional<std::filesystem::path> path =
      ChooseCsv(w, QT_TRANSLATE_NOOP("Exports", "Export Current Profiles as CSV"));
  if (!path) return {};
  // The busy pointer lives until the function returns, which covers both the write and the report.
  const BusyPointer busy(w.platform);
  return Reported(w, SaveCurrentProfilesCsv(*path, w.m),
                  WithPath(QT_TRANSLATE_NOOP("Exports", "Profiles saved to %1"), *path));
}

std::string ExportSelectedCellsCsv(frmTonvale& w) {
  const std::optional<std::filesystem::path> path =
      ChooseCsv(w, QT_TRANSLATE_NOOP("Exports", "Export Selected Cells as CSV"));
  if (!path) return {};
  const BusyPointer busy(w.platform);
  return Reported(w, SaveSelectedCellsCsv(*path, w.m),
                  WithPath(QT_TRANSLATE_NOOP("Exports", "Selected cells saved to %1"), *path));
}

}  // namespace tonvale
