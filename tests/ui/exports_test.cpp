// Pictures and tables of the window: a PNG at 1x is the screen's plot pixel
// for pixel and at 2x the same lines drawn anew; the SVG reads back and its
// displacement curve is one path through the vertices the plot routine
// drew; the PDF is one A4 landscape page; the CSV exports hold the store and
// say when it is empty; a save that fails is reported and leaves the old file.

#include "ui/exports.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>
#include <QXmlStreamReader>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "files/csv_writer.h"
#include "model/numbers.h"
#include "plots/profile_plot.h"
#include "support/file_contents.h"
#include "support/recording_surface.h"
#include "support/temp_folder.h"
#include "ui/desktop_window.h"
#include "ui/frm_tonvale.h"
#include "ui/picture_surface.h"
#include "ui/qt_app.h"
#include "ui/scripted_platform.h"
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

  // The vertices the plot routine draws, in the screen's pixels.
  const PictureSurface& s = *window.pctDisplacementPlot;
  test::RecordingSurface recorded(s.InnerWidth(), s.InnerHeight(), s.InnerWidthPixels());
  DrawProfilePlot(window.m, ProfilePlot::Displacement, recorded);
  std::vector<QPointF> expected;
  auto pixel = [&](int32_t x, int32_t y) {
    return QPointF(RoundHalfEven(x / s.Scale().x), RoundHalfEven(y / s.Scale().y));
  };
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
  EXPECT_EQ(lines[0], expected);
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
  EXPECT_EQ(desktop.Action("actCopyPicture")->shortcut(),
            QKeySequence(QStringLiteral("Ctrl+Shift+C")));
}

}  // namespace
}  // namespace tonvale
