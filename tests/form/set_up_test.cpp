// Going back to a set-up: Undo and Redo of every change to it, Back to
// Set-Up after a run, each compared with the model before, field by field,
// and with what Write Setup writes.

#include "form/set_up.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "files/setup_file.h"
#include "form/form.h"
#include "form_fixture.h"
#include "model/numbers.h"
#include "support/temp_folder.h"

namespace tonvale::test {
namespace {

// Every field of two set-ups, named, so that a failure says which.
void ExpectSameSetUp(const StringSetUp& a, const StringSetUp& b) {
#define TONVALE_SAME(field) EXPECT_EQ(a.field, b.field) << #field
  TONVALE_SAME(NGridCells);
  TONVALE_SAME(MSelected);
  TONVALE_SAME(NPlotsPerPeriod);
  TONVALE_SAME(NStoredStatesMax);
  TONVALE_SAME(Periods);
  TONVALE_SAME(YSelected);
  TONVALE_SAME(RhoSelected);
  TONVALE_SAME(VYSelected);
  TONVALE_SAME(Period);
  TONVALE_SAME(TEnd);
  TONVALE_SAME(TPlotNext);
  TONVALE_SAME(DtPlot);
  TONVALE_SAME(Dt);
  TONVALE_SAME(YMin);
  TONVALE_SAME(YMax);
  TONVALE_SAME(RhoMin);
  TONVALE_SAME(RhoMax);
  TONVALE_SAME(VYMin);
  TONVALE_SAME(VYMax);
  TONVALE_SAME(MSecPerStep);
  TONVALE_SAME(NDifferenceScheme);
  TONVALE_SAME(NSelected);
  TONVALE_SAME(Y);
  TONVALE_SAME(Rho);
  TONVALE_SAME(VY);
  TONVALE_SAME(WaveSpeedSq);
  TONVALE_SAME(WaveSpeed);
  TONVALE_SAME(SelectedCells);
  TONVALE_SAME(SelectedY);
  TONVALE_SAME(SelectedRho);
  TONVALE_SAME(SelectedVY);
  EXPECT_TRUE(a.Experiment == b.Experiment) << "Experiment";
  TONVALE_SAME(Tension0);
  TONVALE_SAME(WaveSpeed0);
  TONVALE_SAME(WaveSpeed0Sq);
  TONVALE_SAME(ProbeCell);
#undef TONVALE_SAME
}

class SetUpTest : public FormTest {
 protected:
  // What Write Setup writes for the present model.
  std::string WrittenSetup() {
    const std::filesystem::path file = folder / "written.txt";
    EXPECT_TRUE(SaveSetupFile(file, form.m).Saved);
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // A set-up a student might build: two cells selected, a scheme and a run
  // length of their own.
  void BuildSetUp() {
    Select("100", "0.005", "2", "0.001");
    Select("300", "-0.004", "0.5", "0");
    Type(form.txtNPeriods, "3");
    Type(form.txtSchemeNumber, "2");
  }

  // The fields a load fills, as the screen shows them (the value boxes
  // are written by the plots after it).
  std::vector<std::string> FieldTexts() const {
    return {
        form.txtNGridCells.Text(),      form.txtMSelected.Text(),   form.txtDisplacementMin.Text(),
        form.txtDisplacementMax.Text(), form.txtDensityMin.Text(),  form.txtDensityMax.Text(),
        form.txtVelocityMin.Text(),     form.txtVelocityMax.Text(), form.txtNPeriods.Text(),
        form.txtSchemeNumber.Text(),    form.txtTime.Text()};
  }

  // The same fields as a load writes them for a set-up at time 0.
  static std::vector<std::string> LoadedTexts(const StringSetUp& s) {
    return {FormatNumber(s.NGridCells, "###0"),
            FormatNumber(s.MSelected, "###0"),
            FormatNumber(s.YMin, "##0.0####"),
            FormatNumber(s.YMax, "##0.0####"),
            FormatNumber(s.RhoMin, "##0.0####"),
            FormatNumber(s.RhoMax, "##0.0####"),
            FormatNumber(s.VYMin, "##0.0####"),
            FormatNumber(s.VYMax, "##0.0####"),
            FormatNumber(s.Periods, "#0.####"),
            FormatNumber(s.NDifferenceScheme, "0"),
            TimeText(0.0)};
  }

  TempFolder folder{"setup"};
};

class SetUpChangeTest : public SetUpTest, public ::testing::WithParamInterface<const char*> {
 protected:
  // What the student types before the change; it is no change of its own.
  void PrepareChange(const std::string& change) {
    if (change == "Select") {
      Type(form.txtMSelected, "200");
      Type(form.txtDisplacement, "0.003");
      Type(form.txtDensity, "4");
    } else if (change == "Deselect") {
      Paste(form.txtMSelected, "100");
    }
  }

