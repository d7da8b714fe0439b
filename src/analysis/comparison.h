#pragma once
// The comparison run: the present set-up run under each of the five
// difference schemes on copies of the model, recorded at snapshot times with
// its error against the exact solution (or the reference), its energy and a
// probe cell; the window's own model is never touched. However long the run,
// a scheme keeps a bounded number of recorded times (see SnapshotStride), so
// its memory does not grow with the end time.

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "analysis/measures.h"
#include "analysis/progress.h"
#include "analysis/string_setup.h"
#include "model/string_model.h"
#include "model/time_stepping.h"

namespace tonvale::analysis {

inline constexpr double kSmallestCourantFactor = 0.05;
inline constexpr double kLargestCourantFactor = 1.5;
// A run stops once a displacement exceeds this many times the largest
// displacement at the start.
inline constexpr double kDivergenceFactor = 1e6;
// The finest reference a caller may ask for, in fine cells per cell.
inline constexpr int32_t kLargestRefinement = 64;
// A run records at most about this many times, whatever its end time ...
inline constexpr int64_t kMostRecordedTimes = 2000;
// ... and fewer on a long string, so that the profiles (Y and VY of every
// cell) it keeps come to at most this many numbers: 32 MB a run.
inline constexpr int64_t kMostProfileValues = 4'000'000;

// How many times a run of `nGridCells` cells records at most: the start, the
// snapshots it keeps, the end of the first period and the end.
int64_t RecordedTimesLimit(int32_t nGridCells);

// Every how many snapshots a run to `endTime` keeps one, so that it records
// at most RecordedTimesLimit times: 1 while the run has few enough
// snapshots. The kept snapshots are evenly spaced; the end of the first
// period and the end of the run are kept as well.
int64_t SnapshotStride(int32_t nGridCells, double dtPlot, double endTime);

struct ComparisonOptions {
  double courantFactor = kWindowCourantFactor;
  double endTime = 0.0;   // 0: the model's TEnd
  int32_t probeCell = 0;  // 0: the model's selected cell MSelected
  std::array<bool, 5> schemes{true, true, true, true, true};
  int32_t threads = 2;              // one scheme per task; the results do not depend on it
  int32_t referenceRefinement = 0;  // 0: chosen by ReferenceRefinement; at most kLargestRefinement
  bool keepProfiles = true;         // keep Y and VY of every cell at every sample
};

// One recorded time of a run, or of the exact or reference solution.
struct Sample {
  double time = 0.0;
  int64_t snapshot = 0;       // the snapshot's number (0: the start)
  std::vector<double> y, vy;  // cells 0..N+1, empty unless profiles are kept
  // Against the exact or reference state (0 for that state itself); not a
  // number when that state is missing (the comparison was cancelled first).
  ErrorNorms error;
  Energy energy;
  // The energy the scheme keeps (StaggeredEnergy, scheme 2 on a string with
  // fixed ends, no driver and no damping) and its drift from the start; not
  // a number for the other schemes, the truth and other strings.
  double conservedEnergy = std::numeric_limits<double>::quiet_NaN();
  double conservedDrift = std::numeric_limits<double>::quiet_NaN();
  double probeY = 0.0;
  double probeVY = 0.0;
};

enum class RunEnd {
  ReachedEnd,  // the snapshot at or after the end time
  NonFinite,   // a displacement or velocity became infinite or not a number
  Diverged,    // a displacement exceeded kDivergenceFactor times the start
  Cancelled,
  NotRun,  // the scheme was not chosen
};

const char* RunEndText(RunEnd end);

struct PeriodError {
  int32_t period = 0;  // ends of periods 1, 2, ...
  double time = 0.0;
  ErrorNorms error;
};

struct SchemeRun {
  int32_t scheme = 0;
  RunEnd end = RunEnd::NotRun;
  double stopTime = 0.0;       // problem time when the run ended or was stopped
  double dt = 0.0;             // the time step
  double courantNumber = 0.0;  // c Dt / h at the fastest face
  // Sample 0 is the start; sample k the k-th snapshot. A stopped run keeps
  // the samples before the one that showed the fault, so no sample holds a
  // value that is infinite or not a number.
  std::vector<Sample> samples;
  // A run that was stopped between two recorded times: its last sound
  // snapshot, where it stands at the end of the table (with its error and
  // energy), after the samples.
  std::optional<Sample> lastSound;
  // A run that blew up before its first recorded time after the start has
  // no sound state to end the table with: the state where it was stopped
  // (at stopTime), with its error against the truth at that time. The
  // report shows no error at the end and no energy drift for it.
  std::optional<Sample> atStop;
  // The recorded samples at the ends of Period, 2 Period ...: the first
  // always, later ones where the recorded times meet them.
  std::vector<PeriodError> periods;
  ErrorNorms largestError;   // over all samples
  double wallSeconds = 0.0;  // how long the run took on the clock

