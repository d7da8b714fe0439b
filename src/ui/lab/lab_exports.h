#pragma once
// The scheme lab's charts for other programs, as PNG or SVG. The table and
// the time series as CSV are written by the comparison's report
// (analysis/comparison_report.h); every file goes through the safe save.

#include <QByteArray>
#include <QString>

class QGraphicsView;

namespace tonvale {

// The picture of a chart as its view shows it (zoom included), the size of
// the view's drawing area: a PNG image, or an SVG drawing whose lines and
// texts stay vectors.
QByteArray ChartPng(QGraphicsView& view);
QByteArray ChartSvg(QGraphicsView& view, const QString& title);

}  // namespace tonvale
