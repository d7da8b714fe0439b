#pragma once
// How the form reaches the world around it: the pictures it draws on, the
// boxes, the file dialog, the metronome and the screen that shows its
// controls. The window implements the port with widgets, the command line
// with no screen at all, the tests with a port that records every call.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace tonvale {

class Control;
class Surface;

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

class FormPort {
 public:
  virtual ~FormPort() = default;

  // The drawing area of a picture control (pctDisplacementPlot ...).
  virtual Surface& Picture(const Control& picture) = 0;

  // Modal message with only an OK button, titled kApplicationTitle. CR LF
  // in the text breaks lines.
  virtual void ShowMessage(const std::string& text) = 0;

  // Modal input box; returns the text typed, empty when cancelled. Without
  // a place the desktop decides where it stands.
  virtual std::string AskText(const std::string& prompt, const std::string& title,
                              const std::string& defaultAnswer,
                              std::optional<ScreenTwips> place) = 0;

  // Modal open or save dialog titled `title`. `filter` is
  // "desc|pattern|desc|pattern...", `filterIndex` the 1-based pair shown
  // first. Returns the chosen file name, or nothing when cancelled.
  virtual std::optional<std::string> ChooseFile(FileDialogMode mode, const std::string& filter,
                                                int32_t filterIndex, const std::string& title) = 0;

  // The metronome ticks every `milliseconds`; 0 (or less) stops it.
  virtual void SetMetronome(int32_t /*milliseconds*/) {}

  // A control's state was written (its text, even the same one, its value,
  // range, caption, flags): the screen shows it now. Called before the
  // control's Change handler.
  virtual void ControlChanged(const Control& /*control*/) {}

  // A progress box for work that may be long; nothing when there is none,
  // and the work then runs to its end.
  virtual std::unique_ptr<ProgressBox> BeginProgress(const std::string& /*label*/) {
    return nullptr;
  }

  // The pointer shows that the program is busy (or no longer). Calls nest.
  virtual void SetBusy(bool /*busy*/) {}

  // The string's set-up may have changed: a Select, a Deselect, a Reset,
  // the Wave button, a reload or a setup file read. Told after the handler.
  virtual void SetupChanged() {}

  // The experiment's options, its tension or its probe cell changed: from
  // the form's experiment handlers, a setup file read, Undo, Redo or Back to
  // Set-Up. Told after the change.
  virtual void ExperimentChanged() {}

  // A setup file was read and applied, or written.
  virtual void SetupFileUsed(const std::string& /*fileName*/) {}

  // The displacement plot was drawn (cleared plots are drawn again after):
  // what the window lays over it follows.
  virtual void DisplacementPlotDrawn() {}
};

}  // namespace tonvale
