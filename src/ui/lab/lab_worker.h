#pragma once
// The scheme lab's worker: one piece of work at a time (a comparison or a
// convergence run) on a thread of its own, at a lower priority than the
// windows. Its progress and its result come back to the interface thread;
// those of work that was replaced or stopped are dropped (each piece of
// work has a generation). Asked to start while work runs, it stops the
// running work first and asks for the new one once that has returned.

#include <QObject>
#include <cstdint>
#include <functional>
#include <stop_token>
#include <thread>

namespace tonvale {

class LabWorker : public QObject {
  Q_OBJECT

 public:
  // What the work hands back to the interface thread: called there, once,
  // unless the work was replaced or stopped meanwhile.
  using Deliver = std::function<void()>;
  // The work, on the worker's thread: it reports its progress (0..1) and
  // returns what to deliver.
  using Work = std::function<Deliver(const std::stop_token&, const std::function<void(double)>&)>;

  explicit LabWorker(QObject* parent = nullptr);
  ~LabWorker() override;

  bool Running() const { return thread_.joinable(); }

  // Starts the work. When work runs already, it is asked to stop, nothing
  // starts, and `rerun` (when set) is called once the stopped work returned.
  void Start(Work work, std::function<void()> rerun = {});
  // Asks the running work to stop; its result comes back (marked cancelled
  // by the work itself), and no rerun follows.
  void Cancel();
  // Stops the running work and waits for it; whatever it posts is dropped.
  void StopAndWait();

  // Called on the interface thread: the progress of the present work, and
  // whether work runs (before a result is delivered, after it started).
  std::function<void(double)> onProgress;
  std::function<void(bool)> onBusy;

 private:
  void Finished(uint64_t generation, const Deliver& deliver);

  std::jthread thread_;
  uint64_t generation_ = 0;
  std::function<void()> rerun_;
};

}  // namespace tonvale
