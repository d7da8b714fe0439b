// The picture surface: twips to pixels, the drawing area inside the border,
// where lines and rectangles land, retained drawing and mouse presses.

#include "ui/widgets/picture_surface.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <climits>
#include <random>
#include <set>
#include <utility>

#include "model/string_model.h"
#include "plots/profile_plot.h"
#include "ui/qt_app.h"

namespace tonvale {
namespace {

using Pixels = std::set<std::pair<int, int>>;

class PictureSurfaceTest : public test::WidgetTest {
 protected:
  void SetUp() override { surface.SetTwipsGeometry(120, 2520, 6800, 2895); }

  // Every pixel of the drawing area that is not the background.
  Pixels Drawn() const {
    Pixels drawn;
    const QImage& image = surface.Image();
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, y) != surface.BackColour()) drawn.insert({x, y});
      }
    }
    return drawn;
  }

  PictureSurface surface;
};

TEST_F(PictureSurfaceTest, DrawingAreaIsTheOuterSizeLessTheBorder) {
  EXPECT_DOUBLE_EQ(surface.Scale().x, 15.0);  // 96 DPI
  EXPECT_DOUBLE_EQ(surface.Scale().y, 15.0);
  EXPECT_EQ(surface.geometry(), QRect(8, 168, 453, 193));
  EXPECT_EQ(surface.contentsRect(), QRect(2, 2, 449, 189));
  EXPECT_DOUBLE_EQ(surface.InnerWidth(), 6740.0);
  EXPECT_DOUBLE_EQ(surface.InnerHeight(), 2835.0);
  EXPECT_EQ(surface.InnerWidthPixels(), 449);
  EXPECT_EQ(surface.Image().size(), QSize(449, 189));
}

TEST_F(PictureSurfaceTest, SizesRoundToTheNearestPixel) {
  struct Case {
    int32_t width, height;
    double innerWidth, innerHeight;
    int32_t widthPixels;
    QSize image;
  };
  const Case cases[] = {
      {300, 300, 240.0, 240.0, 16, {16, 16}},
      {1000, 67, 940.0, 7.0, 63, {0, 0}},    // 62.67 by 0.47 pixels: no pixels at all
      {1008, 83, 948.0, 23.0, 63, {63, 2}},  // 63.2 and 1.53
      {30, 30, 0.0, 0.0, 0, {0, 0}},         // smaller than its border
  };
  for (const Case& c : cases) {
    surface.SetTwipsGeometry(0, 0, c.width, c.height);
    EXPECT_DOUBLE_EQ(surface.InnerWidth(), c.innerWidth) << c.width;
    EXPECT_DOUBLE_EQ(surface.InnerHeight(), c.innerHeight) << c.height;
    EXPECT_EQ(surface.InnerWidthPixels(), c.widthPixels) << c.width;
    EXPECT_EQ(surface.Image().size(), c.image) << c.width << " x " << c.height;
    // Drawing on an area without pixels does nothing.
    surface.Line(0, 0, c.width, c.height);
    surface.RectOutline(0, 0, c.width, c.height);
    surface.FillRect(0, 0, c.width, c.height);
  }
}

TEST_F(PictureSurfaceTest, StartsClearedInTheControlColours) {
  EXPECT_EQ(surface.BackColour(), QApplication::palette().color(QPalette::Button));
  EXPECT_EQ(surface.ForeColour(), QColor(Qt::black));
  EXPECT_TRUE(Drawn().empty());
}

TEST_F(PictureSurfaceTest, LinesLandOnTheNearestPixelsOnePixelWide) {
  // 15 twips a pixel: 22 twips is pixel 1 (1.47), 23 is pixel 2 (1.53).
  surface.Line(0, 0, 150, 0);
  EXPECT_EQ(Drawn(), (Pixels{{0, 0},
                             {1, 0},
                             {2, 0},
                             {3, 0},
                             {4, 0},
                             {5, 0},
                             {6, 0},
                             {7, 0},
                             {8, 0},
                             {9, 0},
                             {10, 0}}));
  surface.Clear();
  surface.Line(22, 23, 22, 68);  // x 1, y 2 to 5 (4.53)
  EXPECT_EQ(Drawn(), (Pixels{{1, 2}, {1, 3}, {1, 4}, {1, 5}}));
  surface.Clear();
  surface.Line(300, 300, 345, 345);  // a diagonal, pixel by pixel
  EXPECT_EQ(Drawn(), (Pixels{{20, 20}, {21, 21}, {22, 22}, {23, 23}}));
  EXPECT_EQ(surface.Image().pixelColor(21, 21), QColor(Qt::black));
}

