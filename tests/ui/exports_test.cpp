// Pictures and tables of the window: a PNG at 1x is the screen's plot pixel
// for pixel and at 2x the same lines drawn anew; the SVG reads back and its
// displacement curve is one path through the vertices the plot routine
// drew; the PDF is one A4 landscape page; the CSV exports hold the store and
// say when it is empty; a save that fails is reported and leaves the old file.

#include "ui/desktop/exports.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTest>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "files/csv_writer.h"
#include "model/numbers.h"
#include "plots/profile_plot.h"
#include "support/file_contents.h"
#include "support/recording_surface.h"
#include "support/temp_folder.h"
#include "ui/binding/frm_tonvale.h"
#include "ui/desktop/desktop_window.h"
#include "ui/lab/form_setup_source.h"
#include "ui/lab/lab_window.h"
#include "ui/qt_app.h"
#include "ui/scripted_platform.h"
#include "ui/widgets/caption_button.h"
#include "ui/widgets/field_text.h"
#include "ui/widgets/picture_surface.h"
#include "ui/window_driver.h"

namespace tonvale {
namespace {

namespace fs = std::filesystem;

class ExportsTest : public test::WidgetTest {
 protected:
  ExportsTest() { window.show(); }
  ~ExportsTest() override { EXPECT_TRUE(platform.AllAnswersUsed()); }

  // A run of a few snapshots, paused, so that every plot shows something.
  void RunAFewSnapshots(int32_t snapshots) {
    test::BeginRun(window);
    test::TickUntilStored(window, snapshots);
    window.cmdPause_Click();
    QCoreApplication::processEvents();
  }

  test::ScriptedPlatform platform;
  frmTonvale window{platform};
  test::TempFolder folder{"exports"};
};

const PictureKind kPlots[] = {PictureKind::Displacement, PictureKind::Density,
                              PictureKind::Velocity, PictureKind::SpaceTime};

PictureSurface* SurfaceOf(frmTonvale& w, PictureKind which) {
  switch (which) {
    case PictureKind::Displacement:
      return w.pctDisplacementPlot;
    case PictureKind::Density:
      return w.pctDensityPlot;
    case PictureKind::Velocity:
      return w.pctVelocityPlot;
    default:
      return w.pctSpaceTime;
  }
}

bool IsInk(QRgb pixel, QRgb back) { return (pixel & 0xffffff) != (back & 0xffffff); }

// What is saved is what is shown: at 1x every plot (the space-time picture
// after the end of a run too) is the screen's image pixel for pixel; at 2x
// and 4x it is the same drawing on a finer grid, every pixel of ink on the
// screen inked in or next to its block of the larger picture, and sharp: nothing but
// the colours the screen uses.
TEST_F(ExportsTest, PlotPicturesAreTheScreensDrawingAtTheirScale) {
  RunAFewSnapshots(4);
  window.pctSpaceTime_Paint();
  for (PictureKind which : kPlots) {
    SCOPED_TRACE(int(which));
    const PictureSurface& s = *SurfaceOf(window, which);
    const QImage screen = s.Image().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(test::IsBlank(s));
    const QImage one = PictureImage(window, which, 1);
    ASSERT_EQ(one.size(), screen.size());
    EXPECT_EQ(one, screen);

    for (int scale : {2, 4}) {
      const QImage big = PictureImage(window, which, scale);
      if (qEnvironmentVariableIsSet("TONVALE_EXPORTS_LOOK")) {
        big.save(QString("/tmp/exports-look-%1-%2.png").arg(int(which)).arg(scale));
        screen.save(QString("/tmp/exports-look-%1-1.png").arg(int(which)));
      }
      ASSERT_EQ(big.size(), screen.size() * scale);
      const QRgb back = s.BackColour().rgb();
      int missing = 0, ink = 0;
      for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
          if (!IsInk(screen.pixel(x, y), back)) continue;
          ++ink;
          bool inked = false;
          // A diagonal is rasterised anew on the finer grid: its steps may
          // fall one screen pixel aside.
          for (int dy = -scale; dy < 2 * scale && !inked; ++dy)
            for (int dx = -scale; dx < 2 * scale && !inked; ++dx)
              inked = big.valid(x * scale + dx, y * scale + dy) &&
                      IsInk(big.pixel(x * scale + dx, y * scale + dy), back);
          if (!inked) ++missing;
        }
      }
      EXPECT_EQ(missing, 0) << "scale " << scale << ": " << missing << " of " << ink;
      if (which != PictureKind::SpaceTime) {
        for (int y = 0; y < big.height(); ++y)
          for (int x = 0; x < big.width(); ++x) {
            const QRgb p = big.pixel(x, y) & 0xffffff;
            ASSERT_TRUE(p == (back & 0xffffff) || p == (s.ForeColour().rgb() & 0xffffff))
                << x << "," << y;
          }
      }
    }
  }
  // The screen's images were only read.
  EXPECT_FALSE(test::IsBlank(*window.pctDisplacementPlot));
}

