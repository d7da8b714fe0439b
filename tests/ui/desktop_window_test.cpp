// The main window around the designed one: menu items run their buttons'
// handlers, the status line follows a run, recent files, About, and the
// designed client area unchanged inside it.

#include "ui/desktop/desktop_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "model/numbers.h"
#include "ui/binding/frm_tonvale.h"
#include "ui/desktop/recent_files.h"
#include "ui/desktop/status_line.h"
#include "ui/qt_app.h"
#include "ui/scripted_platform.h"
#include "ui/widgets/caption_button.h"
#include "ui/window_driver.h"

namespace tonvale {
namespace {

namespace fs = std::filesystem;

class DesktopTest : public test::WidgetTest {
 protected:
  DesktopTest() { test::FreshSettings(); }
  ~DesktopTest() override {
    QSettings().clear();
    fs::remove_all(dir);
  }

  // A small, short run, so that a test runs it to its end quickly.
  static void MakeSmall(frmTonvale& form) {
    test::PasteInto(form.txtNGridCells, "21");
    test::PasteInto(form.txtNPeriods, "0.5");
    form.SetMetronomeInterval(0);
  }

  static void TickToEnd(frmTonvale& form) {
    for (int i = 0; i < 100000 && form.m.Paused == 0; ++i) form.tmrMetronome_Timer();
  }

  std::string File(const char* name) {
    fs::create_directories(dir);
    return (dir / name).string();
  }

