#include <qdrawutil.h>

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QShortcut>
#include <QSvgGenerator>
#include <QWidget>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <optional>

#include "form/saving.h"
#include "model/numbers.h"
#include "model/snapshot_store.h"
#include "plots/profile_plot.h"
#include "plots/space_time.h"
#include "texts/translation.h"
#include "ui/binding/frm_tonvale.h"
#include "ui/desktop/exports.h"
#include "ui/widgets/painter_surface.h"
#include "ui/widgets/picture_surface.h"

namespace tonvale {
namespace {

//: File dialog filters: translate the descriptions only, keep every | and every pattern
constexpr const char* kPictureFilter = QT_TRANSLATE_NOOP(
    "FileFilters", "PNG Image (*.png)|*.png|SVG Image (*.svg)|*.svg|PDF Document (*.pdf)|*.pdf");

QString Translated(const char* text) { return QCoreApplication::translate("Exports", text); }
// A light compression: the pictures are mostly flat colour, and the heavier
// levels take several times as long for a few per cent.
constexpr int kPngQuality = 80;

// The plot a picture with axes frames; any other kind is itself.
PictureKind PlainKind(PictureKind which) {
  switch (which) {
    case PictureKind::DisplacementWithAxes:
      return PictureKind::Displacement;
    case PictureKind::DensityWithAxes:
      return PictureKind::Density;
    case PictureKind::VelocityWithAxes:
      return PictureKind::Velocity;
    default:
      return which;
  }
}

bool HasAxes(PictureKind which) { return PlainKind(which) != which; }

PictureSurface* SurfaceOf(const frmTonvale& w, PictureKind which) {
  switch (PlainKind(which)) {
    case PictureKind::Displacement:
      return w.pctDisplacementPlot;
    case PictureKind::Density:
      return w.pctDensityPlot;
    case PictureKind::Velocity:
      return w.pctVelocityPlot;
    case PictureKind::SpaceTime:
      return w.pctSpaceTime;
    default:
      break;
  }
  return nullptr;
}

PictureKind KindOf(const frmTonvale& w, const PictureSurface* s) {
  if (s == w.pctDisplacementPlot) return PictureKind::Displacement;
  if (s == w.pctDensityPlot) return PictureKind::Density;
  if (s == w.pctVelocityPlot) return PictureKind::Velocity;
  return PictureKind::SpaceTime;
}

// Whether the screen's surface shows anything but its background: a plot
// cleared on the screen (Clear Plots, or the space-time picture before the
// end of a run) is exported cleared too.
bool ShowsDrawing(const PictureSurface& s) {
  const QImage& image = s.Image();
  const QRgb back = s.BackColour().rgb() | 0xff000000u;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if ((line[x] | 0xff000000u) != back) return true;
  }
  return false;
}

// The drawing area as the screen shows it: the plot's logical pixels, each
// the zoom times its size.
QSize PictureSize(const PictureSurface& s) {
  const QSize logical(TwipsToPixels(s.InnerWidth(), s.Scale().x),
                      TwipsToPixels(s.InnerHeight(), s.Scale().y));
  if (s.Zoom() == 1.0) return logical;
  return QSize(int(std::lround(logical.width() * s.Zoom())),
               int(std::lround(logical.height() * s.Zoom())));
}

void PaintOverlay(const PictureSurface& s, QPainter& painter);
void DrawPlot(const frmTonvale& w, PictureKind which, Surface& out);

// The plot of one surface on `painter` at the top-left corner of the
// drawing area, drawn anew from the model, and what the screen shows over
// it.
void PaintPlot(const frmTonvale& w, const PictureSurface& s, PictureKind which, QPainter& painter,
               bool vector, double grid) {
  const QTransform unzoomed = painter.transform();
  PainterSurface out(painter, vector ? PainterSurface::Kind::Vector : PainterSurface::Kind::Raster,
                     grid, s.Scale(), s.InnerWidth(), s.InnerHeight(), s.BackColour(),
                     s.ForeColour(), s.Zoom());
  out.Clear();
  // A cleared plot is exported cleared, with the curve over it if any.
  const bool drawn = ShowsDrawing(s);
  const bool multiple = w.m.MultiplePlots != 0 && which != PictureKind::SpaceTime;
  if (drawn && (multiple || (vector && which == PictureKind::SpaceTime))) {
    // With multiple plots the surface holds every drawing since the last
    // clear (snapshots browsed, all stored states): that is only in its
    // image, which the picture shows as it is. The space-time picture, a
    // box for every cell of every snapshot, goes into a vector picture as
    // the one image it is on the screen.
    out.DrawScreenImage(s.Image());
  } else if (drawn) {
    DrawPlot(w, which, out);
  }
  out.Finish();
  // The curve is placed in the zoomed pixels themselves.
  if (s.Zoom() != 1.0) painter.setTransform(unzoomed);
  PaintOverlay(s, painter);
}

// The curve the screen puts over the plot (the exact solution), antialiased
// as there, at its exact places, the zoom's too.
void PaintOverlay(const PictureSurface& s, QPainter& painter) {
  const QPolygonF& twips = s.Overlay();
  if (twips.isEmpty()) return;
  QPolygonF pixels(twips.size());
  const double zoom = s.Zoom();
  for (qsizetype i = 0; i < twips.size(); ++i) {
    pixels[i] = zoom == 1.0
                    ? QPointF(twips[i].x() / s.Scale().x, twips[i].y() / s.Scale().y)
                    : QPointF(twips[i].x() / s.Scale().x * zoom, twips[i].y() / s.Scale().y * zoom);
  }
  painter.save();
  painter.setClipRect(QRectF(QPointF(0, 0), QSizeF(PictureSize(s))), Qt::IntersectClip);
  painter.setRenderHint(QPainter::Antialiasing);
  QPen pen(s.OverlayColour());
  pen.setWidthF(1.0);
  painter.setPen(pen);
  painter.drawPolyline(pixels);
  painter.restore();
}

void DrawPlot(const frmTonvale& w, PictureKind which, Surface& out) {
  switch (which) {
    case PictureKind::Displacement:
      DrawProfilePlot(w.m, ProfilePlot::Displacement, out);
      break;
    case PictureKind::Density:
      DrawProfilePlot(w.m, ProfilePlot::Density, out);
      break;
    case PictureKind::Velocity:
      DrawProfilePlot(w.m, ProfilePlot::Velocity, out);
      break;
    case PictureKind::SpaceTime:
      PaintSpaceTime(w.m, out);
      break;
    default:
      break;
  }
}

// Where the parts of a plot with axes go, in the screen's pixels.
struct AxesLayout {
  QFont font;
  QRectF plot;     // the drawing area
  QRectF caption;  // below the ends of the string
  QSize size;      // of the whole picture
  QString lower, upper, captionText;
};

AxesLayout AxesLayoutOf(frmTonvale& w, PictureKind which) {
  AxesLayout a;
  a.font = w.font();
  // In the picture's own units (the screen's pixels), whatever resolution
  // the file gives them: the layout measured here is the one drawn.
  a.font.setPixelSize(12);
  const QFontMetricsF metrics(a.font);
  const QLineEdit* lower = which == PictureKind::DisplacementWithAxes ? w.txtDisplacementMin
                           : which == PictureKind::DensityWithAxes    ? w.txtDensityMin
                                                                      : w.txtVelocityMin;
  const QLineEdit* upper = which == PictureKind::DisplacementWithAxes ? w.txtDisplacementMax
                           : which == PictureKind::DensityWithAxes    ? w.txtDensityMax
                                                                      : w.txtVelocityMax;
  a.lower = lower->text().trimmed();
  a.upper = upper->text().trimmed();
  const char* name =
      which == PictureKind::DisplacementWithAxes
          ? QT_TRANSLATE_NOOP("Exports", "Displacement along the string, x from 0 to 1.")
      : which == PictureKind::DensityWithAxes
          ? QT_TRANSLATE_NOOP("Exports", "Density along the string, x from 0 to 1.")
          : QT_TRANSLATE_NOOP("Exports", "Velocity along the string, x from 0 to 1.");
  a.captionText =
      Translated(name) + QStringLiteral("\n") + QString::fromStdString(PictureCaption(w));
  const double line = metrics.height();
  const double gap = std::ceil(line / 2);
  const double left =
      std::ceil(std::max(metrics.horizontalAdvance(a.lower), metrics.horizontalAdvance(a.upper))) +
      2 * gap;
  const QSize plot = PictureSize(*SurfaceOf(w, which));
  // On whole pixels: at 1x the plot is the screen's, pixel for pixel.
  a.plot = QRectF(left, std::ceil(gap + line / 2), plot.width(), plot.height());
  const double width = a.plot.right() + 2 * gap;
  const QRectF room(gap, a.plot.bottom() + gap + line, width - 2 * gap, 1e6);
  const QRectF text = metrics.boundingRect(room, Qt::AlignLeft | Qt::TextWordWrap, a.captionText);
  a.caption = QRectF(room.topLeft(), QSizeF(room.width(), text.height()));
  a.size = QSize(int(std::ceil(width)), int(std::ceil(a.caption.bottom() + gap)));
  return a;
}

// The plot in its frame, its limits, the ends of the string and the caption.
void PaintPlotWithAxes(frmTonvale& w, PictureKind which, QPainter& painter, bool vector,
                       double grid) {
  const AxesLayout a = AxesLayoutOf(w, which);
  painter.fillRect(QRectF(QPointF(0, 0), QSizeF(a.size)), Qt::white);
  painter.save();
  painter.translate(a.plot.topLeft());
  PaintPlot(w, *SurfaceOf(w, which), PlainKind(which), painter, vector, grid);
  painter.restore();
  painter.save();
  painter.setFont(a.font);
  painter.setPen(QPen(Qt::black, 1.0));
  // The frame runs round the drawing area on the pixels just outside it.
  const QRectF frame = a.plot.adjusted(-1, -1, 1, 1);
  painter.fillRect(QRectF(frame.left(), frame.top(), frame.width(), 1), Qt::black);
  painter.fillRect(QRectF(frame.left(), frame.bottom() - 1, frame.width(), 1), Qt::black);
  painter.fillRect(QRectF(frame.left(), frame.top(), 1, frame.height()), Qt::black);
  painter.fillRect(QRectF(frame.right() - 1, frame.top(), 1, frame.height()), Qt::black);
  const QFontMetricsF metrics(a.font);
  const double line = metrics.height();
  const double tick = line / 3;
  const auto label = [&](const QRectF& box, int align, const QString& text) {
    painter.drawText(box, align, text);
  };
  // The limits at the top and bottom of the left edge, ticks outside the frame.
  painter.fillRect(QRectF(frame.left() - tick, a.plot.top(), tick, 1), Qt::black);
  painter.fillRect(QRectF(frame.left() - tick, a.plot.bottom() - 1, tick, 1), Qt::black);
  label(QRectF(0, a.plot.top() - line / 2, a.plot.left() - tick - 2, line),
        Qt::AlignRight | Qt::AlignVCenter, a.upper);
  label(QRectF(0, a.plot.bottom() - line / 2, a.plot.left() - tick - 2, line),
        Qt::AlignRight | Qt::AlignVCenter, a.lower);
  // The ends of the string below.
  painter.fillRect(QRectF(a.plot.left(), frame.bottom(), 1, tick), Qt::black);
  painter.fillRect(QRectF(a.plot.right() - 1, frame.bottom(), 1, tick), Qt::black);
  const QRectF below(a.plot.left() - line, a.plot.bottom() + tick, a.plot.width() + 2 * line, line);
  label(below, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("  0"));
  label(below, Qt::AlignRight | Qt::AlignTop, QStringLiteral("1  "));
  label(below, Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("x"));
  label(a.caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, a.captionText);
  painter.restore();
}

// The whole client area: the window's own background, then every control
// as Qt paints it, the picture surfaces' frames, and their plots drawn anew.
void PaintWindow(frmTonvale& w, QPainter& painter, bool vector, double grid) {
  w.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  for (QWidget* child : w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // Windows of their own (the lab) are no part of this one.
    if (child->isHidden() || child->isWindow()) continue;
    auto* surface = qobject_cast<PictureSurface*>(child);
    if (surface == nullptr) {
      // A control that fills no background of its own shows the window's
      // picture through it, as on the screen.
      QWidget::RenderFlags flags = QWidget::DrawChildren;
      if (child->autoFillBackground()) flags |= QWidget::DrawWindowBackground;
      child->render(&painter, child->pos(), QRegion(), flags);
      continue;
    }
    painter.save();
    painter.translate(surface->pos());
    qDrawWinPanel(&painter, QRect(QPoint(), surface->size()), surface->palette(), true);
    painter.translate(surface->contentsRect().topLeft());
    PaintPlot(w, *surface, KindOf(w, surface), painter, vector, grid);
    painter.restore();
  }
}

std::optional<int> ScaleFromText(const std::string& text) {
  int v = 0;
  const char* first = text.data();
  while (first != text.data() + text.size() && *first == ' ') ++first;
  const auto [end, ec] = std::from_chars(first, text.data() + text.size(), v);
  if (ec != std::errc() ||
      std::string_view(end, size_t(text.data() + text.size() - end)).find_first_not_of(' ') !=
          std::string_view::npos)
    return std::nullopt;
  if (v != 1 && v != 2 && v != 4) return std::nullopt;
  return v;
}

}  // namespace