// A plot cleared on the screen is exported cleared.
TEST_F(ExportsTest, AClearedPlotIsExportedCleared) {
  RunAFewSnapshots(2);
  window.cmdClearPlots_Click();
  ASSERT_TRUE(test::IsBlank(*window.pctDisplacementPlot));
  const QImage picture = PictureImage(window, PictureKind::Displacement, 2);
  QImage back(picture.size(), QImage::Format_RGB32);
  back.fill(window.pctDisplacementPlot->BackColour());
  EXPECT_EQ(picture, back);
}

// The whole client area has the window's size, and its plots are the
// screen's at their places.
TEST_F(ExportsTest, TheWindowsPictureHoldsThePlotsAsShown) {
  RunAFewSnapshots(2);
  const QImage one = PictureImage(window, PictureKind::Window, 1);
  ASSERT_EQ(one.size(), window.size());
  for (PictureKind which : kPlots) {
    const PictureSurface& s = *SurfaceOf(window, which);
    const QRect area(s.pos() + s.contentsRect().topLeft(), s.Image().size());
    EXPECT_EQ(one.copy(area), s.Image().convertToFormat(QImage::Format_RGB32)) << int(which);
  }
  EXPECT_EQ(PictureImage(window, PictureKind::Window, 2).size(), window.size() * 2);
}

// The pixels of `picture` and of the screen's grab of the window that
// differ inside `area` (in the window's pixels).
int Differing(const QImage& picture, const QImage& grab, const QRect& area) {
  int differing = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      differing += (picture.pixel(x, y) & 0xffffff) != (grab.pixel(x, y) & 0xffffff);
  return differing;
}

QRect DrawingArea(const PictureSurface& s) {
  return QRect(s.pos() + s.contentsRect().topLeft(), s.contentsRect().size());
}

// A picture shows what the screen shows: the exact curve over the
// displacement plot and, with multiple plots, every drawing the surfaces
// hold (snapshots browsed one over the other), pixel for pixel as the
// window's own grab; the title line too.
TEST_F(ExportsTest, TheWindowsPictureIsTheScreensGrabWithItsOverlays) {
  SetText(window.txtSchemeNumber, "2");
  window.SetExactCurveShown(true);
  RunAFewSnapshots(4);
  window.cmdMultiplePlots_Click();
  for (int k : {1, 3, 2}) window.vsbStoredStateNumber->setValue(k);
  QCoreApplication::processEvents();
  ASSERT_FALSE(window.pctDisplacementPlot->Overlay().isEmpty());

  const QImage grab = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage picture = PictureImage(window, PictureKind::Window, 1);
  ASSERT_EQ(picture.size(), grab.size());
  for (PictureKind which : kPlots) {
    EXPECT_EQ(Differing(picture, grab, DrawingArea(*SurfaceOf(window, which))), 0) << int(which);
  }
  // The curve is there: red on the screen and in the picture.
  int red = 0;
  const QRect plot = DrawingArea(*window.pctDisplacementPlot);
  for (int y = plot.top(); y <= plot.bottom(); ++y)
    for (int x = plot.left(); x <= plot.right(); ++x)
      red += qRed(picture.pixel(x, y)) > 150 && qGreen(picture.pixel(x, y)) < 100;
  EXPECT_GT(red, plot.width() / 2);
  // The title line, white on the window's picture as on the screen.
  EXPECT_EQ(Differing(picture, grab, window.lblStudentID->geometry()), 0);

  // A single plot shows the same pixels as its place in the window.
  const QImage alone = PictureImage(window, PictureKind::Displacement, 1);
  EXPECT_EQ(alone, picture.copy(plot));
  // The SVG and PDF carry the curve as a path of its own, in its colour.
  const QByteArray svg = PictureSvg(window, PictureKind::Displacement);
  EXPECT_TRUE(svg.contains("stroke=\"#ff0000\"")) << svg.left(3000).toStdString();
}

