/*
 * Converts designed twip lengths and rectangles to screen pixels at the widget's logical DPI.
 */
#include "ui/widgets/twips.h"

#include <QWidget>

#include "model/numbers.h"

namespace tonvale {

TwipScale TwipScaleOf(const QWidget& widget) {
  // At 96 DPI this gives 1440 / 96 = 15 twips per pixel both ways.
  return TwipScale{kTwipsPerInch / widget.logicalDpiX(), kTwipsPerInch / widget.logicalDpiY()};
}

int TwipsToPixels(double twips, double twipsPerPixel) {
  // For example, 100 twips at 15 per pixel is 6.67, giving 7 pixels.
  return NearestInt32Saturated(twips / twipsPerPixel);
}

QRect TwipsToPixels(int32_t left, int32_t top, int32_t width, int32_t height, TwipScale scale) {
  return QRect(TwipsToPixels(left, scale.x), TwipsToPixels(top, scale.y),
               TwipsToPixels(width, scale.x), TwipsToPixels(height, scale.y));
}

}  // namespace tonvale
