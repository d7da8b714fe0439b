// The experiment: the ends, the driver, damping, the tension, the string's
// equation and the probe cell, as the Experiment panel and its menu items
// set them.

#include <cctype>
#include <string>

#include "form/form.h"
#include "form/set_up_step.h"
#include "model/numbers.h"
#include "model/run_control.h"
#include "texts/translation.h"

namespace tonvale {
namespace {

// "the damping must be ..." as a sentence of its own.
std::string Sentence(std::string text) {
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text + ".";
}

}  // namespace

bool Form::SetExperiment(const ExperimentOptions& options) {
  if (const std::optional<std::string> refusal = CheckExperiment(options)) {
    port_.ShowMessage(Sentence(*refusal));
    return false;
  }
  ExperimentSetting setting = ExperimentSettingOf(m);
  setting.Options = options;
  PutExperiment(setting);
  return true;
}

bool Form::SetStringTension(double tension) {
  if (const std::optional<std::string> refusal = CheckTension(tension)) {
    port_.ShowMessage(Sentence(*refusal));
    return false;
  }
  ExperimentSetting setting = ExperimentSettingOf(m);
  setting.Tension0 = tension;
  PutExperiment(setting);
  return true;
}

bool Form::SetProbeCell(int32_t cell) {
  if (cell < 0 || cell > m.NGridCells + 1) {
    port_.ShowMessage(FillIn(Translation("Form",
                                         "The probe cell must be 0 (a quarter along the string) "
                                         "or a cell from 1 to %1."),
                             {IntText(m.NGridCells + 1)}));
    return false;
  }
  ExperimentSetting setting = ExperimentSettingOf(m);
  setting.ProbeCell = cell;
  PutExperiment(setting);
  return true;
}

bool Form::SetSecondProbeCell(int32_t cell) {
  if (cell < 0 || cell > m.NGridCells + 1) {
    port_.ShowMessage(FillIn(
        Translation("Form", "The second probe cell must be 0 (none) or a cell from 1 to %1."),
        {IntText(m.NGridCells + 1)}));
    return false;
  }
  if (cell == m.ProbeCell2) return true;
  m.ProbeCell2 = cell;
  // A fresh record, its memory given back when there is no second probe.
  m.Probe2 = ProbeRecorder{};
  ReserveSecondProbeRecord(m);
  return true;
}

void Form::DefaultExperiment() { PutExperiment(ExperimentSetting{}); }

bool Form::CanSendPulse() const {
  return m.Experiment.LeftEnd == EndKind::Driven && m.Experiment.Drive == DriveKind::Pulse;
}

void Form::SendDriverPulse() {
  if (CanSendPulse()) tonvale::SendPulse(m);
}

// During a run the next tick reads the options and the wave speeds as they
// are now. At the initial state the change is one step of the set-up, and
// the plots are drawn again for a new tension or end kind. The plot ranges
// stay as they are (Begin sets them from the string and its tension), so
// that a tension set and set back leaves every value, and every file
// written, as before.
void Form::PutExperiment(const ExperimentSetting& setting) {
  const ExperimentSetting was = ExperimentSettingOf(m);
  if (setting == was) return;
  const SetUpStep step(*this);
  const bool initial = AtInitialState();
  m.Experiment = setting.Options;
  m.ProbeCell = setting.ProbeCell;
  const bool newTension = setting.Tension0 != was.Tension0;
  if (newTension) tonvale::SetTension(m, setting.Tension0);
  const bool newEnds = setting.Options.LeftEnd != was.Options.LeftEnd ||
                       setting.Options.RightEnd != was.Options.RightEnd;
  if (initial && (newTension || newEnds)) {
    ClearProfilePlots();
    PaintProfilePlots();
  }
  port_.ExperimentChanged();
}

}  // namespace tonvale