TEST_F(PictureSurfaceTest, LineToStartsWhereTheLastLineEnded) {
  surface.Line(0, 30, 30, 30);  // pixels (0..2, 2)
  surface.LineTo(30, 75);       // (2, 2..5)
  surface.LineTo(60, 75);       // (2..4, 5)
  EXPECT_EQ(Drawn(), (Pixels{{0, 2}, {1, 2}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {3, 5}, {4, 5}}));
}

TEST_F(PictureSurfaceTest, RectanglesCoverBothCorners) {
  surface.RectOutline(30, 30, 45, 30);  // pixels (2, 2) to (5, 4)
  EXPECT_EQ(
      Drawn(),
      (Pixels{{2, 2}, {3, 2}, {4, 2}, {5, 2}, {2, 3}, {5, 3}, {2, 4}, {3, 4}, {4, 4}, {5, 4}}));
  surface.Clear();
  surface.FillRect(30, 30, 45, 30);
  EXPECT_EQ(Drawn().size(), 12u);
  EXPECT_EQ(surface.Image().pixelColor(3, 3), QColor(Qt::black));
  surface.Clear();
  // Negative sizes reach back from the corner.
  surface.FillRect(75, 60, -45, -30, RgbColour(128, 128, 128));
  EXPECT_EQ(Drawn().size(), 12u);
  EXPECT_EQ(surface.Image().pixelColor(2, 2), QColor(128, 128, 128));
  EXPECT_EQ(surface.Image().pixelColor(5, 4), QColor(128, 128, 128));
}

TEST_F(PictureSurfaceTest, NeighbouringFillsLeaveNoGap) {
  // Strips as the space-time picture draws them: shared edges in twips.
  const int32_t edges[] = {0, 7, 20, 36, 50, 65};
  for (int i = 0; i + 1 < 6; ++i) {
    surface.FillRect(edges[i], 0, edges[i + 1] - edges[i], 15, RgbColour(5 * i, 0, 0));
  }
  for (int x = 0; x <= 4; ++x) {
    EXPECT_NE(surface.Image().pixelColor(x, 0), surface.BackColour()) << x;
  }
  EXPECT_EQ(surface.Image().pixelColor(5, 0), surface.BackColour());
}

TEST_F(PictureSurfaceTest, FiguresFarOutsideDrawOnlyTheirVisiblePart) {
  surface.Line(INT32_MIN, 15, INT32_MAX, 15);
  surface.FillRect(INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX);
  surface.RectOutline(INT32_MIN, 30, INT32_MAX, 0);  // right end at pixel 0
  surface.FillRect(-3000, -3000, 2000, 2000);        // entirely outside
  const Pixels drawn = Drawn();
  EXPECT_EQ(drawn.size(), 449u + 1u);
  EXPECT_TRUE(drawn.count({0, 1}) && drawn.count({448, 1}) && drawn.count({0, 2}));
}

TEST_F(PictureSurfaceTest, ClearErasesEverything) {
  surface.FillRect(0, 0, 6740, 2835);
  EXPECT_EQ(Drawn().size(), 449u * 189u);
  surface.Clear();
  EXPECT_TRUE(Drawn().empty());
}

// The usual way (figures kept back, lines under a clip of the whole image)
// against each figure put into the image at once through the painter's
// general path: lines of every slope, short and long, reaching far outside,
// outlines and fills, in random order and with clears among them.
TEST_F(PictureSurfaceTest, KeptBackFiguresGiveThePicturesOfTheGeneralPath) {
  PictureSurface plain;
  plain.SetTwipsGeometry(120, 2520, 6800, 2895);
  plain.SetDrawEachFigureAtOnce(true);
  std::mt19937 random(19);
  auto near = [&](int32_t lo, int32_t hi) {
    return std::uniform_int_distribution<int32_t>(lo, hi)(random);
  };
  auto coordinate = [&](int32_t size) {
    switch (near(0, 9)) {
      case 0:
        return near(-100 * size, 100 * size);  // far outside
      case 1:
        return near(-60, 60);  // about the left or top edge
      case 2:
        return size + near(-60, 60);  // about the right or bottom edge
      default:
        return near(0, size);
    }
  };
  for (int round = 0; round < 40; ++round) {
    for (PictureSurface* s : {&surface, &plain}) s->Clear();
    const int figures = near(1, 400);
    for (int f = 0; f < figures; ++f) {
      const int kind = near(0, 9);
      const int32_t x = coordinate(6740), y = coordinate(2835);
      const int32_t x2 = kind == 0 ? x : coordinate(6740), y2 = kind == 1 ? y : coordinate(2835);
      const int32_t w = near(-200, 200), h = near(-200, 200);
      const Rgb colour = RgbColour(near(0, 255), near(0, 255), near(0, 255));
      for (PictureSurface* s : {&surface, &plain}) {
        if (kind < 6) {
          s->Line(x, y, x2, y2);
          s->LineTo(x2 + w, y2 + h);
        } else if (kind == 6) {
          s->RectOutline(x, y, w, h);
        } else if (kind == 7) {
          s->FillRect(x, y, w, h);
        } else {
          s->FillRect(x, y, w, h, colour);
        }
      }
    }
    ASSERT_TRUE(surface.Image() == plain.Image()) << round;
  }
}

