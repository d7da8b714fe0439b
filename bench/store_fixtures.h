#pragma once
// What the benchmarks of the writers share: a sink that only counts, and a
// store of 5001 cells filled with varied values, as after a long run.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "files/elements.h"
#include "model/snapshot_store.h"
#include "model/string_model.h"

namespace tonvale::bench {

// Counts the bytes and keeps none: the formatting alone.
class CountingSink final : public TextSink {
 public:
  bool Write(std::string_view text) override {
    bytes += text.size();
    return true;
  }
  std::size_t bytes = 0;
};

// A store of 5001 cells for the given run, holding `snapshots` snapshots
// (at most as many as it has slots for) `timeStep` apart.
inline StringModel FilledStore(int32_t plotsPerPeriod, double periods, int32_t snapshots,
                               double timeStep) {
  StringModel model;
  model.NGridCells = 5001;
  model.NPlotsPerPeriod = plotsPerPeriod;
  model.Periods = periods;
  LoadModel(model);
  OpenStore(model);
  int32_t held = 0;
  while (held < snapshots && held < kStoredTimeEntries &&
         (held + 1) * 5003 - 1 <= model.StoredY.hi()) {
    ++held;
  }
  for (int32_t k = 0; k < held; ++k) {
    for (int32_t i = 0; i <= 5002; ++i) {
      const int32_t e = k * 5003 + i;
      model.StoredY[e] = static_cast<float>(0.01 * std::sin(0.001 * i + 0.1 * k));
      model.StoredVY[e] = static_cast<float>(-0.0314 * std::cos(0.001 * i + 0.1 * k));
    }
    model.StoredTime[k] = timeStep * k;
  }
  model.NStoredStates = held;
  return model;
}

}  // namespace tonvale::bench
