#pragma once
// A surface that draws nothing and keeps every call with its exact twip
// coordinates and colour, for tests and benchmarks of the plots.

#include <cstdint>
#include <ostream>
#include <vector>

#include "plots/surface.h"

namespace tonvale::test {

enum class DrawKind { Clear, Line, LineTo, RectOutline, FillRect, FillRectColour };

struct DrawCall {
  DrawKind kind = DrawKind::Clear;
  // Line: x1, y1, x2, y2. LineTo: x2, y2 in a, b. Rectangles: x, y, w, h.
  int32_t a = 0, b = 0, c = 0, d = 0;
  Rgb colour{};
  friend bool operator==(const DrawCall&, const DrawCall&) = default;
};

// Readable test output: "LineTo(8, 1414)".
inline std::ostream& operator<<(std::ostream& out, const DrawCall& c) {
  static const char* const names[] = {"Clear",       "Line",     "LineTo",
                                      "RectOutline", "FillRect", "FillRectColour"};
  out << names[static_cast<int>(c.kind)] << '(' << c.a << ", " << c.b;
  if (c.kind != DrawKind::LineTo) out << ", " << c.c << ", " << c.d;
  if (c.kind == DrawKind::FillRectColour) {
    out << ", rgb " << c.colour.red << ' ' << c.colour.green << ' ' << c.colour.blue;
  }
  return out << ')';
}

class RecordingSurface : public Surface {
 public:
  // The profile and space-time surfaces of the window: 6740 x 2835 twips,
  // 449 whole pixels at 15 twips per pixel.
  RecordingSurface(double width = 6740, double height = 2835, int32_t widthPixels = 449)
      : width_(width), height_(height), widthPixels_(widthPixels) {}

  std::vector<DrawCall> calls;

  void Clear() override { calls.push_back({DrawKind::Clear}); }
  double InnerWidth() const override { return width_; }
  double InnerHeight() const override { return height_; }
  int32_t InnerWidthPixels() const override { return widthPixels_; }
  void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override {
    calls.push_back({DrawKind::Line, x1, y1, x2, y2});
  }
  void LineTo(int32_t x2, int32_t y2) override { calls.push_back({DrawKind::LineTo, x2, y2}); }
  void RectOutline(int32_t x, int32_t y, int32_t w, int32_t h) override {
    calls.push_back({DrawKind::RectOutline, x, y, w, h});
  }
  void FillRect(int32_t x, int32_t y, int32_t w, int32_t h) override {
    calls.push_back({DrawKind::FillRect, x, y, w, h});
  }
  void FillRect(int32_t x, int32_t y, int32_t w, int32_t h, Rgb colour) override {
    calls.push_back({DrawKind::FillRectColour, x, y, w, h, colour});
  }

  std::vector<DrawCall> Of(DrawKind kind) const {
    std::vector<DrawCall> out;
    for (const DrawCall& c : calls) {
      if (c.kind == kind) out.push_back(c);
    }
    return out;
  }

 private:
  double width_;
  double height_;
  int32_t widthPixels_;
};

}  // namespace tonvale::test
