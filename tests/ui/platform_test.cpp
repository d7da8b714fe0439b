// The boxes and the file dialog: the scripted platform the window tests
// use, the desktop's own boxes answered by a timer, and the filter list.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <functional>

#include "support/temp_folder.h"
#include "ui/qt_app.h"
#include "ui/scripted_platform.h"
#include "ui/widgets/common_dialog.h"
#include "ui/widgets/qt_platform.h"

namespace tonvale {
namespace {

using test::BoxKind;
using test::ScriptedPlatform;

TEST(ScriptedPlatform, AnswersInOrderAndRecordsEveryBox) {
  ScriptedPlatform platform;
  platform.QueueText("yes");
  platform.QueueText("");
  platform.QueueFile("/tmp/a.txt");
  platform.QueueFile(std::nullopt);

  platform.ShowMessage("first\r\nsecond");
  // The two text answers are used by the two AskText calls and the two file answers by the two
  // ChooseFile calls, in queue order. ShowMessage takes no answer, so four answers are used for
  // five recorded boxes.
  EXPECT_EQ(platform.AskText("Plot?", "Plot it all?", "no", kInputBoxPlace), "yes");
  EXPECT_EQ(platform.AskText("Name:", "Get ID and Title", ""), "");
  EXPECT_EQ(platform.ChooseFile(FileDialogMode::Save, "A|*.*", 2, "Write Setup File"),
            "/tmp/a.txt");
  EXPECT_EQ(platform.ChooseFile(FileDialogMode::Open, "B|*.txt", 1, ""), std::nullopt);
  EXPECT_TRUE(platform.AllAnswersUsed());

  const auto& shown = platform.Shown();
  ASSERT_EQ(shown.size(), 5u);
  EXPECT_EQ(shown[0].kind, BoxKind::Message);
  EXPECT_EQ(shown[0].text, "first\r\nsecond");
  // The message box is recorded with the title "Tonvale" even though ShowMessage was given no
  // title.
  EXPECT_EQ(shown[0].title, "Tonvale");
  EXPECT_EQ(shown[1].kind, BoxKind::Input);
  EXPECT_EQ(shown[1].text, "Plot?");
  EXPECT_EQ(shown[1].title, "Plot it all?");
  EXPECT_EQ(shown[1].defaultAnswer, "no");
  EXPECT_EQ(shown[1].place, (ScreenTwips{3000, 3000}));
  // An AskText call without a place records std::nullopt, not a default position.
  EXPECT_EQ(shown[2].place, std::nullopt);
  EXPECT_EQ(shown[3].kind, BoxKind::File);
  EXPECT_EQ(shown[3].mode, FileDialogMode::Save);
  EXPECT_EQ(shown[3].filter, "A|*.*");
  EXPECT_EQ(shown[3].filterIndex, 2);
  EXPECT_EQ(shown[3].title, "Write Setup File");
  EXPECT_EQ(shown[4].mode, FileDialogMode::Open);
}

// A box with no queued answer is a non-fatal failure whose message contains "no answer queued".
// EXPECT_NONFATAL_FAILURE expects that failure, so the test passes, and the call still returns as
// cancelled and records its box.
TEST(ScriptedPlatform, BoxWithoutQueuedAnswerFailsTheTestAndCancels) {
  ScriptedPlatform platform;
  // Both results start out non-empty, so the checks at 74 and 75 prove the calls wrote the
  // cancelled values.
  std::string text = "not cancelled";
  std::optional<std::string> file = "not cancelled";
  EXPECT_NONFATAL_FAILURE(text = platform.AskText("p", "Lost", "d"), "no answer queued");
  EXPECT_NONFATAL_FAILURE(file = platform.ChooseFile(FileDialogMode::Open, "", 1, ""),
                          "no answer queued");
  EXPECT_EQ(text, "");
  EXPECT_EQ(file, std::nullopt);
  EXPECT_EQ(platform.Shown().size(), 2u);
}

TEST(ScriptedPlatform, RunsWhileOpenWithTheBoxStillUnanswered) {
  ScriptedPlatform platform;
  platform.QueueText("3");
  std::vector<std::string> seen;
  // whileOpen runs while the box is open and before its answer is taken, which is why the queued
  // "3" still counts as unused here.
  platform.whileOpen = [&](const test::ShownBox& box) {
    seen.push_back(box.title);
    EXPECT_FALSE(platform.AllAnswersUsed());
  };
  EXPECT_EQ(platform.AskText("p", "Difference Scheme?", "3"), "3");
  EXPECT_EQ(seen, std::vector<std::string>{"Difference Scheme?"});
}

// CommonDialog hands Filter and FilterIndex to the platform unchanged. A cancelled ShowOpen
// returns false and leaves FileName as the last accepted name.
TEST(CommonDialog, PassesFilterAndKeepsTheNameWhenCancelled) {
  ScriptedPlatform platform;
  CommonDialog dialog(platform, nullptr);
  dialog.Filter = "All Files (*.*)|*.*|Text Files (*.txt)|*.txt";
  dialog.FilterIndex = 2;
  platform.QueueFile("/tmp/setup.txt");
  platform.QueueFile(std::nullopt);

  EXPECT_TRUE(dialog.ShowSave());
  EXPECT_EQ(dialog.FileName, "/tmp/setup.txt");
  EXPECT_FALSE(dialog.ShowOpen());
  EXPECT_EQ(dialog.FileName, "/tmp/setup.txt");

  ASSERT_EQ(platform.Shown().size(), 2u);
  EXPECT_EQ(platform.Shown()[0].mode, FileDialogMode::Save);
  EXPECT_EQ(platform.Shown()[1].mode, FileDialogMode::Open);
  EXPECT_EQ(platform.Shown()[1].filter, "All Files (*.*)|*.*|Text Files (*.txt)|*.txt");
  EXPECT_EQ(platform.Shown()[1].filterIndex, 2);
}

// One row per case: a pipe-separated list of description and pattern pairs, a 1-based index, the
// Qt name filters expected, and the one expected to be selected.
struct FilterCase {
  const char* filter;
  int32_t index;
  QStringList filters;
  QString selected;
};

// Traced from the cases: "*.*" becomes "*", semicolons between patterns become spaces
// ("Data|*.txt;*.dat" gives "Data (*.txt *.dat)"), and an empty description takes the pattern as
// its name.
TEST(TranslateFileFilter, GivesQtNameFiltersAndTheFirstShown) {
  const FilterCase cases[] = {
      {"All Files (*.*)|*.*|Text Files (*.txt)|*.txt",
       2,
       {"All Files (*)", "Text Files (*.txt)"},
       "Text Files (*.txt)"},
      {"All Files (*.*)|*.*|Text Files (*.txt)|*.txt",
       1,
       {"All Files (*)", "Text Files (*.txt)"},
       "All Files (*)"},
      // An index outside the list shows the first filter.
      {"All Files (*.*)|*.*|Text Files (*.txt)|*.txt",
       0,
       {"All Files (*)", "Text Files (*.txt)"},
       "All Files (*)"},
      {"All Files (*.*)|*.*|Text Files (*.txt)|*.txt",
       3,
       {"All Files (*)", "Text Files (*.txt)"},
       "All Files (*)"},
      {"Data|*.txt;*.dat", 1, {"Data (*.txt *.dat)"}, "Data (*.txt *.dat)"},
      {"|*.csv", 1, {"*.csv (*.csv)"}, "*.csv (*.csv)"},
      // A description without its pattern is dropped.
      {"Text Files|*.txt|Orphan", 1, {"Text Files (*.txt)"}, "Text Files (*.txt)"},
      {"", 1, {}, ""},
  };
  for (const FilterCase& c : cases) {
    const QtFileFilters got = TranslateFileFilter(c.filter, c.index);
    EXPECT_EQ(got.filters, c.filters) << c.filter << " index " << c.index;
    EXPECT_EQ(got.selected, c.selected) << c.filter << " index " << c.index;
  }
}

// The desktop's boxes, shown for real and answered by a timer as soon as
// they are open: what the test sees is what a user would see.
class QtPlatformTest : public test::WidgetTest {
 protected:
  // Calls `answer` with the first modal window that opens; a box the
  // answer leaves open (a failed check) is cancelled, so nothing waits.
  void AnswerNextBox(std::function<void(QWidget*)> answer) {
    // The timer has no parent and polls every 5 ms. The box opens inside the platform call the
    // test makes next, and that call blocks in the dialog's own event loop, so only a timer's
    // events can reach it.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
      // Only a box that is up: the one of the case before may still be the
      // active modal widget for a moment after it closed.
      auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) return;
      // The timer is stopped before the answer runs, so a second timeout cannot answer the same
      // box or the next one.
      timer->stop();
      timer->deleteLater();
      answer(box);
      // An ASSERT inside the answer returns from the lambda early and leaves the box open;
      // rejecting it here lets the blocked platform call return.
      if (box->isVisible()) box->reject();
    });
    timer->start(5);
  }

  // Puts a file into the dialog's name field. The dialog leaves the field
  // alone while it has the keyboard focus, which it gets some moments after
  // it is up; so the focus goes first.
  static void SelectFile(QFileDialog* dialog, const QString& path) {
    // Without this, selectFile would not reach the name field while the field holds the focus.
    if (QWidget* focused = dialog->focusWidget()) focused->clearFocus();
    dialog->selectFile(path);
  }

  QtPlatform platform;
};