std::vector<std::vector<QPointF>> Polylines(const QByteArray& svg);

// Whether `image` has a pixel unlike `back` in the square of `reach`
// pixels either side of (x, y).
bool InkNear(const QImage& image, int x, int y, int reach, QRgb back) {
  for (int dy = -reach; dy <= reach; ++dy)
    for (int dx = -reach; dx <= reach; ++dx)
      if (image.valid(x + dx, y + dy) && IsInk(image.pixel(x + dx, y + dy), back)) return true;
  return false;
}

// A zoomed window, below and above 100 %, is pictured as it shows: at 1x
// the whole window, a plot alone and Copy Picture's image are its grab
// pixel for pixel, the plots (and the exact curve) filling their zoomed
// frames; at 2x and 4x the plots are drawn anew where the grab has them; the
// SVG has the zoomed size and its curve the zoomed places.
TEST_F(ExportsTest, AZoomedWindowIsPicturedAsItShows) {
  test::FreshSettings();
  DesktopWindow desktop{platform};
  desktop.show();
  frmTonvale& w = desktop.Form();
  SetText(w.txtSchemeNumber, "2");
  w.SetExactCurveShown(true);
  test::BeginRun(w);
  test::TickUntilStored(w, 3);
  w.cmdPause_Click();
  QCoreApplication::processEvents();
  for (int zoom : {67, 125}) {
    SCOPED_TRACE(zoom);
    desktop.SetZoomPercent(zoom);
    w.pctSpaceTime_Paint();
    QCoreApplication::processEvents();
    ASSERT_EQ(desktop.ZoomPercent(), zoom);
    ASSERT_FALSE(test::IsBlank(*w.pctDisplacementPlot));

    const QImage grab = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage picture = PictureImage(w, PictureKind::Window, 1);
    if (qEnvironmentVariableIsSet("TONVALE_EXPORTS_LOOK")) {
      grab.save(QString("/tmp/exports-look-zoom-%1-grab.png").arg(zoom));
      picture.save(QString("/tmp/exports-look-zoom-%1.png").arg(zoom));
      PictureImage(w, PictureKind::Window, 2)
          .save(QString("/tmp/exports-look-zoom-%1-2.png").arg(zoom));
    }
    ASSERT_EQ(picture.size(), grab.size());
    for (PictureKind which : kPlots) {
      const QRect area = DrawingArea(*SurfaceOf(w, which));
      EXPECT_EQ(Differing(picture, grab, area), 0) << int(which);
      EXPECT_EQ(PictureSize(w, which), area.size()) << int(which);
      EXPECT_EQ(PictureImage(w, which, 1), picture.copy(area)) << int(which);
    }
    EXPECT_EQ(Differing(picture, grab, w.lblStudentID->geometry()), 0);

    for (int scale : {2, 4}) {
      const QImage big = PictureImage(w, PictureKind::Window, scale);
      ASSERT_EQ(big.size(), grab.size() * scale);
      for (PictureKind which : {PictureKind::Displacement, PictureKind::Velocity}) {
        const PictureSurface& s = *SurfaceOf(w, which);
        const QRect area = DrawingArea(s);
        const QRgb back = s.BackColour().rgb();
        // Ink of the screen has ink of the picture at its place, and ink of
        // the picture has ink of the screen at its place: the same drawing
        // at the same size, rasterised anew.
        int missing = 0, astray = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
          for (int x = area.left(); x <= area.right(); ++x)
            if (IsInk(grab.pixel(x, y), back) &&
                !InkNear(big, x * scale + scale / 2, y * scale + scale / 2, 2 * scale, back))
              ++missing;
        const QRect bigArea(area.topLeft() * scale, area.size() * scale);
        for (int y = bigArea.top(); y <= bigArea.bottom(); ++y)
          for (int x = bigArea.left(); x <= bigArea.right(); ++x)
            if (IsInk(big.pixel(x, y), back) && !InkNear(grab, x / scale, y / scale, 2, back))
              ++astray;
        EXPECT_EQ(missing, 0) << "scale " << scale << " plot " << int(which);
        EXPECT_EQ(astray, 0) << "scale " << scale << " plot " << int(which);
      }
    }

    // The vector picture: the zoomed size, and the curve through the plot
    // routine's vertices at the zoomed places.
    const PictureSurface& s = *w.pctDisplacementPlot;
    const QByteArray svg = PictureSvg(w, PictureKind::Displacement);
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox(), QRect(QPoint(), DrawingArea(s).size()));
    test::RecordingSurface recorded(s.InnerWidth(), s.InnerHeight(), s.InnerWidthPixels());
    DrawProfilePlot(w.m, ProfilePlot::Displacement, recorded);
    const auto first = std::find_if(recorded.calls.begin(), recorded.calls.end(),
                                    [](const auto& c) { return c.kind == test::DrawKind::Line; });
    ASSERT_NE(first, recorded.calls.end());
    const auto lines = Polylines(svg);
    ASSERT_FALSE(lines.empty());
    ASSERT_GE(lines[0].size(), 2u);
    const double z = zoom / 100.0;
    EXPECT_NEAR(lines[0][0].x(), first->a / s.Scale().x * z, 1e-3);
    EXPECT_NEAR(lines[0][0].y(), first->b / s.Scale().y * z, 1e-3);
    EXPECT_NEAR(lines[0][1].x(), first->c / s.Scale().x * z, 1e-3);
    EXPECT_NEAR(lines[0][1].y(), first->d / s.Scale().y * z, 1e-3);
    const QSvgRenderer whole(PictureSvg(w, PictureKind::Window));
    EXPECT_EQ(whole.viewBox(), QRect(QPoint(), w.size()));
  }
  // With multiple plots the screen's drawings one over the other, as shown.
  w.cmdMultiplePlots_Click();
  for (int k : {1, 3, 2}) w.vsbStoredStateNumber->setValue(k);
  QCoreApplication::processEvents();
  const QImage grab = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage picture = PictureImage(w, PictureKind::Window, 1);
  for (PictureKind which : kPlots)
    EXPECT_EQ(Differing(picture, grab, DrawingArea(*SurfaceOf(w, which))), 0) << int(which);
}

