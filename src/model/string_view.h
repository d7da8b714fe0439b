#pragma once
// What the model asks of the window, in two parts: what a run reports as it
// goes (the time reached, a snapshot stored, the end of the run), which
// anything that runs the model needs, the lab and the analysis included; and
// the window's own hooks (the boxes, the redraws, the scheme field, Deselect
// through the window). The form implements both; tests record them.

#include <cstdint>
#include <string>

namespace tonvale {

// What a run reports as it goes.
class RunReport {
 public:
  virtual ~RunReport() = default;

  // txtTime shows "t=" and the problem time.
  virtual void ShowTime(double /*time*/) {}

  // A snapshot was stored as number k: the browser's range ends at k and
  // its field names k, which loads and draws that snapshot.
  virtual void ShowStoredSnapshot(int32_t /*k*/) {}

  // The run reached its end time at a snapshot.
  virtual void EndRun() {}
};

// What the model asks of the window around a run and an edit.
class WindowHooks {
 public:
  virtual ~WindowHooks() = default;

  // Clear and redraw one profile plot.
  virtual void RedrawDisplacementPlot() {}
  virtual void RedrawDensityPlot() {}
  virtual void RedrawVelocityPlot() {}

  // txtSchemeNumber shows the scheme number as plain digits.
  virtual void ShowSchemeNumber(int32_t /*scheme*/) {}

  // A message box with only an OK button and the application's title.
  virtual void ShowMessage(const std::string& /*text*/) {}

  // A Select of a cell that is already selected first takes the cell out of
  // the list. The window does that with its Deselect button, which reads the
  // cell number from its own field, and returns true; a view that returns
  // false leaves it to the model, which deselects the cell itself.
  virtual bool DeselectThroughWindow(int32_t /*cell*/) { return false; }

  // An input box standing 3000 twips from the left and top of the screen;
  // returns the text typed, empty when cancelled.
  virtual std::string AskText(const std::string& /*prompt*/, const std::string& /*title*/,
                              const std::string& /*defaultAnswer*/) {
    return {};
  }
};

// Both: what a tick and the editor ask of the window.
class StringView : public RunReport, public WindowHooks {};

}  // namespace tonvale
