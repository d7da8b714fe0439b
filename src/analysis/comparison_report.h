#pragma once
// What a comparison found, told once for every reader: the lab's table,
// sentences and exports and `tonvale compare` all ask here which schemes to
// show, whether each is stable, and how its numbers are written (the table
// as text, CSV and JSON).
//
// A scheme is shown when its run finished: it reached the end time or was
// stopped because it blew up. A run that was cancelled (or never started)
// is not shown; the report says that it was cancelled instead.
//
// A scheme is stable when its amplification lets no wave grow at the
// Courant number it ran with and its run did not blow up; a table never
// says "stable" beside "blew up".

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/comparison.h"
#include "analysis/convergence.h"
#include "files/elements.h"

namespace tonvale::analysis {

// Whether a run finished and has something to show.
bool RunShown(const SchemeRun& run);

// Whether a run was stopped because it blew up.
bool RunBlewUp(const SchemeRun& run);

// One scheme's line of the report. A value the run does not have (no period
// reached, no blow-up, no observed order, an error whose truth is missing)
// is not a number.
struct SchemeVerdict {
  int32_t scheme = 0;
  bool stable = false;
  double growthPerStep = 1.0;  // of its fastest-growing wave (1 when none grows)
  bool blewUp = false;
  double blewUpAt = 0.0;
  double errorAfterOnePeriod = 0.0;
  // None for a run that blew up before its first recorded time: it has
  // no sound state after the start to measure them at.
  double errorAtEnd = 0.0;
  double energyDriftAtEnd = 0.0;
  bool stoppedBeforeFirstSample = false;
  double errorAtStop = 0.0;  // of such a run, when it was stopped
  double order = 0.0;        // the finest pair's order from the largest error
  // The largest stable Courant number in theory (TheoreticalCourantLimit;
  // none for scheme 1), and the drift of the energy the scheme keeps at the
  // end (scheme 2's staggered energy; none for the others).
  double courantLimit = 0.0;
  double conservedDriftAtEnd = 0.0;
};

SchemeVerdict VerdictOf(const SchemeRun& run, const ConvergenceResult* convergence);

// The verdict and the sentences below are the lab's, in the user's language;
// the table as text and the files stay English.
//
// "stable", or "unstable, x1.0123 per step", with ", blew up at t = 0.123"
// after it when the run blew up (and its error then, when that was before
// its first recorded time).
std::string VerdictText(const SchemeVerdict& v);

// The verdicts of the schemes shown, in the order of the schemes.
std::vector<SchemeVerdict> Verdicts(const ComparisonResult& r,
                                    const ConvergenceResult* convergence);

// The schemes that were chosen but did not finish.
std::vector<int32_t> CancelledSchemes(const ComparisonResult& r);

// "Cancelled: schemes 3 and 5 did not finish and are not shown." with what
// is missing of the rest; empty when nothing was cancelled.
std::string CancelledNote(const ComparisonResult& r);

// The sentence the lab shows for a scheme: what it does to a wave, from what
// the run measured (its verdict, its energy drift, its phase speed). The
// energy drift is the table's.
std::string SchemeSentence(const ComparisonResult& r, int32_t scheme);

// What the theory says beside a scheme's run: its Courant limit against
// the Courant number it ran with, and for scheme 2 the energy it keeps, whose
// steadiness shows that the drift of its physical energy is a fluctuation of
// the measure. Empty for a scheme that is not shown.
std::string TheorySentence(const ComparisonResult& r, int32_t scheme);

// A number in a table: three decimals in exponent form; "-" when there is none.
std::string ShortNumber(double v);

// The summary table as text, a line per scheme shown, with the order
// column when `convergence` is given.
std::string ComparisonTableText(const ComparisonResult& r, const ConvergenceResult* convergence);

// The header of the time series in long form.
inline constexpr std::string_view kComparisonCsvHeader =
    "scheme,time,error_max,error_rms,energy,kinetic,potential";
// The columns after it when the convergence grids are written as well.
inline constexpr std::string_view kGridCsvColumns =
    "grid_cells,grid_h,grid_error_max,grid_error_rms,grid_run,grid_stop_time";

// The time series in long form, a row per scheme and recorded time. With
// `convergence`, the grid columns follow (empty in those rows), and then a
// row per scheme and convergence grid with its cells, cell width, largest
// errors over the run and how the run ended, the series' fields empty.
bool WriteComparisonCsv(const ComparisonResult& r, const ConvergenceResult* convergence,
                        TextSink& sink);

// The summary as JSON.
bool WriteComparisonJson(const ComparisonResult& r, const ConvergenceResult* convergence,
                         TextSink& sink);

// The header of the lab's summary table as CSV.
inline constexpr std::string_view kLabTableHeader =
    "scheme,dt,courant_number,verdict,growth_per_step,blew_up_at,error_after_1_period,"
    "error_at_end,energy_drift_at_end,observed_order,wall_seconds,courant_limit,"
    "conserved_energy_drift";

// The lab's summary table: one row per scheme shown. A value the run does
// not have is an empty field.
bool WriteLabTableCsv(const ComparisonResult& r, const ConvergenceResult* convergence,
                      TextSink& sink);

// The time series of the lab's charts: one row per recorded time with, for
// the exact (or reference) solution, its energy drift and the probe cell's
// Y, and for every scheme shown its largest error, energy drift and probe Y.
// Last comes the drift of scheme 2's kept energy, when it has one.
// A run that blew up has no values after it stopped: its fields are empty
// there, as they are for a value that is not a finite number.
bool WriteLabSeriesCsv(const ComparisonResult& r, TextSink& sink);

// The longest list of recorded times among the truth and the runs shown.
const std::vector<Sample>& Timeline(const ComparisonResult& r);

}  // namespace tonvale::analysis
