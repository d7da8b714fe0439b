// The mode editor's form side: the start shape from the amplitudes and
// phases of the string's modes, applied to every cell as Select applies
// one, as one step of the set-up, kept by Write Setup; refusals change
// nothing.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "form/form.h"
#include "form/set_up.h"
#include "form_fixture.h"
#include "model/shape_editor.h"
#include "support/recording_port.h"
#include "support/temp_folder.h"

namespace tonvale::test {
namespace {

constexpr double kPi = std::numbers::pi;

class ModeEditorTest : public FormTest {
 protected:
  // Mode n alone with amplitude a and phase (radians).
  static std::vector<ModeAmplitude> Mode(int32_t n, double a, double phase = 0.0) {
    std::vector<ModeAmplitude> modes(static_cast<std::size_t>(n));
    modes.back() = {a, phase};
    return modes;
  }
  double X(int32_t i) const { return static_cast<double>(i) / (form.m.NGridCells + 1); }
};

TEST_F(ModeEditorTest, AModeOfFixedEndsIsItsSineAtEveryCellAtRest) {
  for (const int32_t n : {1, 3, 20}) {
    ASSERT_TRUE(form.ApplyModes(Mode(n, 0.01))) << n;
    const StringModel& m = form.m;
    const int32_t cells = m.NGridCells;
    EXPECT_EQ(m.NSelected, cells);
    for (int32_t i = 1; i <= cells; ++i) {
      ASSERT_NEAR(m.Y[i], 0.01 * std::sin(n * kPi * i / (cells + 1)), 1e-15) << n << " " << i;
      ASSERT_EQ(m.VY[i], 0.0) << i;
      ASSERT_EQ(m.SelectedCells[i], i);
      ASSERT_EQ(m.SelectedY[i], m.Y[i]);
      ASSERT_EQ(m.Rho[i], 1.0);
    }
    EXPECT_EQ(m.Y[0], 0.0);
    EXPECT_EQ(m.Y[cells + 1], 0.0);
  }
  EXPECT_TRUE(port.messages.empty());
  EXPECT_EQ(port.setupChanges, 3);
}

TEST_F(ModeEditorTest, APhaseOfNinetyDegreesGivesVelocityOnly) {
  // Mode 2 and mode 5 together, each a quarter period on: at rest in
  // displacement, moving as each mode's angular frequency n pi c times its
  // amplitude (c = 1 on the default string).
  std::vector<ModeAmplitude> modes = Mode(5, 0.002, kPi / 2);
  modes[1] = {0.004, kPi / 2};
  ASSERT_TRUE(form.ApplyModes(modes));
  for (int32_t i = 1; i <= form.m.NGridCells; ++i) {
    const double x = X(i);
    ASSERT_NEAR(form.m.Y[i], 0.0, 1e-17) << i;
    const double v =
        2 * kPi * 0.004 * std::sin(2 * kPi * x) + 5 * kPi * 0.002 * std::sin(5 * kPi * x);
    ASSERT_NEAR(form.m.VY[i], v, 1e-15) << i;
  }
}

TEST_F(ModeEditorTest, FreeAndMixedEndsTakeTheirOwnShapes) {
  const struct {
    EndKind left, right;
    std::function<double(double)> shape;  // mode 3
    bool leftMoves, rightMoves;
  } cases[] = {
      {EndKind::Free, EndKind::Free, [](double x) { return std::cos(3 * kPi * x); }, true, true},
      {EndKind::Fixed, EndKind::Free, [](double x) { return std::sin(2.5 * kPi * x); }, false,
       true},
      {EndKind::Free, EndKind::Fixed, [](double x) { return std::cos(2.5 * kPi * x); }, true,
       false},
      // An open end has no modes of its own: the held end's shapes.
      {EndKind::Open, EndKind::Open, [](double x) { return std::sin(3 * kPi * x); }, false, false},
  };
  for (const auto& c : cases) {
    ExperimentOptions o;
    o.LeftEnd = c.left;
    o.RightEnd = c.right;
    ASSERT_TRUE(form.SetExperiment(o));
    ASSERT_TRUE(form.ApplyModes(Mode(3, 0.01)));
    const int32_t n = form.m.NGridCells;
    for (int32_t i = 1; i <= n; ++i) {
      ASSERT_NEAR(form.m.Y[i], 0.01 * c.shape(X(i)), 1e-15) << EndKindName(c.left) << " " << i;
    }
    // A free end point moves with the string; a held one stays at 0.
    EXPECT_EQ(form.m.Y[0] != 0.0, c.leftMoves) << EndKindName(c.left);
    EXPECT_EQ(form.m.Y[n + 1] != 0.0, c.rightMoves) << EndKindName(c.right);
    if (c.leftMoves) {
      EXPECT_NEAR(form.m.Y[0], 0.01, 1e-15);
    }
  }
}

TEST_F(ModeEditorTest, OneUndoPutsTheOldShapeBack) {
  Select("100", "0.004", "2", "0.001");
  const StringSetUp before = CaptureSetUp(form.m);
  ASSERT_TRUE(form.ApplyModes(Mode(2, 0.005, 0.3)));
  const StringSetUp applied = CaptureSetUp(form.m);
  ASSERT_NE(applied, before);
  // The density the student gave stays under the new shape.
  EXPECT_EQ(form.m.Rho[100], 2.0);

  form.Undo();
  EXPECT_EQ(CaptureSetUp(form.m), before);
  form.Redo();
  EXPECT_EQ(CaptureSetUp(form.m), applied);
}

// The file keeps each cell as it keeps any selected cell; read back through
// the editor's boxes, which show six decimals, every cell comes back.
TEST_F(ModeEditorTest, WriteSetupAfterApplyReadsBackToTheSameCells) {
  Paste(form.txtNGridCells, "60");
  std::vector<ModeAmplitude> modes = Mode(4, 0.003, 0.5);
  modes[0] = {0.006, 0.0};
  ASSERT_TRUE(form.ApplyModes(modes));
  TempFolder folder{"modes"};
  const std::filesystem::path file = folder / "modes.txt";
  port.files.push_back(file.string());
  form.cmdWriteSetUp_Click();
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_FALSE(form.SetUpChangedSinceFile());

  RecordingPort otherPort;
  Form other(otherPort);
  other.Start();
  other.ReadSetupFrom(file.string());
  ASSERT_TRUE(otherPort.messages.empty());
  ASSERT_EQ(other.m.NGridCells, 60);
  EXPECT_EQ(other.m.NSelected, 60);
  for (int32_t i = 0; i <= 61; ++i) {
    EXPECT_NEAR(other.m.Y[i], form.m.Y[i], 5e-7) << i;
    EXPECT_NEAR(other.m.VY[i], form.m.VY[i], 5e-7) << i;
    EXPECT_EQ(other.m.Rho[i], form.m.Rho[i]) << i;
  }
}

TEST_F(ModeEditorTest, RefusalsChangeNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    std::vector<ModeAmplitude> modes;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"amplitude not a number", Mode(3, nan),
       "The amplitude of mode 3 must be a number from -1 to 1."},
      {"amplitude too large", Mode(1, -1.5),
       "The amplitude of mode 1 must be a number from -1 to 1."},
      {"infinite phase", Mode(20, 0.01, inf), "The phase of mode 20 must be an ordinary number."},
      {"mode 21", Mode(21, 0.01), "Only modes 1 to 20 can be set."},
  };
  const StringSetUp before = CaptureSetUp(form.m);
  for (const Case& c : cases) {
    Forget();
    EXPECT_FALSE(form.ApplyModes(c.modes)) << c.what;
    EXPECT_EQ(port.messages, std::vector<std::string>{c.message}) << c.what;
    EXPECT_EQ(CaptureSetUp(form.m), before) << c.what;
    EXPECT_FALSE(form.CanUndo()) << c.what;
    EXPECT_EQ(port.setupChanges, 0) << c.what;
  }

  // Not during a run, nor after it: the modes make the start shape.
  form.cmdBegin_Click();
  form.tmrMetronome_Timer();
  const double y = form.m.Y[100];
  Forget();
  EXPECT_FALSE(form.ApplyModes(Mode(1, 0.01)));
  ASSERT_EQ(port.messages.size(), 1u);
  EXPECT_NE(port.messages[0].find("before a run begins"), std::string::npos);
  EXPECT_EQ(form.m.Y[100], y);
  EXPECT_NE(form.m.NSelected, form.m.NGridCells);
}

TEST_F(ModeEditorTest, ALargeShapeBringsTheEditorsWarningOnceAndIsApplied) {
  ASSERT_TRUE(form.ApplyModes(Mode(1, 0.05)));
  EXPECT_EQ(port.messages, std::vector<std::string>{SmallDisplacementWarning()});
  EXPECT_NEAR(form.m.Y[251], 0.05, 1e-6);
}

}  // namespace
}  // namespace tonvale::test