QSize PictureSize(frmTonvale& w, PictureKind which) {
  const PictureSurface* s = SurfaceOf(w, which);
  if (s == nullptr) return w.size();
  if (HasAxes(which)) return AxesLayoutOf(w, which).size;
  return PictureSize(*s);
}

void PaintPicture(frmTonvale& w, PictureKind which, QPainter& painter, bool vector, double grid) {
  const PictureSurface* s = SurfaceOf(w, which);
  if (s == nullptr) {
    PaintWindow(w, painter, vector, grid);
  } else if (HasAxes(which)) {
    PaintPlotWithAxes(w, which, painter, vector, grid);
  } else {
    PaintPlot(w, *s, which, painter, vector, grid);
  }
}

QImage PictureImage(frmTonvale& w, PictureKind which, int scale) {
  const QSize size = PictureSize(w, which);
  QImage image(size * scale, QImage::Format_RGB32);
  image.fill(Qt::white);
  // The screen's resolution times the scale, so that the picture prints at
  // the size the window has on the screen.
  image.setDotsPerMeterX(int(std::lround(w.logicalDpiX() * scale / 0.0254)));
  image.setDotsPerMeterY(int(std::lround(w.logicalDpiY() * scale / 0.0254)));
  if (image.isNull()) return image;
  QPainter painter(&image);
  painter.scale(scale, scale);
  PaintPicture(w, which, painter, false, scale);
  return image;
}

