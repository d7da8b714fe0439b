// The event rule of the form's controls: a write runs the Change handler at
// once, nested in the writer, only when the text or value changes, and the
// screen is told of the new state before the handler runs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/control_table.h"
#include "form_fixture.h"

namespace tonvale {
namespace {

using Strings = std::vector<std::string>;

class ControlsTest : public test::FormTest {};

TEST_F(ControlsTest, TheFormHasEveryControlOfTheTableInItsOrder) {
  const auto table = ControlTable();
  ASSERT_EQ(form.Controls().size(), table.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(form.Controls()[i]->Name(), std::string(table[i].name));
    EXPECT_EQ(form.Controls()[i]->Index(), i);
  }
}

TEST_F(ControlsTest, StartingShowsTheLoadedStateAndPacesTheMetronome) {
  test::RecordingPort fresh;
  Form started{fresh};
  // Before it starts, the form holds the designed texts.
  EXPECT_EQ(started.txtNGridCells.Text(), " 501");
  EXPECT_EQ(started.lblStudentID.Text(), kStudentIdInvitation);
  started.Start();
  EXPECT_EQ(fresh.intervals, (std::vector<int32_t>{kDesignedTimerInterval, 5}));
  EXPECT_EQ(started.txtNGridCells.Text(), "501");
  EXPECT_EQ(started.txtMSelected.Text(), "251");
  EXPECT_EQ(started.txtDisplacement.Text(), "0.01");
  EXPECT_EQ(started.txtTime.Text(), "t=0.0");
  EXPECT_EQ(started.hsbMSelected.Value(), 251);
  EXPECT_EQ(started.hsbMSelected.Max(), 501);
  EXPECT_EQ(started.hsbDisplacement.Value(), 9524);
  // The first load's grid-size text differs from the designed one: its
  // handler loads the form once more, nested.
  EXPECT_EQ(fresh.setupChanges, 2);
}

TEST_F(ControlsTest, WritingTheSameTextRunsNothingAndAnotherRunsChangeOnce) {
  Paste(form.txtNPeriods, "3");
  EXPECT_EQ(form.m.Periods, 3.0);
  EXPECT_EQ(port.shown, Strings{"txtNPeriods=3"});
  form.m.Periods = 7.0;  // a handler run again would take 3 back
  Paste(form.txtNPeriods, "3");
  EXPECT_EQ(form.m.Periods, 7.0);
  // The screen is written again all the same, as a text field would be.
  EXPECT_EQ(port.shown, (Strings{"txtNPeriods=3", "txtNPeriods=3"}));
}

// "6000" is above the limit: the handler writes "5001", which runs the
// handler once more inside the first run; the screen sees both texts in the
// order they were written.
TEST_F(ControlsTest, AHandlerThatRewritesItsFieldRunsAgainNested) {
  Paste(form.txtNGridCells, "6000");
  EXPECT_EQ(form.m.NGridCells, 5001);
  // The nested run loads the form, which writes the field once more.
  EXPECT_EQ(ShownTexts("txtNGridCells"), (Strings{"6000", "5001", "5001"}));
  EXPECT_EQ(form.txtNGridCells.Text(), "5001");
  EXPECT_EQ(form.hsbMSelected.Max(), 5001);
  EXPECT_EQ(form.hsbMSelected.LargeChange(), 200);
}

TEST_F(ControlsTest, ABarKeepsItsValueWithinItsRange) {
  // The browser's bar runs from 0 to 0 before a run: nothing moves it.
  ASSERT_EQ(form.vsbStoredStateNumber.Max(), 0);
  form.vsbStoredStateNumber.SetValue(5);
  EXPECT_EQ(form.vsbStoredStateNumber.Value(), 0);
  EXPECT_EQ(ShownTexts("vsbStoredStateNumber"), Strings{});
  // A range that ends below its start ends at the start.
  form.vsbStoredStateNumber.SetRange(0, -1);
  EXPECT_EQ(form.vsbStoredStateNumber.Max(), 0);
  // A lower end pulls the start down with it.
  form.vsbStoredStateNumber.SetMaximum(-3);
  EXPECT_EQ(form.vsbStoredStateNumber.Min(), -3);
  EXPECT_EQ(form.vsbStoredStateNumber.Max(), -3);
  EXPECT_EQ(form.vsbStoredStateNumber.Value(), -3);
}

// A new grid size narrows the cell bar's range under its thumb: the thumb
// moves into it, and its handler makes that cell current before the load
// makes the middle cell current again.
TEST_F(ControlsTest, ANarrowerRangeMovesTheThumbAndRunsChange) {
  Paste(form.txtNGridCells, "100");
  // The range moves the thumb to 100, whose handler writes the cell box;
  // the steps follow, then the load's own cell.
  EXPECT_EQ(ShownTexts("hsbMSelected"), (Strings{"100", "100", "50"}));
  EXPECT_EQ(ShownTexts("txtMSelected"), (Strings{"100", "50"}));
  EXPECT_EQ(form.m.MSelected, 50);
  EXPECT_EQ(form.txtMSelected.Text(), "50");
}

TEST_F(ControlsTest, TheTitleIsAskedForAndShownInItsLabel) {
  port.answers.push_back("Ada, 13 Dec, plucked string");
  form.cmdGetTitle_Click();
  EXPECT_EQ(port.prompts, Strings{"Enter your name, the date, and a title for this experiment:"});
  EXPECT_EQ(form.m.TitleText, "Ada, 13 Dec, plucked string");
  EXPECT_EQ(port.shown, Strings{"lblStudentID=Ada, 13 Dec, plucked string"});
}

}  // namespace
}  // namespace tonvale
