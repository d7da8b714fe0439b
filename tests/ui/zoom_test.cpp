// Zoom: the whole client area scales, the plots stay sharp and show the
// same drawing, and the window comes back exactly at 100 %.

#include "ui/desktop/zoom.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "ui/binding/frm_tonvale.h"
#include "ui/desktop/desktop_window.h"
#include "ui/qt_app.h"
#include "ui/scripted_platform.h"
#include "ui/widgets/caption_button.h"
#include "ui/widgets/picture_surface.h"

namespace tonvale {
namespace {

class ZoomTest : public test::WidgetTest {
 protected:
  ZoomTest() { test::FreshSettings(); }
  ~ZoomTest() override { QSettings().clear(); }

  // Which logical pixels of a plot hold ink: at a zoom, those with ink on
  // any of their device pixels.
  static std::vector<std::vector<bool>> Ink(const PictureSurface& plot) {
    const QImage& image = plot.Image();
    const double ratio = image.devicePixelRatio();
    const QRgb back = plot.BackColour().rgb() | 0xff000000u;
    std::vector<std::vector<bool>> ink(size_t(std::ceil(image.height() / ratio)),
                                       std::vector<bool>(size_t(std::ceil(image.width() / ratio))));
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if ((image.pixel(x, y) | 0xff000000u) != back)
          ink[size_t(y / ratio)][size_t(x / ratio)] = true;
      }
    }
    return ink;
  }

  // Whether `a` has ink within one pixel of (x, y).
  static bool InkNear(const std::vector<std::vector<bool>>& a, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const int yy = y + dy, xx = x + dx;
        if (yy >= 0 && yy < int(a.size()) && xx >= 0 && xx < int(a[0].size()) &&
            a[size_t(yy)][size_t(xx)]) {
          return true;
        }
      }
    }
    return false;
  }

  static size_t Colours(const QImage& image) {
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    }
    return colours.size();
  }

  test::ScriptedPlatform platform;
};

TEST(ZoomSteps, GoUpAndDownFromAnyPercentageAndStopAtTheEnds) {
  const struct {
    int from, in, out;
  } cases[] = {{100, 110, 90}, {50, 67, 50}, {300, 300, 250}, {140, 150, 125}, {67, 75, 50}};
  for (const auto& c : cases) {
    EXPECT_EQ(ZoomInFrom(c.from), c.in) << c.from;
    EXPECT_EQ(ZoomOutFrom(c.from), c.out) << c.from;
  }
}

TEST(StartZoomPercent, IsTheLargestStepThatFits) {
  const QSize client(992, 699), around(16, 90);
  const struct {
    QSize available;
    int percent;
  } cases[] = {
      {{1920, 1160}, 100}, {{1008, 789}, 100},  // exactly
      {{1007, 789}, 90},   {{900, 700}, 80},
      {{960, 560}, 67},  // 1920 x 1200 at a scale factor of 2, less a panel
      {{300, 200}, 50},  // nothing fits: the smallest
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StartZoomPercent(client, around, c.available), c.percent)
        << c.available.width() << "x" << c.available.height();
  }
}

TEST_F(ZoomTest, TheWholeClientAreaScalesAndComesBackExactly) {
  DesktopWindow window{platform};
  frmTonvale& form = window.Form();
  window.show();
  EXPECT_EQ(window.ZoomPercent(), 100);
  const QImage designed = form.grab().toImage();
  const QRect begin = form.cmdBegin->geometry();
  const double points = form.cmdBegin->font().pointSizeF();

  window.SetZoomPercent(110);
  EXPECT_EQ(window.ZoomPercent(), 110);
  window.SetZoomPercent(200);
  EXPECT_EQ(form.size(), QSize(1984, 1398));
  EXPECT_EQ(form.cmdBegin->geometry(),
            QRect(begin.x() * 2, begin.y() * 2, begin.width() * 2, begin.height() * 2));
  EXPECT_DOUBLE_EQ(form.cmdBegin->font().pointSizeF(), 2 * points);
  // The plot keeps its border and doubles its drawing area.
  EXPECT_EQ(form.pctDisplacementPlot->size(), QSize(449 * 2 + 4, 189 * 2 + 4));
  EXPECT_EQ(QSettings().value("view/zoomPercent").toInt(), 200);
  if (const char* path = std::getenv("TONVALE_ZOOM_PNG")) form.grab().save(path);

  window.SetZoomPercent(100);
  const QImage back = form.grab().toImage();
  ASSERT_EQ(back.size(), designed.size());
  int differing = 0;
  for (int y = 0; y < back.height(); ++y) {
    for (int x = 0; x < back.width(); ++x) differing += back.pixel(x, y) != designed.pixel(x, y);
  }
  EXPECT_EQ(differing, 0);
}

