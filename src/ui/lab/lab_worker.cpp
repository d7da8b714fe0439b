#include "ui/lab/lab_worker.h"

#include <QMetaObject>

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace tonvale {

namespace {

// The lab's work yields to the interface thread and to the main window's
// own run: its thread (and the threads it starts, which inherit it) runs
// at a lower priority. Nothing changes when the system refuses.
constexpr int kWorkNiceness = 5;

void YieldToTheWindow() {
#ifdef __linux__
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kWorkNiceness);
#endif
}

}  // namespace

LabWorker::LabWorker(QObject* parent) : QObject(parent) {}

LabWorker::~LabWorker() { StopAndWait(); }

void LabWorker::Start(Work work, std::function<void()> rerun) {
  if (thread_.joinable()) {
    // The running work stops first; its (cancelled) result starts this one.
    rerun_ = std::move(rerun);
    thread_.request_stop();
    return;
  }
  const uint64_t generation = ++generation_;
  if (onBusy) onBusy(true);
  auto progress = [this, generation](double f) {
    QMetaObject::invokeMethod(
        this,
        [this, generation, f] {
          if (generation == generation_ && onProgress) onProgress(f);
        },
        Qt::QueuedConnection);
  };
  thread_ = std::jthread([this, work = std::move(work), progress,
                          generation](std::stop_token stop) {
    YieldToTheWindow();
    Deliver deliver = work(stop, progress);
    QMetaObject::invokeMethod(
        this, [this, generation, deliver = std::move(deliver)] { Finished(generation, deliver); },
        Qt::QueuedConnection);
  });
}

void LabWorker::Cancel() {
  rerun_ = {};
  if (thread_.joinable()) thread_.request_stop();
}

void LabWorker::StopAndWait() {
  rerun_ = {};
  if (thread_.joinable()) {
    thread_.request_stop();
    thread_.join();
  }
  ++generation_;  // whatever the stopped work posted is dropped
  if (onBusy) onBusy(false);
}

void LabWorker::Finished(uint64_t generation, const Deliver& deliver) {
  // Work that was stopped and waited for posts a result nobody wants.
  if (generation != generation_) return;
  if (thread_.joinable()) thread_.join();  // it has nothing left to do but return
  if (onBusy) onBusy(false);
  if (rerun_) {
    const std::function<void()> rerun = std::move(rerun_);
    rerun_ = {};
    rerun();
    return;
  }
  if (deliver) deliver();
}

}  // namespace tonvale
