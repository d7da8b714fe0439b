// The exact solution over the main window's displacement plot: off at
// start, drawn only for a uniform string, over the designed drawing and
// never into it.

#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <cmath>

#include "ui/field_text.h"
#include "ui/frm_tonvale.h"
#include "ui/picture_surface.h"
#include "ui/qt_app.h"
#include "ui/scripted_platform.h"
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

}  // namespace
}  // namespace tonvale