// The title line of a picture is read as on the screen: white letters on
// the window's picture, not on a pale panel (which the screen does not
// have), in the PNG, the SVG and Copy Picture alike.
TEST_F(ExportsTest, TheTitleLineLooksAsOnTheScreen) {
  const QRect title = window.lblStudentID->geometry();
  const QImage grab = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const auto meanLightness = [&](const QImage& image, double scale) {
    double sum = 0;
    int n = 0;
    const QRect area(title.topLeft() * scale, title.size() * scale);
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x, ++n)
        sum += QColor(image.pixel(x, y)).lightnessF();
    return sum / n;
  };
  const double screen = meanLightness(grab, 1);
  EXPECT_NEAR(meanLightness(PictureImage(window, PictureKind::Window, 2), 2), screen, 0.03);
  QImage svg(window.size(), QImage::Format_RGB32);
  svg.fill(Qt::white);
  {
    QPainter painter(&svg);
    QSvgRenderer(PictureSvg(window, PictureKind::Window)).render(&painter);
  }
  EXPECT_NEAR(meanLightness(svg, 1), screen, 0.03);
}

// Whole Window is the main window, also once the lab was opened and
// minimised (the lab is a window of its own).
TEST_F(ExportsTest, TheWholeWindowIsTheMainWindowWithTheLabOpen) {
  const QImage before = PictureImage(window, PictureKind::Window, 1);
  LabWindow& lab = OpenSchemeLab(window);
  lab.showMinimized();
  QCoreApplication::processEvents();
  EXPECT_EQ(PictureImage(window, PictureKind::Window, 1), before);
  lab.close();
}

