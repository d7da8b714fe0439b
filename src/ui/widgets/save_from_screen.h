#pragma once
// Saving from the screen, for the main window's exports and the lab's: the
// file dialog's filters, the choice of a file to save, the writing through
// the safe save under the busy pointer (and a progress box with Cancel for a
// long save, form/saving.h), and the report of the result.

#include <QByteArray>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "files/safe_save.h"
#include "form/saving.h"
#include "ui/widgets/platform.h"

namespace tonvale {

// The filters of the file dialog: descriptions and patterns, each after a
// "|"; the descriptions are looked up in context "FileFilters".
//: File dialog filters: translate the descriptions only, keep every | and every pattern
inline constexpr const char* kCsvFileFilter =
    QT_TRANSLATE_NOOP("FileFilters", "CSV Files (*.csv)|*.csv|All Files (*.*)|*.*");

// `filter` in the user's language.
std::string ShownFileFilter(const char* filter);

// A name without a suffix gets `suffix`.
std::filesystem::path WithSuffix(std::filesystem::path path, const char* suffix);

// Asks for a file to save through the platform's file dialog, with `filter`
// in the user's language (its text is looked up in "FileFilters"); a name
// without a suffix gets `suffix` (".csv", say). Nothing when the user
// cancels.
std::optional<std::filesystem::path> ChooseFileToSave(Platform& platform, const char* filter,
                                                      const std::string& title, const char* suffix);

// Writes `bytes` to `path` by way of a temporary file.
SaveResult SaveBytes(const std::filesystem::path& path, const QByteArray& bytes);

// Runs `save` under the busy pointer.
SaveResult SaveShowingBusy(Platform& platform, const std::function<SaveResult()>& save);

// A failed save in a message box, as the other saves report it; `done`
// (the text for a status line) when it was saved, empty otherwise.
std::string ReportSave(Platform& platform, const SaveResult& saved, const std::string& done);

}  // namespace tonvale
