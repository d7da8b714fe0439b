// Capturing and putting back the set-up; the history of set-ups.

#include "form/set_up.h"

#include <utility>

namespace tonvale {
namespace {

// Copies entries lo through hi, both included, of a Bounded array into a vector, with entry lo at
// position 0; for example, lo = -4 and hi = 107 give 112 values.
template <class T>
std::vector<T> Cells(const Bounded<T>& a, int32_t lo, int32_t hi) {
  std::vector<T> out;
  out.reserve(static_cast<std::size_t>(hi - lo + 1));
  for (int32_t i = lo; i <= hi; ++i) out.push_back(a[i]);
  return out;
}

// Writes the vector back into the array from index lo upward, one entry per element, so the array
// must already reach index lo + size - 1.
template <class T>
void PutCells(const std::vector<T>& from, Bounded<T>& a, int32_t lo) {
  for (std::size_t k = 0; k < from.size(); ++k) a[lo + static_cast<int32_t>(k)] = from[k];
}

}  // namespace

StringSetUp CaptureSetUp(const StringModel& m) {
  StringSetUp s;
  s.NGridCells = m.NGridCells;
  s.MSelected = m.MSelected;
  s.NPlotsPerPeriod = m.NPlotsPerPeriod;
  s.NStoredStatesMax = m.NStoredStatesMax;
  s.Periods = m.Periods;
  s.YSelected = m.YSelected;
  s.RhoSelected = m.RhoSelected;
  s.VYSelected = m.VYSelected;
  s.Period = m.Period;
  s.TEnd = m.TEnd;
  s.TPlotNext = m.TPlotNext;
  s.DtPlot = m.DtPlot;
  s.Dt = m.Dt;
  s.YMin = m.YMin;
  s.YMax = m.YMax;
  s.RhoMin = m.RhoMin;
  s.RhoMax = m.RhoMax;
  s.VYMin = m.VYMin;
  s.VYMax = m.VYMax;
  s.MSecPerStep = m.MSecPerStep;
  s.NDifferenceScheme = m.NDifferenceScheme;
  s.NSelected = m.NSelected;
  // All five cell arrays are read over the bounds of Y, so each of them must span at least those
  // cells.
  const int32_t lo = m.Y.lo();
  const int32_t hi = m.Y.hi();
  s.Y = Cells(m.Y, lo, hi);
  s.Rho = Cells(m.Rho, lo, hi);
  s.VY = Cells(m.VY, lo, hi);
  s.WaveSpeedSq = Cells(m.WaveSpeedSq, lo, hi);
  s.WaveSpeed = Cells(m.WaveSpeed, lo, hi);
  // The selected-cell lists keep entries 0 through NSelected + 1; with NSelected = 3 that is five
  // entries each.
  s.SelectedCells = Cells(m.SelectedCells, 0, m.NSelected + 1);
  s.SelectedY = Cells(m.SelectedY, 0, m.NSelected + 1);
  s.SelectedRho = Cells(m.SelectedRho, 0, m.NSelected + 1);
  s.SelectedVY = Cells(m.SelectedVY, 0, m.NSelected + 1);
  s.Experiment = m.Experiment;
  s.Tension0 = m.Tension0;
  s.WaveSpeed0 = m.WaveSpeed0;
  s.WaveSpeed0Sq = m.WaveSpeed0Sq;
  s.ProbeCell = m.ProbeCell;
  return s;
}

void PutSetUp(const StringSetUp& s, StringModel& m) {
  m.NGridCells = s.NGridCells;
  m.MSelected = s.MSelected;
  m.NPlotsPerPeriod = s.NPlotsPerPeriod;
  m.NStoredStatesMax = s.NStoredStatesMax;
  m.Periods = s.Periods;
  m.YSelected = s.YSelected;
  m.RhoSelected = s.RhoSelected;
  m.VYSelected = s.VYSelected;
  m.Period = s.Period;
  m.TEnd = s.TEnd;
  m.TPlotNext = s.TPlotNext;
  m.DtPlot = s.DtPlot;
  m.Dt = s.Dt;
  m.YMin = s.YMin;
  m.YMax = s.YMax;
  m.RhoMin = s.RhoMin;
  m.RhoMax = s.RhoMax;
  m.VYMin = s.VYMin;
  m.VYMax = s.VYMax;
  m.MSecPerStep = s.MSecPerStep;
  m.NDifferenceScheme = s.NDifferenceScheme;
  m.NSelected = s.NSelected;
  // Values go back from the lower bound of this model's own Y array, which matches the captured
  // one only when the model was loaded for the same grid size.
  const int32_t lo = m.Y.lo();
  PutCells(s.Y, m.Y, lo);
  PutCells(s.Rho, m.Rho, lo);
  PutCells(s.VY, m.VY, lo);
  PutCells(s.WaveSpeedSq, m.WaveSpeedSq, lo);
  PutCells(s.WaveSpeed, m.WaveSpeed, lo);
  PutCells(s.SelectedCells, m.SelectedCells, 0);
  PutCells(s.SelectedY, m.SelectedY, 0);
  PutCells(s.SelectedRho, m.SelectedRho, 0);
  PutCells(s.SelectedVY, m.SelectedVY, 0);
  m.Experiment = s.Experiment;
  m.Tension0 = s.Tension0;
  m.WaveSpeed0 = s.WaveSpeed0;
  m.WaveSpeed0Sq = s.WaveSpeed0Sq;
  m.ProbeCell = s.ProbeCell;
}

ExperimentSetting ExperimentSettingOf(const StringModel& m) {
  return {m.Experiment, m.Tension0, m.ProbeCell};
}

// The newest entry goes to the back, then the oldest are dropped from the front until at most
// depth_ remain; with a depth of 100, the 101st record drops the first. Clearing redo_ means a new
// change ends any chain of Redo.
void SetUpHistory::Record(StringSetUp before) {
  undo_.push_back(std::move(before));
  while (undo_.size() > depth_) undo_.pop_front();
  redo_.clear();
}

// When there is no undo entry, both stacks stay as they were. Otherwise `present` moves to the
// redo stack, so a following Redo returns it.
std::optional<StringSetUp> SetUpHistory::Undo(StringSetUp present) {
  if (undo_.empty()) return std::nullopt;
  StringSetUp back = std::move(undo_.back());
  undo_.pop_back();
  redo_.push_back(std::move(present));
  return back;
}

// This is the mirror of Undo: `present` moves to the undo stack only when there is a redo entry to
// return.
std::optional<StringSetUp> SetUpHistory::Redo(StringSetUp present) {
  if (redo_.empty()) return std::nullopt;
  StringSetUp forth = std::move(redo_.back());
  redo_.pop_back();
  undo_.push_back(std::move(present));
  return forth;
}

}  // namespace tonvale
