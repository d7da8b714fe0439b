#pragma once
// A port for the form that records what the form asks of the screen: every
// box with its answer taken from a queue, every control whose state was
// shown, the metronome's intervals and the set-up notices. Its pictures are
// recording surfaces of the window's sizes. No Qt.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "form/controls.h"
#include "form/port.h"
#include "plots/surface.h"

namespace tonvale::test {

class RecordingPort : public FormPort {
 public:
  // Answers for the input boxes and the file dialogs, taken in order; an
  // input box without one is cancelled (""), a dialog without one too.
  std::deque<std::string> answers;
  std::deque<std::optional<std::string>> files;

  std::vector<std::string> messages;
  std::vector<std::string> prompts;
  // The name of each control whose state was shown, and its text or value
  // then, in order: "txtMSelected=250", "hsbMSelected=100".
  std::vector<std::string> shown;
  std::vector<int32_t> intervals;
  int32_t setupChanges = 0;
  int32_t experimentChanges = 0;
  std::vector<std::string> setupFiles;

  // The pictures keep only how often each was cleared and drawn on.
  struct Sheet final : Surface {
    Sheet(double width, double height) : width_(width), height_(height) {}
    int32_t clears = 0;
    int64_t figures = 0;
    void Clear() override { ++clears; }
    double InnerWidth() const override { return width_; }
    double InnerHeight() const override { return height_; }
    int32_t InnerWidthPixels() const override { return 449; }
    void Line(int32_t, int32_t, int32_t, int32_t) override { ++figures; }
    void LineTo(int32_t, int32_t) override { ++figures; }
    void RectOutline(int32_t, int32_t, int32_t, int32_t) override { ++figures; }
    void FillRect(int32_t, int32_t, int32_t, int32_t) override { ++figures; }
    void FillRect(int32_t, int32_t, int32_t, int32_t, Rgb) override { ++figures; }

   private:
    double width_, height_;
  };
  // A profile plot's drawing area and the space-time picture's, in twips.
  Sheet displacement{6740, 1740}, density{6740, 1740}, velocity{6740, 1740}, spaceTime{6740, 2835};

  Surface& Picture(const Control& picture) override {
    const std::string name = picture.Name();
    if (name == "pctDisplacementPlot") return displacement;
    if (name == "pctDensityPlot") return density;
    if (name == "pctVelocityPlot") return velocity;
    return spaceTime;
  }
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  std::string AskText(const std::string& prompt, const std::string&, const std::string&,
                      std::optional<ScreenTwips>) override {
    prompts.push_back(prompt);
    if (answers.empty()) return {};
    std::string answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::optional<std::string> ChooseFile(FileDialogMode, const std::string&, int32_t,
                                        const std::string&) override {
    if (files.empty()) return std::nullopt;
    std::optional<std::string> file = files.front();
    files.pop_front();
    return file;
  }
  void SetMetronome(int32_t milliseconds) override { intervals.push_back(milliseconds); }
  void ControlChanged(const Control& control) override {
    std::string entry = control.Name();
    switch (control.Row().kind) {
      case ControlKind::Text:
      case ControlKind::Label:
        entry += "=" + static_cast<const TextField&>(control).Text();
        break;
      case ControlKind::HBar:
      case ControlKind::VBar:
        entry += "=" + std::to_string(static_cast<const ScrollBar&>(control).Value());
        break;
      default:
        break;
    }
    shown.push_back(entry);
  }
  void SetupChanged() override { ++setupChanges; }
  void ExperimentChanged() override { ++experimentChanges; }
  void SetupFileUsed(const std::string& fileName) override { setupFiles.push_back(fileName); }
};

}  // namespace tonvale::test
