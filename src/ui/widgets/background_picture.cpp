#include "ui/widgets/background_picture.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace tonvale {
namespace {

void DrawGrid(QPainter& p, int step, const QColor& colour) {
  p.setPen(QPen(colour, 1));
  for (int v = 0; v < kBackgroundPictureSize; v += step) {
    p.drawLine(v, 0, v, kBackgroundPictureSize - 1);
    p.drawLine(0, v, kBackgroundPictureSize - 1, v);
  }
}

// Mode n of a string fixed at both ends, at its largest swing both ways,
// across the picture's width around the line `middle`.
void DrawMode(QPainter& p, int n, double middle, double amplitude) {
  constexpr int kPoints = 512;
  for (double sign : {1.0, -1.0}) {
    QPainterPath path(QPointF(0.0, middle));
    for (int i = 1; i <= kPoints; ++i) {
      const double s = double(i) / kPoints;
      path.lineTo(s * kBackgroundPictureSize,
                  middle - sign * amplitude * std::sin(n * std::numbers::pi * s));
    }
    p.drawPath(path);
  }
}

}  // namespace

QImage MakeBackgroundPicture() {
  QImage image(kBackgroundPictureSize, kBackgroundPictureSize, QImage::Format_RGB888);
  image.fill(QColor(20, 34, 56));
  QPainter p(&image);
  DrawGrid(p, 16, QColor(28, 45, 72));
  DrawGrid(p, 80, QColor(40, 63, 98));

  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(QColor(52, 86, 128), 1.5));
  // The fundamental and its first overtones, stacked down the page like
  // the pages of a lab notebook.
  const double rows[] = {160.0, 400.0, 640.0, 880.0};
  for (int n = 1; n <= 4; ++n) DrawMode(p, n, rows[n - 1], 70.0);
  // The string itself at rest on each row.
  p.setPen(QPen(QColor(70, 110, 156), 1.0, Qt::DashLine));
  for (double y : rows) p.drawLine(QPointF(0.0, y), QPointF(kBackgroundPictureSize, y));
  return image;
}

}  // namespace tonvale
