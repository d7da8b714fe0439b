#pragma once
// The window's file dialog CommonDialog1: a filter list, the filter shown
// first, an open and a save mode, and the file name chosen. It shows the
// platform's dialog.

#include <QObject>
#include <cstdint>
#include <string>

#include "ui/widgets/platform.h"

namespace tonvale {

class CommonDialog : public QObject {
  Q_OBJECT

 public:
  CommonDialog(Platform& platform, QObject* parent) : QObject(parent), platform_(platform) {}

  // "desc|pattern|desc|pattern..." and the 1-based pair shown first.
  std::string Filter;
  int32_t FilterIndex = 1;
  // The title of the dialog.
  std::string DialogTitle;
  // The file chosen by the last dialog that was not cancelled.
  std::string FileName;

  // Show the dialog; true with FileName set when a file was chosen, false
  // with FileName unchanged when the user cancelled.
  bool ShowOpen() { return Show(FileDialogMode::Open); }
  bool ShowSave() { return Show(FileDialogMode::Save); }

 private:
  bool Show(FileDialogMode mode) {
    auto chosen = platform_.ChooseFile(mode, Filter, FilterIndex, DialogTitle);
    if (!chosen) return false;
    FileName = *chosen;
    return true;
  }

  Platform& platform_;
};

}  // namespace tonvale