TEST_F(QtPlatformTest, MessageBoxHasTheTitleOnlyOkAndNoIcon) {
  bool answered = false;
  AnswerNextBox([&](QWidget* widget) {
    auto* box = qobject_cast<QMessageBox*>(widget);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), "Tonvale");
    // "\r\n" is shown as "\n", and with plain text the "<two>" shows as typed, not as markup.
    EXPECT_EQ(box->text(), "Line one\nLine <two>");
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
    EXPECT_EQ(box->buttons().size(), 1);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    answered = true;
    box->button(QMessageBox::Ok)->click();
  });
  platform.ShowMessage("Line one\r\nLine <two>");
  EXPECT_TRUE(answered);
}

TEST_F(QtPlatformTest, InputBoxStandsWhereAskedAndReturnsTheTextTyped) {
  AnswerNextBox([](QWidget* widget) {
    auto* box = qobject_cast<QInputDialog*>(widget);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), "Difference Scheme?");
    EXPECT_EQ(box->labelText(), "Type one\nin now");
    // The label is plain text too, so prompt text is never read as markup.
    EXPECT_EQ(box->findChild<QLabel*>()->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->textValue(), "3");
    const QPoint screenTopLeft = box->screen()->geometry().topLeft();
    EXPECT_EQ(box->pos() - screenTopLeft, QPoint(200, 200));  // 3000 twips at 96 DPI
    box->setTextValue("4");
    box->accept();
  });
  EXPECT_EQ(platform.AskText("Type one\r\nin now", "Difference Scheme?", "3", kInputBoxPlace), "4");
}