// The whole window's SVG after a whole run holds the window's picture once,
// and the grey space-time picture as one image (not a box per cell and
// snapshot); it stays small.
TEST_F(ExportsTest, TheWindowsSvgHoldsTheBackgroundOnce) {
  test::BeginRun(window);
  platform.QueueText("no");  // not all stored states over each other
  while (window.m.Paused == 0) window.tmrMetronome_Timer();
  ASSERT_FALSE(test::IsBlank(*window.pctSpaceTime));
  const QByteArray whole = PictureSvg(window, PictureKind::Window);
  if (qEnvironmentVariableIsSet("TONVALE_EXPORTS_LOOK")) {
    QFile out("/tmp/exports-look-window.svg");
    if (out.open(QIODevice::WriteOnly)) out.write(whole);
  }
  EXPECT_EQ(whole.count("<image x=\"0\" y=\"0\" width=\"1024\" height=\"1024\""), 1);
  EXPECT_LT(whole.count("<rect"), 100);
  EXPECT_LT(whole.size(), 1024 * 1024);
  // The space-time picture alone is the screen's image.
  QImage drawn(PictureSize(window, PictureKind::SpaceTime), QImage::Format_RGB32);
  {
    QPainter painter(&drawn);
    QSvgRenderer(PictureSvg(window, PictureKind::SpaceTime)).render(&painter);
  }
  EXPECT_EQ(drawn, window.pctSpaceTime->Image().convertToFormat(QImage::Format_RGB32));
}

// Copy Picture draws the button that has the focus as the screen does: its
// caption and focus ring on the button's colour.
TEST_F(ExportsTest, CopyPictureShowsTheFocusedButtonAsTheScreenDoes) {
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  // A graphical button, drawn in its own colour, and a plain one.
  for (CaptionButton* button : window.findChildren<CaptionButton*>()) {
    button->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(button->hasFocus());
    const QImage grab = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage picture = PictureImage(window, PictureKind::Window, 1);
    EXPECT_EQ(Differing(picture, grab, button->geometry()), 0)
        << button->objectName().toStdString();
  }
  window.cmdBegin->setFocus(Qt::TabFocusReason);
  const QImage grab = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage picture = PictureImage(window, PictureKind::Window, 1);
  if (qEnvironmentVariableIsSet("TONVALE_EXPORTS_LOOK")) {
    grab.save("/tmp/exports-look-grab.png");
    picture.save("/tmp/exports-look-window.png");
    PictureImage(window, PictureKind::Window, 2).save("/tmp/exports-look-window-2.png");
  }
}

// A plot for a report: the screen's plot, pixel for pixel, framed on white
// with its limits as the fields show them, the ends of the string and a
// caption; the SVG keeps them as text.
TEST_F(ExportsTest, APlotWithAxesHoldsThePlotItsLimitsAndACaption) {
  RunAFewSnapshots(2);
  const QImage plot = PictureImage(window, PictureKind::Displacement, 1);
  const QImage framed = PictureImage(window, PictureKind::DisplacementWithAxes, 1);
  if (qEnvironmentVariableIsSet("TONVALE_EXPORTS_LOOK")) {
    PictureImage(window, PictureKind::DisplacementWithAxes, 2).save("/tmp/exports-look-axes.png");
  }
  ASSERT_GT(framed.width(), plot.width());
  ASSERT_GT(framed.height(), plot.height());
  std::optional<QPoint> at;
  for (int y = 0; y + plot.height() <= framed.height() && !at; ++y)
    for (int x = 0; x + plot.width() <= framed.width() && !at; ++x)
      if (framed.copy(QRect(QPoint(x, y), plot.size())) == plot) at = QPoint(x, y);
  ASSERT_TRUE(at.has_value());
  EXPECT_GT(at->x(), 10);  // room for the limits at the left
  EXPECT_EQ(framed.pixel(0, 0) & 0xffffff, 0xffffffu);

  const QByteArray svg = PictureSvg(window, PictureKind::DisplacementWithAxes);
  ASSERT_TRUE(QSvgRenderer(svg).isValid());
  EXPECT_TRUE(svg.contains(window.txtDisplacementMax->text().trimmed().toUtf8()));
  EXPECT_TRUE(svg.contains(window.txtDisplacementMin->text().trimmed().toUtf8()));
  EXPECT_TRUE(svg.contains("Displacement along the string"));
  EXPECT_TRUE(svg.contains("Scheme "));
}

