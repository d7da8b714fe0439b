// Loading the form, and the run parameter fields.

#include <algorithm>

#include "form/form.h"
#include "form/set_up_step.h"
#include "form/value_bar.h"
#include "model/numbers.h"
#include "model/run_parameters.h"

namespace tonvale {
namespace {

void SetValueBarRange(ScrollBar& bar) {
  bar.SetRange(kValueBarMin, kValueBarMax);
  bar.SetSteps(10, 50);
}

}  // namespace

// Loads the model for the present grid size (LoadModel, the same start as
// without a window) and fills every control from it. Filling a field runs
// its Change handler when the text changes; at the first load the grid-size
// field does, and loads the window once more.
void Form::Form_Load() {
  LoadModel(m);
  shownTime_ = m.Time;
  ShowLoadedModel();
}

void Form::ShowLoadedModel() {
  SetValueBarRange(hsbDisplacement);
  hsbDisplacement.SetValue(BarPosition(m.YSelected, m.YMin, m.YMax));
  txtDisplacement.SetText(FormatNumber(m.YSelected, "##0.0####"));
  txtDisplacementMin.SetText(FormatNumber(m.YMin, "##0.0####"));
  txtDisplacementMax.SetText(FormatNumber(m.YMax, "##0.0####"));

  SetValueBarRange(hsbDensity);
  hsbDensity.SetValue(BarPosition(m.RhoSelected, m.RhoMin, m.RhoMax));
  txtDensity.SetText(FormatNumber(m.RhoSelected, "##0.0####"));
  txtDensityMin.SetText(FormatNumber(m.RhoMin, "##0.0####"));
  txtDensityMax.SetText(FormatNumber(m.RhoMax, "##0.0####"));

  SetValueBarRange(hsbVelocity);
  hsbVelocity.SetValue(BarPosition(m.VYSelected, m.VYMin, m.VYMax));
  txtVelocity.SetText(FormatNumber(m.VYSelected, "#0.00####"));
  txtVelocityMin.SetText(FormatNumber(m.VYMin, "##0.0####"));
  txtVelocityMax.SetText(FormatNumber(m.VYMax, "##0.0####"));

  // A new range can move the bar, whose handler makes that cell current.
  const int32_t selected = m.MSelected;
  hsbMSelected.SetRange(1, m.NGridCells);
  hsbMSelected.SetSteps(1, std::max(1, NearestInt32Saturated(m.NGridCells / 25.0)));
  m.MSelected = selected;

  txtMSelected.SetText(FormatNumber(m.MSelected, "###0"));
  hsbMSelected.SetValue(m.MSelected);

  txtNGridCells.SetText(FormatNumber(m.NGridCells, "###0"));

  txtNPlotsPerPeriod.SetText(FormatNumber(m.NPlotsPerPeriod, "##0"));
  txtNPeriods.SetText(FormatNumber(m.Periods, "#0.####"));
  txtMSec.SetText(FormatNumber(m.MSecPerStep, "###0"));
  txtTime.SetText(TimeText(m.Time));
  vsbStoredStateNumber.SetRange(0, m.NStoredStates);
  txtSchemeNumber.SetText(FormatNumber(m.NDifferenceScheme, "0"));

  ClearProfilePlots();
  PaintProfilePlots();
  port_.SetupChanged();
}

void Form::txtNGridCells_Change() {
  const std::optional<int32_t> cells = GridCellsFromText(m, txtNGridCells.Text());
  if (!cells) return;
  const SetUpStep step(*this);
  m.JustBegun = 0;
  m.Paused = 1;
  m.NGridCells = *cells;
  Form_Load();
}

void Form::txtNPeriods_Change() { TakePeriods(m, txtNPeriods.Text()); }

void Form::txtNPlotsPerPeriod_Change() { TakePlotsPerPeriod(m, txtNPlotsPerPeriod.Text()); }

void Form::txtMSec_Change() {
  const std::string text = txtMSec.Text();
  if (!TakeMSecPerStep(m, text)) return;
  // A value outside the limits, or not whole, is shown as the one taken.
  if (ReadNumber(text) != static_cast<double>(m.MSecPerStep)) {
    txtMSec.SetText(FormatNumber(m.MSecPerStep, "###0"));
  }
  SetMetronomeInterval(m.MSecPerStep);
}

void Form::txtSchemeNumber_Change() {
  if (TakeSchemeNumber(m, txtSchemeNumber.Text()) == SchemeText::Refused) {
    // Shows the scheme in force again; when that is itself out of range the
    // text stays and nothing more happens.
    txtSchemeNumber.SetText(FormatNumber(m.NDifferenceScheme, "0"));
  }
}

}  // namespace tonvale
