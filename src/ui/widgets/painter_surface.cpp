#include "ui/widgets/painter_surface.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/numbers.h"

namespace tonvale {
namespace {

// x + w without overflow.
int32_t FarCorner(int32_t a, int32_t d) {
  return int32_t(std::clamp<int64_t>(int64_t(a) + d, INT32_MIN, INT32_MAX));
}

}  // namespace

PainterSurface::PainterSurface(QPainter& painter, Kind kind, double grid, TwipScale scale,
                               double innerWidth, double innerHeight, QColor back, QColor fore,
                               double zoom)
    : painter_(painter),
      kind_(kind),
      scaleOfPicture_(grid),
      zoom_(zoom),
      // Zoomed, a raster picture larger than the screen puts the corners on
      // its own pixels; at grid 1 on the logical pixels, as the screen does.
      grid_(kind == Kind::Vector         ? 1.0
            : zoom == 1.0 || grid == 1.0 ? grid
                                         : grid * zoom),
      scale_(scale),
      innerWidth_(innerWidth),
      innerHeight_(innerHeight),
      areaWidth_(TwipsToPixels(innerWidth, scale.x)),
      areaHeight_(TwipsToPixels(innerHeight, scale.y)),
      back_(back),
      fore_(fore) {
  shown_ = zoom_ == 1.0 ? Area()
                        : QRectF(0, 0, double(std::lround(areaWidth_ * zoom_)),
                                 double(std::lround(areaHeight_ * zoom_)));
  painter_.save();
  painter_.setClipRect(shown_, Qt::IntersectClip);
  painter_.setRenderHint(QPainter::Antialiasing, false);
  unzoomed_ = painter_.transform();
  // The screen's pen: one pixel of the screen wide.
  QPen pen(fore_, 1.0);
  if (zoom_ != 1.0 && kind_ == Kind::Vector) {
    // As wide as a line on the screen: a logical pixel, and never under a
    // pixel of the screen.
    pen.setWidthF(std::max(1.0, zoom_));
  } else if (zoom_ != 1.0) {
    // The screen draws on its logical pixels, scaled by the zoom; below
    // 100 % a line stays one pixel of the screen wide and opaque.
    painter_.scale(zoom_, zoom_);
    if (zoom_ < 1.0) {
      pen.setWidthF(scaleOfPicture_);
      pen.setCosmetic(true);
    }
  }
  painter_.setPen(pen);
  painter_.setBrush(Qt::NoBrush);
}

PainterSurface::~PainterSurface() {
  Finish();
  painter_.restore();
}

void PainterSurface::Finish() {
  if (run_.size() >= 2) painter_.drawPolyline(run_);
  run_.clear();
}

int32_t PainterSurface::InnerWidthPixels() const {
  return NearestInt32Saturated(innerWidth_ / scale_.x);
}

QPointF PainterSurface::Point(int32_t x, int32_t y) const {
  // A vector picture carries the exact place; only raster pictures have
  // pixels to put it on.
  if (kind_ == Kind::Vector) return QPointF(x / scale_.x * zoom_, y / scale_.y * zoom_);
  return QPointF(RoundHalfEven(x / scale_.x * grid_) / grid_,
                 RoundHalfEven(y / scale_.y * grid_) / grid_);
}

QRectF PainterSurface::Box(int32_t x, int32_t y, int32_t w, int32_t h) const {
  const QPointF a = Point(x, y);
  const QPointF b = Point(FarCorner(x, w), FarCorner(y, h));
  // Corners are held to one pixel outside the area, as on the screen.
  const double one = OnePixel();
  const double wide = kind_ == Kind::Vector ? areaWidth_ * zoom_ : areaWidth_;
  const double high = kind_ == Kind::Vector ? areaHeight_ * zoom_ : areaHeight_;
  auto across = [&](double v) { return std::clamp(v, -one, wide); };
  auto down = [&](double v) { return std::clamp(v, -one, high); };
  const double left = across(std::min(a.x(), b.x())), right = across(std::max(a.x(), b.x()));
  const double top = down(std::min(a.y(), b.y())), bottom = down(std::max(a.y(), b.y()));
  return QRectF(left, top, right - left + one, bottom - top + one);
}

void PainterSurface::Fill(const QRectF& box, const QColor& colour) {
  Finish();
  painter_.fillRect(box, colour);
}

double PainterSurface::OnePixel() const {
  // Of a vector picture: a logical pixel of the plot, in the zoomed pixels.
  return kind_ == Kind::Vector ? zoom_ : 1.0 / grid_;
}

void PainterSurface::Clear() {
  Finish();
  if (zoom_ == 1.0) {
    painter_.fillRect(Area(), back_);
    return;
  }
  painter_.save();
  painter_.setTransform(unzoomed_);
  painter_.fillRect(shown_, back_);
  painter_.restore();
}

void PainterSurface::DrawScreenImage(const QImage& image) {
  Finish();
  painter_.save();
  painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
  if (zoom_ == 1.0) {
    painter_.drawImage(Area(), image);
  } else {
    painter_.setTransform(unzoomed_);
    painter_.drawImage(QRectF(QPointF(), QSizeF(image.size()) * zoom_ / image.devicePixelRatio()),
                       image);
  }
  painter_.restore();
}

void PainterSurface::Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const QPointF from = Point(x1, y1);
  const QPointF to = Point(x2, y2);
  penX_ = x2;
  penY_ = y2;
  if (kind_ == Kind::Raster) {
    // Each line on its own, as the screen draws it; a one-pixel pen at
    // grid 1 covers the very pixels the screen's does.
    // A pen `grid` pixels wide covers the block of the screen's pixel when
    // it runs through the block's middle.
    // Zoomed below 100 % the pen is a pixel of the screen wide, whatever
    // the grid.
    const double middle = zoom_ < 1.0 ? (scaleOfPicture_ / 2 - 0.5) / grid_ : 0.5 - 0.5 / grid_;
    painter_.drawLine(QLineF(from, to).translated(middle, middle));
    return;
  }
  if (run_.isEmpty() || run_.back() != from) {
    Finish();
    run_.append(from);
  }
  run_.append(to);
}

