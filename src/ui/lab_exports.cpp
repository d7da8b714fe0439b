/*
 * Turns the scheme lab's comparison into files: the summary table and the time series as CSV rows
 * through a CsvWriter into a TextSink, and the chart on show as PNG or SVG bytes. The table's
 * verdict column comes from RunBlewUp and RunVerdict. Both CSV writers skip schemes that did not
 * run, write a non-finite value as an empty field, and return what the writer's Finish reports. A
 * picture renders the view's drawing area once pending layout requests have been delivered.
 */
#include "ui/lab_exports.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <cmath>
#include <string>

#include "analysis/amplification.h"
#include "files/csv_writer.h"
#include "model/numbers.h"

namespace tonvale {

using analysis::ComparisonResult;
using analysis::RunEnd;
using analysis::Sample;
using analysis::SchemeRun;

namespace {

// A number a spreadsheet reads, or an empty field.
void NumberOrEmpty(CsvWriter& csv, double v) {
  // The callers pass NAN for "no value", so this one test turns both missing and non-finite values
  // into empty fields.
  if (std::isfinite(v)) {
    csv.Number(v);
  } else {
    csv.Empty();
  }
}

// The picture's area: the view's drawing area, in its own pixels.
QRect Area(const QGraphicsView& view) { return QRect(QPoint(), view.viewport()->size()); }

void Render(QGraphicsView& view, QPainter& painter) {
  // A chart drawn just now lays itself out (and its legend) in later turns
  // of the event loop: the picture needs it laid out now.
  for (int pass = 0; pass < 3; ++pass)
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  const QRect area = Area(view);
  // Source and target are the same rectangle, so the viewport is copied pixel for pixel, with no
  // scaling.
  view.render(&painter, QRectF(area), area, Qt::IgnoreAspectRatio);
}

}  // namespace

bool RunBlewUp(const SchemeRun& run) {
  return run.end == RunEnd::NonFinite || run.end == RunEnd::Diverged;
}

bool RunVerdict(const SchemeRun& run, double& growth) {
  const analysis::AmplificationTable t = analysis::Amplification(run.scheme, run.courantNumber);
  growth = t.growthPerStep;
  // A scheme whose amplification says stable still counts as unstable once its run went non-finite
  // or diverged.
  return t.stable && !RunBlewUp(run);
}

bool WriteLabTableCsv(const ComparisonResult& r, const analysis::ConvergenceResult* convergence,
                      TextSink& sink) {
  CsvWriter csv(sink);
  csv.Line(kLabTableHeader);
  for (const SchemeRun& run : r.runs) {
    if (!run.Ran()) continue;
    double growth = 1.0;
    const bool stable = RunVerdict(run, growth);
    csv.Integer(run.scheme);
    csv.Number(run.dt);
    csv.Number(run.courantNumber);
    // A cancelled run reads "cancelled" whatever its amplification says.
    csv.Text(run.end == RunEnd::Cancelled ? "cancelled" : stable ? "stable" : "unstable");
    csv.Number(growth);
    // Only a run that blew up has a stop time worth writing; any other run gets an empty field.
    NumberOrEmpty(csv, RunBlewUp(run) ? run.stopTime : NAN);
    NumberOrEmpty(csv, run.periods.empty() ? NAN : run.periods[0].error.max);
    NumberOrEmpty(csv, run.samples.back().error.max);
    NumberOrEmpty(csv, run.samples.back().energy.drift);
    double order = NAN;
    if (convergence != nullptr) {
      // Schemes are numbered 1 to 5, so scheme s sits at index s - 1 of the convergence result.
      const auto& orders = convergence->schemes[static_cast<std::size_t>(run.scheme - 1)].orderMax;
      if (!orders.empty()) order = orders.back();
    }
    NumberOrEmpty(csv, order);
    csv.Number(run.wallSeconds);
    csv.EndRow();
  }
  return csv.Finish();
}

bool WriteLabSeriesCsv(const ComparisonResult& r, TextSink& sink) {
  CsvWriter csv(sink);
  const std::string truth = analysis::TruthLabel(r.truthKind);
  std::string header = "time," + truth + "_energy_drift," + truth + "_probe_y";
  for (const SchemeRun& run : r.runs) {
    if (!run.Ran()) continue;
    const std::string s = "scheme_" + IntText(run.scheme);
    header += "," + s + "_error_max," + s + "_error_rms," + s + "_energy_drift," + s + "_probe_y";
  }
  csv.Line(header);
  // Every run's times are the first of the longest list of times (the
  // schemes share their time step).
  const std::vector<Sample>* times = &r.truth;
  for (const SchemeRun& run : r.runs) {
    if (run.samples.size() > times->size()) times = &run.samples;
  }
  for (std::size_t k = 0; k < times->size(); ++k) {
    csv.Number((*times)[k].time);
    // The truth can be shorter than a run, for instance when it was cancelled.
    if (k < r.truth.size()) {
      NumberOrEmpty(csv, r.truth[k].energy.drift);
      NumberOrEmpty(csv, r.truth[k].probeY);
    } else {
      csv.Empty();
      csv.Empty();
    }
    for (const SchemeRun& run : r.runs) {
      if (!run.Ran()) continue;
      if (k < run.samples.size()) {
        const Sample& s = run.samples[k];
        for (double v : {s.error.max, s.error.rms, s.energy.drift, s.probeY}) NumberOrEmpty(csv, v);
      } else {
        for (int i = 0; i < 4; ++i) csv.Empty();
      }
    }
    csv.EndRow();
  }
  return csv.Finish();
}

QByteArray ChartPng(QGraphicsView& view) {
  // RGB32 has no alpha channel, so the white fill is the picture's background.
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
  // A view box equal to the area keeps the SVG's coordinates in the view's pixels.
  svg.setViewBox(area);
  // Texts keep the size they have on the screen.
  svg.setResolution(view.logicalDpiX());
  svg.setTitle(QStringLiteral("Tonvale scheme lab"));
  svg.setDescription(title);
  QPainter painter(&svg);
  Render(view, painter);
  // Ending the painter finishes the SVG before the bytes are returned.
  painter.end();
  return bytes;
}

}  // namespace tonvale
