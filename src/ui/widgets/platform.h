#pragma once
// The services the window takes from the desktop: the message box, the
// input box and the file dialog. The window talks to them only through this
// interface, so tests can answer the boxes without a desktop.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "form/port.h"

namespace tonvale {

// The answer to the question whether to save before quitting.
enum class SaveChoice { Save, Discard, Cancel };

class Platform {
 public:
  virtual ~Platform() = default;

  // Modal message with only an OK button, no icon, titled kApplicationTitle.
  // CR LF in the text breaks lines.
  virtual void ShowMessage(const std::string& text) = 0;

  // Modal input box; returns the text typed, empty when cancelled. Without
  // a place the desktop decides where it stands.
  virtual std::string AskText(const std::string& prompt, const std::string& title,
                              const std::string& defaultAnswer,
                              std::optional<ScreenTwips> place = std::nullopt) = 0;

  // Modal open or save dialog titled `title`. `filter` is
  // "desc|pattern|desc|pattern...", `filterIndex` the 1-based pair shown
  // first. Returns the chosen file name, or nothing when the user cancels.
  // A name saved under a filter of one "*.ext" pattern has ".ext" added
  // when it has no suffix of its own.
  virtual std::optional<std::string> ChooseFile(FileDialogMode mode, const std::string& filter,
                                                int32_t filterIndex, const std::string& title) = 0;

  // Modal question with Save, Discard and Cancel buttons, titled
  // kApplicationTitle. A desktop without boxes answers Discard.
  virtual SaveChoice AskToSave(const std::string& /*text*/) { return SaveChoice::Discard; }

  // A progress box for work that may be long; nothing when the desktop has
  // none, and the work then runs to its end.
  virtual std::unique_ptr<ProgressBox> BeginProgress(const std::string& /*label*/) {
    return nullptr;
  }

  // The pointer shows that the program is busy (or no longer), for work too
  // short to need a progress box. Calls nest.
  virtual void SetBusy(bool /*busy*/) {}
};

}  // namespace tonvale
