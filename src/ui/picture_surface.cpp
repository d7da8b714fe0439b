#include "ui/picture_surface.h"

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
}

PictureSurface::~PictureSurface() { EndPainting(); }

void PictureSurface::SetTwipsGeometry(int32_t left, int32_t top, int32_t width, int32_t height) {
  EndPainting();
  scale_ = TwipScaleOf(*this);
  // A surface smaller than its border has an empty drawing area.
  innerWidth_ = std::max(0.0, width - 2 * kBorderPixels * scale_.x);
  innerHeight_ = std::max(0.0, height - 2 * kBorderPixels * scale_.y);
  move(TwipsToPixels(left, scale_.x), TwipsToPixels(top, scale_.y));
  MakeImage();
}

void PictureSurface::SetZoom(double zoom) {
  EndPainting();
  zoom_ = zoom;
  MakeImage();
}

void PictureSurface::MakeImage() {
  const int w = TwipsToPixels(innerWidth_, scale_.x);
  const int h = TwipsToPixels(innerHeight_, scale_.y);
  const double ratio = zoom_ * devicePixelRatioF();
  if (ratio == 1.0) {
    image_ = QImage(w, h, QImage::Format_RGB32);
  } else {
    image_ = QImage(int(std::ceil(w * ratio)), int(std::ceil(h * ratio)), QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
  }
  image_.fill(back_);
  resize(int(std::lround(w * zoom_)) + 2 * kBorderPixels,
         int(std::lround(h * zoom_)) + 2 * kBorderPixels);
  update();
}

const QImage& PictureSurface::Image() const {
  EndPainting();
  return image_;
}

int32_t PictureSurface::InnerWidthPixels() const {
  return NearestInt32Saturated(innerWidth_ / scale_.x);
}

double PictureSurface::PixelX(int32_t x) const { return RoundHalfEven(x / scale_.x); }
double PictureSurface::PixelY(int32_t y) const { return RoundHalfEven(y / scale_.y); }

QPainter& PictureSurface::Painter() {
  if (!painter_) {
    painter_ = std::make_unique<QPainter>(&image_);
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setPen(QPen(fore_, 1));
    painter_->setBrush(Qt::NoBrush);
  }
  return *painter_;
}

void PictureSurface::EndPainting() const { painter_.reset(); }

void PictureSurface::Drawn() { update(); }

void PictureSurface::Clear() {
  EndPainting();
  image_.fill(back_);
  Drawn();
}

void PictureSurface::Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  penX_ = x2;
  penY_ = y2;
  if (image_.isNull()) return;  // an area without pixels
  // The painter clips in floating point, so points far outside the area
  // still give the right visible part of the line.
  Painter().drawLine(QLineF(PixelX(x1), PixelY(y1), PixelX(x2), PixelY(y2)));
  Drawn();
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
  const QRect box = PixelBox(x, y, w, h);
  // An aliased one-pixel outline of (left, top, right - left, bottom - top)
  // covers both corner pixels.
  Painter().drawRect(
      QRect(box.left(), box.top(), box.right() - box.left(), box.bottom() - box.top()));
  Drawn();
}

void PictureSurface::Fill(int32_t x, int32_t y, int32_t w, int32_t h, const QColor& colour) {
  if (image_.isNull()) return;
  // Both corner pixels are filled, as for the outline.
  Painter().fillRect(PixelBox(x, y, w, h), colour);
  Drawn();
}

void PictureSurface::FillRect(int32_t x, int32_t y, int32_t w, int32_t h) {
  Fill(x, y, w, h, fore_);
}

void PictureSurface::FillRect(int32_t x, int32_t y, int32_t w, int32_t h, Rgb colour) {
  Fill(x, y, w, h,
       QColor(std::clamp(colour.red, 0, 255), std::clamp(colour.green, 0, 255),
              std::clamp(colour.blue, 0, 255)));
}

void PictureSurface::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  EndPainting();
  QPainter p(this);
  if (image_.devicePixelRatio() == 1.0) {
    p.drawImage(contentsRect().topLeft(), image_);
  } else {
    // Each image pixel on one device pixel of the screen.
    p.drawImage(QRectF(contentsRect().topLeft(), QSizeF(image_.size()) / devicePixelRatioF()),
                image_);
  }
}

void PictureSurface::mousePressEvent(QMouseEvent* event) {
  const double xPixels = (event->position().x() - contentsRect().left()) / zoom_;
  event->accept();
  emit mouseDown(xPixels * scale_.x);
}

}  // namespace tonvale