TEST_F(ZoomTest, PlotsShowTheSameCurveSharpAtEveryZoom) {
  DesktopWindow window{platform};
  frmTonvale& form = window.Form();
  const auto designed = Ink(*form.pctDisplacementPlot);
  for (int percent : {150, 200, 300}) {
    window.SetZoomPercent(percent);
    const PictureSurface& plot = *form.pctDisplacementPlot;
    EXPECT_EQ(plot.Image().devicePixelRatio(), percent / 100.0);
    // Drawn, not scaled: only the line colour and the background.
    EXPECT_EQ(Colours(plot.Image()), 2u) << percent;
    // The same curve: every pixel drawn at 100 % has ink within one logical
    // pixel when zoomed, and the other way round (at 150 % a logical pixel
    // is no whole number of device pixels, so a line may fall on either).
    const auto zoomed = Ink(plot);
    ASSERT_GE(zoomed.size(), designed.size()) << percent;
    int missing = 0, astray = 0, drawn = 0;
    for (size_t y = 0; y < designed.size(); ++y) {
      for (size_t x = 0; x < designed[y].size(); ++x) {
        drawn += designed[y][x];
        missing += designed[y][x] && !InkNear(zoomed, int(x), int(y));
        astray += zoomed[y][x] && !InkNear(designed, int(x), int(y));
      }
    }
    EXPECT_GT(drawn, 449);
    EXPECT_EQ(missing, 0) << percent;
    EXPECT_EQ(astray, 0) << percent;
  }
}

// Below 100 % the drawing area has fewer pixels than the plots' logical
// ones: the whole string still shows, as at 100 % scaled down. Where the
// ink starts and ends, and where the pluck's peak is, as shares of the
// image, are those of the designed plot.
TEST_F(ZoomTest, BelowActualSizeThePlotsShowTheWholeStringScaledDown) {
  struct Extent {
    double left = 1, right = 0, peak = 0;
  };
  const auto extentOf = [](const PictureSurface& plot) {
    const QImage& image = plot.Image();
    const QRgb back = plot.BackColour().rgb() | 0xff000000u;
    Extent e;
    bool peakFound = false;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if ((image.pixel(x, y) | 0xff000000u) == back) continue;
        const double share = (x + 0.5) / image.width();
        e.left = std::min(e.left, share);
        e.right = std::max(e.right, share);
        // The topmost ink of the curve: the pluck's peak (the frame of the
        // plot has none, the top row is left for the curve).
        if (!peakFound && y > 0) {
          e.peak = share;
          peakFound = true;
        }
      }
    }
    return e;
  };
  DesktopWindow window{platform};
  frmTonvale& form = window.Form();
  const Extent designed = extentOf(*form.pctDisplacementPlot);
  const Extent designedDensity = extentOf(*form.pctDensityPlot);
  ASSERT_GT(designed.right - designed.left, 0.9);
  for (int percent : {50, 67, 75, 80, 90}) {
    window.SetZoomPercent(percent);
    const PictureSurface& plot = *form.pctDisplacementPlot;
    EXPECT_EQ(plot.size(), QSize(int(std::lround(449 * percent / 100.0)) + 4,
                                 int(std::lround(189 * percent / 100.0)) + 4))
        << percent;
    // One image pixel is 1 / (449 * zoom) of the width; two are allowed.
    const double pixel = 2.0 / (449 * percent / 100.0);
    const Extent zoomed = extentOf(plot);
    EXPECT_NEAR(zoomed.left, designed.left, pixel) << percent;
    EXPECT_NEAR(zoomed.right, designed.right, pixel) << percent;
    EXPECT_NEAR(zoomed.peak, designed.peak, pixel) << percent;
    const Extent density = extentOf(*form.pctDensityPlot);
    EXPECT_NEAR(density.right, designedDensity.right, pixel) << percent;
    if (const char* folder = std::getenv("TONVALE_DESKTOP_PNG_DIR")) {
      window.grab().save(QStringLiteral("%1/window-%2-normal.png")
                             .arg(QString::fromLocal8Bit(folder))
                             .arg(percent));
    }
  }
}

// A press picks the cell under it at any zoom: at 200 % a device pixel is
// half a logical one, and presses on the same logical place pick alike.
TEST_F(ZoomTest, APressOnAZoomedPlotPicksTheCellUnderIt) {
  DesktopWindow zoomed{platform};
  zoomed.SetZoomPercent(200);
  test::ScriptedPlatform other;
  DesktopWindow designed{other};
  designed.SetZoomPercent(100);  // not the 200 % just remembered
  const auto pick = [](DesktopWindow& window, int x) {
    PictureSurface* plot = window.Form().pctDensityPlot;
    QTest::mouseClick(plot, Qt::LeftButton, {}, QPoint(plot->contentsRect().left() + x, 50));
    return window.Form().m.MSelected;
  };
  for (int x : {0, 1, 100, 224, 300, 448}) EXPECT_EQ(pick(zoomed, 2 * x), pick(designed, x)) << x;
  // Half a logical pixel right of the middle column: the middle cell.
  EXPECT_EQ(pick(zoomed, 449), 251);
}

