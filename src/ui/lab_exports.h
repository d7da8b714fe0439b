#pragma once
// The scheme lab's results for other programs: a chart as PNG or SVG, the
// summary table and the time series of the comparison as CSV. The tables
// are written by the project's CSV writer (header row, shortest round-trip
// numbers, '.' whatever the locale); every file goes through the safe save.

#include <QByteArray>
#include <cstdint>

#include "analysis/comparison.h"
#include "analysis/convergence.h"
#include "files/elements.h"

class QGraphicsView;

namespace tonvale {

// Whether a run was stopped because it blew up.
bool RunBlewUp(const analysis::SchemeRun& run);

// Whether a run is stable: its amplification says so and it did not blow
// up. `growth` gets the growth per step of its fastest-growing wave (1 when
// stable).
bool RunVerdict(const analysis::SchemeRun& run, double& growth);

// The header of the summary table's CSV.
inline constexpr std::string_view kLabTableHeader =
    "scheme,dt,courant_number,verdict,growth_per_step,blew_up_at,error_after_1_period,"
    "error_at_end,energy_drift_at_end,observed_order,wall_seconds";

// One row per scheme that ran, in the order of the schemes. A value the run
// does not have (no period reached, no blow-up, no observed order yet) is an
// empty field.
bool WriteLabTableCsv(const analysis::ComparisonResult& r,
                      const analysis::ConvergenceResult* convergence, TextSink& sink);

// The time series of the charts: one row per recorded time with, for the
// exact (or reference) solution, its energy drift and the probe cell's Y,
// and for every scheme that ran its largest error, energy drift and probe
// Y. A run that blew up has no values after it stopped: its fields are
// empty there, as they are for a value that is not a finite number.
bool WriteLabSeriesCsv(const analysis::ComparisonResult& r, TextSink& sink);

// The picture of a chart as its view shows it (zoom included), the size of
// the view's drawing area: a PNG image, or an SVG drawing whose lines and
// texts stay vectors.
QByteArray ChartPng(QGraphicsView& view);
QByteArray ChartSvg(QGraphicsView& view, const QString& title);

}  // namespace tonvale
