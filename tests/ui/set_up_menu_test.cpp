// The ways back to a set-up on the desktop: Edit > Undo and Redo, their
// keys and the text fields' own undo, Run > Back to Set-Up.

#include "ui/desktop/set_up_menu.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QSettings>
#include <QTest>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "form/set_up.h"
#include "ui/binding/frm_tonvale.h"
#include "ui/desktop/desktop_window.h"
#include "ui/qt_app.h"
#include "ui/scripted_platform.h"
#include "ui/widgets/caption_button.h"
#include "ui/window_driver.h"

namespace tonvale {
namespace {

// Each test starts from test::FreshSettings and clears QSettings on exit, so remembered values
// from one test never reach the next.
class SetUpMenuTest : public test::WidgetTest {
 protected:
  SetUpMenuTest() { test::FreshSettings(); }
  ~SetUpMenuTest() override { QSettings().clear(); }

  // Types a cell and its values and presses Select, as a student does.
  static void Select(frmTonvale& form, const char* cell, const char* y) {
    test::TypeInto(form.txtMSelected, QString::fromLatin1(cell));
    test::TypeInto(form.txtDisplacement, QString::fromLatin1(y));
    form.cmdSelect_Click();
  }

  // Shared by a test's windows. The Quit test builds its own platform for each case instead.
  test::ScriptedPlatform platform;
};

TEST_F(SetUpMenuTest, UndoAndRedoItemsGoBackAndForthOverASelect) {
  DesktopWindow window{platform};
  frmTonvale& form = window.Form();
  test::PasteInto(form.txtNGridCells, "51");
  test::TypeInto(form.txtMSelected, "20");
  test::TypeInto(form.txtDisplacement, "0.004");
  const StringSetUp before = CaptureSetUp(form.m);
  form.cmdSelect_Click();
  const StringSetUp after = CaptureSetUp(form.m);
  // Guards against the undo and redo checks passing trivially because Select changed nothing.
  ASSERT_NE(after, before);

  window.Action("actUndo")->trigger();
  EXPECT_EQ(CaptureSetUp(form.m), before);
  window.Action("actRedo")->trigger();
  EXPECT_EQ(CaptureSetUp(form.m), after);
  // Undo and redo from the menu show no box.
  EXPECT_TRUE(platform.Shown().empty());
}

// A text field with the focus keeps Ctrl+Z for its own typing; elsewhere
// the keys undo and redo the set-up.
TEST_F(SetUpMenuTest, CtrlZUndoesTheFieldsTypingInAFieldAndTheSetUpElsewhere) {
  DesktopWindow window{platform};
  frmTonvale& form = window.Form();
  test::PasteInto(form.txtNGridCells, "51");
  const StringSetUp before = CaptureSetUp(form.m);
  Select(form, "20", "0.004");
  const StringSetUp selected = CaptureSetUp(form.m);
  window.show();
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

  // The field has the focus, so the typed "3" and Ctrl+Z belong to the field. The selected cells
  // must stay as Select left them.
  QLineEdit* field = form.txtNPeriods;
  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, "3");
  QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(CaptureSetUp(form.m).SelectedCells, selected.SelectedCells);
  EXPECT_NE(field->text(), QStringLiteral("3")) << "the field's own undo took the key";

  // With the focus on a button, Ctrl+Z undoes the set-up's Select and Ctrl+Shift+Z redoes it.
  form.cmdSelect->setFocus();
  QTest::keyClick(form.cmdSelect, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(CaptureSetUp(form.m).SelectedCells, before.SelectedCells);
  QTest::keyClick(form.cmdSelect, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(CaptureSetUp(form.m).SelectedCells, selected.SelectedCells);
}

TEST_F(SetUpMenuTest, BackToSetUpAfterARunAndABeginFromItsEnd) {
  DesktopWindow window{platform};
  frmTonvale& form = window.Form();
  test::PasteInto(form.txtNGridCells, "21");
  test::PasteInto(form.txtNPeriods, "0.5");
  Select(form, "5", "0.004");
  const StringSetUp built = CaptureSetUp(form.m);
  // An interval of 0 lets the loop drive the ticks by hand. The tick cap bounds each run if Paused
  // is never set.
  form.SetMetronomeInterval(0);
  // The second round begins from the first run's end, so Back to Set-Up must skip both runs' end
  // states.
  for (int round = 0; round < 2; ++round) {
    // Answers the end-of-run question for this round.
    platform.QueueText("no");
    form.cmdBegin_Click();
    for (int i = 0; i < 100000 && form.m.Paused == 0; ++i) form.tmrMetronome_Timer();
    ASSERT_GT(form.m.Time, 0.0);
  }
  window.Action("actBackToSetUp")->trigger();
  // The set-up built before either run comes back, with time at 0 and the grid field text as
  // pasted.
  EXPECT_EQ(CaptureSetUp(form.m), built);
  EXPECT_EQ(form.m.Time, 0.0);
  EXPECT_EQ(form.txtNGridCells->text(), QStringLiteral("21"));
}

// Quit asks only when the set-up changed since it was written or read; Save
// writes it and quits, a cancelled save or Cancel keeps the window.
TEST_F(SetUpMenuTest, QuitAsksWhetherToSaveAChangedSetUp) {
  // The process id keeps concurrent test processes from sharing the file.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("tonvale-quit-" + std::to_string(::getpid()));
  struct Case {
    const char* name;
    bool change;
    std::vector<SaveChoice> answers;
    std::vector<std::optional<std::string>> files;
    bool closes;
    bool written;
  };
  // Each case lists the save answer and the file dialog answer it queues. The number of boxes
  // shown must equal their total, because each answer is used by exactly one box.
  const Case cases[] = {
      {"unchanged", false, {}, {}, true, false},
      {"discard", true, {SaveChoice::Discard}, {}, true, false},
      {"cancel", true, {SaveChoice::Cancel}, {}, false, false},
      {"save", true, {SaveChoice::Save}, {file.string()}, true, true},
      {"save cancelled", true, {SaveChoice::Save}, {std::nullopt}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removed first, so exists() reflects only this case's save.
    std::filesystem::remove(file);
    // A fresh platform per case keeps Shown() and AllAnswersUsed() to this case alone.
    test::ScriptedPlatform answers;
    DesktopWindow window{answers};
    if (c.change) Select(window.Form(), "30", "0.004");
    for (SaveChoice a : c.answers) answers.QueueSaveChoice(a);
    for (const auto& f : c.files) answers.QueueFile(f);
    window.show();
    window.Action("actQuit")->trigger();
    EXPECT_EQ(window.isVisible(), !c.closes);
    EXPECT_EQ(std::filesystem::exists(file), c.written);
    EXPECT_TRUE(answers.AllAnswersUsed());
    EXPECT_EQ(answers.Shown().size(), c.answers.size() + c.files.size());
  }
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace tonvale
