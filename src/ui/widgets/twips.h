#pragma once
// Positions and sizes of the window are designed in twips (1/1440 inch);
// the screen works in pixels of 1440 / logical DPI twips each.

#include <QRect>
#include <cstdint>

class QWidget;

namespace tonvale {

inline constexpr double kTwipsPerInch = 1440.0;

// Twips per pixel across and down.
struct TwipScale {
  double x = 15.0;
  double y = 15.0;
};

// The scale of the screen the widget is on (15 x 15 at 96 DPI).
TwipScale TwipScaleOf(const QWidget& widget);

// Nearest whole pixel of a length in twips, halves to even.
int TwipsToPixels(double twips, double twipsPerPixel);

// A designed rectangle (left, top, width, height in twips) in pixels; each
// figure is taken to the nearest pixel on its own, so equal sizes stay equal
// wherever they stand.
QRect TwipsToPixels(int32_t left, int32_t top, int32_t width, int32_t height, TwipScale scale);

}  // namespace tonvale
