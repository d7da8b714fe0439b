// The selected-cell editor, picking cells on the plots, the stored-state
// browser and plot modes, the Wave button, the title and print buttons.

#include "form/form.h"
#include "form/set_up_step.h"
#include "form/value_bar.h"
#include "model/numbers.h"
#include "model/shape_editor.h"
#include "model/snapshot_store.h"
#include "model/traveling_wave.h"
#include "plots/picking.h"
#include "texts/translation.h"

namespace tonvale {
// One value box with its scroll bar: the pending value, its plot range, the
// guard flags that stop the echo between the two, and its small-value rule.
struct Form::ValueEditor {
  TextField& box;
  ScrollBar& bar;
  ValueBox kind;
  double& value;
  double& lo;
  double& hi;
  int32_t& inTxt;
  int32_t& inHsb;
};

Form::ValueEditor Form::DisplacementEditor() {
  return {txtDisplacement, hsbDisplacement, ValueBox::Displacement, m.YSelected,
          m.YMin,          m.YMax,          m.InTxtDisplacement,    m.InHsbDisplacement};
}

Form::ValueEditor Form::DensityEditor() {
  return {txtDensity, hsbDensity, ValueBox::Density, m.RhoSelected,
          m.RhoMin,   m.RhoMax,   m.InTxtDensity,    m.InHsbDensity};
}

Form::ValueEditor Form::VelocityEditor() {
  return {txtVelocity, hsbVelocity, ValueBox::Velocity, m.VYSelected,
          m.VYMin,     m.VYMax,     m.InTxtVelocity,    m.InHsbVelocity};
}

// Typing into a value box changes only the pending value and widens its
// range; the profiles change when Select is pressed. Partial texts ("",
// ".", "-") and texts that are no number are ignored.
void Form::ValueBoxChanged(const ValueEditor& e) {
  const std::string text = e.box.Text();
  if (!ParseNumber(text).IsNumber()) return;
  e.inTxt = 1;
  const double x = *TakeValueText(m, e.kind, text);
  // While a run goes on the bar does not follow the box.
  if (e.inHsb == 0 && m.Paused == 1) e.bar.SetValue(BarPosition(x, e.lo, e.hi));
  e.inTxt = 0;
}

void Form::ValueBarChanged(const ValueEditor& e) {
  const int32_t boxWriting = e.inTxt;
  e.inHsb = 1;
  if (boxWriting == 0) {
    e.value = BarValue(e.bar.Value(), e.lo, e.hi);
    e.box.SetText(FormatNumber(e.value, "##0.0####"));
  }
  // Inside a Select at the initial state, a value that moved during the
  // Select's own redraw is applied to the selected cell again.
  if (paintDepth_ > 0) {
    if (m.SelectInProgress == 1) reapplyPending_ = true;
  } else {
    ReapplySelectIfDue();
  }
  e.inHsb = 0;
}

// Applies the values the boxes show to the cell being selected, when they
// differ from the values its list entry holds (a value shown rounded by its
// box, say). Values that agree need no second Select; re-selecting a
// selected cell passes through its removal, whose redraw changes the boxes
// and back again, so without the comparison the Select would repeat itself.
void Form::ReapplySelectIfDue() {
  if (m.SelectInProgress != 1 || m.JustBegun != 0 || m.Time != 0.0) return;
  const std::optional<double> number = ReadNumber(txtMSelected.Text());
  const std::optional<int32_t> cell = number ? NearestInt32(*number) : std::nullopt;
  if (!cell) return;
  for (int32_t i = 1; i <= m.NSelected; ++i) {
    if (m.SelectedCells[i] != *cell) continue;
    const std::optional<double> y = ReadNumber(txtDisplacement.Text());
    const std::optional<double> rho = ReadNumber(txtDensity.Text());
    const std::optional<double> v = ReadNumber(txtVelocity.Text());
    if (!y || !rho || !v) return;
    if (*y == m.SelectedY[i] && *rho == m.SelectedRho[i] && *v == m.SelectedVY[i]) return;
    cmdSelect_Click();
    return;
  }
}

void Form::txtDisplacement_Change() { ValueBoxChanged(DisplacementEditor()); }
void Form::txtDensity_Change() { ValueBoxChanged(DensityEditor()); }
void Form::txtVelocity_Change() { ValueBoxChanged(VelocityEditor()); }
void Form::hsbDisplacement_Change() { ValueBarChanged(DisplacementEditor()); }
void Form::hsbDensity_Change() { ValueBarChanged(DensityEditor()); }
void Form::hsbVelocity_Change() { ValueBarChanged(VelocityEditor()); }

void Form::txtMSelected_Change() {
  m.SelectInProgress = 0;
  const ParsedText parsed = ParseNumber(txtMSelected.Text());
  if (!parsed.IsNumber() || !(parsed.value > 0.0)) return;
  // A cell that is not on the string cannot be made current; the bar could
  // not show it either.
  const std::optional<int32_t> cell = NearestInt32(parsed.value);
  if (!cell || *cell < 1 || *cell > m.NGridCells) return;

  m.InTxtMSelected = 1;
  m.MSelected = *cell;
  if (m.InHsbMSelected == 0 && hsbMSelected.Value() != m.MSelected) {
    hsbMSelected.SetValue(m.MSelected);
  }
  m.RhoSelected = m.Rho[m.MSelected];
  txtDensity.SetText(FormatNumber(m.RhoSelected, "0.0000##"));
  m.YSelected = m.Y[m.MSelected];
  txtDisplacement.SetText(FormatNumber(m.YSelected, "#0.00####"));
  m.VYSelected = m.VY[m.MSelected];
  txtVelocity.SetText(FormatNumber(m.VYSelected, "#0.00####"));
  if (m.MultiplePlots == 0) ClearProfilePlots();
  PaintProfilePlots();
  m.InTxtMSelected = 0;
}

void Form::hsbMSelected_Change() {
  m.SelectInProgress = 0;
  const int32_t cell = hsbMSelected.Value();
  // The bar's range follows the grid only once loading has set it.
  if (cell < 1 || cell > m.NGridCells) return;
  m.InHsbMSelected = 1;
  m.MSelected = cell;
  if (m.InTxtMSelected == 0) txtMSelected.SetText(FormatNumber(m.MSelected, "###0"));
  m.YSelected = m.Y[m.MSelected];
  txtDisplacement.SetText(FormatNumber(m.YSelected, "##0.0####"));
  m.RhoSelected = m.Rho[m.MSelected];
  txtDensity.SetText(FormatNumber(m.RhoSelected, "##0.0####"));
  m.VYSelected = m.VY[m.MSelected];
  txtVelocity.SetText(FormatNumber(m.VYSelected, "##0.0####"));
  m.InHsbMSelected = 0;
}

namespace {

// What Select and Deselect say of a value box that holds no number.
constexpr const char* kNoCellNumber = TONVALE_TEXT(
    "Form", "The cell number box does not hold a number.  Please type a number into it first.");
constexpr const char* kNoDisplacement = TONVALE_TEXT(
    "Form", "The displacement box does not hold a number.  Please type a number into it first.");
constexpr const char* kNoDensity = TONVALE_TEXT(
    "Form", "The density box does not hold a number.  Please type a number into it first.");
constexpr const char* kNoVelocity = TONVALE_TEXT(
    "Form", "The velocity box does not hold a number.  Please type a number into it first.");

}  // namespace

std::optional<double> Form::NumberInBox(const TextField& box, const char* refusal) {
  const std::optional<double> number = ReadNumber(box.Text());
  if (!number) port_.ShowMessage(Translation("Form", refusal));
  return number;
}

void Form::cmdSelect_Click() {
  const SetUpStep step(*this);
  const int32_t cell = m.MSelected;
  // A cell number typed into the box that is not on the string was not
  // taken; Select tells the user instead of acting on another cell.
  const std::optional<double> typed = NumberInBox(txtMSelected, kNoCellNumber);
  if (!typed) return;
  const int32_t typedCell = NearestInt32Saturated(*typed);
  std::optional<double> y = NumberInBox(txtDisplacement, kNoDisplacement);
  if (!y) return;
  const std::optional<double> rho = NumberInBox(txtDensity, kNoDensity);
  if (!rho) return;
  const std::optional<double> v = NumberInBox(txtVelocity, kNoVelocity);
  if (!v) return;
  const std::string refusal = SelectRefusal(m, typedCell != cell ? typedCell : cell, *y, *rho, *v);
  if (!refusal.empty()) {
    port_.ShowMessage(refusal);
    m.SelectInProgress = 0;
    return;
  }

  m.SelectInProgress = 1;
  if (SmallDisplacementWarningDue(*y)) {
    port_.ShowMessage(SmallDisplacementWarning());
    y = ReadNumber(txtDisplacement.Text());
    if (!y) {
      m.SelectInProgress = 0;
      return;
    }
  }
  ContinueSelectCell(m, *this, cell, *y, *rho, *v);
  port_.SetupChanged();
}

void Form::cmdDeselect_Click() {
  const SetUpStep step(*this);
  const std::optional<double> typed = NumberInBox(txtMSelected, kNoCellNumber);
  if (!typed) {
    m.SelectInProgress = 0;
    return;
  }
  DeselectCell(m, *this, NearestInt32Saturated(*typed));
  port_.SetupChanged();
}

void Form::cmdReset_Click() {
  const SetUpStep step(*this);
  if (m.NSelected > 2) {
    for (int32_t i = m.NSelected - 1; i >= 2; --i) {
      txtMSelected.SetText(IntText(m.SelectedCells[i]));
      cmdDeselect_Click();
    }
  }
  ClearProfilePlots();
  PaintProfilePlots();
  port_.SetupChanged();
}

void Form::cmdTravelingWave_Click() {
  const SetUpStep step(*this);
  SetTravelingWave(m, *this);
  port_.SetupChanged();
}

void Form::PickCellAt(double xTwips, Control& picture) {
  const int32_t cell = PickCell(m, xTwips, port_.Picture(picture).InnerWidth());
  m.MSelected = cell;
  m.YSelected = m.Y[cell];
  m.RhoSelected = m.Rho[cell];
  m.VYSelected = m.VY[cell];
  txtDisplacement.SetText(FormatNumber(m.YSelected, "##0.0####"));
  txtDensity.SetText(FormatNumber(m.RhoSelected, "##0.0####"));
  txtVelocity.SetText(FormatNumber(m.VYSelected, "##0.0####"));
  txtMSelected.SetText(FormatNumber(m.MSelected, "###0"));
  PaintProfilePlots();
}

void Form::pctDisplacementPlot_MouseDown(double xTwips) { PickCellAt(xTwips, pctDisplacementPlot); }
void Form::pctDensityPlot_MouseDown(double xTwips) { PickCellAt(xTwips, pctDensityPlot); }
void Form::pctVelocityPlot_MouseDown(double xTwips) { PickCellAt(xTwips, pctVelocityPlot); }

void Form::vsbStoredStateNumber_Change() {
  const int32_t k = vsbStoredStateNumber.Value();
  m.StoredStateNumber = k;
  txtStoredStateNumber.SetText(FormatNumber(k, "###0"));
  if (k >= 0 && k < kStoredTimeEntries) {
    shownTime_ = m.StoredTime[k];
    txtTime.SetText(TimeText(m.StoredTime[k], "#0.0####"));
  }
  // The bar can name snapshots the store does not hold (after a reload, a
  // shrink or a new Begin): for them nothing is loaded or drawn.
  if (!LoadSnapshot(m, k)) return;
  if (m.MultiplePlots == 0) ClearProfilePlots();
  PaintProfilePlots();
}

void Form::txtStoredStateNumber_Change() {
  const ParsedText parsed = ParseNumber(txtStoredStateNumber.Text());
  if (!parsed.IsNumber() || parsed.value < 0.0) return;
  // A number the bar cannot show names no snapshot: ignored like a partial text.
  const std::optional<int32_t> k = NearestInt32(parsed.value);
  if (!k || *k > vsbStoredStateNumber.Max()) return;
  m.StoredStateNumber = *k;
  if (vsbStoredStateNumber.Value() != *k) vsbStoredStateNumber.SetValue(*k);
  if (*k < kStoredTimeEntries) txtTime.SetText(TimeText(m.StoredTime[*k], "#0.####"));
}

void Form::txtStoredStateNumber_LostFocus() {
  txtStoredStateNumber.SetText(FormatNumber(vsbStoredStateNumber.Value(), "###0"));
}

void Form::cmdSinglePlots_Click() { m.MultiplePlots = 0; }

void Form::cmdMultiplePlots_Click() { m.MultiplePlots = 1; }

void Form::cmdClearPlots_Click() { ClearProfilePlots(); }

void Form::cmdGetTitle_Click() {
  m.TitleText = port_.AskText(
      Translation("Form", "Enter your name, the date, and a title for this experiment:"),
      //: Title of the input box of the Get Title button.
      Translation("Form", "Get ID and Title"), "", std::nullopt);
  lblStudentID.SetText(m.TitleText);
}

void Form::cmdPrint_Click() {
  //: The Print button's box. Alt and PrntScrn are the keys' names on the keyboard.
  port_.ShowMessage(
      Translation("Form",
                  "The form can be printed by invoking the Windows method for "
                  "capturing the screen contents and placing it on the clipboard.  "
                  "To capture just the active form, press Alt and PrntScrn simultaneously.  "
                  "To capture the entire screen, press only PrntScrn.  Then open a WORD document "
                  "and paste the contents of the clipboard into it.  The document can then "
                  "itself be printed."));
}

}  // namespace tonvale
