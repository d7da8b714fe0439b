// The title and print buttons: the student's title across the bottom of the
// window, and the advice on how to print the window.

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "ui/binding/frm_tonvale.h"
#include "ui/qt_app.h"
#include "ui/scripted_platform.h"
#include "ui/widgets/caption_button.h"
#include "ui/window_driver.h"

namespace tonvale {
namespace {

// The destructor fails the test if any queued answer was never asked for.
class TitlePrintTest : public test::WidgetTest {
 protected:
  // The window is shown so that real mouse clicks reach its buttons.
  TitlePrintTest() { window.show(); }
  ~TitlePrintTest() override { EXPECT_TRUE(platform.AllAnswersUsed()); }

  test::ScriptedPlatform platform;
  frmTonvale window{platform};
};

TEST_F(TitlePrintTest, GetTitleAsksAndShowsTheAnswerAsTyped) {
  EXPECT_EQ(window.lblStudentID->text(), kStudentIdInvitation);
  // Surrounding spaces, quotes, an ampersand and tags check that the answer is kept exactly, with
  // no trimming or escaping.
  const std::string answer = "  Ada Lovelace, 13.12.2026:  \"nodes\" & <b>modes</b>  ";
  platform.QueueText(answer);
  QTest::mouseClick(window.cmdGetTitle, Qt::LeftButton);

  ASSERT_EQ(platform.Shown().size(), 1u);
  const test::ShownBox& box = platform.Shown()[0];
  EXPECT_EQ(box.kind, test::BoxKind::Input);
  EXPECT_EQ(box.text, "Enter your name, the date, and a title for this experiment:");
  EXPECT_EQ(box.title, "Get ID and Title");
  EXPECT_EQ(box.defaultAnswer, "");
  // No position is given for the input box.
  EXPECT_EQ(box.place, std::nullopt);
  EXPECT_EQ(window.m.TitleText, answer);
  EXPECT_EQ(window.lblStudentID->text().toStdString(), answer);
}

// An empty answer counts as a cancel. It replaces the earlier title rather than keeping it.
TEST_F(TitlePrintTest, CancellingTheTitleEmptiesItForGood) {
  platform.QueueText("Ada");
  platform.QueueText("");  // a cancel
  QTest::mouseClick(window.cmdGetTitle, Qt::LeftButton);
  QTest::mouseClick(window.cmdGetTitle, Qt::LeftButton);
  EXPECT_EQ(window.m.TitleText, "");
  EXPECT_EQ(window.lblStudentID->text(), "");  // the invitation does not come back
  // A later edit elsewhere in the window does not bring the invitation back either.
  test::TypeInto(window.txtNGridCells, "77");
  EXPECT_EQ(window.lblStudentID->text(), "");
}

TEST_F(TitlePrintTest, PrintTellsHowToCaptureTheWindowWordForWord) {
  const StringModel before = window.m;
  QTest::mouseClick(window.cmdPrint, Qt::LeftButton);
  ASSERT_EQ(platform.Shown().size(), 1u);
  const test::ShownBox& box = platform.Shown()[0];
  EXPECT_EQ(box.kind, test::BoxKind::Message);
  EXPECT_EQ(box.title, "Tonvale");
  EXPECT_EQ(box.text,
            "The form can be printed by invoking the Windows method for capturing the screen "
            "contents and placing it on the clipboard.  To capture just the active form, press Alt "
            "and PrntScrn simultaneously.  To capture the entire screen, press only PrntScrn.  "
            "Then open a WORD document and paste the contents of the clipboard into it.  The "
            "document can then itself be printed.");
  // Print only shows advice and leaves every model field unchanged.
  EXPECT_EQ(test::ModelDifferences(before, window.m), std::vector<std::string>{});
}

}  // namespace
}  // namespace tonvale
