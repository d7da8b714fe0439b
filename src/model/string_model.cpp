#include "model/string_model.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/numbers.h"
#include "model/snapshot_store.h"

namespace tonvale {

void TickWork::EnsureCells(int32_t n) {
  if (YWork.hi() >= n + 3) return;
  YWork.Redim(-2, n + 3);
  VYWork.Redim(-2, n + 3);
  YNew.Redim(-2, n + 3);
  VYNew.Redim(-2, n + 3);
  VYTmp.Redim(-1, n + 3);
  FaceWaveSpeedSq.Redim(-1, n + 3);
  FaceWaveSpeed.Redim(-1, n + 3);
  Slope.Redim(-1, n + 3);
  FaceCourant.Redim(-1, n + 3);
  Stretch.Redim(-1, n + 3);
  KeepWeight.Redim(-1, n + 3);
  SpreadWeight.Redim(-1, n + 3);
  FaceFactor.Redim(-1, n + 3);
  CellFactor.Redim(-1, n + 3);
  ExperimentTmp.Redim(-2, n + 3);
  ProbeY.Redim(0, n / 100 + 1);
  ProbeVY.Redim(0, n / 100 + 1);
  Probe2Y.Redim(0, n / 100 + 1);
  Probe2VY.Redim(0, n / 100 + 1);
}

StringModel::StringModel() {
  const int32_t n = NGridCells;
  for (Bounded<double>* a : {&X, &Y, &Rho, &VY, &WaveSpeedSq, &WaveSpeed}) a->Redim(-4, n + 7);
  StoredY.Redim(0, StoreCapacity);
  StoredVY.Redim(0, StoreCapacity);
  StoredRho.Redim(0, n + 2);
  StoredTime.Redim(0, kStoredTimeEntries - 1);
  SelectedCells.Redim(0, n + 2);
  SelectedY.Redim(0, n + 2);
  SelectedRho.Redim(0, n + 2);
  SelectedVY.Redim(0, n + 2);
  Work.EnsureCells(NGridCellsLimit);
}

int32_t StoreSlots(const StringModel& m) {
  return std::clamp(m.NStoredStatesMax, 1, kStoredTimeEntries);
}

void RebuildModel(StringModel& m) {
  const int32_t n = m.NGridCells;

  for (Bounded<double>* a : {&m.X, &m.Y, &m.Rho, &m.VY, &m.WaveSpeedSq, &m.WaveSpeed}) {
    a->Redim(-4, n + 7);
  }

  m.StoreCapacity = (n + 2) * StoreSlots(m);
  m.StoredY.Redim(0, m.StoreCapacity);
  m.StoredVY.Redim(0, m.StoreCapacity);
  m.StoredRho.Redim(0, n + 2);

  m.SelectedCells.RedimPreserve(0, n + 2);
  m.SelectedY.RedimPreserve(0, n + 2);
  m.SelectedRho.RedimPreserve(0, n + 2);
  m.SelectedVY.RedimPreserve(0, n + 2);

  // The grid: cell centres one width apart, the ends half a width outside.
  m.Dx = 1.0 / (n + 1);
  m.X[1] = m.Dx * 0.5;
  m.X[0] = -m.X[1];
  m.X[n + 1] = 1.0 - m.Dx * 0.5;
  m.X[n + 2] = m.Dx * 0.5 + 1.0;
  for (int32_t i = 2; i <= n; ++i) m.X[i] = m.X[i - 1] + m.Dx;

  m.MSelected = n / 2;
  if (2 * m.MSelected < n) m.MSelected += 1;

  m.SelectedCells[0] = 0;
  m.SelectedCells[1] = m.MSelected;
  m.SelectedCells[2] = n + 1;

  m.YMax = 0.0105;
  m.YMin = -0.0105;
  m.YSelected = 0.01;
  m.SelectedY[0] = 0.0;
  m.SelectedY[1] = m.YSelected;
  m.SelectedY[2] = 0.0;
  m.Y[0] = 0.0;
  m.Y[m.MSelected] = m.YSelected;

  m.RhoSelected = 1.0;
  m.RhoMax = 1.05;
  m.RhoMin = 0.95;
  m.SelectedRho[0] = m.SelectedRho[1] = m.SelectedRho[2] = 1.0;

  m.VYMax = 0.01 * m.WaveSpeed0;
  m.VYMin = -m.VYMax;
  m.VYSelected = 0.0;
  m.SelectedVY[0] = m.SelectedVY[1] = m.SelectedVY[2] = 0.0;

  // The default plucked string: a triangle with its peak at the middle cell.
  m.NSelected = 1;
  const double slope = m.YSelected / m.MSelected;
  for (int32_t i = 1; i <= m.MSelected; ++i) m.Y[i] = m.Y[i - 1] + slope;
  for (int32_t i = m.MSelected + 1; i <= n; ++i) m.Y[i] = m.Y[i - 1] - slope;

  m.WaveSpeed0Sq = m.Tension0 / m.RhoSelected;
  m.WaveSpeed0 = std::sqrt(m.WaveSpeed0Sq);

  for (int32_t i = 0; i <= n + 1; ++i) {
    m.Rho[i] = m.RhoSelected;
    m.WaveSpeedSq[i] = m.WaveSpeed0Sq;
    m.WaveSpeed[i] = m.WaveSpeed0;
    m.VY[i] = m.VYSelected;
  }

  m.Dt = (m.X[2] - m.X[1]) / m.WaveSpeed0 * 0.5;
  // A new string: the probe's record and the driver's pulse start afresh.
  m.PulseStart = 0.0;
  m.Probe.Clear();
  m.Probe2.Clear();
  m.Work.EnsureCells(std::max(n, m.NGridCellsLimit));
}

StringModel CopyWithoutRunRecords(StringModel& m) {
  // The records are moved aside for the copy and back, never copied.
  Bounded<float> y, rho, vy;
  ProbeRecorder probe, probe2;
  std::swap(m.StoredY, y);
  std::swap(m.StoredRho, rho);
  std::swap(m.StoredVY, vy);
  std::swap(m.Probe, probe);
  std::swap(m.Probe2, probe2);
  StringModel copy = m;
  std::swap(m.StoredY, y);
  std::swap(m.StoredRho, rho);
  std::swap(m.StoredVY, vy);
  std::swap(m.Probe, probe);
  std::swap(m.Probe2, probe2);
  // The second probe belongs to the chart of this model's run.
  copy.ProbeCell2 = 0;
  copy.NStoredStates = 0;
  copy.StoreNext = 0;
  copy.StoreCapacity = 0;
  return copy;
}

void RecomputeRunTiming(StringModel& m) {
  // One unit of time whatever the tension: the wave speed of cell 1 at
  // tension 1 (at tension 1 the bits of 1 / c).
  m.Period = 1.0 / (m.WaveSpeed[1] / std::sqrt(m.Tension0));
  m.TEnd = m.Period * m.Periods;
  m.DtPlot = m.Period / m.NPlotsPerPeriod;
  m.TPlotNext = m.DtPlot;
}

void LoadModel(StringModel& m) {
  RebuildModel(m);
  RecomputeRunTiming(m);
  UpdateStoreSlots(m);
  m.MSecPerStep = 5;
  m.MSecPerStepMin = 1;
  m.MSecPerStepMax = 2000;
  if (m.Dt > m.DtPlot) m.Dt = m.DtPlot;
}

void ExtendRange(double v, double& min, double& max, bool floor) {
  // An infinite value against an infinite end of the same sign leaves no
  // room for a margin (inf - inf): that end takes the value itself.
  if (v >= max) {
    max = 1.05 * v - 0.05 * min;
    if (std::isnan(max)) max = v;
  }
  if (v <= min) {
    min = 1.05 * v - 0.05 * max;
    if (std::isnan(min)) min = v;
    if (floor && min < 0.0) min = 0.0;
  }
}

void ExtendRangesToProfiles(StringModel& m) {
  for (int32_t i = 0; i <= m.NGridCells + 1; ++i) {
    ExtendRange(m.Y[i], m.YMin, m.YMax, false);
    ExtendRange(m.Rho[i], m.RhoMin, m.RhoMax, true);
    ExtendRange(m.VY[i], m.VYMin, m.VYMax, false);
  }
}

void ResetRanges(StringModel& m) {
  m.YMin = m.YMax = m.Y[1];
  m.RhoMin = m.RhoMax = m.Rho[1];
  m.VYMin = m.VYMax = m.VY[1];
  ExtendRangesToProfiles(m);
  // An equal range widens around its value, and so does one whose ends the
  // widening above left crossed by a rounding step (a flat profile); an
  // infinite one stays as it is.
  if (m.YMax <= m.YMin && std::isfinite(m.YMax)) {
    const double margin = 0.05 * std::fabs(m.YMax);
    m.YMax = m.YMax + margin;
    m.YMin = m.YMin - margin;
  }
  if (m.RhoMax <= m.RhoMin && std::isfinite(m.RhoMax)) {
    const double margin = 0.05 * std::fabs(m.RhoMax);
    m.RhoMax = m.RhoMax + margin;
    m.RhoMin = m.RhoMin - margin;
  }
  if (m.VYMax <= m.VYMin && std::isfinite(m.VYMax)) {
    const double margin = 0.01 * std::sqrt(m.Tension0 / m.Rho[1]);
    m.VYMax = m.VYMax + margin;
    m.VYMin = m.VYMin - margin;
  }
}

}  // namespace tonvale