  fs::path dir = fs::temp_directory_path() / ("tonvale-desktop-" + std::to_string(::getpid()));
  test::ScriptedPlatform platform;
};

// Each menu item leaves the model as its button does, from the same start.
TEST_F(DesktopTest, MenuItemsDoWhatTheirButtonsDo) {
  const std::string setup = File("shape.txt");
  {
    // A setup file to read: a shape with a second selected cell.
    test::ScriptedPlatform writer;
    frmTonvale form{writer};
    MakeSmall(form);
    test::PasteInto(form.txtMSelected, "5");
    test::PasteInto(form.txtDisplacement, "0.004");
    form.cmdSelect->click();
    writer.QueueFile(setup);
    form.cmdWriteSetUp->click();
  }
  using Step = std::function<void(frmTonvale&, test::ScriptedPlatform&)>;
  const Step none = [](frmTonvale&, test::ScriptedPlatform&) {};
  const Step running = [](frmTonvale& f, test::ScriptedPlatform&) {
    f.cmdBegin->click();
    for (int i = 0; i < 5; ++i) f.tmrMetronome_Timer();
  };
  const Step paused = [&](frmTonvale& f, test::ScriptedPlatform& p) {
    running(f, p);
    f.cmdPause->click();
  };
  const Step answerOpen = [&](frmTonvale&, test::ScriptedPlatform& p) { p.QueueFile(setup); };
  const Step answerSave = [&](frmTonvale&, test::ScriptedPlatform& p) {
    p.QueueFile(File("written.txt"));
  };
  const struct {
    const char* action;
    CaptionButton* frmTonvale::*button;
    Step before;
  } cases[] = {
      {"actReadSetup", &frmTonvale::cmdReadSetUp, answerOpen},
      {"actWriteSetup", &frmTonvale::cmdWriteSetUp, answerSave},
      {"actWritePlotFile", &frmTonvale::cmdWritePlotFile, answerSave},
      {"actBegin", &frmTonvale::cmdBegin, none},
      {"actPauseContinue", &frmTonvale::cmdPause, running},
      {"actPauseContinue", &frmTonvale::cmdContinue, paused},
      {"actRestart", &frmTonvale::cmdRestart, running},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action);
    test::ScriptedPlatform byMenu, byButton;
    DesktopWindow window{byMenu};
    frmTonvale form{byButton};
    MakeSmall(window.Form());
    MakeSmall(form);
    c.before(window.Form(), byMenu);
    c.before(form, byButton);
    window.Action(c.action)->trigger();
    (form.*c.button)->click();
    EXPECT_EQ(test::ModelDifferences(form.m, window.Form().m), std::vector<std::string>{});
    EXPECT_TRUE(byMenu.AllAnswersUsed());
    EXPECT_EQ(byMenu.Shown().size(), byButton.Shown().size());
  }
}

// The file dialogs say what they are for.
TEST_F(DesktopTest, FileDialogsAreTitledForWhatTheyDo) {
  const struct {
    CaptionButton* frmTonvale::*button;
    const char* title;
  } cases[] = {
      {&frmTonvale::cmdReadSetUp, "Read Setup File"},
      {&frmTonvale::cmdWriteSetUp, "Write Setup File"},
      {&frmTonvale::cmdWritePlotFile, "Write Plot File"},
  };
  frmTonvale form{platform};
  for (const auto& c : cases) {
    platform.QueueFile(std::nullopt);
    (form.*c.button)->click();
    ASSERT_FALSE(platform.Shown().empty());
    EXPECT_EQ(platform.Shown().back().title, c.title);
  }
}

TEST_F(DesktopTest, ShortcutsRunTheMenuItemsWithoutTypingIntoTheFocusedField) {
  DesktopWindow window{platform};
  MakeSmall(window.Form());
  window.show();
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QLineEdit* field = window.Form().txtMSec;
  field->setFocus();
  const QString before = field->text();
  const frmTonvale& form = window.Form();
  QTest::keyClick(field, Qt::Key_F5);
  EXPECT_EQ(form.m.Paused, 0);
  QTest::keyClick(field, Qt::Key_F6);
  EXPECT_EQ(form.m.Paused, 1);
  QTest::keyClick(field, Qt::Key_F6);
  EXPECT_EQ(form.m.Paused, 0);
  QTest::keyClick(field, Qt::Key_R, Qt::ControlModifier);
  EXPECT_EQ(form.m.Paused, 1);
  EXPECT_EQ(form.m.Time, 0.0);
  EXPECT_EQ(field->text(), before);
}

// F7 steps one tick at a time from the set-up on; Run > Step is greyed
// while the menu is open when there is nothing to step, and enabled again
// after, so that its key keeps reaching the form.
TEST_F(DesktopTest, StepKeyWalksTheRunOneTickAtATime) {
  DesktopWindow window{platform};
  MakeSmall(window.Form());
  window.show();
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  const frmTonvale& form = window.Form();
  QLineEdit* field = window.Form().txtMSec;
  field->setFocus();
  const QString before = field->text();
  QTest::keyClick(field, Qt::Key_F7);
  EXPECT_EQ(form.m.Paused, 1);
  const double first = form.m.Time;
  EXPECT_GT(first, 0.0);
  QTest::keyClick(field, Qt::Key_F7);
  EXPECT_EQ(form.m.Paused, 1);
  EXPECT_GT(form.m.Time, first);
  EXPECT_EQ(field->text(), before);

  QAction* step = window.Action("actStep");
  ASSERT_NE(step, nullptr);
  QMenu* run = qobject_cast<QMenu*>(step->parent());
  ASSERT_NE(run, nullptr);
  emit run->aboutToShow();
  EXPECT_TRUE(step->isEnabled());
  emit run->aboutToHide();
  window.Form().form().SetSavingFile(true);
  emit run->aboutToShow();
  EXPECT_FALSE(step->isEnabled());
  emit run->aboutToHide();
  EXPECT_TRUE(step->isEnabled());
  window.Form().form().SetSavingFile(false);
}

TEST_F(DesktopTest, StatusLineFollowsARun) {
  DesktopWindow window{platform};
  frmTonvale& form = window.Form();
  MakeSmall(form);
  const auto status = [&] {
    window.Status().Refresh();
    return window.Status().Shown();
  };
  const QString restart = QStringLiteral("Press Restart to start again from t = 0");

  EXPECT_EQ(status().state, "Ready");
  EXPECT_EQ(status().time, "t = 0.0 of 0.5");
  EXPECT_EQ(status().scheme, "Scheme 3: smoothed");
  EXPECT_EQ(status().overlay, "Single");
  EXPECT_EQ(status().snapshots, "0 snapshots");
  EXPECT_EQ(status().hint, "");

  form.cmdBegin->click();
  EXPECT_EQ(status().state, "Running");
  EXPECT_EQ(status().snapshots, "1 snapshot");
  form.tmrMetronome_Timer();
  form.cmdPause->click();
  EXPECT_EQ(status().state, "Paused");
  form.cmdMultiplePlots->click();
  EXPECT_EQ(status().overlay, "Multi");

  form.cmdContinue->click();
  platform.QueueText("no");
  TickToEnd(form);
  EXPECT_EQ(status().state, "Ended");
  EXPECT_EQ(status().time.left(4), "t = ");
  EXPECT_EQ(status().hint, restart);
  EXPECT_EQ(status().snapshots, QString::number(form.m.NStoredStates) + " snapshots");

  // A new Begin would end at once: the hint stays until Restart.
  form.cmdBegin->click();
  EXPECT_EQ(status().hint, restart);
  form.cmdRestart->click();
  EXPECT_EQ(status().state, "Ready");
  EXPECT_EQ(status().hint, "");

  // The labels show what the line read.
  EXPECT_EQ(window.Status().findChild<QLabel*>("statusState")->text(), "Ready");
}

// While the student browses the stored snapshots, the plots show one of
// them: the time field of the status line names it and its time, with the
// run's own time beside it, until the run moves on.
TEST_F(DesktopTest, StatusLineNamesTheSnapshotBrowsed) {
  DesktopWindow window{platform};
  frmTonvale& form = window.Form();
  MakeSmall(form);
  const auto time = [&] {
    window.Status().Refresh();
    return window.Status().Shown().time;
  };
  const auto number = [](double v) { return QString::fromStdString(FormatNumber(v, "#0.0####")); };
  const auto browsing = [&](int32_t k) {
    return QStringLiteral("Snapshot %1: t = %2 (run at %3 of %4)")
        .arg(k)
        .arg(number(form.m.StoredTime[k]), number(form.m.Time), number(form.m.TEnd));
  };
  const auto running = [&] { return "t = " + number(form.m.Time) + " of " + number(form.m.TEnd); };

  form.cmdBegin->click();
  test::TickUntilStored(form, 4);
  // On to a step between two snapshots.
  for (int i = 0; i < 30 && form.m.StoredTime[form.m.NStoredStates - 1] == form.m.Time; ++i) {
    form.tmrMetronome_Timer();
  }
  form.cmdPause->click();
  const int32_t newest = form.m.NStoredStates - 1;
  ASSERT_GT(newest, 2);
  ASSERT_LT(form.m.StoredTime[newest], form.m.Time);
  EXPECT_EQ(time(), running());

  // By the bar, by the field, and the newest snapshot, which is older than
  // the run's state.
  form.vsbStoredStateNumber->triggerAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(time(), browsing(newest - 1));
  form.vsbStoredStateNumber->setValue(1);
  EXPECT_EQ(time(), browsing(1));
  test::TypeInto(form.txtStoredStateNumber, "2");
  EXPECT_EQ(time(), browsing(2));
  EXPECT_EQ(window.Status().findChild<QLabel*>("statusTime")->text(), browsing(2));
  form.vsbStoredStateNumber->setValue(newest);
  EXPECT_EQ(time(), browsing(newest));

  // The run goes on: its own time again.
  form.cmdContinue->click();
  form.tmrMetronome_Timer();
  EXPECT_EQ(time(), running());
  form.cmdPause->click();
  EXPECT_EQ(time(), running());

  // After the end, the last snapshot is the run's state; an earlier one is
  // browsed; Restart goes back to t = 0.
  form.cmdContinue->click();
  platform.QueueText("no");
  TickToEnd(form);
  EXPECT_EQ(time(), running());
  form.vsbStoredStateNumber->setValue(3);
  EXPECT_EQ(time(), browsing(3));
  // The newest snapshot is the run's state only when it was taken at the
  // run's time (a full store takes no more).
  const int32_t last = form.m.NStoredStates - 1;
  form.vsbStoredStateNumber->setValue(last);
  EXPECT_EQ(time(), form.m.StoredTime[last] == form.m.Time ? running() : browsing(last));
  form.vsbStoredStateNumber->setValue(0);
  EXPECT_EQ(time(), browsing(0));
  form.cmdRestart->click();
  EXPECT_EQ(time(), running());
  EXPECT_EQ(time(), "t = 0.0 of 0.5");
}

TEST(RunState, ComesFromTheFlagsAndTheTime) {
  const struct {
    int32_t paused;
    double time, end;
    RunState state;
  } cases[] = {
      {1, 0.0, 2.0, RunState::Ready},   {0, 0.0, 2.0, RunState::Running},
      {0, 1.0, 2.0, RunState::Running}, {1, 1.0, 2.0, RunState::Paused},
      {1, 2.0, 2.0, RunState::Ended},   {0, 2.5, 2.0, RunState::Ended},
      {1, 0.0, 0.0, RunState::Ended},
  };
  for (const auto& c : cases) {
    StringModel m;
    m.Paused = c.paused;
    m.Time = c.time;
    m.TEnd = c.end;
    EXPECT_EQ(RunStateOf(m), c.state) << c.paused << " " << c.time << " " << c.end;
  }
}

TEST_F(DesktopTest, RecentFilesKeepTheLastEightNewestFirst) {
  RecentFiles recent;
  for (int i = 1; i <= 10; ++i) recent.Add(QStringLiteral("/s/%1.txt").arg(i));
  recent.Add(QStringLiteral("/s/5.txt"));
  EXPECT_EQ(recent.List(), (QStringList{"/s/5.txt", "/s/10.txt", "/s/9.txt", "/s/8.txt", "/s/7.txt",
                                        "/s/6.txt", "/s/4.txt", "/s/3.txt"}));
  recent.Remove(QStringLiteral("/s/9.txt"));
  EXPECT_EQ(recent.List().size(), 7);
  EXPECT_FALSE(recent.List().contains("/s/9.txt"));
}

TEST_F(DesktopTest, OpenRecentReadsAFileAndDropsOneThatIsGone) {
  DesktopWindow window{platform};
  QMenu* menu = window.findChild<QMenu*>("menuRecent");
  EXPECT_FALSE(menu->isEnabled());
  const std::string kept = File("kept.txt");
  const std::string gone = File("gone.txt");
  for (const std::string& file : {gone, kept}) {
    platform.QueueFile(file);
    window.Action("actWriteSetup")->trigger();
  }
  ASSERT_EQ(RecentFiles().List(),
            (QStringList{QString::fromStdString(kept), QString::fromStdString(gone)}));
  EXPECT_TRUE(menu->isEnabled());
  EXPECT_EQ(menu->actions().size(), 2);

  fs::remove(gone);
  window.OpenRecent(QString::fromStdString(gone));
  ASSERT_EQ(platform.Shown().size(), 3u);
  EXPECT_NE(platform.Shown().back().text.find("gone.txt"), std::string::npos);
  EXPECT_EQ(RecentFiles().List(), QStringList{QString::fromStdString(kept)});
  EXPECT_EQ(menu->actions().size(), 1);

  // A file read from the list runs as Read Setup: a 21-cell setup comes back.
  {
    test::ScriptedPlatform writer;
    frmTonvale form{writer};
    MakeSmall(form);
    writer.QueueFile(kept);
    form.cmdWriteSetUp->click();
  }
  menu->actions().front()->trigger();
  EXPECT_EQ(window.Form().m.NGridCells, 21);
}

TEST_F(DesktopTest, AboutNamesTheVersionTheQtVersionAndTheLicence) {
  DesktopWindow window{platform};
  window.Action("actAbout")->trigger();
  ASSERT_EQ(platform.Shown().size(), 1u);
  const std::string& text = platform.Shown().front().text;
  for (const char* part : {"Tonvale " TONVALE_VERSION, QT_VERSION_STR,
                           "GNU General Public License, version 3 or later"}) {
    EXPECT_NE(text.find(part), std::string::npos) << part;
  }
}

// The designed window shows the same pixels inside the main window as alone.
TEST_F(DesktopTest, TheClientAreaIsTheDesignedWindowPixelForPixel) {
  test::ScriptedPlatform other;
  frmTonvale alone{other};
  DesktopWindow window{platform};
  window.show();
  alone.show();
  EXPECT_EQ(window.Form().size(), QSize(992, 699));
  const QImage inside = window.Form().grab().toImage();
  const QImage designed = alone.grab().toImage();
  if (const char* path = std::getenv("TONVALE_CLIENT_PNG")) {
    inside.save(QString::fromLocal8Bit(path) + "-inside.png");
    designed.save(QString::fromLocal8Bit(path) + "-alone.png");
  }
  ASSERT_EQ(inside.size(), designed.size());
  QRect differ;
  for (int y = 0; y < inside.height(); ++y) {
    for (int x = 0; x < inside.width(); ++x) {
      if (inside.pixel(x, y) != designed.pixel(x, y)) differ |= QRect(x, y, 1, 1);
    }
  }
  EXPECT_TRUE(differ.isNull()) << "pixels differ within " << differ.x() << "," << differ.y() << " "
                               << differ.width() << "x" << differ.height();
}

// Leaving the snapshot box after typing a number it cannot show puts back
// the snapshot that is drawn.
TEST_F(DesktopTest, LeavingTheSnapshotBoxShowsTheSnapshotOnDisplay) {
  frmTonvale form{platform};
  MakeSmall(form);
  form.cmdBegin->click();
  for (int i = 0; i < 20 && form.m.NStoredStates < 4; ++i) form.tmrMetronome_Timer();
  form.cmdPause->click();
  ASSERT_GE(form.vsbStoredStateNumber->maximum(), 2);
  form.vsbStoredStateNumber->setValue(2);
  test::PasteInto(form.txtStoredStateNumber, "200");
  EXPECT_EQ(form.txtStoredStateNumber->text(), "200");
  emit form.txtStoredStateNumber->editingFinished();
  EXPECT_EQ(form.txtStoredStateNumber->text(), "2");
  EXPECT_EQ(form.vsbStoredStateNumber->value(), 2);
}

}  // namespace
}  // namespace tonvale
