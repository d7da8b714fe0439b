/*
 * Turns a save from the screen into four steps that can be chained: ChooseFileToSave asks for a
 * name, SaveShowingBusy wraps a writer such as SaveBytes under the busy pointer, and ReportSave
 * turns the SaveResult into a status text or a message box.
 */
#include "ui/widgets/save_from_screen.h"

#include <QCoreApplication>
#include <string_view>

namespace tonvale {

std::string ShownFileFilter(const char* filter) {
  return QCoreApplication::translate("FileFilters", filter).toStdString();
}

// A name without a suffix gets the one of its format.
std::filesystem::path WithSuffix(std::filesystem::path path, const char* suffix) {
  if (!path.has_extension()) path += suffix;
  return path;
}

std::optional<std::filesystem::path> ChooseFileToSave(Platform& platform, const char* filter,
                                                      const std::string& title,
                                                      const char* suffix) {
  const std::optional<std::string> name =
      platform.ChooseFile(FileDialogMode::Save, ShownFileFilter(filter), 1, title);
  // An empty name is treated as a cancel, the same as no answer.
  if (!name || name->empty()) return std::nullopt;
  return WithSuffix(std::filesystem::path(*name), suffix);
}

SaveResult SaveBytes(const std::filesystem::path& path, const QByteArray& bytes) {
  return SaveTextFile(path, [&bytes](TextSink& sink) {
    return sink.Write(std::string_view(bytes.constData(), size_t(bytes.size())));
  });
}

SaveResult SaveShowingBusy(Platform& platform, const std::function<SaveResult()>& save) {
  // The busy pointer lives exactly as long as `save` runs.
  const BusyPointer busy(platform);
  return save();
}

std::string ReportSave(Platform& platform, const SaveResult& saved, const std::string& done) {
  if (saved.Saved) return done;
  // A cancelled save shows no box; both a failure and a cancel return an empty status.
  if (!saved.Cancelled) platform.ShowMessage(saved.Message);
  return {};
}

}  // namespace tonvale
