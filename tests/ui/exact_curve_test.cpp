// The exact solution over the main window's displacement plot: off at
// start, drawn only for a uniform string, over the designed drawing and
// never into it.

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <cmath>

#include "ui/binding/frm_tonvale.h"
#include "ui/desktop/desktop_window.h"
#include "ui/desktop/status_line.h"
#include "ui/qt_app.h"
#include "ui/scripted_platform.h"
#include "ui/widgets/field_text.h"
#include "ui/widgets/frame_pacer.h"
#include "ui/widgets/picture_surface.h"
#include "ui/window_driver.h"

namespace tonvale {
namespace {

class ExactCurveTest : public test::WidgetTest {
 protected:
  test::ScriptedPlatform platform;
  frmTonvale window{platform};
};

TEST_F(ExactCurveTest, DrawnOnlyWhenSwitchedOnAndOverTheDesignedPicture) {
  window.show();
  const QImage before = window.grab().toImage();
  const QImage plotBefore = test::Picture(*window.pctDisplacementPlot);
  EXPECT_FALSE(window.ExactCurveShown());
  EXPECT_TRUE(window.pctDisplacementPlot->Overlay().isEmpty());

  window.SetExactCurveShown(true);
  // At the start the curve is the string itself: one point per cell and ends.
  EXPECT_EQ(window.pctDisplacementPlot->Overlay().size(), window.m.NGridCells + 2);
  ASSERT_TRUE(window.ExactLargestError().has_value());
  EXPECT_LE(*window.ExactLargestError(), 1e-15);
  EXPECT_EQ(test::Picture(*window.pctDisplacementPlot), plotBefore);
  EXPECT_NE(window.grab().toImage(), before);

  window.SetExactCurveShown(false);
  EXPECT_TRUE(window.pctDisplacementPlot->Overlay().isEmpty());
  EXPECT_FALSE(window.ExactLargestError().has_value());
  EXPECT_EQ(window.grab().toImage(), before);
}

TEST_F(ExactCurveTest, FollowsTheRunAndItsError) {
  SetText(window.txtSchemeNumber, "2");
  window.SetExactCurveShown(true);
  const double start = window.m.YMax;
  test::BeginRun(window);
  test::TickUntilStored(window, 12);
  ASSERT_TRUE(window.ExactLargestError().has_value());
  // A stable scheme stays near the exact solution, but not on it.
  const double error = *window.ExactLargestError();
  EXPECT_GT(error, 0.0);
  EXPECT_LT(error, 0.05 * start);
  EXPECT_FALSE(window.pctDisplacementPlot->Overlay().isEmpty());
  const QString png = qEnvironmentVariable("TONVALE_LAB_PNG");
  if (!png.isEmpty()) {
    window.show();
    window.grab().save(png + "/main-exact-curve.png");
  }
}

TEST_F(ExactCurveTest, NotDrawnWhenTheDensityVaries) {
  EXPECT_EQ(window.ExactCurveRefusal(), "");
  SetText(window.txtMSelected, "100");
  SetText(window.txtDensity, "4.0");
  window.cmdSelect_Click();
  EXPECT_NE(window.ExactCurveRefusal(), "");
  window.SetExactCurveShown(true);
  EXPECT_TRUE(window.pctDisplacementPlot->Overlay().isEmpty());
  EXPECT_FALSE(window.ExactLargestError().has_value());
}

// Other ends or damping make the string another one than the curve's: no
// curve, and the menu item says why; back at the defaults it is drawn again.
TEST_F(ExactCurveTest, NotDrawnWithOtherEndsOrDamping) {
  window.SetExactCurveShown(true);
  ASSERT_FALSE(window.pctDisplacementPlot->Overlay().isEmpty());
  ExperimentOptions freeEnd;
  freeEnd.RightEnd = EndKind::Free;
  ExperimentOptions damped;
  damped.Damping = 0.1;
  for (const ExperimentOptions& o : {freeEnd, damped}) {
    ASSERT_TRUE(window.form().SetExperiment(o));
    EXPECT_NE(window.ExactCurveRefusal(), "");
    window.SetExactCurveShown(true);
    EXPECT_TRUE(window.pctDisplacementPlot->Overlay().isEmpty());
    EXPECT_FALSE(window.ExactLargestError().has_value());
  }
  ASSERT_TRUE(window.form().SetExperiment(ExperimentOptions{}));
  EXPECT_EQ(window.ExactCurveRefusal(), "");
  window.SetExactCurveShown(true);
  EXPECT_FALSE(window.pctDisplacementPlot->Overlay().isEmpty());
}

// Counts the events of one type a widget receives.
class EventCounter : public QObject {
 public:
  EventCounter(QObject& watched, QEvent::Type type) : type_(type) {
    watched.installEventFilter(this);
  }
  int count = 0;
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == type_) ++count;
    return false;
  }

 private:
  QEvent::Type type_;
};

// With the curve shown, every tick has a new largest error. Its field in the
// status line keeps one size, so a tick is no reason to lay out the main
// window again (a layout of the main window builds and throws away objects
// and moves the status line's fields, a thousand times a second at 1 ms).
// A number seen alone is shown at once; switching the curve off hides it.
TEST(ExactCurveInTheMainWindow, TicksDoNotLayTheWindowOutAgain) {
  test::FreshSettings();
  test::ScriptedPlatform platform;
  DesktopWindow main{platform};
  frmTonvale& window = main.Form();
  main.show();
  main.Action("actExactSolution")->setChecked(true);
  EXPECT_EQ(main.Status().ExactErrorText(), QStringLiteral("largest error 0"));
  SetText(window.txtSchemeNumber, "2");
  test::BeginRun(window);
  QCoreApplication::processEvents();
  const EventCounter layouts(main, QEvent::LayoutRequest);
  QStringList errors;
  for (int tick = 0; tick < 40; ++tick) {
    window.tmrMetronome_Timer();
    QCoreApplication::processEvents();
    errors << QString::number(*window.ExactLargestError(), 'g', 3);
  }
  errors.removeDuplicates();
  ASSERT_GT(errors.size(), 10);  // the number changed all along
  // Only the run's own fields (the time, once per refresh) may lay it out.
  EXPECT_LE(layouts.count, 3);
  QTest::qWait(StatusLine::kRefreshMilliseconds + 20);
  EXPECT_EQ(main.Status().ExactErrorText(), QStringLiteral("largest error ") + errors.back());
  main.Action("actExactSolution")->setChecked(false);
  EXPECT_TRUE(main.Status().ExactErrorText().isEmpty());
}

// The main window puts what the ticks drew on the screen at most once a
// frame: an update asked for within a frame of the last one is held and
// goes out when the frame is due.
TEST(FramePacerTest, HoldsAnUpdateWithinAFrameUntilTheFrameIsDue) {
  test::TestApplication();
  // Counts the updates that get past the pacer.
  struct Window : QWidget {
    int updates = 0;
    bool event(QEvent* event) override {
      if (event->type() == QEvent::UpdateRequest) ++updates;
      return QWidget::event(event);
    }
  } window;
  window.resize(100, 100);
  FramePacer pacer(window);
  QEvent request(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(&window, &request);
  QCoreApplication::sendEvent(&window, &request);
  QCoreApplication::sendEvent(&window, &request);
  EXPECT_EQ(window.updates, 1);
  QTest::qWait(3 * FramePacer::kFrameMilliseconds);
  EXPECT_EQ(window.updates, 2);  // the two held ones went out as one
}

}  // namespace
}  // namespace tonvale