// The points of every polyline of an SVG, in order.
std::vector<std::vector<QPointF>> Polylines(const QByteArray& svg) {
  std::vector<std::vector<QPointF>> lines;
  QXmlStreamReader xml(svg);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"polyline") continue;
    std::vector<QPointF> points;
    const QStringList numbers = xml.attributes()
                                    .value(QStringLiteral("points"))
                                    .toString()
                                    .split(QRegularExpression("[ ,]+"), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i + 1 < numbers.size(); i += 2)
      points.emplace_back(numbers[i].toDouble(), numbers[i + 1].toDouble());
    lines.push_back(points);
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return lines;
}

TEST_F(ExportsTest, TheSvgCurveIsOnePathThroughThePlotsVertices) {
  RunAFewSnapshots(3);
  const QByteArray svg = PictureSvg(window, PictureKind::Displacement);
  QSvgRenderer renderer(svg);
  ASSERT_TRUE(renderer.isValid());
  const QSize size = PictureSize(window, PictureKind::Displacement);
  EXPECT_EQ(renderer.viewBox(), QRect(QPoint(), size));

  // The vertices the plot routine draws, in the screen's pixels, exactly:
  // not put on whole pixels as the screen's image must.
  const PictureSurface& s = *window.pctDisplacementPlot;
  test::RecordingSurface recorded(s.InnerWidth(), s.InnerHeight(), s.InnerWidthPixels());
  DrawProfilePlot(window.m, ProfilePlot::Displacement, recorded);
  std::vector<QPointF> expected;
  auto pixel = [&](int32_t x, int32_t y) { return QPointF(x / s.Scale().x, y / s.Scale().y); };
  for (const test::DrawCall& c : recorded.calls) {
    if (c.kind == test::DrawKind::Line) {
      expected.push_back(pixel(c.a, c.b));
      expected.push_back(pixel(c.c, c.d));
    } else if (c.kind == test::DrawKind::LineTo) {
      expected.push_back(pixel(c.a, c.b));
    }
  }
  const auto lines = Polylines(svg);
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(lines[0].size(), expected.size());
  int between = 0;  // vertices between whole pixels
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(lines[0][i].x(), expected[i].x(), 1e-3) << i;
    EXPECT_NEAR(lines[0][i].y(), expected[i].y(), 1e-3) << i;
    between += std::fabs(lines[0][i].y() - std::round(lines[0][i].y())) > 0.01;
  }
  EXPECT_GT(between, int(expected.size()) / 4);
  // The marker of the current cell is a rectangle.
  EXPECT_TRUE(svg.contains("<rect")) << svg.left(2000).toStdString();

  // The whole window keeps the controls' texts as text.
  const QByteArray whole = PictureSvg(window, PictureKind::Window);
  ASSERT_TRUE(QSvgRenderer(whole).isValid());
  EXPECT_TRUE(whole.contains("<text")) << "no text in the window's SVG";
  EXPECT_TRUE(whole.contains("Begin"));
}

