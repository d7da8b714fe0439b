#pragma once
// What every plot needs from a picture surface. Coordinates are whole twips
// (1/1440 inch) from the top-left corner of the drawing area, y downward.
// The surface keeps what is drawn on it until it is cleared.

#include <cstdint>
#include <memory>
#include <span>

namespace tonvale {

struct Rgb {
  int32_t red = 0;
  int32_t green = 0;
  int32_t blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Colour from red, green and blue components, each 0 to 255.
constexpr Rgb RgbColour(int32_t red, int32_t green, int32_t blue) { return Rgb{red, green, blue}; }

// A rectangle by its corner and size, in twips.
struct TwipBox {
  int32_t x = 0;
  int32_t y = 0;
  int32_t w = 0;
  int32_t h = 0;
};

class Surface;

// Figures worked out from data the drawing holds itself, so that they can be
// drawn at any later time and still show what they showed when handed over.
class Drawing {
 public:
  virtual ~Drawing() = default;
  virtual void Draw(Surface& surface) const = 0;
};

class Surface {
 public:
  virtual ~Surface() = default;

  // Whether figures are kept back until the pass ends and dropped by a
  // clear that comes first. A plot then hands over its drawing whole
  // (DrawLater), and its figures are worked out only if they will be seen.
  virtual bool KeepsFiguresBack() const { return false; }

  // Draws `drawing` as if at once; a surface that keeps figures back works
  // its figures out when the pass ends, in their place among the others,
  // or never when a clear comes first. The pen's place afterwards is not
  // defined: the next curve starts with Line.
  virtual void DrawLater(std::unique_ptr<const Drawing> drawing) { drawing->Draw(*this); }

  // Erase the drawing area to the background colour.
  virtual void Clear() = 0;

  // Width and height of the drawing area in twips.
  virtual double InnerWidth() const = 0;
  virtual double InnerHeight() const = 0;

  // Width of the drawing area in whole pixels (nearest).
  virtual int32_t InnerWidthPixels() const = 0;

  // Line in the foreground colour; the pen is left at the end point.
  virtual void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;

  // Line from the pen to the point; the pen moves there.
  virtual void LineTo(int32_t x2, int32_t y2) = 0;

  // Rectangle outline in the foreground colour, corners (x, y) and (x + w, y + h).
  virtual void RectOutline(int32_t x, int32_t y, int32_t w, int32_t h) = 0;

  // Filled rectangle in the foreground colour.
  virtual void FillRect(int32_t x, int32_t y, int32_t w, int32_t h) = 0;

  // Filled rectangles in the foreground colour, one after the other, as
  // FillRect draws each. A plot marks thousands of cells in one call.
  virtual void FillRects(std::span<const TwipBox> boxes) {
    for (const TwipBox& b : boxes) FillRect(b.x, b.y, b.w, b.h);
  }

  // Filled rectangle in the given colour.
  virtual void FillRect(int32_t x, int32_t y, int32_t w, int32_t h, Rgb colour) = 0;
};

}  // namespace tonvale
