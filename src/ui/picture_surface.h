#pragma once
// A picture surface of the window: a 2-pixel sunken border around a drawing
// area that keeps what is drawn on it. The plots draw in whole twips; the
// surface turns them into pixels of its own image, and a repaint only copies
// that image to the screen, so no plot is ever redrawn because the window
// was uncovered.

#include <QColor>
#include <QFrame>
#include <QImage>
#include <cstdint>
#include <memory>

#include "plots/surface.h"
#include "ui/twips.h"

class QPainter;

namespace tonvale {

class PictureSurface : public QFrame, public Surface {
  Q_OBJECT

 public:
  explicit PictureSurface(QWidget* parent = nullptr);
  ~PictureSurface() override;

  // Places the surface by its designed outer rectangle in twips and makes a
  // fresh drawing area, cleared to the background colour.
  void SetTwipsGeometry(int32_t left, int32_t top, int32_t width, int32_t height);

  // Shows the drawing area `zoom` times its size, its image kept at the
  // zoom times the screen's device pixel ratio, so that lines stay sharp:
  // the plots still draw on the same logical pixels. The drawing is
  // cleared; the top-left corner stays where it is.
  void SetZoom(double zoom);
  double Zoom() const { return zoom_; }

  TwipScale Scale() const { return scale_; }
  QColor BackColour() const { return back_; }
  QColor ForeColour() const { return fore_; }

  // What is drawn on the drawing area: at zoom 1 on a plain screen one
  // pixel per image pixel, else at the image's device pixel ratio.
  const QImage& Image() const;

  // Surface
  void Clear() override;
  double InnerWidth() const override { return innerWidth_; }
  double InnerHeight() const override { return innerHeight_; }
  int32_t InnerWidthPixels() const override;
  void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
  void LineTo(int32_t x2, int32_t y2) override;
  void RectOutline(int32_t x, int32_t y, int32_t w, int32_t h) override;
  void FillRect(int32_t x, int32_t y, int32_t w, int32_t h) override;
  void FillRect(int32_t x, int32_t y, int32_t w, int32_t h, Rgb colour) override;

 signals:
  // A mouse button went down over the surface; x in twips from the left
  // edge of the drawing area.
  void mouseDown(double xTwips);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  static constexpr int kBorderPixels = 2;

  double PixelX(int32_t x) const;
  double PixelY(int32_t y) const;
  // The pixels from corner (x, y) to corner (x + w, y + h), both included.
  QRect PixelBox(int32_t x, int32_t y, int32_t w, int32_t h) const;
  QPainter& Painter();
  void EndPainting() const;
  void Fill(int32_t x, int32_t y, int32_t w, int32_t h, const QColor& colour);
  void Drawn();
  void MakeImage();

  TwipScale scale_;
  QColor back_;
  QColor fore_;
  double innerWidth_ = 0.0;
  double innerHeight_ = 0.0;
  double zoom_ = 1.0;
  int32_t penX_ = 0;
  int32_t penY_ = 0;
  QImage image_;
  // Kept open between drawing calls, since a plot draws hundreds of lines in
  // a row; closed before the image is shown or read.
  mutable std::unique_ptr<QPainter> painter_;
};

}  // namespace tonvale
