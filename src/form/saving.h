#pragma once
// What every save started from the screen shares, the form's file buttons,
// the window's exports and the lab's: the busy pointer while the file is
// written, and for a save that may be long a progress box with Cancel.
// `Screen` is whatever shows them: the form's port or the desktop's
// platform.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "files/safe_save.h"
#include "form/port.h"

namespace tonvale {

// The busy pointer for as long as the object lives.
template <class Screen>
class BusyPointer {
 public:
  explicit BusyPointer(Screen& screen) : screen_(screen) { screen_.SetBusy(true); }
  ~BusyPointer() { screen_.SetBusy(false); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;

 private:
  Screen& screen_;
};

// Runs `save` under the busy pointer with a progress box labelled `label`:
// the save reports to the box through the progress it is given, and stops
// (leaving the file that was there) when the user presses Cancel. Where the
// screen has no box the save runs without one.
template <class Screen>
SaveResult SaveWithProgress(Screen& screen, const std::string& label,
                            const std::function<SaveResult(const SaveProgress&)>& save) {
  const BusyPointer busy(screen);
  std::unique_ptr<ProgressBox> box = screen.BeginProgress(label);
  SaveProgress progress;
  if (box) progress = [&box](int64_t done, int64_t total) { return box->Advance(done, total); };
  return save(progress);
}

}  // namespace tonvale
