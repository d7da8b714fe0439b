/*
 * Gives the form a port with no screen: every picture is one shared surface that keeps nothing,
 * message texts go to a callback, input boxes take their default and file dialogs choose nothing.
 * ScreenlessForm builds that port, the form on it and a reference to the form's model, starts the
 * form, and lets the caller run the metronome's handler tick by tick.
 */
#include "cli/no_screen.h"

#include <utility>

namespace tonvale::cli {
namespace {

// A picture's drawing area as the window has it: 6740 by 1740 twips, 449
// pixels wide for a profile plot. Nothing is kept.
class NoSurface final : public Surface {
 public:
  void Clear() override {}
  double InnerWidth() const override { return 6740.0; }
  double InnerHeight() const override { return 1740.0; }
  int32_t InnerWidthPixels() const override { return 449; }
  void Line(int32_t, int32_t, int32_t, int32_t) override {}
  void LineTo(int32_t, int32_t) override {}
  void RectOutline(int32_t, int32_t, int32_t, int32_t) override {}
  void FillRect(int32_t, int32_t, int32_t, int32_t) override {}
  void FillRect(int32_t, int32_t, int32_t, int32_t, Rgb) override {}
};

}  // namespace

NoScreen::NoScreen(std::function<void(const std::string&)> message)
    : message_(std::move(message)) {}

Surface& NoScreen::Picture(const Control& /*picture*/) {
  static NoSurface nowhere;
  return nowhere;
}

void NoScreen::ShowMessage(const std::string& text) {
  // The end-of-run message is dropped, so a finished run prints no box text.
  if (text == kEndOfRunMessage) return;
  if (message_) message_(text);
}

std::string NoScreen::AskText(const std::string&, const std::string&,
                              const std::string& defaultAnswer, std::optional<ScreenTwips>) {
  return defaultAnswer;
}

std::optional<std::string> NoScreen::ChooseFile(FileDialogMode, const std::string&, int32_t,
                                                const std::string&) {
  return std::nullopt;
}

// Members are built in declaration order, screen before form before m, so the form gets a built
// port and m can refer to the form's model.
ScreenlessForm::ScreenlessForm(std::function<void(const std::string&)> message)
    : screen(std::move(message)), form(screen), m(form.m) {
  form.Start();
}

bool ScreenlessForm::Tick() {
  if (m.Paused != 0) return false;
  form.tmrMetronome_Timer();
  return m.Paused == 0;
}

}  // namespace tonvale::cli
