#pragma once
// The set-up a student builds before a run, kept apart from the model so
// that the form can go back to it: Undo and Redo of the editor's changes,
// Back to Set-Up after a run. The snapshot store and the run's progress are
// not part of it.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "model/string_model.h"

namespace tonvale {

struct StringSetUp {
  int32_t NGridCells = 0;
  int32_t MSelected = 0;
  int32_t NPlotsPerPeriod = 0;
  int32_t NStoredStatesMax = 0;
  double Periods = 0.0;
  double YSelected = 0.0;
  double RhoSelected = 0.0;
  double VYSelected = 0.0;
  double Period = 0.0;
  double TEnd = 0.0;
  double TPlotNext = 0.0;
  double DtPlot = 0.0;
  double Dt = 0.0;
  double YMin = 0.0;
  double YMax = 0.0;
  double RhoMin = 0.0;
  double RhoMax = 0.0;
  double VYMin = 0.0;
  double VYMax = 0.0;
  int32_t MSecPerStep = 0;
  int32_t NDifferenceScheme = 0;
  int32_t NSelected = 0;
  // Cells -4..N+7, as the model holds them.
  std::vector<double> Y, Rho, VY, WaveSpeedSq, WaveSpeed;
  // Entries 0..NSelected+1 of the selected-cell list.
  std::vector<int32_t> SelectedCells;
  std::vector<double> SelectedY, SelectedRho, SelectedVY;
  // The experiment: its options, the tension with the wave speed derived
  // from it, and the probe cell.
  ExperimentOptions Experiment;
  double Tension0 = 0.0;
  double WaveSpeed0 = 0.0;
  double WaveSpeed0Sq = 0.0;
  int32_t ProbeCell = 0;

  friend bool operator==(const StringSetUp&, const StringSetUp&) = default;
};

// What the Experiment panel sets: the options, the tension and the probe
// cell.
struct ExperimentSetting {
  ExperimentOptions Options;
  double Tension0 = kDefaultTension;
  int32_t ProbeCell = 0;

  friend bool operator==(const ExperimentSetting&, const ExperimentSetting&) = default;
};

ExperimentSetting ExperimentSettingOf(const StringModel& m);

// The model's present set-up.
StringSetUp CaptureSetUp(const StringModel& m);

// Puts the set-up's values into a model already loaded for its grid size
// (LoadModel with the same NGridCells).
void PutSetUp(const StringSetUp& s, StringModel& m);

// The set-ups to go back and forth to, the newest last; at most `depth`
// steps back are kept, the oldest dropped first.
class SetUpHistory {
 public:
  explicit SetUpHistory(std::size_t depth = 100) : depth_(depth) {}

  // A change left `before` behind: it can be undone; what was undone can no
  // longer be redone.
  void Record(StringSetUp before);
  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  // The set-up to go back to from `present`, which becomes redoable.
  std::optional<StringSetUp> Undo(StringSetUp present);
  // The set-up to go forth to from `present`, which becomes undoable.
  std::optional<StringSetUp> Redo(StringSetUp present);
  std::size_t UndoSteps() const { return undo_.size(); }

 private:
  std::size_t depth_;
  std::deque<StringSetUp> undo_;
  std::deque<StringSetUp> redo_;
};

}  // namespace tonvale