QByteArray PicturePng(frmTonvale& w, PictureKind which, int scale) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  PictureImage(w, which, scale).save(&buffer, "PNG", kPngQuality);
  return bytes;
}

QByteArray PictureSvg(frmTonvale& w, PictureKind which) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  const QSize size = PictureSize(w, which);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(), size));
  // Text of the controls keeps the size it has on the screen.
  svg.setResolution(w.logicalDpiX());
  svg.setTitle(QStringLiteral("Tonvale"));
  svg.setDescription(QString::fromStdString(PictureCaption(w)));
  QPainter painter(&svg);
  PaintPicture(w, which, painter, true, 1.0);
  painter.end();
  return bytes;
}

std::string PictureCaption(frmTonvale& w) {
  const StringModel& m = w.m;
  //: Caption of an exported picture: the time, the difference scheme and the number of cells
  const std::string line =
      QCoreApplication::translate("Exports", "%1   Scheme %2   N = %3").toStdString();
  return m.TitleText + "\n" +
         FillIn(line, {TimeText(m.Time), IntText(m.NDifferenceScheme), IntText(m.NGridCells)});
}

QByteArray PicturePdf(frmTonvale& w, PictureKind which) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter pdf(&buffer);
  pdf.setPageSize(QPageSize(QPageSize::A4));
  pdf.setPageOrientation(QPageLayout::Landscape);
  pdf.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
  // One unit of the page is one pixel of the screen, so the controls' text
  // keeps its size against the picture.
  pdf.setResolution(w.logicalDpiX());
  pdf.setCreator(QStringLiteral("Tonvale"));
  pdf.setTitle(QString::fromStdString(w.m.TitleText.empty() ? "Tonvale" : w.m.TitleText));
  QPainter painter(&pdf);
  const QRectF page(0, 0, pdf.width(), pdf.height());

  QFont font = w.font();
  font.setPointSizeF(10);
  painter.setFont(font);
  const QFontMetricsF metrics(font, &pdf);
  const QString caption = QString::fromStdString(PictureCaption(w));
  const QRectF captionBox =
      painter.boundingRect(page, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, caption);
  painter.drawText(page, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, caption);

  const double gap = metrics.height();
  const QRectF room(page.left(), captionBox.bottom() + gap, page.width(),
                    std::max(1.0, page.bottom() - captionBox.bottom() - gap));
  const QSizeF size = PictureSize(w, which);
  if (!size.isEmpty()) {
    const double s = std::min(room.width() / size.width(), room.height() / size.height());
    painter.translate(room.left() + (room.width() - size.width() * s) / 2, room.top());
    painter.scale(s, s);
    PaintPicture(w, which, painter, true, 1.0);
  }
  painter.end();
  return bytes;
}

