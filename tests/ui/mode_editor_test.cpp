// The mode editor beside the Experiment panel: its table feeds the form's
// ApplyModes, its frequencies follow the ends and the tension, a refused
// table is reported in a box, and it follows the panel's zoom and contrast.

#include "ui/desktop/mode_editor.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <cmath>
#include <numbers>
#include <string>

#include "form/set_up.h"
#include "ui/binding/frm_tonvale.h"
#include "ui/desktop/desktop_window.h"
#include "ui/desktop/experiment_panel.h"
#include "ui/qt_app.h"
#include "ui/scripted_platform.h"
#include "ui/window_driver.h"

namespace tonvale {
namespace {

// Fixture for these tests: it starts each test from fresh settings and clears QSettings
// afterwards, so zoom or contrast chosen in one test cannot reach the next. Message boxes go to
// the scripted platform, which keeps them in Shown() for the tests to inspect.
class ModeEditorWindowTest : public test::WidgetTest {
 protected:
  ModeEditorWindowTest() { test::FreshSettings(); }
  ~ModeEditorWindowTest() override { QSettings().clear(); }

  // Types into a cell of the table as the user does, ending the edit.
  static void Put(QTableWidget* table, int mode, int column, const char* text) {
    // Modes are counted from 1 but rows from 0, so mode 3 is row 2. A cell nobody has typed into
    // yet has no item, so one is created before its text is set.
    QTableWidgetItem* item = table->item(mode - 1, column);
    if (item == nullptr) {
      item = new QTableWidgetItem;
      table->setItem(mode - 1, column, item);
    }
    item->setText(QString::fromLatin1(text));
  }
  // Reads the frequency column the editor fills in itself; the cell is dereferenced without a
  // check, so it must already hold an item.
  static QString Frequency(const ModeEditor& editor, int mode) {
    return editor.Table()->item(mode - 1, ModeEditor::kFrequency)->text();
  }

  test::ScriptedPlatform platform;
};

TEST_F(ModeEditorWindowTest, ModesButtonOpensTheTableWhoseApplySetsTheStartShape) {
  DesktopWindow window{platform};
  ExperimentPanel& panel = window.Experiment();
  QPushButton* button = panel.ModesButton();
  EXPECT_FALSE(button->accessibleName().isEmpty());
  EXPECT_FALSE(button->toolTip().isEmpty());
  ModeEditor& editor = *panel.Modes();
  EXPECT_TRUE(editor.isHidden());
  button->click();
  EXPECT_TRUE(editor.isVisible());
  // The table has one row for each of modes 1 to 20.
  EXPECT_EQ(editor.Table()->rowCount(), 20);

  // Mode 3 a quarter period on: velocity only.
  Put(editor.Table(), 3, ModeEditor::kAmplitude, "0.01");
  // Amplitude 0.01 at phase 90 degrees puts the mode a quarter period on, where all its energy is
  // velocity and none is displacement.
  Put(editor.Table(), 3, ModeEditor::kPhase, "90");
  editor.ApplyButton()->click();
  const StringModel& m = window.Form().m;
  // With fixed ends at tension 1, mode n has angular frequency n·pi, so mode 3 gives Y = 0 and VY
  // = 3·pi·0.01·sin(3·pi·x), where x = i/(N+1) runs over the interior cells.
  const double pi = std::numbers::pi;
  for (int32_t i = 1; i <= m.NGridCells; ++i) {
    const double x = static_cast<double>(i) / (m.NGridCells + 1);
    ASSERT_NEAR(m.Y[i], 0.0, 1e-17) << i;
    ASSERT_NEAR(m.VY[i], 3 * pi * 0.01 * std::sin(3 * pi * x), 1e-15) << i;
  }
  // A table the form accepts raises no message box.
  EXPECT_TRUE(platform.Shown().empty());

  // Clear empties the table and leaves the string.
  const StringSetUp applied = CaptureSetUp(m);
  editor.ClearButton()->click();
  EXPECT_TRUE(editor.Table()->item(2, ModeEditor::kAmplitude)->text().isEmpty());
  EXPECT_TRUE(CaptureSetUp(m) == applied);
}

TEST_F(ModeEditorWindowTest, FrequenciesFollowTheEndsAndTheTension) {
  DesktopWindow window{platform};
  ExperimentPanel& panel = window.Experiment();
  const ModeEditor& editor = *panel.Modes();
  // Fixed ends at tension 1: f = n/2.
  EXPECT_EQ(Frequency(editor, 1), QStringLiteral("0.5"));
  EXPECT_EQ(Frequency(editor, 20), QStringLiteral("10"));
  // Tension 4 makes the wave speed 2, so f = n·c/2 gives 3 for mode 3 where tension 1 gave 1.5.
  ASSERT_TRUE(window.Form().form().SetStringTension(4.0));
  EXPECT_EQ(Frequency(editor, 3), QStringLiteral("3"));
  ExperimentOptions o;
  o.RightEnd = EndKind::Free;
  ASSERT_TRUE(window.Form().form().SetExperiment(o));
  // (2n - 1) c / 4 with c = 2.
  EXPECT_EQ(Frequency(editor, 1), QStringLiteral("0.5"));
  // With the right end free, f = (2n - 1)·c/4 at c = 2 gives 1·2/4 = 0.5 for mode 1 and 5·2/4 =
  // 2.5 for mode 3.
  EXPECT_EQ(Frequency(editor, 3), QStringLiteral("2.5"));
  EXPECT_TRUE(editor.Shapes()->text().contains(QStringLiteral("right end free")));
}

TEST_F(ModeEditorWindowTest, ATableTheFormRefusesIsReportedAndChangesNothing) {
  DesktopWindow window{platform};
  ModeEditor& editor = *window.Experiment().Modes();
  const StringSetUp before = CaptureSetUp(window.Form().m);
  // "tall" is no number, so the form refuses the table, a single box names mode 2 and its range,
  // and the set-up stays as captured.
  Put(editor.Table(), 2, ModeEditor::kAmplitude, "tall");
  editor.ApplyButton()->click();
  ASSERT_EQ(platform.Shown().size(), 1u);
  EXPECT_EQ(platform.Shown()[0].text, "The amplitude of mode 2 must be a number from -1 to 1.");
  EXPECT_TRUE(CaptureSetUp(window.Form().m) == before);
}

TEST_F(ModeEditorWindowTest, FollowsThePanelsZoomAndContrast) {
  DesktopWindow window{platform};
  ExperimentPanel& panel = window.Experiment();
  ModeEditor& editor = *panel.Modes();
  EXPECT_FALSE(editor.Table()->accessibleName().isEmpty());
  EXPECT_FALSE(editor.Table()->toolTip().isEmpty());
  const double designed = editor.Table()->font().pointSizeF();
  // At 200 percent the table font doubles, and ActualSize brings it back to the designed size
  // exactly.
  window.SetZoomPercent(200, false);
  EXPECT_DOUBLE_EQ(editor.Table()->font().pointSizeF(), 2 * designed);
  window.ActualSize();
  EXPECT_DOUBLE_EQ(editor.Table()->font().pointSizeF(), designed);
  // High contrast makes the table text white and the editor's window colour black.
  window.SetHighContrast(true);
  EXPECT_EQ(editor.Table()->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::white));
  EXPECT_EQ(editor.palette().color(QPalette::Window), QColor(Qt::black));
  window.SetHighContrast(false);
}

}  // namespace
}  // namespace tonvale
