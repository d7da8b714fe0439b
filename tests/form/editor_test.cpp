// The selected-cell editor of the form: the cell number and its bar, the
// value boxes and their bars, Select, Deselect and Reset, typed as a
// student types them.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "form_fixture.h"
#include "model/numbers.h"
#include "model/shape_editor.h"

namespace tonvale {
namespace {

using Strings = std::vector<std::string>;

// Message that Select and Deselect each give when the cell box holds no number at all, as the "",
// "-", "." and "abc" cases below expect.
const char kNoNumberInCellBox[] =
    "The cell number box does not hold a number.  Please type a number into it first.";
// Message for numbers off the 501-cell string; a half rounds to the even neighbour first, so "0.4"
// lands on 0 and "501.5" on 502, both refused.
const char kCellOffTheString[] =
    "The cell number that you have selected does not lie on the string.  Please select a cell "
    "number from 1 to 501.";
// Message expected for the densities 0 and -1 in the Select cases below.
const char kDensityRefused[] =
    "The density that you have selected is zero, negative or too small.  Please select a "
    "density of at least 1e-10.";

// Draws on the FormTest fixture's form, recording port and typing helpers; no setup of its own.
class EditorTest : public test::FormTest {};

// SetText runs the box's Change handler on each write, so each partial number becomes the current
// cell in turn.
TEST_F(EditorTest, TypingACellNumberMakesEachPrefixCurrent) {
  std::vector<int32_t> current;
  for (const char* prefix : {"3", "30", "300"}) {
    form.txtMSelected.SetText(prefix);
    current.push_back(form.m.MSelected);
  }
  EXPECT_EQ(current, (std::vector<int32_t>{3, 30, 300}));
  EXPECT_EQ(form.hsbMSelected.Value(), 300);
  // The redraw writes the values last, in the drawing patterns.
  EXPECT_EQ(form.txtDisplacement.Text(), "0.008048");
  // The density and velocity boxes show the start-up values of cell 300, written by the redraw
  // after the last prefix.
  EXPECT_EQ(form.txtDensity.Text(), "1.0000");
  EXPECT_EQ(form.txtVelocity.Text(), "0.00");
  // Making a cell current loads its displacement as the pending value.
  EXPECT_EQ(form.m.YSelected, form.m.Y[300]);
  // A half takes the even neighbour; the bar does not rewrite the box.
  Paste(form.txtMSelected, "120.5");
  // The box keeps the typed "120.5": the bar moves to 120 but does not write the box back.
  EXPECT_EQ(form.m.MSelected, 120);
  EXPECT_EQ(form.hsbMSelected.Value(), 120);
  EXPECT_EQ(form.txtMSelected.Text(), "120.5");
}

// Each refused text leaves cell 251 current and the list at the two ends plus 251.
TEST_F(EditorTest, CellNumbersOffTheStringAreRefusedBySelectAndDeselect) {
  const struct {
    const char* text;
    const char* says;
  } cases[] = {
      {"0", kCellOffTheString},           {"-1", kCellOffTheString},    {"0.4", kCellOffTheString},
      {"502", kCellOffTheString},         {"501.5", kCellOffTheString}, {"1e10", kCellOffTheString},
      {"99999999999", kCellOffTheString}, {"", kNoNumberInCellBox},     {"-", kNoNumberInCellBox},
      {".", kNoNumberInCellBox},          {"abc", kNoNumberInCellBox},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Paste(form.txtMSelected, c.text);
    // "1e10" and "99999999999" are expected to be refused like 502, not taken as some other cell.
    EXPECT_EQ(form.m.MSelected, 251);
    EXPECT_EQ(form.hsbMSelected.Value(), 251);
    // Cleared after the paste so that only the two clicks' messages are compared.
    port.messages.clear();
    form.cmdSelect_Click();
    form.cmdDeselect_Click();
    EXPECT_EQ(port.messages, (Strings{c.says, c.says}));
    EXPECT_EQ(SelectedList(), (std::vector<int32_t>{0, 251, 502}));
  }
}

// A lone "-" holds no number, so the pending value and bar stay put; from "-0" on they follow the
// parsed value.
TEST_F(EditorTest, TypingAValueMovesOnlyThePendingValueAndItsBar) {
  const double y251 = form.m.Y[251];
  std::vector<double> pending;
  std::vector<int32_t> bar;
  for (const char* prefix : {"-", "-0", "-0.", "-0.0", "-0.00", "-0.005"}) {
    form.txtDisplacement.SetText(prefix);
    pending.push_back(form.m.YSelected);
    bar.push_back(form.hsbDisplacement.Value());
  }
  EXPECT_EQ(pending, (std::vector<double>{y251, 0, 0, 0, 0, -0.005}));
  // These positions fit position = displacement × 952400: 0.01 gives 9524, -0.005 gives -4762, and
  // -10000 below gives -0.0105.
  EXPECT_EQ(bar, (std::vector<int32_t>{9524, 0, 0, 0, 0, -4762}));
  // Typing changes only the pending value; the profile itself waits for Select.
  EXPECT_EQ(form.m.Y[251], y251);
  // While a run goes on the bar does not follow the box.
  form.cmdBegin_Click();
  Type(form.txtDisplacement, "0.004");
  EXPECT_EQ(form.m.YSelected, 0.004);
  // The bar keeps its -4762 from before the run.
  EXPECT_EQ(form.hsbDisplacement.Value(), -4762);
}

// Density follows 1 + position × 0.000005 (5000 gives 1.025); velocity bar 10000 gives 0.01.
TEST_F(EditorTest, MovingAValueBarWritesItsBoxInTheEditingPattern) {
  const struct {
    ScrollBar& bar;
    TextField& box;
    int32_t position;
    const char* shown;
    // Member pointer naming which pending value of the model the case checks.
    double StringModel::*pending;
    double value;
  } cases[] = {
      {form.hsbDensity, form.txtDensity, 5000, "1.025", &StringModel::RhoSelected, 1.025},
      {form.hsbDensity, form.txtDensity, 0, "1.0", &StringModel::RhoSelected, 1.0},
      {form.hsbDisplacement, form.txtDisplacement, -10000, "-0.0105", &StringModel::YSelected,
       -0.0105},
      {form.hsbVelocity, form.txtVelocity, 10000, "0.01", &StringModel::VYSelected, 0.01},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    c.bar.SetValue(c.position);
    EXPECT_EQ(c.box.Text(), c.shown);
    EXPECT_EQ(form.m.*c.pending, c.value);
    EXPECT_EQ(c.bar.Value(), c.position);  // the box did not move the bar back
  }
}

// Select takes the cell, displacement, density and velocity texts in that order.
TEST_F(EditorTest, SelectAppliesTheNumbersInTheBoxes) {
  Select("100", "0.005", "2", "0.001");
  const StringModel& m = form.m;
  EXPECT_EQ(SelectedList(), (std::vector<int32_t>{0, 100, 251, 502}));
  EXPECT_EQ(m.Y[100], 0.005);
  EXPECT_EQ(m.Rho[100], 2.0);
  EXPECT_EQ(m.VY[100], 0.001);
  EXPECT_EQ(m.SelectInProgress, 0);
  // Cell 50 lies halfway from cell 0 to cell 100, so it expects half of 0.005 from the
  // straight-line fill.
  EXPECT_NEAR(m.Y[50], 0.0025, 1e-15);
  EXPECT_EQ(port.messages, Strings{});
  // One reload of the form, from the Select itself.
  EXPECT_EQ(port.setupChanges, 1);
}

// Re-selecting a cell passes through its removal, whose redraw changes the
// boxes, and the Select's own redraw may move a value bar that applies the
// Select once more: the cell still ends with exactly the values typed.
TEST_F(EditorTest, ReselectingACellAppliesTheTypedValues) {
  Select("100", "0.005", "1", "0");
  Select("100", "-0.004", "1", "0");
  const StringModel& m = form.m;
  EXPECT_EQ(SelectedList(), (std::vector<int32_t>{0, 100, 251, 502}));
  EXPECT_EQ(m.Y[100], -0.004);
  EXPECT_EQ(m.SelectedY[1], -0.004);
  Select("100", "0.002", "1", "0.003");
  EXPECT_EQ(m.Y[100], 0.002);
  EXPECT_EQ(m.VY[100], 0.003);
  EXPECT_EQ(form.txtVelocity.Text(), "0.003");
  Select("100", "-0.004", "0.5", "0");
  EXPECT_EQ(m.Rho[100], 0.5);
  EXPECT_EQ(m.Y[100], -0.004);
  EXPECT_EQ(form.txtDisplacement.Text(), "-0.004");
  EXPECT_EQ(m.SelectInProgress, 0);
  EXPECT_EQ(port.messages, Strings{});
}

// Refused densities leave the list alone; an accepted large displacement still adds cell 40 but
// warns.
TEST_F(EditorTest, SelectRefusesAndWarnsAsTheBoxesSay) {
  const struct {
    const char* y;
    const char* rho;
    Strings messages;
    std::vector<int32_t> list;
  } cases[] = {
      {"0.004", "0", {kDensityRefused}, {0, 251, 502}},
      {"0.004", "-1", {kDensityRefused}, {0, 251, 502}},
      {"0.004",
       "abc",
       {"The density box does not hold a number.  Please type a number into it first."},
       {0, 251, 502}},
      {"0.03", "1", {SmallDisplacementWarning()}, {0, 40, 251, 502}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rho);
    Select("40", c.y, c.rho, "0");
    EXPECT_EQ(port.messages, c.messages);
    EXPECT_EQ(SelectedList(), c.list);
    // Cleared so each case compares only its own messages.
    port.messages.clear();
  }
}

// Reset removes the inner cells from the top down, here 250 then 100, by writing each into the
// cell box, so 100 ends current.
TEST_F(EditorTest, ResetDeselectsFromTheTopDownThroughTheCellBox) {
  form.cmdDeselect_Click();  // the start-up cell 251
  ASSERT_EQ(form.m.NSelected, 0);
  Select("40", "0.004", "1", "0");
  Select("100", "-0.002", "2", "0.001");
  Select("250", "0.006", "1.5", "0");
  Select("400", "0.003", "1", "-0.002");
  ASSERT_EQ(SelectedList(), (std::vector<int32_t>{0, 40, 100, 250, 400, 502}));
  // Drops what was recorded so far, so the checks below see only the Reset.
  Forget();

  form.cmdReset_Click();
  EXPECT_EQ(ShownTexts("txtMSelected"), (Strings{"250", "100"}));
  EXPECT_EQ(SelectedList(), (std::vector<int32_t>{0, 40, 400, 502}));
  EXPECT_EQ(form.m.MSelected, 100);
  EXPECT_EQ(form.hsbMSelected.Value(), 100);
  // Cells between 40 and 400 are refilled on a straight line, e.g. cell 220 has f = 0.5 and gets
  // 0.0035.
  for (int32_t i = 41; i <= 399; ++i) {
    const double f = (i - 40) / 360.0;
    ASSERT_NEAR(form.m.Y[i], 0.004 + f * (0.003 - 0.004), 1e-15) << i;
  }
  EXPECT_EQ(port.messages, Strings{});
  // Two Deselects and the Reset itself.
  EXPECT_EQ(port.setupChanges, 3);

  // With two cells left Reset only redraws.
  Forget();
  // With only two inner cells left, nothing is removed: one redraw of the density plot and no
  // write to the cell box.
  const int32_t clears = port.density.clears;
  form.cmdReset_Click();
  EXPECT_EQ(SelectedList(), (std::vector<int32_t>{0, 40, 400, 502}));
  EXPECT_EQ(port.density.clears, clears + 1);
  EXPECT_EQ(ShownTexts("txtMSelected"), Strings{});
}

// Presses map across the plot width to a cell and stay within 1 to 501, so x = 0 gives cell 1, not
// the end 0.
TEST_F(EditorTest, APressOnAPlotPicksTheNearestCell) {
  // 6740 twips across 503 cell widths: the middle is cell 251.
  form.pctDensityPlot_MouseDown(3370);
  EXPECT_EQ(form.m.MSelected, 251);
  form.pctVelocityPlot_MouseDown(0);
  EXPECT_EQ(form.m.MSelected, 1);
  EXPECT_EQ(form.txtMSelected.Text(), "1");
  form.pctDisplacementPlot_MouseDown(6740);
  EXPECT_EQ(form.m.MSelected, 501);
  EXPECT_EQ(form.hsbMSelected.Value(), 501);
}

}  // namespace
}  // namespace tonvale
