#pragma once
// Plot fields that keep every write, in order, and can run a handler after
// each one the way the window's Change handlers run nested in the write.

#include <functional>
#include <string>
#include <vector>

#include "plots/plot_fields.h"

namespace tonvale::test {

class RecordingFields : public PlotFields {
 public:
  int32_t scrollValue = 0;
  std::vector<std::string> writes;
  // Runs after each write with the write's log entry.
  std::function<void(const std::string&)> onWrite;

  int32_t CellScrollValue() const override { return scrollValue; }
  void SetCellScrollValue(int32_t value) override {
    scrollValue = value;
    Log("cell " + std::to_string(value));
  }
  void ShowDensityValue(const std::string& text) override { Log("density " + text); }
  void ShowDisplacementValue(const std::string& text) override { Log("displacement " + text); }
  void ShowVelocityValue(const std::string& text) override { Log("velocity " + text); }
  void ShowLowerLimit(ProfilePlot plot, const std::string& text) override {
    Log(Name(plot) + "Min " + text);
  }
  void ShowUpperLimit(ProfilePlot plot, const std::string& text) override {
    Log(Name(plot) + "Max " + text);
  }

 private:
  static std::string Name(ProfilePlot plot) {
    switch (plot) {
      case ProfilePlot::Density:
        return "Density";
      case ProfilePlot::Velocity:
        return "Velocity";
      case ProfilePlot::Displacement:
        break;
    }
    return "Displacement";
  }
  void Log(const std::string& entry) {
    writes.push_back(entry);
    if (onWrite) onWrite(entry);
  }
};

}  // namespace tonvale::test
