#pragma once
// The services the window takes from the desktop: the message box, the
// input box and the file dialog. The window talks to them only through this
// interface, so tests can answer the boxes without a desktop.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace tonvale {

// Title of every message box.
inline constexpr const char* kApplicationTitle = "Tonvale";

// A place on the screen in twips from its top-left corner.
struct ScreenTwips {
  int32_t left = 0;
  int32_t top = 0;
  friend bool operator==(const ScreenTwips&, const ScreenTwips&) = default;
};

// Where input boxes stand when the program places them.
inline constexpr ScreenTwips kInputBoxPlace{3000, 3000};

enum class FileDialogMode { Open, Save };

// A box that shows how far a long piece of work has come, with a Cancel
// button. It appears only once the work looks like lasting more than about
// half a second, and goes when the object is destroyed. While it is there
// the desktop's events are delivered, so the window keeps answering.
class ProgressBox {
 public:
  virtual ~ProgressBox() = default;
  // `done` of `total` steps; false once the user has pressed Cancel.
  virtual bool Advance(int64_t done, int64_t total) = 0;
};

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

  // Modal open or save dialog. `filter` is "desc|pattern|desc|pattern...",
  // `filterIndex` the 1-based pair shown first. Returns the chosen file
  // name, or nothing when the user cancels.
  virtual std::optional<std::string> ChooseFile(FileDialogMode mode, const std::string& filter,
                                                int32_t filterIndex) = 0;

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
