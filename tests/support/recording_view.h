#pragma once
// A StringView that records what the model asks of the window, in order.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/string_model.h"
#include "model/string_view.h"

namespace tonvale::test {

class RecordingView : public StringView {
 public:
  // One call to the view; flag is SelectInProgress when the call was made
  // (when a model is attached).
  struct Call {
    std::string what;  // "Y", "Rho", "VY", "Message", "DeselectThroughWindow"
    std::string text;  // message text, or the cell number handed over
    int32_t flag = -1;
  };

  RecordingView() = default;
  explicit RecordingView(const StringModel* model) : model_(model) {}

  void RedrawDisplacementPlot() override { Record("Y"); }
  void RedrawDensityPlot() override { Record("Rho"); }
  void RedrawVelocityPlot() override { Record("VY"); }
  void ShowMessage(const std::string& text) override { Record("Message", text); }
  bool DeselectThroughWindow(int32_t cell) override {
    Record("DeselectThroughWindow", std::to_string(cell));
    if (!deselect) return false;  // the model deselects
    deselect(cell);
    return true;
  }

  // The calls' names alone, in order.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Call& c : calls) names.push_back(c.what);
    return names;
  }

  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const Call& c : calls) {
      if (c.what == "Message") texts.push_back(c.text);
    }
    return texts;
  }

  // Stands in for the window's own Deselect when set.
  std::function<void(int32_t)> deselect;
  std::vector<Call> calls;

 private:
  void Record(const char* what, std::string text = {}) {
    calls.push_back({what, std::move(text), model_ ? model_->SelectInProgress : -1});
  }
  const StringModel* model_ = nullptr;
};

}  // namespace tonvale::test
