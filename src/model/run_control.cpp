#include "model/run_control.h"

#include <cmath>

#include "model/snapshot_store.h"
#include "model/time_stepping.h"

namespace tonvale {

namespace {

// The samples a probe records over a whole run, or nothing to reserve (0).
int64_t RunRecordRoom(const StringModel& m) {
  const double steps = StepsToEndTime(m, m.TEnd);
  if (!(steps >= 0.0)) return 0;
  return steps < 1.0e12 ? static_cast<int64_t>(steps) : ProbeRecorder::kProbeCapacity;
}

}  // namespace

void ReserveSecondProbeRecord(StringModel& m) {
  if (SecondProbeCellOf(m) != 0) m.Probe2.Reserve(RunRecordRoom(m));
}

void BeginRun(StringModel& m) {
  OpenStore(m);
  // Room in the probes' records for the whole run (or the last part the
  // ring keeps), so that the ticks record without allocating.
  m.Probe.Reserve(RunRecordRoom(m));
  ReserveSecondProbeRecord(m);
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
