#pragma once
// What the model asks of the window: redraws, the browser, the time field,
// the end of a run and the boxes. The window implements it; tests record it.

#include <cstdint>
#include <string>

namespace tonvale {

class StringView {
 public:
  virtual ~StringView() = default;

  // Clear and redraw one profile plot.
  virtual void RedrawDisplacementPlot() {}
  virtual void RedrawDensityPlot() {}
  virtual void RedrawVelocityPlot() {}

  // txtTime shows "t=" and the problem time.
  virtual void ShowTime(double /*time*/) {}

  // A snapshot was stored as number k: the browser's range ends at k and
  // its field names k, which loads and draws that snapshot.
  virtual void ShowStoredSnapshot(int32_t /*k*/) {}

  // The run reached its end time at a snapshot.
  virtual void EndRun() {}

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

}  // namespace tonvale