void PainterSurface::LineTo(int32_t x2, int32_t y2) { Line(penX_, penY_, x2, y2); }

void PainterSurface::RectOutline(int32_t x, int32_t y, int32_t w, int32_t h) {
  Finish();
  const QRectF box = Box(x, y, w, h);
  const double one = OnePixel();
  if (zoom_ != 1.0 && kind_ == Kind::Raster && grid_ == 1.0) {
    // The screen's outline of the logical pixels, its pen scaled with them.
    painter_.drawRect(QRectF(box.left(), box.top(), box.width() - one, box.height() - one));
    return;
  }
  if (kind_ == Kind::Vector) {
    // The stroke runs through the middle of the edge pixels.
    painter_.drawRect(box.adjusted(one / 2, one / 2, -one / 2, -one / 2));
    return;
  }
  // Four strips one pixel of the screen wide, corner pixels included.
  painter_.fillRect(QRectF(box.left(), box.top(), box.width(), one), fore_);
  painter_.fillRect(QRectF(box.left(), box.bottom() - one, box.width(), one), fore_);
  painter_.fillRect(QRectF(box.left(), box.top(), one, box.height()), fore_);
  painter_.fillRect(QRectF(box.right() - one, box.top(), one, box.height()), fore_);
}

void PainterSurface::FillRect(int32_t x, int32_t y, int32_t w, int32_t h) {
  Fill(Box(x, y, w, h), fore_);
}

void PainterSurface::FillRect(int32_t x, int32_t y, int32_t w, int32_t h, Rgb colour) {
  Fill(Box(x, y, w, h), QColor(std::clamp(colour.red, 0, 255), std::clamp(colour.green, 0, 255),
                               std::clamp(colour.blue, 0, 255)));
}

}  // namespace tonvale
