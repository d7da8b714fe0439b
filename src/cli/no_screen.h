#pragma once
// The form's port with no screen: the command line drives the form as the
// window does, and gets the files the window gets. Nothing is drawn: the
// pictures keep nothing, and the profile plots run for the fields they
// refresh. A message box becomes a line of text; an input box takes its
// default answer; no file dialog is shown; the metronome stays still, since
// the command line runs the ticks itself.

#include <functional>
#include <string>

#include "form/form.h"
#include "form/port.h"
#include "plots/surface.h"

namespace tonvale::cli {

class NoScreen final : public FormPort {
 public:
  // `message` receives the texts the window shows in message boxes, but for
  // the box at the end of a run, which only pauses it.
  explicit NoScreen(std::function<void(const std::string&)> message);

  Surface& Picture(const Control& picture) override;
  void ShowMessage(const std::string& text) override;
  std::string AskText(const std::string& prompt, const std::string& title,
                      const std::string& defaultAnswer, std::optional<ScreenTwips> place) override;
  std::optional<std::string> ChooseFile(FileDialogMode mode, const std::string& filter,
                                        int32_t filterIndex, const std::string& title) override;

 private:
  std::function<void(const std::string&)> message_;
};

// A form behind no screen, loaded as the program starts.
struct ScreenlessForm {
  explicit ScreenlessForm(std::function<void(const std::string&)> message);
  NoScreen screen;
  Form form;
  StringModel& m;
  // Begin, then one timer tick at a time; a tick returns false once the run
  // has ended (paused).
  void Begin() { form.cmdBegin_Click(); }
  bool Tick();
};

}  // namespace tonvale::cli