TEST_F(ExportsTest, ThePdfIsOneA4LandscapePage) {
  RunAFewSnapshots(2);
  window.m.TitleText = "Ada, 13.12.2026, modes";
  for (PictureKind which : {PictureKind::Window, PictureKind::Velocity}) {
    const QByteArray pdf = PicturePdf(window, which);
    EXPECT_TRUE(pdf.startsWith("%PDF-1."));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    EXPECT_GT(pdf.size(), 2000);
    // One page object, A4 across: 297 x 210 mm in points.
    const qsizetype pages = pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") +
                            pdf.count("/Type /Page/") + pdf.count("/Type /Page>");
    EXPECT_EQ(pages, 1) << pdf.left(3000).toStdString();
    EXPECT_TRUE(pdf.contains("/MediaBox [0 0 842.000000 595.000000]"))
        << pdf.left(3000).toStdString();
  }
  if (qEnvironmentVariableIsSet("TONVALE_EXPORTS_LOOK")) {
    SavePicture("/tmp/exports-look-window.pdf", window, PictureKind::Window, PictureFormat::Pdf, 1);
    SavePicture("/tmp/exports-look-window.svg", window, PictureKind::Window, PictureFormat::Svg, 1);
    SavePicture("/tmp/exports-look-window-2x.png", window, PictureKind::Window, PictureFormat::Png,
                2);
    SaveSnapshotsCsv("/tmp/exports-look-data.csv", window.m);
    SaveCurrentProfilesCsv("/tmp/exports-look-profiles.csv", window.m);
    SaveSelectedCellsCsv("/tmp/exports-look-cells.csv", window.m);
  }
  EXPECT_EQ(PictureCaption(window), "Ada, 13.12.2026, modes\n" + TimeText(window.m.Time) +
                                        "   Scheme " + IntText(window.m.NDifferenceScheme) +
                                        "   N = " + IntText(window.m.NGridCells));
}

// Export Picture asks for the file, takes the format from its suffix and,
// for a PNG, the scale; a scale it cannot draw is refused with a message.
TEST_F(ExportsTest, ExportPictureTakesTheFormatFromTheNameAndAsksThePngsScale) {
  RunAFewSnapshots(2);
  const fs::path png = folder / "plot";  // no suffix: a PNG
  platform.QueueFile(png.string());
  platform.QueueText("4");
  EXPECT_EQ(ExportPicture(window, PictureKind::Density),
            "Picture saved to " + png.string() + ".png");
  QImage saved;
  ASSERT_TRUE(saved.load(QString::fromStdString(png.string() + ".png")));
  EXPECT_EQ(saved.size(), PictureSize(window, PictureKind::Density) * 4);

  for (const char* name : {"w.SVG", "w.pdf"}) {
    platform.QueueFile((folder / name).string());
    EXPECT_FALSE(ExportPicture(window, PictureKind::Window).empty());
  }
  EXPECT_TRUE(test::FileContents(folder / "w.SVG").find("<svg") != std::string::npos);
  EXPECT_EQ(test::FileContents(folder / "w.pdf").substr(0, 5), "%PDF-");

  platform.QueueFile((folder / "refused.png").string());
  platform.QueueText("3");
  EXPECT_EQ(ExportPicture(window, PictureKind::Window), "");
  EXPECT_EQ(platform.Shown().back().text,
            "The picture can be drawn at 1, 2 or 4 times the size of the screen.");
  EXPECT_FALSE(fs::exists(folder / "refused.png"));

  platform.QueueFile(std::nullopt);
  EXPECT_EQ(ExportPicture(window, PictureKind::Window), "");
}

TEST_F(ExportsTest, CopyPicturePutsThePngOnTheClipboard) {
  RunAFewSnapshots(2);
  EXPECT_FALSE(CopyPicture(window).empty());
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  QImage fromPng;
  ASSERT_TRUE(fromPng.loadFromData(data->data("image/png"), "PNG"));
  EXPECT_EQ(fromPng.size(), window.size() * 2);
}