TEST_F(QtPlatformTest, CancelledInputBoxGivesEmptyText) {
  // AnswerNextBox only ever hands over a QDialog, so the static_cast holds.
  AnswerNextBox([](QWidget* widget) { static_cast<QDialog*>(widget)->reject(); });
  // A cancelled box gives "" even though a default answer was given.
  EXPECT_EQ(platform.AskText("Enter your name:", "Get ID and Title", "typed before"), "");
}

TEST_F(QtPlatformTest, FileDialogShowsTheFiltersAndCancelGivesNothing) {
  AnswerNextBox([](QWidget* widget) {
    auto* dialog = qobject_cast<QFileDialog*>(widget);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog->windowTitle(), "Write Plot File");
    EXPECT_EQ(dialog->nameFilters(), (QStringList{"All Files (*)", "Text Files (*.txt)"}));
    EXPECT_EQ(dialog->selectedNameFilter(), "Text Files (*.txt)");
    dialog->reject();
  });
  EXPECT_EQ(
      platform.ChooseFile(FileDialogMode::Save, "All Files (*.*)|*.*|Text Files (*.txt)|*.txt", 2,
                          "Write Plot File"),
      std::nullopt);
}

TEST_F(QtPlatformTest, OpenDialogReturnsTheChosenFile) {
  // The file is created empty so that the open dialog accepts an existing file; the inner scope
  // closes it before the dialog opens.
  const QString chosen = QDir::temp().filePath("tonvale_ui_open_test.txt");
  {
    QFile file(chosen);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  AnswerNextBox([&](QWidget* widget) {
    auto* dialog = qobject_cast<QFileDialog*>(widget);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
    SelectFile(dialog, chosen);
    static_cast<QDialog*>(dialog)->accept();
  });
  EXPECT_EQ(
      platform.ChooseFile(FileDialogMode::Open, "Text Files (*.txt)|*.txt", 1, "Read Setup File"),
      chosen.toStdString());
  QFile::remove(chosen);
}

// A name saved without a suffix under the text filter ends in ".txt", so the
// open dialog, which shows text files first, lists it.
TEST_F(QtPlatformTest, SaveUnderTheTextFilterAddsTxtToANameWithoutSuffix) {
  struct Case {
    const char* typed;
    int filterIndex;  // 1 All Files, 2 Text Files
    const char* saved;
  };
  // Only filter 2 adds ".txt", and only to a name without a suffix. The dot in the folder "v1.2"
  // does not count as a suffix, and ".hidden" is kept as typed.
  const Case cases[] = {
      {"plot", 2, "plot.txt"}, {"plot.txt", 2, "plot.txt"},       {"plot.dat", 2, "plot.dat"},
      {"plot", 1, "plot"},     {"v1.2/plot", 2, "v1.2/plot.txt"}, {".hidden", 2, ".hidden"},
  };
  const test::TempFolder scratch("suffix");
  const QDir folder(QString::fromStdString(scratch.path().string()));
  // The folder must exist so that "v1.2/plot" names a file in a real folder.
  ASSERT_TRUE(folder.mkpath(QStringLiteral("v1.2")));
  for (const Case& c : cases) {
    // Capturing the loop variable by reference holds because the answer runs inside ChooseFile,
    // within the same iteration.
    AnswerNextBox([&](QWidget* widget) {
      auto* dialog = qobject_cast<QFileDialog*>(widget);
      ASSERT_NE(dialog, nullptr);
      SelectFile(dialog, folder.filePath(QString::fromUtf8(c.typed)));
      static_cast<QDialog*>(dialog)->accept();
    });
    const std::optional<std::string> saved = platform.ChooseFile(
        FileDialogMode::Save, "All Files (*.*)|*.*|Text Files (*.txt)|*.txt", c.filterIndex, "");
    EXPECT_EQ(saved, folder.filePath(QString::fromUtf8(c.saved)).toStdString()) << c.typed;
  }
}

// A suffix comes only from a single "*.ext" pattern in closed parentheses. "*", several patterns,
// "*.*", an unclosed parenthesis and a plain name all give an empty suffix.
TEST(FilterSuffix, IsTheExtensionOfAFilterOfOnePattern) {
  const std::pair<const char*, const char*> cases[] = {
      {"Text Files (*.txt)", "txt"}, {"All Files (*)", ""}, {"Setups (*.txt *.set)", ""},
      {"Anything (*.*)", ""},        {"Broken (*.txt", ""}, {"Plain (plot.txt)", ""},
  };
  for (const auto& [filter, suffix] : cases) {
    EXPECT_EQ(FilterSuffix(QString::fromUtf8(filter)), QString::fromUtf8(suffix)) << filter;
  }
}

}  // namespace
}  // namespace tonvale
