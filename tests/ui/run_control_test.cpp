// Start-up and run control through the window: Begin, Pause, Continue,
// Restart, the timer's tick and the end of a run.

#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "model/numbers.h"
#include "ui/binding/frm_tonvale.h"
#include "ui/qt_app.h"
#include "ui/scripted_platform.h"
#include "ui/widgets/picture_surface.h"

namespace tonvale {
namespace {

const char kPlotItAllPrompt[] =
    "Do you really want to plot all stored states on top of each other?  Type 'yes' or 'no'";
const char kEndMessage[] =
    "Click on OK to pause now.  You may then change the number of periods to run to extend the "
    "calculation, or you may click on the Restart button to prepare to run it again from the "
    "beginning.";

// Each test gets a fresh scripted platform and a window built on it; the platform is declared
// first, so it is constructed before the window and destroyed after it.
class RunControlTest : public test::WidgetTest {
 protected:
  // Ticks through the timer's handler until the run pauses.
  int TickToEnd(int limit = 10000) {
    // The handler is called directly rather than through the QTimer, so a run advances
    // deterministically; the limit stops a run that never pauses, and a return value equal to the
    // limit means it did not pause.
    int ticks = 0;
    while (window.m.Paused == 0 && ticks < limit) {
      window.tmrMetronome_Timer();
      ++ticks;
    }
    return ticks;
  }

  // Distinct colours on a surface's drawing area.
  static size_t Colours(const PictureSurface* surface) {
    // Only every third pixel in each direction is sampled, which is enough to tell a blank surface
    // (one colour) from a drawn one.
    std::set<QRgb> colours;
    const QImage& image = surface->Image();
    for (int y = 0; y < image.height(); y += 3) {
      for (int x = 0; x < image.width(); x += 3) colours.insert(image.pixel(x, y));
    }
    return colours.size();
  }

