// Going back to a set-up: Undo, Redo and Back to Set-Up.

#include <cstddef>

#include "files/setup_file.h"
#include "form/form.h"
#include "model/numbers.h"

namespace tonvale {
namespace {

bool SameBuild(const SetupData& a, const SetupData& b) {
  if (a.NGridCells != b.NGridCells || a.NSelected != b.NSelected || a.Periods != b.Periods ||
      a.NPlotsPerPeriod != b.NPlotsPerPeriod || a.NDifferenceScheme != b.NDifferenceScheme ||
      a.Rows.size() != b.Rows.size() || a.Experiment != b.Experiment) {
    return false;
  }
  for (std::size_t i = 0; i < a.Rows.size(); ++i) {
    const SetupRow& r = a.Rows[i];
    const SetupRow& s = b.Rows[i];
    if (r.Cell != s.Cell || r.Y != s.Y || r.Rho != s.Rho || r.VY != s.VY) return false;
  }
  return true;
}

}  // namespace

bool Form::SetUpChangedSinceFile() const {
  return !SameBuild(SetupFromModel(m), fileSetUp_) || ExperimentSettingOf(m) != fileExperiment_;
}

bool Form::CanUndo() const { return AtInitialState() && history_.CanUndo(); }

bool Form::CanRedo() const { return AtInitialState() && history_.CanRedo(); }

void Form::Undo() {
  if (!AtInitialState()) return;
  if (const std::optional<StringSetUp> back = history_.Undo(CaptureSetUp(m))) RestoreSetUp(*back);
}

void Form::Redo() {
  if (!AtInitialState()) return;
  if (const std::optional<StringSetUp> forth = history_.Redo(CaptureSetUp(m))) RestoreSetUp(*forth);
}

// At the initial state going back is a change like any other and can be
// undone; from a run it is not, as nothing of a run is undone.
void Form::BackToSetUp() {
  if (!beganFrom_) return;
  const StringSetUp target = *beganFrom_;
  if (AtInitialState()) {
    const StringSetUp present = CaptureSetUp(m);
    if (present == target) return;
    RestoreSetUp(target);
    history_.Record(present);
    return;
  }
  RestoreSetUp(target);
}

void Form::RestoreSetUp(const StringSetUp& s) {
  const bool recording = recordingSetUp_;
  recordingSetUp_ = false;
  const ExperimentSetting experiment = ExperimentSettingOf(m);
  m.JustBegun = 0;
  m.Paused = 1;
  // A Select still in progress would be applied again by the value bars
  // that the load moves, to the set-up being left.
  m.SelectInProgress = 0;
  reapplyPending_ = false;
  // A new grid size loads the form through its field, as typing it does.
  txtNGridCells.SetText(FormatNumber(s.NGridCells, "###0"));
  m.NGridCells = s.NGridCells;
  LoadModel(m);
  PutSetUp(s, m);
  // The run starts again from time 0 with an empty store.
  m.Time = 0.0;
  m.NStoredStates = 0;
  m.StoreNext = 0;
  m.StoredStateNumber = 0;
  m.MultiplePlots = 0;
  timeToShow_.reset();
  shownTime_ = m.Time;
  ShowLoadedModel();
  // The value boxes take their values back from the texts they show,
  // rounded; the set-up keeps the values it had.
  PutSetUp(s, m);
  recordingSetUp_ = recording;
  if (ExperimentSettingOf(m) != experiment) port_.ExperimentChanged();
}

}  // namespace tonvale
