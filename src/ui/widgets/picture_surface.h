#pragma once
// A picture surface of the window: a 2-pixel sunken border around a drawing
// area that keeps what is drawn on it. The plots draw in whole twips; the
// surface turns them into pixels of its own image, and a repaint only copies
// that image to the screen, so no plot is ever redrawn because the window
// was uncovered.
//
// A plot is drawn as one pass: clear, then hundreds of lines and squares.
// The figures of a pass are kept in a list and put into the image together
// when the pass is done (when control returns to the event loop) or as soon
// as anyone looks at the image; a clear drops the figures still in the list,
// since it would erase them anyway. The screen is told once per pass that
// the area changed. The image is therefore, whenever it is read, exactly
// what drawing each figure at once would have made.

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QLineF>
#include <QPolygonF>
#include <QRgb>
#include <cstdint>
#include <memory>
#include <vector>

#include "plots/surface.h"
#include "ui/widgets/twips.h"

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

  // Puts the figures drawn so far into the image and marks the area for the
  // screen. Runs by itself when control returns to the event loop.
  void FinishPass();

  // Puts every figure into the image the moment it is drawn, each on its
  // own, the plain way, through the painter's general path. Slow; for
  // comparing with the usual way.
  void SetDrawEachFigureAtOnce(bool atOnce) { eachAtOnce_ = atOnce; }

  // A thin curve over the picture, in twips of the drawing area: it is put
  // on the screen over the image and never into it, so the image (and a
  // grab without it) stays what the plots drew. Empty points remove it.
  void SetOverlay(QPolygonF twips, QColor colour);
  const QPolygonF& Overlay() const { return overlay_; }
  QColor OverlayColour() const { return overlayColour_; }

  // Surface
  void Clear() override;
  double InnerWidth() const override { return innerWidth_; }
  double InnerHeight() const override { return innerHeight_; }
  int32_t InnerWidthPixels() const override;
  void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
  void LineTo(int32_t x2, int32_t y2) override;
  void RectOutline(int32_t x, int32_t y, int32_t w, int32_t h) override;
  // The squares of the selected cells come by the thousand in every pass.
  void FillRect(int32_t x, int32_t y, int32_t w, int32_t h) override {
    if (!image_.isNull()) Add({Figure::Kind::Fill, foreRgb_, x, y, w, h});
  }
  void FillRects(std::span<const TwipBox> boxes) override;
  void FillRect(int32_t x, int32_t y, int32_t w, int32_t h, Rgb colour) override;
  // A plot's drawing waits in the list like a figure; a clear drops it
  // before any of its figures is worked out.
  bool KeepsFiguresBack() const override { return !eachAtOnce_; }
  void DrawLater(std::unique_ptr<const Drawing> drawing) override;

 signals:
  // A mouse button went down over the surface; x in twips from the left
  // edge of the drawing area.
  void mouseDown(double xTwips);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  static constexpr int kBorderPixels = 2;

  // A figure drawn but not yet put into the image, in twips.
  struct Figure {
    enum class Kind : uint8_t { Line, Outline, Fill, Later };
    Kind kind;
    QRgb colour;             // of a fill
    int32_t x1, y1, x2, y2;  // a line's ends, or a box's corner and size
  };                         // (of Later: x1 is the place in drawings_)
  // More figures than this are put into the image at once, so that drawing
  // over and over without a clear (multiple plots) holds little memory.
  static constexpr std::size_t kFiguresMax = std::size_t{1} << 16;

  double PixelX(int32_t x) const;
  double PixelY(int32_t y) const;
  // The pixels from corner (x, y) to corner (x + w, y + h), both included.
  QRect PixelBox(int32_t x, int32_t y, int32_t w, int32_t h) const;
  void Add(const Figure& figure) {
    if (expanding_) {
      figures_.push_back(figure);
      return;
    }
    if (figures_.size() >= kFiguresMax) PaintFigures();
    figures_.push_back(figure);
    if (eachAtOnce_) PaintFigures();
    if (!passOpen_) OpenPass();
  }
  void OpenPass();
  // Puts the figures of the drawings waiting in the list in their place.
  void ExpandDrawings() const;
  // Brings the image up to date: the pending clear, then the figures.
  void PaintFigures() const;
  void MakeImage();
  // The drawing area in the logical pixels the figures are drawn in.
  QRect LogicalArea() const;

  TwipScale scale_;
  QColor back_;
  QColor fore_;
  QRgb foreRgb_ = 0;
  double innerWidth_ = 0.0;
  double innerHeight_ = 0.0;
  double zoom_ = 1.0;
  int32_t penX_ = 0;
  int32_t penY_ = 0;
  // The image and what is still to be put into it; both change when the
  // image is read, which is why they are mutable.
  mutable QImage image_;
  mutable bool clearPending_ = false;
  mutable std::vector<Figure> figures_;
  mutable std::vector<std::unique_ptr<const Drawing>> drawings_;
  mutable bool expanding_ = false;
  mutable std::vector<QLineF> lineRun_;  // kept for its room
  // Pixels of the drawing area changed since the screen was last told, and
  // those drawn on since the last clear (the rest shows the background).
  mutable QRect dirty_;
  mutable QRect inked_;
  QRgb backPixel_ = 0;  // the background as the image holds it
  void Mark(const QRect& pixels) const {
    dirty_ |= pixels;
    inked_ |= pixels;
  }
  bool passOpen_ = false;
  bool eachAtOnce_ = false;
  QPolygonF overlay_;
  QColor overlayColour_;
};

}  // namespace tonvale