  // The change to the set-up that the case names.
  void MakeChange(const std::string& change) {
    if (change == "Select") {
      form.cmdSelect_Click();
    } else if (change == "Deselect") {
      form.cmdDeselect_Click();
    } else if (change == "Reset") {
      form.cmdReset_Click();
    } else if (change == "Wave") {
      form.cmdTravelingWave_Click();
    } else if (change == "GridSize") {
      Paste(form.txtNGridCells, "101");
    } else if (change == "ReadSetup") {
      // A file the program wrote, from a form that built another set-up.
      SetupData d = SetupFromModel(form.m);
      d.NGridCells = 201;
      d.NSelected = 1;
      d.Rows = {{0, 0.0, 1.0, 0.0}, {50, 0.002, 3.0, 0.0}, {202, 0.0, 1.0, 0.0}};
      d.Periods = 5.0;
      d.NDifferenceScheme = 1;
      RecordingPort otherPort;
      Form other(otherPort);
      other.Start();
      other.ApplySetup(d);
      const std::filesystem::path file = folder / "other.txt";
      ASSERT_TRUE(SaveSetupFile(file, other.m).Saved);
      form.ReadSetupFrom(file.string());
    } else {
      FAIL() << "no such change: " << change;
    }
  }
};

TEST_P(SetUpChangeTest, UndoPutsBackTheModelAndRedoTheChange) {
  BuildSetUp();
  PrepareChange(GetParam());
  const StringSetUp before = CaptureSetUp(form.m);
  const std::string writtenBefore = WrittenSetup();

  MakeChange(GetParam());
  const StringSetUp after = CaptureSetUp(form.m);
  const std::string writtenAfter = WrittenSetup();
  ASSERT_NE(after, before) << "the change changed nothing";
  ASSERT_TRUE(form.CanUndo());

  form.Undo();
  ExpectSameSetUp(CaptureSetUp(form.m), before);
  EXPECT_EQ(WrittenSetup(), writtenBefore);
  EXPECT_EQ(FieldTexts(), LoadedTexts(before));
  ASSERT_TRUE(form.CanRedo());

  form.Redo();
  ExpectSameSetUp(CaptureSetUp(form.m), after);
  EXPECT_EQ(WrittenSetup(), writtenAfter);
  EXPECT_FALSE(form.CanRedo());
}

INSTANTIATE_TEST_SUITE_P(EveryChange, SetUpChangeTest,
                         ::testing::Values("Select", "Deselect", "Reset", "Wave", "GridSize",
                                           "ReadSetup"),
                         [](const ::testing::TestParamInfo<const char*>& change) {
                           return std::string(change.param);
                         });

TEST_F(SetUpTest, AReadSetupFileIsOneStepAndLoadingMakesNone) {
  EXPECT_FALSE(form.CanUndo()) << "the start is no step";
  const StringSetUp start = CaptureSetUp(form.m);
  BuildSetUp();
  const StringSetUp built = CaptureSetUp(form.m);
  const std::filesystem::path file = folder / "built.txt";
  ASSERT_TRUE(SaveSetupFile(file, form.m).Saved);
  form.cmdReset_Click();
  form.ReadSetupFrom(file.string());
  form.Undo();
  EXPECT_EQ(form.m.NSelected, 2) << "Undo goes back over the whole file, to the Reset list";
  form.Undo();
  ExpectSameSetUp(CaptureSetUp(form.m), built);
  // Typing into the run fields is no set-up step of its own: the two Selects
  // remain, then the start.
  form.Undo();
  form.Undo();
  EXPECT_FALSE(form.CanUndo());
  // The string as it started; the editor keeps what was typed for the first
  // Select, which came before that Select.
  const StringSetUp back = CaptureSetUp(form.m);
  EXPECT_EQ(back.Y, start.Y);
  EXPECT_EQ(back.Rho, start.Rho);
  EXPECT_EQ(back.VY, start.VY);
  EXPECT_EQ(back.SelectedCells, start.SelectedCells);
  EXPECT_EQ(back.Periods, start.Periods);
  EXPECT_EQ(back.NDifferenceScheme, start.NDifferenceScheme);
}

TEST_F(SetUpTest, UndoAndRedoDoNothingOnceARunHasBegun) {
  BuildSetUp();
  RunUntilStored(3);
  form.cmdPause_Click();
  const double time = form.m.Time;
  const StringSetUp running = CaptureSetUp(form.m);
  EXPECT_FALSE(form.CanUndo());
  form.Undo();
  form.Redo();
  EXPECT_EQ(form.m.Time, time);
  ExpectSameSetUp(CaptureSetUp(form.m), running);
  // After Restart the string is at time 0 again and Undo works.
  form.cmdRestart_Click();
  EXPECT_TRUE(form.CanUndo());
}

TEST_F(SetUpTest, BackToSetUpReturnsToTheLastBeginFromTimeZero) {
  EXPECT_FALSE(form.CanGoBackToSetUp());
  BuildSetUp();
  const StringSetUp built = CaptureSetUp(form.m);
  const std::string written = WrittenSetup();
  RunUntilStored(3);
  form.cmdPause_Click();
  // Begin from the state reached makes it the start of a new run; the way
  // back still leads to what the student built.
  form.cmdBegin_Click();
  for (int tick = 0; tick < 20; ++tick) form.tmrMetronome_Timer();
  ASSERT_GT(form.m.Time, 0.0);
  form.BackToSetUp();
  ExpectSameSetUp(CaptureSetUp(form.m), built);
  EXPECT_EQ(WrittenSetup(), written);
  EXPECT_EQ(FieldTexts(), LoadedTexts(built));
  EXPECT_EQ(form.m.Time, 0.0);
  EXPECT_EQ(form.m.Paused, 1);
  EXPECT_EQ(form.m.NStoredStates, 0);
  // The same run again from there.
  RunUntilStored(2);
}

TEST_F(SetUpTest, BackToSetUpAtTimeZeroCanBeUndone) {
  BuildSetUp();
  const StringSetUp built = CaptureSetUp(form.m);
  RunUntilStored(2);
  form.cmdPause_Click();
  form.cmdRestart_Click();
  form.cmdTravelingWave_Click();
  const StringSetUp wave = CaptureSetUp(form.m);
  form.BackToSetUp();
  ExpectSameSetUp(CaptureSetUp(form.m), built);
  form.Undo();
  ExpectSameSetUp(CaptureSetUp(form.m), wave);
}

TEST_F(SetUpTest, TheSetUpCountsAsChangedUntilItIsWrittenOrRead) {
  EXPECT_FALSE(form.SetUpChangedSinceFile()) << "the start needs no saving";
  // Typing into the editor's boxes widens a range but builds nothing.
  Type(form.txtDensity, "7");
  EXPECT_FALSE(form.SetUpChangedSinceFile());
  BuildSetUp();
  EXPECT_TRUE(form.SetUpChangedSinceFile());
  const std::filesystem::path file = folder / "built.txt";
  ASSERT_TRUE(SaveSetupFile(file, form.m).Saved);
  form.cmdReset_Click();
  EXPECT_TRUE(form.SetUpChangedSinceFile());
  form.ReadSetupFrom(file.string());
  EXPECT_FALSE(form.SetUpChangedSinceFile());
  // A run changes the ranges and the profiles, not what was built.
  RunUntilStored(2);
  form.cmdPause_Click();
  EXPECT_FALSE(form.SetUpChangedSinceFile());
  form.cmdRestart_Click();
  form.Undo();
  EXPECT_TRUE(form.SetUpChangedSinceFile());
}

TEST(SetUpHistoryTest, KeepsTheNewestStepsUpToItsDepth) {
  SetUpHistory history(2);
  StringSetUp a, b, c, now;
  a.NGridCells = 1;
  b.NGridCells = 2;
  c.NGridCells = 3;
  now.NGridCells = 4;
  history.Record(a);
  history.Record(b);
  history.Record(c);
  EXPECT_EQ(history.UndoSteps(), 2U);
  EXPECT_EQ(history.Undo(now)->NGridCells, 3);
  EXPECT_EQ(history.Undo(c)->NGridCells, 2);
  EXPECT_FALSE(history.Undo(b).has_value());
  EXPECT_EQ(history.Redo(b)->NGridCells, 3);
  // A new change drops what could be redone.
  history.Record(b);
  EXPECT_FALSE(history.CanRedo());
}

}  // namespace
}  // namespace tonvale::test