PictureFormat FormatOfFileName(const std::filesystem::path& path) {
  std::string ext = path.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
  if (ext == ".svg") return PictureFormat::Svg;
  if (ext == ".pdf") return PictureFormat::Pdf;
  return PictureFormat::Png;
}

SaveResult SavePicture(const std::filesystem::path& path, frmTonvale& w, PictureKind which,
                       PictureFormat format, int scale) {
  switch (format) {
    case PictureFormat::Svg:
      return SaveBytes(path, PictureSvg(w, which));
    case PictureFormat::Pdf:
      return SaveBytes(path, PicturePdf(w, which));
    case PictureFormat::Png:
      break;
  }
  return SaveBytes(path, PicturePng(w, which, scale));
}

std::string ExportPicture(frmTonvale& w, PictureKind which) {
  const std::optional<std::string> name =
      w.platform.ChooseFile(FileDialogMode::Save, ShownFileFilter(kPictureFilter), 1,
                            QCoreApplication::translate("Exports", "Export Picture").toStdString());
  if (!name || name->empty()) return {};
  const std::filesystem::path path = WithSuffix(std::filesystem::path(*name), ".png");
  const PictureFormat format = FormatOfFileName(path);
  int scale = 1;
  if (format == PictureFormat::Png) {
    const std::string answer = w.platform.AskText(
        QCoreApplication::translate("Exports",
                                    "Draw the picture at 1, 2 or 4 times the size of the screen:")
            .toStdString(),
        QCoreApplication::translate("Exports", "Export Picture").toStdString(), "2");
    if (answer.empty()) return {};
    const std::optional<int> chosen = ScaleFromText(answer);
    if (!chosen) {
      w.platform.ShowMessage(
          QCoreApplication::translate(
              "Exports", "The picture can be drawn at 1, 2 or 4 times the size of the screen.")
              .toStdString());
      return {};
    }
    scale = *chosen;
  }
  SaveResult saved;
  {
    const BusyPointer busy(w.platform);
    saved = SavePicture(path, w, which, format, scale);
  }
  return Reported(
      w, saved,
      FillIn(QCoreApplication::translate("Exports", "Picture saved to %1").toStdString(),
             {path.string()}));
}

std::string CopyPicture(frmTonvale& w) {
  const QImage image = PictureImage(w, PictureKind::Window, 2);
  auto data = std::make_unique<QMimeData>();
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG", kPngQuality);
  data->setData(QStringLiteral("image/png"), png);
  data->setImageData(image);
  QGuiApplication::clipboard()->setMimeData(data.release());
  return QCoreApplication::translate("Exports", "Picture of the window copied to the clipboard")
      .toStdString();
}
}  // namespace tonvale