// The data export holds the store as the files' tests check it; an empty
// store gives the header alone and says so.
TEST_F(ExportsTest, DataExportHoldsTheStoreAndSaysWhenItIsEmpty) {
  const fs::path path = folder / "data.csv";
  window.m.NStoredStates = 0;  // nothing captured yet
  StringSink header;
  ASSERT_TRUE(WriteSnapshotsCsv(window.m, header));

  RunAFewSnapshots(3);
  platform.QueueFile(path.string());
  EXPECT_EQ(ExportDataCsv(window), "Snapshots saved to " + path.string());
  StringSink expected;
  ASSERT_TRUE(WriteSnapshotsCsv(window.m, expected));
  EXPECT_EQ(test::FileContents(path), expected.text());
  ASSERT_EQ(platform.Progresses().size(), 1u);

  // Restart keeps snapshot 0; a new grid empties the store.
  window.txtNGridCells->setText("11");
  window.txtNGridCells_Change();
  platform.QueueFile((folder / "empty").string());
  EXPECT_EQ(ExportDataCsv(window), kEmptyStoreExported);
  EXPECT_EQ(test::FileContents(folder / "empty.csv"), std::string(kSnapshotHeader) + "\n");

  platform.QueueFile((folder / "profiles.csv").string());
  EXPECT_FALSE(ExportCurrentProfilesCsv(window).empty());
  StringSink profiles;
  ASSERT_TRUE(WriteCurrentProfilesCsv(window.m, profiles));
  EXPECT_EQ(test::FileContents(folder / "profiles.csv"), profiles.text());

  platform.QueueFile((folder / "cells.csv").string());
  EXPECT_FALSE(ExportSelectedCellsCsv(window).empty());
  StringSink cells;
  ASSERT_TRUE(WriteSelectedCellsCsv(window.m, cells));
  EXPECT_EQ(test::FileContents(folder / "cells.csv"), cells.text());
}

// Writing where no one may write (a folder that is a file, root included)
// is reported as the other saves report it, naming the file; the old file
// beside it stays as it was.
TEST_F(ExportsTest, AnExportThatCannotBeWrittenIsReportedAndTheOldFileStays) {
  RunAFewSnapshots(2);
  const fs::path notAFolder = folder / "old.csv";
  std::ofstream(notAFolder) << "old data";
  struct Case {
    const char* name;
    std::string (*run)(frmTonvale&);
    bool asksScale;
  };
  const Case cases[] = {
      {"data.csv", ExportDataCsv, false},
      {"profiles.csv", ExportCurrentProfilesCsv, false},
      {"cells.csv", ExportSelectedCellsCsv, false},
      {"picture.png", [](frmTonvale& w) { return ExportPicture(w, PictureKind::Window); }, true},
      {"picture.svg", [](frmTonvale& w) { return ExportPicture(w, PictureKind::SpaceTime); },
       false},
      {"picture.pdf", [](frmTonvale& w) { return ExportPicture(w, PictureKind::Density); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path target = notAFolder / c.name;
    platform.QueueFile(target.string());
    if (c.asksScale) platform.QueueText("2");
    const size_t shown = platform.Shown().size();
    EXPECT_EQ(c.run(window), "");
    ASSERT_GT(platform.Shown().size(), shown);
    EXPECT_EQ(platform.Shown().back().kind, test::BoxKind::Message);
    EXPECT_NE(platform.Shown().back().text.find(target.string()), std::string::npos)
        << platform.Shown().back().text;
    EXPECT_EQ(test::FileContents(notAFolder), "old data");
  }
}

// The File menu's export items run the exports; what they say goes to the
// status line.
TEST_F(ExportsTest, TheFileMenuRunsTheExports) {
  test::FreshSettings();
  DesktopWindow desktop{platform};
  platform.QueueFile((folder / "menu.csv").string());
  desktop.Action("actExportData")->trigger();
  EXPECT_TRUE(fs::exists(folder / "menu.csv"));
  platform.QueueFile((folder / "menu.svg").string());
  desktop.Action("actExportWindow")->trigger();
  EXPECT_TRUE(fs::exists(folder / "menu.svg"));
  // The plots with axes are items of their own, which say so.
  platform.QueueFile((folder / "axes.svg").string());
  QAction* axes = desktop.Action("actExportVelocityAxes");
  ASSERT_NE(axes, nullptr);
  EXPECT_TRUE(axes->text().remove(u'&').contains(QStringLiteral("Axes and Caption")));
  axes->trigger();
  EXPECT_TRUE(fs::exists(folder / "axes.svg")) << platform.Shown().size();
  EXPECT_TRUE(test::FileContents(folder / "axes.svg").find("Velocity along") != std::string::npos);
  EXPECT_EQ(desktop.Action("actCopyPicture")->shortcut(),
            QKeySequence(QStringLiteral("Ctrl+Shift+C")));
}

}  // namespace
}  // namespace tonvale