TEST(LargestZoomThatFits, IsTheLargestStepOfTheWholeWindow) {
  const QSize client(992, 699), around(16, 90);
  const struct {
    QSize available;
    int percent;
  } cases[] = {
      {{1920, 1160}, 150},                      // 1920 x 1200 less a panel: 175 % is 1313 high
      {{1920, 1040}, 125},                      // a 1920 x 1080 projector
      {{3840, 2200}, 300},                      // the largest step
      {{1366, 728}, 90},   {{1008, 789}, 100},  // exactly
      {{300, 200}, 50},                         // nothing fits: the smallest
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LargestZoomThatFits(client, around, c.available), c.percent)
        << c.available.width() << "x" << c.available.height();
  }
}

// The offscreen screen is 800 x 600, too small for the designed window: the
// menu offers no step larger than the screen takes (Zoom In stops there and
// is greyed); a zoom remembered from a larger screen starts at the largest
// that fits, or at the designed size, and is not forgotten.
TEST_F(ZoomTest, TheMenuOffersNoZoomLargerThanTheScreen) {
  QSettings().setValue("view/zoomPercent", 300);
  DesktopWindow window{platform};
  window.show();
  const QSize available = window.screen()->availableSize();
  const int fits = window.LargestFittingZoom();
  EXPECT_EQ(fits,
            LargestZoomThatFits(QSize(992, 699),
                                window.size() - window.Form().size() + QSize(16, 40), available));
  ASSERT_LT(fits, 100);
  EXPECT_EQ(window.ZoomPercent(), 100);
  EXPECT_EQ(QSettings().value("view/zoomPercent").toInt(), 300);
  EXPECT_FALSE(window.Action("actZoomIn")->isEnabled());

  window.SetZoomPercent(50);
  EXPECT_TRUE(window.Action("actZoomIn")->isEnabled());
  for (int i = 0; i < 5; ++i) window.Action("actZoomIn")->trigger();
  window.ZoomIn();  // the shortcut, the item greyed or not
  EXPECT_EQ(window.ZoomPercent(), fits);
  EXPECT_FALSE(window.Action("actZoomIn")->isEnabled());
  // The whole window, the status line and the menu bar with it, is on the screen.
  EXPECT_LE(window.width() + 16, available.width());
  EXPECT_LE(window.height() + 40, available.height());
  window.Action("actActualSize")->trigger();
  EXPECT_EQ(window.ZoomPercent(), 100);
}

TEST_F(ZoomTest, TheZoomIsRemembered) {
  QSettings().setValue("view/zoomPercent", 67);  // fits the offscreen screen
  DesktopWindow window{platform};
  EXPECT_EQ(window.ZoomPercent(), 67);
  EXPECT_EQ(window.Form().width(), 665);
}

// The offscreen screen is 800 x 600: the designed window does not fit, so
// a first start zooms out to a step that does, and keeps no setting for it.
TEST_F(ZoomTest, AFirstStartOnASmallScreenZoomsOutToFit) {
  QSettings().clear();
  DesktopWindow window{platform};
  window.show();
  const QSize available = window.screen()->availableSize();
  ASSERT_TRUE(available.width() < 992 || available.height() < 699);
  EXPECT_LT(window.ZoomPercent(), 100);
  EXPECT_LE(window.frameGeometry().width(), available.width());
  EXPECT_LE(window.frameGeometry().height(), available.height());
  EXPECT_FALSE(QSettings().contains("view/zoomPercent"));
}

// Pictures of the whole window for looking at: TONVALE_DESKTOP_PNG_DIR names
// a folder for window-<percent>-<normal|contrast>.png.
TEST_F(ZoomTest, GrabsOfTheWindowAtThreeZoomsInBothColourModes) {
  DesktopWindow window{platform};
  frmTonvale& form = window.Form();
  window.show();
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  form.cmdBegin->setFocus(Qt::TabFocusReason);  // the focus ring shows
  const char* folder = std::getenv("TONVALE_DESKTOP_PNG_DIR");
  for (bool contrast : {false, true}) {
    window.SetHighContrast(contrast);
    for (int percent : {100, 150, 200}) {
      window.SetZoomPercent(percent);
      const QImage picture = window.grab().toImage();
      EXPECT_EQ(form.width(), 992 * percent / 100);
      EXPECT_GT(picture.height(), form.height());  // the menu bar and status line
      if (folder != nullptr) {
        picture.save(QStringLiteral("%1/window-%2-%3.png")
                         .arg(QString::fromLocal8Bit(folder))
                         .arg(percent)
                         .arg(contrast ? "contrast" : "normal"));
      }
    }
  }
}

}  // namespace
}  // namespace tonvale
