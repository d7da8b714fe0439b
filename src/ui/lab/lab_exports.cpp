#include "ui/lab/lab_exports.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

namespace tonvale {

namespace {

// The picture's area: the view's drawing area, in its own pixels.
QRect Area(const QGraphicsView& view) { return QRect(QPoint(), view.viewport()->size()); }

void Render(QGraphicsView& view, QPainter& painter) {
  // A chart drawn just now lays itself out (and its legend) in later turns
  // of the event loop: the picture needs it laid out now.
  for (int pass = 0; pass < 3; ++pass)
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  const QRect area = Area(view);
  view.render(&painter, QRectF(area), area, Qt::IgnoreAspectRatio);
}

}  // namespace

QByteArray ChartPng(QGraphicsView& view) {
  QImage image(Area(view).size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    Render(view, painter);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

QByteArray ChartSvg(QGraphicsView& view, const QString& title) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  const QRect area = Area(view);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(area.size());
  svg.setViewBox(area);
  // Texts keep the size they have on the screen.
  svg.setResolution(view.logicalDpiX());
  svg.setTitle(QStringLiteral("Tonvale scheme lab"));
  svg.setDescription(title);
  QPainter painter(&svg);
  Render(view, painter);
  painter.end();
  return bytes;
}

}  // namespace tonvale