// A plot handed over whole is drawn when its pass ends, from the model as it
// was then, and not at all when a clear comes first.
TEST_F(PictureSurfaceTest, APlotDrawnLaterShowsTheModelAsItWasWhenHandedOver) {
  StringModel m;
  m.NGridCells = 50;
  LoadModel(m);
  for (int32_t i = 1; i <= 50; ++i) m.Y[i] = 0.02 * (i % 7) - 0.05;
  m.Paused = 1;
  m.NSelected = 3;
  m.SelectedCells[1] = 4;
  m.SelectedCells[2] = 20;
  m.SelectedCells[3] = 33;
  m.MSelected = 20;
  PictureSurface plain;
  plain.SetTwipsGeometry(120, 2520, 6800, 2895);
  plain.SetDrawEachFigureAtOnce(true);
  ASSERT_TRUE(surface.KeepsFiguresBack());
  ASSERT_FALSE(plain.KeepsFiguresBack());

  DrawProfilePlot(m, ProfilePlot::Displacement, plain);
  DrawProfilePlot(m, ProfilePlot::Displacement, surface);
  surface.Line(0, 100, 3000, 100);  // a figure after the plot stays on top
  plain.Line(0, 100, 3000, 100);
  // Changes to the model after the hand-over do not reach the picture.
  m.Y[10] = 0.3;
  m.SelectedCells[2] = 40;
  m.NSelected = 2;
  m.MSelected = 7;
  EXPECT_TRUE(surface.Image() == plain.Image());
  EXPECT_GT(Drawn().size(), 449u);

  // Drawn over and over without a clear, as all stored states are.
  for (int k = 0; k < 3; ++k) {
    m.Y[5 + k] = -0.2;
    DrawProfilePlot(m, ProfilePlot::Displacement, plain);
    DrawProfilePlot(m, ProfilePlot::Velocity, plain);
    DrawProfilePlot(m, ProfilePlot::Displacement, surface);
    DrawProfilePlot(m, ProfilePlot::Velocity, surface);
  }
  EXPECT_TRUE(surface.Image() == plain.Image());

  surface.Clear();
  DrawProfilePlot(m, ProfilePlot::Density, surface);
  surface.Clear();
  EXPECT_TRUE(Drawn().empty());
}

TEST_F(PictureSurfaceTest, RepaintShowsTheRetainedDrawingInsideTheBorder) {
  surface.Line(0, 0, 150, 0);
  surface.FillRect(1500, 1500, 150, 150, RgbColour(0, 0, 255));
  for (int repaint = 0; repaint < 2; ++repaint) {
    const QImage screen = surface.grab().toImage();
    EXPECT_EQ(screen.pixelColor(2, 2), QColor(Qt::black));  // drawing area starts inside
    EXPECT_EQ(screen.pixelColor(12, 2), QColor(Qt::black));
    EXPECT_EQ(screen.pixelColor(13, 2), surface.BackColour());
    EXPECT_EQ(screen.pixelColor(2 + 105, 2 + 105), QColor(0, 0, 255));
    EXPECT_NE(screen.pixelColor(0, 0), surface.BackColour());  // the sunken border
  }
  surface.Line(0, 30, 150, 30);  // drawing goes on after a repaint
  EXPECT_EQ(surface.grab().toImage().pixelColor(2, 4), QColor(Qt::black));
}

TEST_F(PictureSurfaceTest, MousePressGivesXInTwipsOfTheDrawingArea) {
  QSignalSpy presses(&surface, &PictureSurface::mouseDown);
  surface.show();
  QTest::mousePress(&surface, Qt::LeftButton, {}, QPoint(2 + 100, 50));
  QTest::mousePress(&surface, Qt::RightButton, {}, QPoint(2, 150));
  QTest::mousePress(&surface, Qt::MiddleButton, {}, QPoint(2 + 448, 10));
  ASSERT_EQ(presses.size(), 3);
  EXPECT_DOUBLE_EQ(presses[0][0].toDouble(), 1500.0);
  EXPECT_DOUBLE_EQ(presses[1][0].toDouble(), 0.0);
  EXPECT_DOUBLE_EQ(presses[2][0].toDouble(), 6720.0);
}

}  // namespace
}  // namespace tonvale
