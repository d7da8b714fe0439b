#pragma once
// The observed order of accuracy of each scheme, from runs of the present
// set-up on grids whose cells line up with the present one.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/comparison.h"
#include "analysis/measures.h"
#include "analysis/progress.h"
#include "model/string_model.h"

namespace tonvale::analysis {

struct ConvergenceGrids {
  std::vector<int32_t> cells;  // rising, the present grid among them
  std::string why;
};

// Grids for n cells, within 1..5001: n, 2n+1 and 4n+3 when 4n+3 <= 5001 (the
// set-up's straight pieces carry over to finer grids exactly); otherwise as
// many finer grids as fit and then coarser ones, each coarser grid keeping
// every p-th cell for the smallest prime p that divides its N+1, as long as
// it keeps at least 8 cells. A coarser grid sees the set-up only at its own
// cells, so a corner between them is cut: that is part of its error.
ConvergenceGrids ChooseConvergenceGrids(int32_t n);

// A grid's error is the largest over the run's recorded times, each against
// the exact solution (or the reference) of that grid's own set-up. The
// largest over the run, not the error at its end: schemes 2 to 5 lag the
// exact solution by a fraction of a step, an error proportional to the
// velocity, which nearly vanishes where a standing wave turns, at the ends
// of periods.
struct GridError {
  int32_t nGridCells = 0;
  double h = 0.0;  // the cell width
  RunEnd end = RunEnd::NotRun;
  double time = 0.0;      // of the last sample, at or after the end time
  double stopTime = 0.0;  // when the run ended or was stopped
  // The largest over the run; not a number for a run that blew up before
  // its first recorded time.
  ErrorNorms error;
};

struct SchemeConvergence {
  int32_t scheme = 0;
  std::vector<GridError> grids;  // as ConvergenceGrids::cells
  // log(e_coarse / e_fine) / log(h_coarse / h_fine) for each neighbouring
  // pair of grids, from the largest and the root-mean-square error. Empty
  // when a run did not reach the end.
  std::vector<double> orderMax, orderRms;
};

struct ConvergenceResult {
  std::string refused;
  bool cancelled = false;
  ConvergenceGrids grids;
  TruthKind truthKind = TruthKind::Exact;
  int32_t referenceRefinement = 0;  // of the present grid's reference, when one is used
  double endTime = 0.0;
  std::array<SchemeConvergence, 5> schemes;
};

struct ConvergenceOptions {
  double courantFactor = kWindowCourantFactor;
  double endTime = 0.0;  // 0: the model's TEnd
  std::array<bool, 5> schemes{true, true, true, true, true};
  int32_t threads = 2;
};

ConvergenceResult RunConvergence(const StringModel& model, const ConvergenceOptions& options,
                                 const ProgressFn& progress = {}, const StopToken& stop = {});

}  // namespace tonvale::analysis
