/*
 * Finds each scheme's observed order of accuracy. ChooseConvergenceGrids picks grid sizes whose
 * cells line up with the present grid. RunConvergence first runs the comparison's checks, then one
 * full comparison per grid, and keeps each chosen scheme's largest error, rescaled to the present
 * set-up's largest displacement. Only when every grid's run of a scheme reached the end does it
 * turn neighbouring pairs of errors into orders. Progress is shared among grids by their N² cost.
 */
#include "analysis/convergence.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis/string_setup.h"

namespace tonvale::analysis {
namespace {

constexpr int32_t kLargestGrid = 5001;
constexpr int32_t kSmallestCoarseGrid = 8;

// Returns m itself when no smaller factor exists, so 21 gives 3 and 13 gives 13; the caller reads
// p == m as "cannot be coarsened".
int32_t SmallestPrimeFactor(int32_t m) {
  for (int32_t p = 2; p * p <= m; ++p) {
    if (m % p == 0) return p;
  }
  return m;
}

}  // namespace

// Example: n = 2000 gives widths 2001, then 4002 (8004 is too large), so one finer grid; 2001 =
// 3·667 adds 667. The cells are 666, 2000 and 4001.
ConvergenceGrids ChooseConvergenceGrids(int32_t n) {
  ConvergenceGrids g;
  if (n < 1 || n > kLargestGrid) return g;
  // Work with N+1, the number of cell widths along the string.
  std::vector<int32_t> widths{n + 1};
  // Doubling the width count turns n cells into 2n+1, keeping every old cell centre on the new
  // grid.
  while (widths.size() < 3 && 2 * widths.back() <= kLargestGrid + 1) {
    widths.push_back(2 * widths.back());
  }
  const std::size_t finer = widths.size() - 1;
  while (widths.size() < 3) {
    const int32_t m = widths.front();
    const int32_t p = SmallestPrimeFactor(m);
    // Stops at a prime width or when the coarser grid would keep fewer than 8 cells.
    if (p == m || m / p - 1 < kSmallestCoarseGrid) break;
    widths.insert(widths.begin(), m / p);
  }
  for (int32_t m : widths) g.cells.push_back(m - 1);
  // The number of widths added at the front, below the present grid.
  const std::size_t coarser = widths.size() - 1 - finer;
  if (finer == 2) {
    g.why =
        "the present grid and two finer ones, each with half the cell width of the one before, on "
        "which the set-up's straight pieces carry over exactly";
  } else if (widths.size() == 1) {
    g.why =
        "no other grid within 1..5001 cells lines up with the present one, so no order can "
        "be observed";
  } else {
    g.why = std::to_string(finer) + " finer grid(s) fit within 5001 cells, so " +
            std::to_string(coarser) +
            " coarser one(s) keep every p-th cell (p the smallest prime dividing N+1); a coarser "
            "grid cuts the set-up's corners that lie between its cells";
  }
  return g;
}

ConvergenceResult RunConvergence(const StringModel& model, const ConvergenceOptions& options,
                                 const ProgressFn& progress, const StopToken& stop) {
  ConvergenceResult r;
  const double end = options.endTime == 0.0 ? model.TEnd : options.endTime;
  ComparisonOptions compare;
  compare.courantFactor = options.courantFactor;
  compare.endTime = end;
  compare.schemes = options.schemes;
  compare.threads = options.threads;
  compare.keepProfiles = false;
  {
    // The same checks as a comparison, before any run.
    ComparisonOptions check = compare;
    // With every scheme off, only the comparison's refusal is taken from this call.
    check.schemes = {false, false, false, false, false};
    r.refused = RunComparison(model, check).refused;
    if (!r.refused.empty()) return r;
  }
  r.endTime = end;
  r.grids = ChooseConvergenceGrids(model.NGridCells);
  const StringSetup setup = SetupOf(model);
  const double scale = LargestDisplacement(setup);
  r.truthKind = ChooseTruth(setup).kind;

  // Progress by work: a comparison costs about N^2.
  double total = 0.0;
  // Each grid's share of the progress bar is its cells² over this total, so the shares sum to 1.
  for (int32_t cells : r.grids.cells) total += static_cast<double>(cells) * cells;
  ProgressReporter reporter(progress);
  double before = 0.0;

  const std::size_t nGrids = r.grids.cells.size();
  for (int32_t s = 1; s <= 5; ++s) r.schemes[static_cast<std::size_t>(s - 1)].scheme = s;
  for (std::size_t g = 0; g < nGrids && !stop.stop_requested(); ++g) {
    const int32_t cells = r.grids.cells[g];
    const double share = static_cast<double>(cells) * cells / total;
    // The present grid runs the model itself, bit for bit the comparison's runs.
    const StringModel grid = cells == model.NGridCells ? model : ModelOnGrid(model, cells);
    const ComparisonResult c = RunComparison(
        grid, compare, [&](double f) { reporter.Report(before + share * f); }, stop);
    before += share;
    if (cells == model.NGridCells) r.referenceRefinement = c.referenceRefinement;
    // Errors relative to the present set-up's largest displacement, which a
    // coarser grid may miss.
    const double rescale = scale > 0.0 && c.scale > 0.0 ? c.scale / scale : 1.0;
    for (int32_t s = 1; s <= 5; ++s) {
      if (!options.schemes[static_cast<std::size_t>(s - 1)]) continue;
      const SchemeRun& run = c.runs[static_cast<std::size_t>(s - 1)];
      GridError ge;
      ge.nGridCells = cells;
      ge.h = grid.X[2] - grid.X[1];
      ge.end = run.end;
      ge.time = run.samples.empty() ? 0.0 : run.samples.back().time;
      ge.stopTime = run.stopTime;
      // A run stopped before its first recorded time has no error to measure, so both norms become
      // NaN.
      if (run.atStop) {
        ge.error = {std::numeric_limits<double>::quiet_NaN(),
                    std::numeric_limits<double>::quiet_NaN()};
      } else {
        ge.error.max = run.largestError.max * rescale;
        ge.error.rms = run.largestError.rms * rescale;
      }
      r.schemes[static_cast<std::size_t>(s - 1)].grids.push_back(ge);
    }
  }

  for (SchemeConvergence& sc : r.schemes) {
    // Skips schemes not chosen and schemes cut short by a stop.
    if (sc.grids.size() != nGrids) continue;
    const bool allReached = std::all_of(sc.grids.begin(), sc.grids.end(), [](const GridError& g) {
      return g.end == RunEnd::ReachedEnd;
    });
    if (!allReached) continue;
    for (std::size_t g = 0; g + 1 < nGrids; ++g) {
      // Uses the N+1 widths, so 100 → 201 cells gives log 2. Errors 4e-3 then 1e-3 give order 2; a
      // zero error gives 0.
      const double ratio = std::log((r.grids.cells[g + 1] + 1.0) / (r.grids.cells[g] + 1.0));
      auto order = [&](double coarse, double fine) {
        return coarse > 0.0 && fine > 0.0 ? std::log(coarse / fine) / ratio : 0.0;
      };
      sc.orderMax.push_back(order(sc.grids[g].error.max, sc.grids[g + 1].error.max));
      sc.orderRms.push_back(order(sc.grids[g].error.rms, sc.grids[g + 1].error.rms));
    }
  }
  // Reports completion even when stopped, so a progress display always reaches its end.
  r.cancelled = stop.stop_requested();
  reporter.Report(1.0);
  return r;
}

}  // namespace tonvale::analysis
