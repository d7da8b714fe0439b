#pragma once
// Progress of a command-line run on standard error: a bar that redraws in
// place when it is a terminal, and one line at the end otherwise.

#include <chrono>
#include <cstdint>
#include <ostream>

#include "model/string_model.h"

namespace tonvale::cli {

class Progress {
 public:
  Progress(std::ostream& err, bool terminal, bool quiet);

  // After a tick: redraws the bar, at most ten times a second.
  void Update(const StringModel& m);
  // The run has ended: the closing line.
  void Finish(const StringModel& m);
  // Seconds since the run began.
  double Elapsed() const;

 private:
  void Draw(const StringModel& m);

  std::ostream& err_;
  bool terminal_;
  bool quiet_;
  bool drawn_ = false;
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point lastDrawn_;
};

}  // namespace tonvale::cli
