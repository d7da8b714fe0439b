// Loading the window, and the run parameter fields.

#include <QLineEdit>
#include <QScrollBar>

#include "model/numbers.h"
#include "model/run_parameters.h"
#include "ui/field_text.h"
#include "ui/frm_tonvale.h"
#include "ui/picture_surface.h"
#include "ui/value_bar.h"

namespace tonvale {
namespace {

void SetValueBarRange(QScrollBar* bar) {
  bar->setRange(kValueBarMin, kValueBarMax);
  bar->setSingleStep(10);
  bar->setPageStep(50);
}

}  // namespace

// Loads the model for the present grid size (LoadModel, the same start as
// without a window) and fills every control from it. Filling a field runs
// its Change handler when the text changes; at the first load the grid-size
// field does, and loads the window once more.
void frmTonvale::Form_Load() {
  LoadModel(m);
  shownTime_ = m.Time;

  SetValueBarRange(hsbDisplacement);
  hsbDisplacement->setValue(BarPosition(m.YSelected, m.YMin, m.YMax));
  SetText(txtDisplacement, FormatNumber(m.YSelected, "##0.0####"));
  SetText(txtDisplacementMin, FormatNumber(m.YMin, "##0.0####"));
  SetText(txtDisplacementMax, FormatNumber(m.YMax, "##0.0####"));

  SetValueBarRange(hsbDensity);
  hsbDensity->setValue(BarPosition(m.RhoSelected, m.RhoMin, m.RhoMax));
  SetText(txtDensity, FormatNumber(m.RhoSelected, "##0.0####"));
  SetText(txtDensityMin, FormatNumber(m.RhoMin, "##0.0####"));
  SetText(txtDensityMax, FormatNumber(m.RhoMax, "##0.0####"));

  SetValueBarRange(hsbVelocity);
  hsbVelocity->setValue(BarPosition(m.VYSelected, m.VYMin, m.VYMax));
  SetText(txtVelocity, FormatNumber(m.VYSelected, "#0.00####"));
  SetText(txtVelocityMin, FormatNumber(m.VYMin, "##0.0####"));
  SetText(txtVelocityMax, FormatNumber(m.VYMax, "##0.0####"));

  // A new range can move the bar, whose handler makes that cell current.
  const int32_t selected = m.MSelected;
  hsbMSelected->setRange(1, m.NGridCells);
  hsbMSelected->setSingleStep(1);
  hsbMSelected->setPageStep(std::max(1, NearestInt32Saturated(m.NGridCells / 25.0)));
  m.MSelected = selected;

  SetText(txtMSelected, FormatNumber(m.MSelected, "###0"));
  hsbMSelected->setValue(m.MSelected);

  SetText(txtNGridCells, FormatNumber(m.NGridCells, "###0"));

  SetText(txtNPlotsPerPeriod, FormatNumber(m.NPlotsPerPeriod, "##0"));
  SetText(txtNPeriods, FormatNumber(m.Periods, "#0.####"));
  SetText(txtMSec, FormatNumber(m.MSecPerStep, "###0"));
  SetText(txtTime, TimeText(m.Time));
  vsbStoredStateNumber->setRange(0, m.NStoredStates);
  SetText(txtSchemeNumber, FormatNumber(m.NDifferenceScheme, "0"));

  ClearProfilePlots();
  PaintProfilePlots();
  emit setupChanged();
}

void frmTonvale::txtNGridCells_Change() {
  const std::optional<int32_t> cells = GridCellsFromText(m, TextOf(txtNGridCells));
  if (!cells) return;
  m.JustBegun = 0;
  m.Paused = 1;
  m.NGridCells = *cells;
  Form_Load();
}

void frmTonvale::txtNPeriods_Change() { TakePeriods(m, TextOf(txtNPeriods)); }

void frmTonvale::txtNPlotsPerPeriod_Change() { TakePlotsPerPeriod(m, TextOf(txtNPlotsPerPeriod)); }

void frmTonvale::txtMSec_Change() {
  const std::string text = TextOf(txtMSec);
  if (!TakeMSecPerStep(m, text)) return;
  // A value outside the limits, or not whole, is shown as the one taken.
  if (ReadNumber(text) != static_cast<double>(m.MSecPerStep)) {
    SetText(txtMSec, FormatNumber(m.MSecPerStep, "###0"));
  }
  SetMetronomeInterval(m.MSecPerStep);
}

void frmTonvale::txtSchemeNumber_Change() {
  if (TakeSchemeNumber(m, TextOf(txtSchemeNumber)) == SchemeText::Refused) {
    // Shows the scheme in force again; when that is itself out of range the
    // text stays and nothing more happens.
    SetText(txtSchemeNumber, FormatNumber(m.NDifferenceScheme, "0"));
  }
}

}  // namespace tonvale
