#pragma once
// A surface over a QPainter, for pictures of the plots that leave the
// screen: an image at a larger scale, an SVG or a PDF. The plot routines
// draw on it exactly as on the window's picture surface; the painter's units
// are the screen's pixels, and the painter may scale them.
//
// Raster pictures put every corner on the nearest pixel of the picture's own
// grid, `grid` pixels per screen pixel, and draw one-pixel lines `grid`
// pixels wide: at grid 1 the picture is the screen's image pixel for pixel,
// at 2 or 4 the lines are drawn anew at that scale, not enlarged. Vector
// pictures keep the exact places (twips over twips per screen pixel, not
// put on whole pixels), join each run of connected lines into one polyline
// (a curve is one path) and give each square one rectangle.
//
// A zoomed window shows each plot's logical pixels `zoom` times their size.
// At grid 1 a raster picture then draws as the screen does (corners on the
// logical pixels, the painter scaling them), so that it is the screen's
// drawing pixel for pixel; at 2 or 4 it puts the corners on its own finer
// grid. A vector picture gives its places in the zoomed pixels.

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>
#include <cstdint>

#include "plots/surface.h"
#include "ui/widgets/twips.h"

class QPainter;

namespace tonvale {

class PainterSurface final : public Surface {
 public:
  enum class Kind { Raster, Vector };

  PainterSurface(QPainter& painter, Kind kind, double grid, TwipScale scale, double innerWidth,
                 double innerHeight, QColor back, QColor fore, double zoom = 1.0);
  ~PainterSurface() override;
  PainterSurface(const PainterSurface&) = delete;
  PainterSurface& operator=(const PainterSurface&) = delete;

  // Draws the polyline still being gathered; the destructor does too.
  void Finish();

  // The drawing area in screen pixels.
  QRectF Area() const { return QRectF(0, 0, areaWidth_, areaHeight_); }

  // Draws an image of the screen's plot (at its zoom and device pixel
  // ratio) over the drawing area, one of its pixels on one of the screen's.
  void DrawScreenImage(const QImage& image);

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

 private:
  QPointF Point(int32_t x, int32_t y) const;
  // The box from corner (x, y) to corner (x + w, y + h), both corner pixels
  // included, in screen pixels on the picture's grid.
  QRectF Box(int32_t x, int32_t y, int32_t w, int32_t h) const;
  void Fill(const QRectF& box, const QColor& colour);
  // A pixel of the picture's grid, in the painter's units.
  double OnePixel() const;

  QPainter& painter_;
  Kind kind_;
  double scaleOfPicture_;  // pixels of the picture per pixel of the screen
  double zoom_;
  double grid_;  // the corners' grid, per logical pixel of the plot
  TwipScale scale_;
  double innerWidth_;
  double innerHeight_;
  double areaWidth_;
  double areaHeight_;
  QRectF shown_;         // the drawing area as the screen shows it
  QTransform unzoomed_;  // the painter's units before the zoom
  QColor back_;
  QColor fore_;
  int32_t penX_ = 0;
  int32_t penY_ = 0;
  QPolygonF run_;  // the connected lines gathered, vector pictures only
};

}  // namespace tonvale
