#include "model/run_control.h"

#include <cmath>

#include "model/snapshot_store.h"
#include "model/time_stepping.h"

namespace tonvale {

void ReserveProbeRecords(StringModel& m) {
  const double steps = StepsToEndTime(m, m.TEnd);
  if (steps < 0.0) return;
  const int64_t room = steps < 1.0e12 ? static_cast<int64_t>(steps) : ProbeRecorder::kProbeCapacity;
  m.Probe.Reserve(room);
  if (SecondProbeCellOf(m) != 0) m.Probe2.Reserve(room);
}

void BeginRun(StringModel& m) {
  OpenStore(m);
  ReserveProbeRecords(m);
  ResetRanges(m);
  m.JustBegun = 1;
  m.Paused = 0;
}

void PauseRun(StringModel& m) {
  m.Paused = 1;
  m.JustBegun = 0;
}

void ContinueRun(StringModel& m) {
  m.JustBegun = 0;
  m.Paused = 0;
}

void RestartFromSnapshotZero(StringModel& m) {
  const int32_t n = m.NGridCells;
  m.TPlotNext = m.DtPlot;
  m.Time = 0.0;
  m.PulseStart = 0.0;
  m.Probe.Clear();
  m.Probe2.Clear();
  m.Paused = 1;
  m.JustBegun = 0;

  // A store emptied by a rebuild holds densities of 0, which would make the
  // wave speeds infinite and the next time step 0.
  if (HasSnapshotZero(m)) LoadSnapshot(m, 0);
  double d = (m.X[2] - m.X[1]) / m.WaveSpeed0;
  for (int32_t i = 0; i <= n + 1; ++i) {
    m.WaveSpeedSq[i] = m.Tension0 / m.Rho[i];
    m.WaveSpeed[i] = std::sqrt(m.WaveSpeedSq[i]);
    const double cellTime = (m.X[i + 1] - m.X[i]) / m.WaveSpeed[i];
    if (d > cellTime) d = cellTime;
  }
  m.Dt = 0.5 * d;
  OpenStore(m);
  ResetRanges(m);
  if (m.Dt > m.DtPlot) m.Dt = m.DtPlot;
}

}  // namespace tonvale