  test::ScriptedPlatform platform;
  frmTonvale window{platform};
};

// At start-up, before any click, each field must hold the text the model's defaults give it.
TEST_F(RunControlTest, StartUpFillsTheFieldsFromTheModel) {
  const struct {
    QLineEdit* field;
    const char* text;
  } cases[] = {
      {window.txtNGridCells, "501"},
      {window.txtMSelected, "251"},
      {window.txtNPlotsPerPeriod, "40"},
      {window.txtNPeriods, "2."},
      {window.txtMSec, "5"},
      {window.txtTime, "t=0.0"},
      {window.txtSchemeNumber, "3"},
      {window.txtDisplacementMin, "-0.0105"},
      {window.txtDisplacementMax, "0.0105"},
      {window.txtDensityMin, "0.95"},
      {window.txtDensityMax, "1.05"},
      {window.txtVelocityMin, "-0.01"},
      {window.txtVelocityMax, "0.01"},
      {window.txtDisplacement, "0.01"},
      {window.txtDensity, "1.0000"},
      {window.txtVelocity, "0.00"},
      {window.txtStoredStateNumber, "0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.field->text(), c.text) << c.field->objectName().toStdString();
  }
  // The timer interval follows txtMSec, 5 ms.
  EXPECT_EQ(window.tmrMetronome->interval(), 5);
  EXPECT_EQ(window.hsbMSelected->value(), 251);
  EXPECT_EQ(window.hsbMSelected->maximum(), 501);
  EXPECT_EQ(window.hsbMSelected->pageStep(), 20);
  EXPECT_EQ(window.hsbDisplacement->value(), 9524);
  EXPECT_EQ(window.hsbDensity->value(), 0);
  EXPECT_EQ(window.hsbVelocity->value(), 0);
  // Nothing is stored before a run, so the snapshot browser's range is 0..0.
  EXPECT_EQ(window.vsbStoredStateNumber->maximum(), 0);
  EXPECT_GT(Colours(window.pctDisplacementPlot), 1u);  // the plots are drawn
  EXPECT_TRUE(platform.Shown().empty());
}

TEST_F(RunControlTest, ADefaultRunEndsAskingOnceAndDrawsTheSpaceTimePicture) {
  const struct {
    const char* answer;
    bool overlay;
  } cases[] = {{"yes", true}, {"Y", true}, {"Yes ", false}, {"no", false}, {"", false}};
  for (const auto& c : cases) {
    // Each case builds its own platform and window, so the queued answer and the list of shown
    // boxes start empty.
    test::ScriptedPlatform boxes;
    frmTonvale form{boxes};
    // The answer is queued before Begin so that it is waiting when the question comes at the end
    // of the run.
    boxes.QueueText(c.answer);
    form.cmdBegin_Click();
    EXPECT_EQ(form.m.Paused, 0);
    EXPECT_EQ(form.m.JustBegun, 1);
    int ticks = 0;
    while (form.m.Paused == 0 && ticks < 10000) {
      form.tmrMetronome_Timer();
      ++ticks;
    }
    EXPECT_EQ(ticks, 402) << c.answer;
    // Exactly two boxes are shown: the question comes first, then the end message.
    ASSERT_EQ(boxes.Shown().size(), 2u) << c.answer;
    const test::ShownBox& question = boxes.Shown()[0];
    EXPECT_EQ(question.kind, test::BoxKind::Input);
    EXPECT_EQ(question.text, kPlotItAllPrompt);
    EXPECT_EQ(question.title, "Plot it all?");
    EXPECT_EQ(question.defaultAnswer, "no");
    EXPECT_EQ(question.place, kInputBoxPlace);
    EXPECT_EQ(boxes.Shown()[1].kind, test::BoxKind::Message);
    EXPECT_EQ(boxes.Shown()[1].text, kEndMessage);
    EXPECT_EQ(form.m.MultiplePlots, c.overlay ? 1 : 0) << c.answer;
    EXPECT_EQ(form.m.Paused, 1);
    EXPECT_EQ(form.m.JustBegun, 0);
    // Two periods at 40 plots per period give 80 snapshots, numbered 0..79, so the browser field
    // and the bar's maximum read 79.
    EXPECT_EQ(form.m.NStoredStates, 80);
    EXPECT_EQ(form.txtStoredStateNumber->text(), "79");
    EXPECT_EQ(form.vsbStoredStateNumber->maximum(), 79);
    EXPECT_GT(Colours(form.pctSpaceTime), 20u);  // grey levels of the run
    // No tick redraws after the end: the plots keep what the end left.
    const QImage before = form.pctDisplacementPlot->Image();
    form.cmdContinue_Click();
    form.tmrMetronome_Timer();
    EXPECT_EQ(form.pctDisplacementPlot->Image(), before);
  }
}

// The time field is written once a tick, with the last step's time, and
// shows the run's time whenever a box opened by a tick is up.
TEST_F(RunControlTest, TheTimeFieldShowsEachTicksLastStepAndTheTimeUnderTheBoxes) {
  std::vector<std::string> underBoxes;
  // The field text and the model's time are joined by a space and split at the first space later,
  // which assumes the field text holds no space.
  platform.whileOpen = [&](const test::ShownBox&) {
    underBoxes.push_back(window.txtTime->text().toStdString() + " " + TimeText(window.m.Time));
  };
  platform.QueueText("no");
  window.cmdBegin_Click();
  int ticks = 0, snapshotTicks = 0;
  while (window.m.Paused == 0 && ticks < 10000) {
    const int32_t stored = window.m.NStoredStates;
    window.tmrMetronome_Timer();
    ++ticks;
    // A tick that changes NStoredStates stored a snapshot; at least 50 of those must be seen, so
    // the check covers snapshot ticks as well as plain ones.
    if (window.m.NStoredStates != stored) ++snapshotTicks;
    ASSERT_EQ(window.txtTime->text().toStdString(), TimeText(window.m.Time)) << ticks;
  }
  EXPECT_GT(snapshotTicks, 50);
  ASSERT_EQ(underBoxes.size(), 2u);  // the question and the message at the end
  for (const std::string& both : underBoxes) {
    const auto space = both.find(' ');
    EXPECT_EQ(both.substr(0, space), both.substr(space + 1));
  }
}

TEST_F(RunControlTest, PauseThenContinueResumesExactly) {
  // A second window runs without pausing as the reference; apart from the five paused ticks, both
  // windows receive the same ticks.
  test::ScriptedPlatform otherBoxes;
  frmTonvale straight{otherBoxes};
  straight.cmdBegin_Click();
  window.cmdBegin_Click();
  for (int t = 0; t < 37; ++t) {
    straight.tmrMetronome_Timer();
    window.tmrMetronome_Timer();
  }
  window.cmdPause_Click();
  EXPECT_EQ(window.m.Paused, 1);
  const double time = window.m.Time;
  // While paused, these five ticks must leave the time unchanged.
  for (int t = 0; t < 5; ++t) window.tmrMetronome_Timer();  // paused: nothing steps
  EXPECT_EQ(window.m.Time, time);
  window.cmdContinue_Click();
  EXPECT_EQ(window.m.Paused, 0);
  EXPECT_EQ(window.m.JustBegun, 0);
  for (int t = 0; t < 40; ++t) {
    straight.tmrMetronome_Timer();
    window.tmrMetronome_Timer();
  }
  // Equality is exact, so Pause and Continue must leave the step and the plot schedule exactly as
  // an unbroken run has them.
  EXPECT_EQ(window.m.Time, straight.m.Time);
  EXPECT_EQ(window.m.TPlotNext, straight.m.TPlotNext);
  // Indices 0..502 are cells 0..N+1 for the default N of 501.
  for (int32_t i = 0; i <= 502; ++i) {
    ASSERT_EQ(window.m.Y[i], straight.m.Y[i]) << i;
    ASSERT_EQ(window.m.VY[i], straight.m.VY[i]) << i;
  }
}

TEST_F(RunControlTest, RestartRestoresSnapshotZeroInSinglePrecision) {
  // A copy of the model taken before Begin gives the expected profiles after Restart.
  const StringModel start = window.m;
  window.cmdBegin_Click();
  for (int t = 0; t < 60; ++t) window.tmrMetronome_Timer();
  ASSERT_GT(window.m.NStoredStates, 5);
  window.cmdRestart_Click();
  EXPECT_EQ(window.m.Time, 0.0);
  EXPECT_EQ(window.m.Paused, 1);
  EXPECT_EQ(window.m.NStoredStates, 1);
  EXPECT_EQ(window.txtTime->text(), "t=0.0");
  EXPECT_EQ(window.vsbStoredStateNumber->maximum(), 0);
  for (int32_t i = 0; i <= 502; ++i) {
    // Restart reloads snapshot 0 from the store, which keeps single precision, so the expected Y
    // is the start value rounded through float.
    ASSERT_EQ(window.m.Y[i], static_cast<double>(static_cast<float>(start.Y[i]))) << i;
    ASSERT_EQ(window.m.VY[i], 0.0);
    ASSERT_EQ(window.m.WaveSpeed[i], 1.0);
  }
}

TEST_F(RunControlTest, BeginWhileRunningOpensANewStoreAtTheCurrentState) {
  window.cmdBegin_Click();
  for (int t = 0; t < 30; ++t) window.tmrMetronome_Timer();
  const double time = window.m.Time;
  ASSERT_GT(window.m.NStoredStates, 2);
  // A second Begin mid-run resets the store to one snapshot but keeps the current time.
  window.cmdBegin_Click();
  EXPECT_EQ(window.m.NStoredStates, 1);
  EXPECT_EQ(window.m.StoredTime[0], 0.0);
  EXPECT_EQ(window.m.Time, time);  // Begin does not reset the time
  // Snapshot 0 fills StoredY entries 0..N+1, so entry 251 is cell 251 (the selected cell) of the
  // state at this second Begin.
  EXPECT_EQ(window.m.StoredY[251], static_cast<float>(window.m.Y[251]));
  while (window.m.NStoredStates == 1) window.tmrMetronome_Timer();
  // The first snapshot after the second Begin is labelled with a time beyond the time Begin kept.
  EXPECT_GT(window.m.StoredTime[1], time);
}

TEST_F(RunControlTest, ContinueAtStartUpStoresItsFirstSnapshotAsSnapshotZero) {
  // Continue without Begin stores nothing until a tick reaches a plot time, and that first
  // snapshot becomes number 0 with a time above 0.
  window.cmdContinue_Click();
  while (window.m.NStoredStates == 0) window.tmrMetronome_Timer();
  EXPECT_GT(window.m.StoredTime[0], 0.0);
  EXPECT_EQ(window.txtStoredStateNumber->text(), "0");
  EXPECT_EQ(window.m.StoredStateNumber, 0);
}

TEST_F(RunControlTest, ATickDuringTheEndOfRunBoxesDoesNotStep) {
  std::vector<double> timesDuringBoxes;
  platform.whileOpen = [&](const test::ShownBox&) {
    const double before = window.m.Time;
    // A tick delivered while a box is open, as the box's own event loop could deliver it, must not
    // advance the time.
    window.tmrMetronome_Timer();
    timesDuringBoxes.push_back(window.m.Time - before);
  };
  platform.QueueText("no");
  window.cmdBegin_Click();
  TickToEnd();
  ASSERT_EQ(timesDuringBoxes.size(), 2u);
  EXPECT_EQ(timesDuringBoxes[0], 0.0);
  EXPECT_EQ(timesDuringBoxes[1], 0.0);
  EXPECT_EQ(window.m.Paused, 1);
}

TEST_F(RunControlTest, TheTimerDrivesARunOnItsOwn) {
  // The default run on the real timer: 402 ticks of 5 ms.
  platform.QueueText("yes");
  window.cmdBegin_Click();
  // QTRY polls while processing events, up to 30 s, so here the real QTimer drives all 402 ticks.
  QTRY_VERIFY_WITH_TIMEOUT(window.m.Paused == 1, 30000);
  EXPECT_EQ(window.m.NStoredStates, 80);
  EXPECT_GE(window.m.Time, 2.0);
  // When TONVALE_RUN_PNG names a path, a screenshot of the finished window is saved there.
  if (const char* path = std::getenv("TONVALE_RUN_PNG")) {
    window.show();
    EXPECT_TRUE(window.grab().save(QString::fromLocal8Bit(path)));
  }
}

}  // namespace
}  // namespace tonvale
