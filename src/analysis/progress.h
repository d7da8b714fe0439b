#pragma once
// How long work reports how far it has come, learns that it should stop, and
// shares itself among threads.

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>

#if defined(__EMSCRIPTEN__)
// The browser edition's standard library has neither stop tokens nor
// jthread, and its page runs without threads.
#define TONVALE_NO_THREADS 1
#else
#include <stop_token>
#include <thread>
#include <vector>
#endif

namespace tonvale::analysis {

#if defined(TONVALE_NO_THREADS)

// A stop asked for through the source is seen by each of its tokens; a token
// made without a source never stops.
class StopToken {
 public:
  StopToken() = default;
  bool stop_requested() const { return flag_ != nullptr && flag_->load(); }

 private:
  friend class StopSource;
  explicit StopToken(std::shared_ptr<std::atomic<bool>> flag) : flag_(std::move(flag)) {}
  std::shared_ptr<std::atomic<bool>> flag_;
};

class StopSource {
 public:
  StopToken get_token() const { return StopToken(flag_); }
  void request_stop() { flag_->store(true); }

 private:
  std::shared_ptr<std::atomic<bool>> flag_ = std::make_shared<std::atomic<bool>>(false);
};

// Runs `worker` once on this thread: it takes every piece of work itself.
inline void RunWorkers(std::size_t /*count*/, const std::function<void()>& worker) { worker(); }

#else

using StopToken = std::stop_token;
using StopSource = std::stop_source;

// Runs `worker` on `count` threads at once, this one among them, and returns
// when every one has returned. Each worker takes pieces of work until none is
// left.
inline void RunWorkers(std::size_t count, const std::function<void()>& worker) {
  std::vector<std::jthread> pool;
  for (std::size_t t = 1; t < count; ++t) pool.emplace_back(worker);
  worker();
}

#endif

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