  // Whether the run took place and has something to show.
  bool Ran() const { return end != RunEnd::NotRun && !samples.empty(); }
  // The run's last sound state: the last sample, or where it stopped.
  const Sample& Last() const { return lastSound ? *lastSound : samples.back(); }
};

enum class TruthKind { Exact, Reference };

// How the truth is worked out.
//   DAlembert       a uniform string without damping or driver: d'Alembert's
//                   formula with the odd extension at a fixed end, the even one
//                   at a free end and none at an open end.
//   DampedModes     a uniform damped string with fixed or free ends: the
//                   series of its modes (DampedModeSolution).
//   ReferenceSolve  anything else: the same ends, driver, damping, tension and
//                   equation on a much finer grid (SolveReference).
enum class TruthMethod { DAlembert, DampedModes, ReferenceSolve };

struct TruthChoice {
  TruthKind kind = TruthKind::Exact;
  TruthMethod method = TruthMethod::DAlembert;
};

TruthChoice ChooseTruth(const StringSetup& s);

// The truth in words, for a comparison whose model has options away from
// their defaults ("d'Alembert's solution with the even extension at the free
// right end"); `refinement` is the reference's.
std::string TruthName(const StringSetup& s, const TruthChoice& choice, int32_t refinement);

struct ComparisonResult {
  // Why nothing ran, in English (the command line prints it; the lab looks
  // it up in context "Comparison"); empty when it ran.
  std::string refused;
  bool cancelled = false;
  int32_t nGridCells = 0;
  double courantFactor = 0.0;
  double courantNumber = 0.0;  // c Dt / h at the largest face speed
  double dt = 0.0;
  double endTime = 0.0;
  double period = 0.0;
  int64_t snapshotStride = 1;  // every how many snapshots a time was recorded
  int32_t probeCell = 0;
  double scale = 0.0;  // the largest |Y| at the start
  TruthKind truthKind = TruthKind::Exact;
  TruthMethod truthMethod = TruthMethod::DAlembert;
  // Which truth it is, in words: only when the model has an option away
  // from its default (empty otherwise, and nothing shows it).
  std::string truthName;
  int32_t referenceRefinement = 0;
  // Whether the energy drifts are balances that count the driver's work,
  // what left through an open end and what damping took (see Energy).
  bool energyBalance = false;
  // The exact or reference state at the times of the longest run.
  std::vector<Sample> truth;
  std::array<SchemeRun, 5> runs;  // runs[s - 1] is scheme s
};

// "exact" or "reference": the truth's name in the command line's table and
// in the CSV and JSON files.
const char* TruthLabel(TruthKind kind);

// What the truth is, in a sentence or two the lab can show beside it; in
// English, for the lab to look up in context "Comparison".
const char* TruthNote(TruthKind kind);

// Blocks until every run has ended; the runs read `model` from worker
// threads meanwhile, so a window hands over a copy of its own model and
// goes on. `progress` is called from those threads (never two at once).
ComparisonResult RunComparison(const StringModel& model, const ComparisonOptions& options,
                               const ProgressFn& progress = {}, const StopToken& stop = {});

// One scheme run of the comparison, on its own, without errors: what the
// comparison, the convergence runs and the stability search share.
// `progress` gets the fraction of the end time reached.
SchemeRun RunScheme(const StringModel& model, int32_t scheme, double courantFactor, double endTime,
                    int32_t probeCell, bool keepProfiles,
                    const std::function<void(double)>& progress, const StopToken& stop);

}  // namespace tonvale::analysis
