#include "ui/widgets/picture_surface.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/numbers.h"

namespace tonvale {

PictureSurface::PictureSurface(QWidget* parent) : QFrame(parent) {
  // A Windows-style panel: two pixels, sunken.
  setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  scale_ = TwipScaleOf(*this);
  back_ = palette().color(QPalette::Button);
  fore_ = palette().color(QPalette::ButtonText);
  foreRgb_ = fore_.rgb();
}

PictureSurface::~PictureSurface() = default;

void PictureSurface::SetTwipsGeometry(int32_t left, int32_t top, int32_t width, int32_t height) {
  scale_ = TwipScaleOf(*this);
  // A surface smaller than its border has an empty drawing area.
  innerWidth_ = std::max(0.0, width - 2 * kBorderPixels * scale_.x);
  innerHeight_ = std::max(0.0, height - 2 * kBorderPixels * scale_.y);
  move(TwipsToPixels(left, scale_.x), TwipsToPixels(top, scale_.y));
  MakeImage();
}

void PictureSurface::SetZoom(double zoom) {
  zoom_ = zoom;
  MakeImage();
}

void PictureSurface::MakeImage() {
  const int w = TwipsToPixels(innerWidth_, scale_.x);
  const int h = TwipsToPixels(innerHeight_, scale_.y);
  figures_.clear();
  drawings_.clear();
  clearPending_ = false;
  dirty_ = QRect();
  inked_ = QRect();
  const double ratio = zoom_ * devicePixelRatioF();
  if (ratio == 1.0) {
    image_ = QImage(w, h, QImage::Format_RGB32);
  } else {
    image_ = QImage(int(std::ceil(w * ratio)), int(std::ceil(h * ratio)), QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
  }
  image_.fill(back_);
  if (!image_.isNull()) backPixel_ = reinterpret_cast<const QRgb*>(image_.constScanLine(0))[0];
  resize(int(std::lround(w * zoom_)) + 2 * kBorderPixels,
         int(std::lround(h * zoom_)) + 2 * kBorderPixels);
  update();
}

QRect PictureSurface::LogicalArea() const {
  return QRect(QPoint(0, 0), image_.deviceIndependentSize().toSize());
}

const QImage& PictureSurface::Image() const {
  PaintFigures();
  return image_;
}

int32_t PictureSurface::InnerWidthPixels() const {
  return NearestInt32Saturated(innerWidth_ / scale_.x);
}

double PictureSurface::PixelX(int32_t x) const { return RoundHalfEven(x / scale_.x); }
double PictureSurface::PixelY(int32_t y) const { return RoundHalfEven(y / scale_.y); }

void PictureSurface::OpenPass() {
  passOpen_ = true;
  QMetaObject::invokeMethod(this, &PictureSurface::FinishPass, Qt::QueuedConnection);
}

void PictureSurface::FinishPass() {
  passOpen_ = false;
  PaintFigures();
  if (dirty_.isEmpty()) return;
  if (image_.devicePixelRatio() == 1.0) {
    update(dirty_.translated(contentsRect().topLeft()));
  } else {
    // The marks are in the drawing's logical pixels, which the zoom scales
    // on the screen: the whole drawing area is shown again.
    update(contentsRect());
  }
  dirty_ = QRect();
}

void PictureSurface::Clear() {
  // The figures not yet in the image would be erased with it.
  figures_.clear();
  drawings_.clear();
  clearPending_ = true;
  if (eachAtOnce_) PaintFigures();
  if (!passOpen_) OpenPass();
}

void PictureSurface::Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  penX_ = x2;
  penY_ = y2;
  if (image_.isNull()) return;  // an area without pixels
  Add({Figure::Kind::Line, 0, x1, y1, x2, y2});
}

void PictureSurface::LineTo(int32_t x2, int32_t y2) { Line(penX_, penY_, x2, y2); }

namespace {

// x + w without overflow.
int32_t FarCorner(int32_t a, int32_t d) {
  return int32_t(std::clamp<int64_t>(int64_t(a) + d, INT32_MIN, INT32_MAX));
}

}  // namespace

QRect PictureSurface::PixelBox(int32_t x, int32_t y, int32_t w, int32_t h) const {
  const double x1 = PixelX(x), x2 = PixelX(FarCorner(x, w));
  const double y1 = PixelY(y), y2 = PixelY(FarCorner(y, h));
  // Corners are held to one pixel outside the image: an edge outside stays
  // outside, and huge figures never reach the rasterizer.
  const QSizeF logical = image_.deviceIndependentSize();
  const double wide = logical.width(), high = logical.height();
  const int left = int(std::clamp(std::min(x1, x2), -1.0, wide));
  const int right = int(std::clamp(std::max(x1, x2), -1.0, wide));
  const int top = int(std::clamp(std::min(y1, y2), -1.0, high));
  const int bottom = int(std::clamp(std::max(y1, y2), -1.0, high));
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

void PictureSurface::RectOutline(int32_t x, int32_t y, int32_t w, int32_t h) {
  if (image_.isNull()) return;
  Add({Figure::Kind::Outline, 0, x, y, w, h});
}

void PictureSurface::FillRects(std::span<const TwipBox> boxes) {
  if (image_.isNull() || boxes.empty()) return;
  if (eachAtOnce_) {
    Surface::FillRects(boxes);
    return;
  }
  if (!expanding_ && figures_.size() + boxes.size() > kFiguresMax) PaintFigures();
  for (const TwipBox& b : boxes)
    figures_.push_back({Figure::Kind::Fill, foreRgb_, b.x, b.y, b.w, b.h});
  if (!passOpen_) OpenPass();
}

void PictureSurface::FillRect(int32_t x, int32_t y, int32_t w, int32_t h, Rgb colour) {
  if (image_.isNull()) return;
  Add({Figure::Kind::Fill,
       qRgb(std::clamp(colour.red, 0, 255), std::clamp(colour.green, 0, 255),
            std::clamp(colour.blue, 0, 255)),
       x, y, w, h});
}

void PictureSurface::DrawLater(std::unique_ptr<const Drawing> drawing) {
  if (eachAtOnce_) {
    drawing->Draw(*this);
    return;
  }
  // One drawing waits at a time: the data it holds is large. Drawing over
  // and over without a clear works out each one when the next comes.
  ExpandDrawings();
  drawings_.push_back(std::move(drawing));
  figures_.push_back({Figure::Kind::Later, 0, int32_t(drawings_.size() - 1), 0, 0, 0});
  if (!passOpen_) OpenPass();
}

void PictureSurface::ExpandDrawings() const {
  if (drawings_.empty()) return;
  std::vector<Figure> kept;
  kept.swap(figures_);
  std::vector<std::unique_ptr<const Drawing>> drawings;
  drawings.swap(drawings_);
  // The drawings draw on this surface, into the list, as if at once; the
  // pen is where the figures after them expect it.
  auto& self = const_cast<PictureSurface&>(*this);
  const int32_t penX = penX_, penY = penY_;
  expanding_ = true;
  for (const Figure& f : kept) {
    if (f.kind == Figure::Kind::Later) {
      drawings[std::size_t(f.x1)]->Draw(self);
    } else {
      figures_.push_back(f);
    }
  }
  expanding_ = false;
  self.penX_ = penX;
  self.penY_ = penY;
}

void PictureSurface::PaintFigures() const {
  ExpandDrawings();
  if (clearPending_) {
    // Only the pixels drawn on since the last clear differ from the
    // background; the rest is left, and the screen is told of those alone.
    if (eachAtOnce_ || image_.devicePixelRatio() != 1.0) {
      image_.fill(back_);
      dirty_ = LogicalArea();
    } else {
      for (int y = inked_.top(); y <= inked_.bottom(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
        std::fill(row + inked_.left(), row + inked_.right() + 1, backPixel_);
      }
      dirty_ |= inked_;
    }
    inked_ = QRect();
    clearPending_ = false;
  }
  if (figures_.empty()) return;
  QPainter painter(&image_);
  painter.setRenderHint(QPainter::Antialiasing, false);
  QPen pen(fore_, 1);
  const double ratio = image_.devicePixelRatio();
  if (ratio < 1.0) {
    // A painter takes an image's pixel ratio only from one up: below that
    // (a zoom under 100 %) the figures are scaled down here, and a line
    // stays one image pixel wide.
    painter.scale(ratio, ratio);
    pen.setCosmetic(true);
  }
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  const QRect area = LogicalArea();
  // A clip of the whole image cuts nothing away, but it lets the raster
  // engine write the pixels of a line straight into the image instead of
  // passing each one through its span blender: the same pixels, about
  // three times as fast. Only where image and drawing pixels are one and
  // the pen is opaque.
  if (!eachAtOnce_ && image_.devicePixelRatio() == 1.0 && fore_.alpha() == 255) {
    painter.setClipRect(area);
  }
  QRect lastFill;
  QRgb lastColour = 0;
  bool lastWasFill = false;
  // Runs of lines, as a curve is, go to the painter together; each line is
  // drawn as on its own.
  std::vector<QLineF>& lines = lineRun_;
  double left = 0, right = 0, top = 0, bottom = 0;
  auto flushLines = [&] {
    if (lines.empty()) return;
    painter.drawLines(lines.data(), int(lines.size()));
    // The painter clips in floating point; the mark holds the clipped part.
    const QRectF bounds(QPointF(left - 1, top - 1), QPointF(right + 2, bottom + 2));
    Mark(area & bounds.toAlignedRect());
    lines.clear();
  };
  for (const Figure& f : figures_) {
    if (f.kind != Figure::Kind::Line) flushLines();
    switch (f.kind) {
      case Figure::Kind::Line: {
        // The painter clips in floating point, so points far outside the
        // area still give the right visible part of the line.
        const QLineF line(PixelX(f.x1), PixelY(f.y1), PixelX(f.x2), PixelY(f.y2));
        if (lines.empty()) {
          left = right = line.x1();
          top = bottom = line.y1();
        }
        left = std::min({left, line.x1(), line.x2()});
        right = std::max({right, line.x1(), line.x2()});
        top = std::min({top, line.y1(), line.y2()});
        bottom = std::max({bottom, line.y1(), line.y2()});
        lines.push_back(line);
        lastWasFill = false;
        break;
      }
      case Figure::Kind::Outline: {
        const QRect box = PixelBox(f.x1, f.y1, f.x2, f.y2);
        // An aliased one-pixel outline of (left, top, right - left,
        // bottom - top) covers both corner pixels.
        painter.drawRect(
            QRect(box.left(), box.top(), box.right() - box.left(), box.bottom() - box.top()));
        Mark(area & box);
        lastWasFill = false;
        break;
      }
      case Figure::Kind::Fill: {
        // Both corner pixels are filled, as for the outline. The squares of
        // neighbouring cells often land on the same pixels; filling the same
        // box in the same colour again right after changes nothing.
        const QRect box = PixelBox(f.x1, f.y1, f.x2, f.y2);
        if (lastWasFill && box == lastFill && f.colour == lastColour) break;
        painter.fillRect(box, QColor(f.colour));
        Mark(area & box);
        lastFill = box;
        lastColour = f.colour;
        lastWasFill = true;
        break;
      }
      case Figure::Kind::Later:
        break;  // none is left after the expansion
    }
  }
  flushLines();
  figures_.clear();
}

void PictureSurface::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  PaintFigures();
  QPainter p(this);
  if (image_.devicePixelRatio() == 1.0) {
    p.drawImage(contentsRect().topLeft(), image_);
  } else {
    // Each image pixel on one device pixel of the screen.
    p.drawImage(QRectF(contentsRect().topLeft(), QSizeF(image_.size()) / devicePixelRatioF()),
                image_);
  }
  if (overlay_.isEmpty()) return;
  p.setClipRect(contentsRect());
  p.translate(contentsRect().topLeft());
  p.setRenderHint(QPainter::Antialiasing);
  QPen pen(overlayColour_);
  pen.setWidthF(1.0);
  pen.setCosmetic(true);
  p.setPen(pen);
  // Twips to the drawing's logical pixels, which the zoom scales on the screen.
  QPolygonF pixels(overlay_.size());
  for (qsizetype i = 0; i < overlay_.size(); ++i) {
    pixels[i] = QPointF(overlay_[i].x() / scale_.x * zoom_, overlay_[i].y() / scale_.y * zoom_);
  }
  p.drawPolyline(pixels);
}

void PictureSurface::SetOverlay(QPolygonF twips, QColor colour) {
  if (twips.isEmpty() && overlay_.isEmpty()) return;
  overlay_ = std::move(twips);
  overlayColour_ = colour;
  // With the figures of a pass: the screen is told once when it is done.
  update(contentsRect());
}

void PictureSurface::mousePressEvent(QMouseEvent* event) {
  const double xPixels = (event->position().x() - contentsRect().left()) / zoom_;
  event->accept();
  emit mouseDown(xPixels * scale_.x);
}

}  // namespace tonvale
