#pragma once
// How long work reports how far it has come and learns that it should stop.

#include <functional>
#include <mutex>
#include <stop_token>

namespace tonvale::analysis {

// Called with the fraction done, 0..1. Work that runs on several threads
// calls it from any of them, but never from two at once.
using ProgressFn = std::function<void(double fraction)>;

// Reports progress at most once per hundredth, and always the end, so that a
// window posting each report to its event loop is not flooded.
class ProgressReporter {
 public:
  explicit ProgressReporter(ProgressFn fn) : fn_(std::move(fn)) {}

  void Report(double fraction) {
    if (!fn_) return;
    std::lock_guard lock(mutex_);
    if (fraction < 1.0 && fraction < last_ + 0.01) return;
    last_ = fraction;
    fn_(fraction);
  }

 private:
  ProgressFn fn_;
  std::mutex mutex_;
  double last_ = -1.0;
};

}  // namespace tonvale::analysis
