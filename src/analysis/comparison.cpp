#include "analysis/comparison.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <optional>

#include "analysis/exact_solution.h"
#include "analysis/modes.h"
#include "analysis/reference_solution.h"
#include "analysis/string_setup.h"
#include "model/run_control.h"
#include "model/string_view.h"
#include "texts/translation.h"

namespace tonvale::analysis {

const char* RunEndText(RunEnd end) {
  switch (end) {
    case RunEnd::ReachedEnd:
      return "reached the end";
    case RunEnd::NonFinite:
      return "stopped: a value became infinite or not a number";
    case RunEnd::Diverged:
      return "stopped: the displacement grew beyond a million times its start";
    case RunEnd::Cancelled:
      return "cancelled";
    case RunEnd::NotRun:
      return "not run";
  }
  return "";
}

const char* TruthLabel(TruthKind kind) { return kind == TruthKind::Exact ? "exact" : "reference"; }

const char* TruthNote(TruthKind kind) {
  if (kind == TruthKind::Exact) {
    return TONVALE_TEXT("Comparison",
                        "Exact solution of the wave equation for this uniform string, from its "
                        "initial profiles joined by straight lines between the cells.");
  }
  return TONVALE_TEXT(
      "Comparison",
      "Reference: no exact solution exists for a string whose density varies. This one "
      "solves the same set-up on a much finer grid by a fourth-order method. Like the five "
      "schemes it solves velocity change = d/dx (c^2 dY/dx); the physical string obeys "
      "Rho Y_tt = d/dx (T dY/dx), which differs where the density varies. The energy shown "
      "is the physical one, so its drift shows that difference too.");
}

TruthChoice ChooseTruth(const StringSetup& s) {
  const ExperimentOptions& o = s.experiment;
  if (IsUniform(s) && o.LeftEnd != EndKind::Driven) {
    if (o.Damping == 0.0) return {TruthKind::Exact, TruthMethod::DAlembert};
    if (o.LeftEnd != EndKind::Open && o.RightEnd != EndKind::Open) {
      return {TruthKind::Exact, TruthMethod::DampedModes};
    }
  }
  return {TruthKind::Reference, TruthMethod::ReferenceSolve};
}

namespace {

std::string EndWords(const char* side, EndKind e) {
  const std::string end = std::string(" at the ") + side + " end";
  switch (e) {
    case EndKind::Fixed:
      return "the odd extension" + end + " (fixed: a wave comes back inverted)";
    case EndKind::Free:
      return "the even extension" + end + " (free: a wave comes back upright)";
    case EndKind::Open:
      return "no extension" + end + " (open: waves leave)";
    case EndKind::Driven:
      break;
  }
  return std::string("the driver") + end;
}

}  // namespace

std::string TruthName(const StringSetup& s, const TruthChoice& choice, int32_t refinement) {
  const ExperimentOptions& o = s.experiment;
  if (choice.method == TruthMethod::DAlembert) {
    return "d'Alembert's solution with " + EndWords("left", o.LeftEnd) + " and " +
           EndWords("right", o.RightEnd) + ".";
  }
  if (choice.method == TruthMethod::DampedModes) {
    const bool leftFree = o.LeftEnd == EndKind::Free;
    const bool rightFree = o.RightEnd == EndKind::Free;
    const char* modes = leftFree != rightFree ? "quarter-wave modes"
                        : leftFree            ? "cosine modes"
                                              : "sine modes";
    return std::string("The damped string's series of ") + modes + " (" + EndKindName(o.LeftEnd) +
           " left end, " + EndKindName(o.RightEnd) +
           " right end): each mode decays as e^(-bt/2) and oscillates at sqrt(w^2 - b^2/4).";
  }
  std::string why;
  if (!IsUniform(s)) {
    why = "the density varies";
  } else if (o.LeftEnd == EndKind::Driven) {
    why = "the left end is driven";
  } else {
    why = "a damped string with an open end has no closed form";
  }
  return "A reference solve on a grid " + std::to_string(refinement) +
         " times finer with the same ends, driver, damping, tension and equation (" + why + ").";
}

namespace {

// The displacement beyond which a run counts as diverged. A string that
// starts flat is measured against the largest displacement its velocity
// could give it over one period; one at rest cannot diverge.
double DivergenceLimit(const StringSetup& s) {
  double a = LargestDisplacement(s);
  if (a == 0.0) {
    double v = 0.0;
    for (int32_t i = 1; i <= s.nGridCells; ++i)
      v = std::max(v, std::fabs(s.vy[static_cast<std::size_t>(i)]));
    const double c = std::sqrt(s.waveSpeedSq[1]);
    a = c > 0.0 ? v / c : v;
  }
  return a > 0.0 ? kDivergenceFactor * a : std::numeric_limits<double>::infinity();
}

// What a run of the lab is to the model: a run report that records every
// stride-th snapshot as a sample (and the end of the first period) and ends
// the run the way the window does, by pausing. Every snapshot is checked for
// a fault, kept or not. The store is kept at two slots: each snapshot is
// taken in slot 1 and slot 1 is freed again, so the run goes on however
// long it runs.
class SamplingView : public StringView {
 public:
  SamplingView(StringModel& m, SchemeRun& run, const StringSetup& s, double limit, int32_t probe,
               int64_t stride)
      : m_(m),
        run_(run),
        setup_(s),
        limit_(limit),
        probe_(probe),
        stride_(stride),
        firstPeriod_(m.NPlotsPerPeriod),
        balance_(!ExperimentAtDefaults(m)) {}

  void ShowStoredSnapshot(int32_t /*k*/) override {
    ++snapshot_;
    if (balance_ && !faulted_) Visit(m_.Work.YWork.At(0), m_.Work.VYWork.At(0));
    if (snapshot_ % stride_ == 0 || snapshot_ == firstPeriod_) {
      Take();
      held_.reset();
    } else if (!faulted_ && Check(m_.Work.YWork.At(0), m_.Work.VYWork.At(0))) {
      Hold();
    }
    m_.NStoredStates = 1;
  }

  void EndRun() override {
    // Without snapshots per period the end falls between snapshots; with a
    // stride it may fall on a snapshot that was not kept.
    if (!faulted_ && (run_.samples.empty() || run_.samples.back().time != m_.Time)) Take();
    ended_ = true;
    m_.Paused = 1;
    m_.JustBegun = 0;
  }

  // The state after a tick: a fault that arose after the tick's last
  // snapshot stops the run as well.
  void CheckTickEnd() {
    if (Check(m_.Y.At(0), m_.VY.At(0)) && balance_) Visit(m_.Y.At(0), m_.VY.At(0));
  }

  bool Ended() const { return ended_; }
  bool Faulted() const { return faulted_; }

  void TakeStart() {
    const int32_t n = m_.NGridCells;
    Sample s;
    s.time = m_.Time;
    s.y.assign(m_.Y.At(0), m_.Y.At(0) + n + 2);
    s.vy.assign(m_.VY.At(0), m_.VY.At(0) + n + 2);
    if (balance_) {
      flowTime_ = m_.Time;
      flow_ = Flow(m_.Y.At(0), m_.VY.At(0));
    }
    Finish(s);
  }

 private:
  EnergyFlow Flow(const double* y, const double* vy) const {
    const auto cells = static_cast<std::size_t>(m_.NGridCells) + 2;
    return EnergyFlowOf({y, cells}, {vy, cells}, setup_.rho, setup_.tension, m_.Experiment);
  }

  // The energy's flows from the last state seen to this one: every
  // snapshot and every tick's end is seen, so the sums are trapezoids over
  // a tick or less (a few steps).
  void Visit(const double* y, const double* vy) {
    if (m_.Time == flowTime_) return;
    const EnergyFlow now = Flow(y, vy);
    const Energy before = sums_;
    AddFlows(sums_, before, flow_, now, m_.Time - flowTime_);
    flow_ = now;
    flowTime_ = m_.Time;
  }

  // True when the state is sound; otherwise the run stops.
  bool Check(const double* y, const double* vy) {
    const int32_t n = m_.NGridCells;
    for (int32_t i = 1; i <= n; ++i) {
      if (!std::isfinite(y[i]) || !std::isfinite(vy[i])) return Fault(RunEnd::NonFinite, y, vy);
      if (std::fabs(y[i]) > limit_) return Fault(RunEnd::Diverged, y, vy);
    }
    return true;
  }

  bool Fault(RunEnd why, const double* y, const double* vy) {
    if (!faulted_) {
      // The last sound state, when it was not kept, is where the run stopped.
      if (held_) {
        Measure(*held_);
        run_.lastSound = std::move(held_);
        held_.reset();
      } else if (run_.samples.size() == 1) {
        // Nothing sound since the start: the state that showed the fault.
        Sample s = SampleOf(y, vy);
        Measure(s);
        run_.atStop = std::move(s);
      }
      faulted_ = true;
      run_.end = why;
      run_.stopTime = m_.Time;
    }
    m_.Paused = 1;
    return false;
  }

  void Take() {
    if (faulted_) return;
    const double* y = m_.Work.YWork.At(0);
    const double* vy = m_.Work.VYWork.At(0);
    if (!Check(y, vy)) return;
    Sample s = SampleOf(y, vy);
    Finish(s);
  }

  // The state of cells 0..N+1 now, with the energy sums so far.
  Sample SampleOf(const double* y, const double* vy) const {
    const int32_t n = m_.NGridCells;
    Sample s;
    s.time = m_.Time;
    s.snapshot = snapshot_;
    s.y.assign(y, y + n + 2);
    s.vy.assign(vy, vy + n + 2);
    s.energy = sums_;
    return s;
  }

  // The snapshot just checked, held until the next one in case the run
  // stops there.
  void Hold() {
    const int32_t n = m_.NGridCells;
    if (!held_) held_.emplace();
    held_->time = m_.Time;
    held_->snapshot = snapshot_;
    held_->y.assign(m_.Work.YWork.At(0), m_.Work.YWork.At(0) + n + 2);
    held_->vy.assign(m_.Work.VYWork.At(0), m_.Work.VYWork.At(0) + n + 2);
    held_->energy = sums_;
  }

  void Finish(Sample& s) {
    Measure(s);
    run_.samples.push_back(std::move(s));
  }

  void Measure(Sample& s) {
    if (balance_) {
      const Energy flows = s.energy;
      s.energy = EnergyOf(s.y, s.vy, setup_.rho, setup_.tension, setup_.experiment.LeftEnd,
                          setup_.experiment.RightEnd);
      s.energy.driverWork = flows.driverWork;
      s.energy.out = flows.out;
      s.energy.damped = flows.damped;
      const double start =
          run_.samples.empty() ? s.energy.total : run_.samples.front().energy.total;
      SetBalanceDrift(s.energy, start);
    } else {
      s.energy = EnergyOf(s.y, s.vy, setup_.rho, setup_.tension);
      const double start =
          run_.samples.empty() ? s.energy.total : run_.samples.front().energy.total;
      SetDrift(s.energy, start);
    }
    const auto p = static_cast<std::size_t>(probe_);
    s.probeY = s.y[p];
    s.probeVY = s.vy[p];
  }

  StringModel& m_;
  SchemeRun& run_;
  const StringSetup& setup_;
  double limit_;
  int32_t probe_;
  int64_t stride_;
  int64_t firstPeriod_;
  int64_t snapshot_ = 0;
  std::optional<Sample> held_;
  bool ended_ = false;
  bool faulted_ = false;
  bool balance_;
  // The flows of the last state seen, at flowTime_, and their sums since the start.
  EnergyFlow flow_;
  double flowTime_ = 0.0;
  Energy sums_;
};

int32_t ProbeCellFor(const StringModel& m, int32_t asked) {
  const int32_t cell = asked > 0 ? asked : m.MSelected;
  return std::clamp(cell, 1, std::max(1, m.NGridCells));
}

std::string Refusal(const StringModel& m, const ComparisonOptions& o, double end) {
  if (m.NGridCells < 1 || m.NGridCells > m.NGridCellsLimit) {
    return TONVALE_TEXT("Comparison", "the grid size is outside 1..5001");
  }
  if (!(o.courantFactor >= kSmallestCourantFactor && o.courantFactor <= kLargestCourantFactor)) {
    return TONVALE_TEXT("Comparison", "the Courant factor is outside 0.05..1.5");
  }
  if (!(end > 0.0) || !std::isfinite(end))
    return TONVALE_TEXT("Comparison", "the end time is not a positive number");
  if (!(m.DtPlot > 0.0)) return TONVALE_TEXT("Comparison", "the snapshot interval is not positive");
  for (int32_t i = 1; i <= m.NGridCells; ++i) {
    if (!(m.Rho[i] > 0.0) || !std::isfinite(m.WaveSpeedSq[i]) || !(m.WaveSpeedSq[i] > 0.0)) {
      return TONVALE_TEXT("Comparison", "a cell has no positive density or wave speed");
    }
  }
  return {};
}

// The truth's energy, its moving end points counted as a run's are. Its
// drift is the change of that energy: it falls by what leaves through an
// open end and what damping takes.
Energy TruthEnergy(const Sample& s, const StringSetup& setup, bool withEnds) {
  if (!withEnds) return EnergyOf(s.y, s.vy, setup.rho, setup.tension);
  return EnergyOf(s.y, s.vy, setup.rho, setup.tension, setup.experiment.LeftEnd,
                  setup.experiment.RightEnd);
}

void FillTruthSample(Sample& s, const StringSetup& setup, int32_t probe, double startEnergy,
                     bool withEnds) {
  s.energy = TruthEnergy(s, setup, withEnds);
  SetDrift(s.energy, startEnergy);
  s.probeY = s.y[static_cast<std::size_t>(probe)];
  s.probeVY = s.vy[static_cast<std::size_t>(probe)];
}

// Scheme 2's staggered energy at every recorded time of its run. The state
// before each recorded one is not kept; it is y - Dt v, exactly as the step
// made y from it up to rounding.
void AddStaggeredEnergy(SchemeRun& run, const StringSetup& setup) {
  if (run.samples.empty()) return;
  auto fill = [&](Sample& s) {
    s.conservedEnergy = StaggeredEnergy(s.y, s.vy, setup.rho, setup.waveSpeedSq, run.dt);
  };
  for (Sample& s : run.samples) fill(s);
  if (run.lastSound) fill(*run.lastSound);
  const double start = run.samples.front().conservedEnergy;
  auto drift = [start](Sample& s) {
    s.conservedDrift = start != 0.0 ? s.conservedEnergy / start - 1.0 : 0.0;
  };
  for (Sample& s : run.samples) drift(s);
  if (run.lastSound) drift(*run.lastSound);
}

}  // namespace

int64_t RecordedTimesLimit(int32_t nGridCells) {
  const int64_t values = 2 * (int64_t{std::max(nGridCells, 1)} + 2);
  return std::clamp<int64_t>(kMostProfileValues / values, 100, kMostRecordedTimes);
}

int64_t SnapshotStride(int32_t nGridCells, double dtPlot, double endTime) {
  if (!(dtPlot > 0.0) || !std::isfinite(dtPlot) || !(endTime > 0.0)) return 1;
  // Besides the kept snapshots: the start, the end of the first period and the end.
  const double kept = static_cast<double>(RecordedTimesLimit(nGridCells) - 3);
  // One more snapshot than the end time holds, for the rounding of the clock.
  const double snapshots = std::floor(endTime / dtPlot) + 1.0;
  const double stride = std::ceil(snapshots / kept);
  return stride < 1.0    ? 1
         : stride > 1e18 ? int64_t{1'000'000'000'000'000'000}
                         : static_cast<int64_t>(stride);
}

SchemeRun RunScheme(const StringModel& model, int32_t scheme, double courantFactor, double endTime,
                    int32_t probeCell, bool keepProfiles,
                    const std::function<void(double)>& progress, const StopToken& stop) {
  SchemeRun run;
  run.scheme = scheme;
  const StringSetup setup = SetupOf(model);
  StringModel m = model;
  m.NDifferenceScheme = scheme;
  m.Time = 0.0;
  m.PulseStart = 0.0;
  m.TPlotNext = m.DtPlot;
  m.TEnd = endTime;
  m.NStoredStatesMax = 2;
  BeginRun(m);

  SamplingView view(m, run, setup, DivergenceLimit(setup), ProbeCellFor(m, probeCell),
                    SnapshotStride(m.NGridCells, m.DtPlot, endTime));
  view.TakeStart();
  while (m.Paused == 0) {
    if (stop.stop_requested()) break;
    AdvanceTick(m, view, StepKernel::Fused, courantFactor);
    if (run.dt == 0.0) {
      run.dt = m.Dt;
      // The largest face Courant number of the tick: c Dt / h at the fastest face.
      for (int32_t j = 1; j <= m.NGridCells + 1; ++j) {
        run.courantNumber = std::max(run.courantNumber, m.Work.FaceCourant[j]);
      }
    }
    if (!view.Faulted() && !view.Ended()) view.CheckTickEnd();
    if (progress) progress(std::min(1.0, m.Time / endTime));
  }
  if (view.Ended()) {
    run.end = RunEnd::ReachedEnd;
    run.stopTime = m.Time;
  } else if (!view.Faulted()) {
    run.end = RunEnd::Cancelled;
    run.stopTime = m.Time;
  }
  if (scheme == 2 && ExperimentAtDefaults(model) && run.dt > 0.0) AddStaggeredEnergy(run, setup);
  if (!keepProfiles) {
    for (Sample& s : run.samples) {
      s.y = {};
      s.vy = {};
    }
    if (run.lastSound) run.lastSound->y = run.lastSound->vy = {};
    if (run.atStop) run.atStop->y = run.atStop->vy = {};
  }
  return run;
}

ComparisonResult RunComparison(const StringModel& model, const ComparisonOptions& options,
                               const ProgressFn& progress, const StopToken& stop) {
  ComparisonResult r;
  const double end = options.endTime == 0.0 ? model.TEnd : options.endTime;
  r.refused = Refusal(model, options, end);
  if (!r.refused.empty()) return r;

  const StringSetup setup = SetupOf(model);
  const int32_t n = model.NGridCells;
  r.nGridCells = n;
  r.courantFactor = options.courantFactor;
  r.endTime = end;
  r.period = model.Period;
  r.snapshotStride = SnapshotStride(n, model.DtPlot, end);
  r.probeCell = ProbeCellFor(model, options.probeCell);
  r.scale = LargestDisplacement(setup);
  const TruthChoice choice = ChooseTruth(setup);
  r.truthKind = choice.kind;
  r.truthMethod = choice.method;
  r.referenceRefinement = options.referenceRefinement > 0
                              ? std::min(options.referenceRefinement, kLargestRefinement)
                              : ReferenceRefinement(n);
  r.energyBalance = !ExperimentAtDefaults(model);
  if (r.energyBalance) r.truthName = TruthName(setup, choice, r.referenceRefinement);

  // The costliest schemes first (5 takes a square root per cell, 3 and 4
  // smooth), so that two threads finish together; scheme 1 usually stops early.
  std::vector<int32_t> tasks;
  for (int32_t s = 5; s >= 1; --s) {
    r.runs[static_cast<std::size_t>(s - 1)].scheme = s;
    if (options.schemes[static_cast<std::size_t>(s - 1)]) tasks.push_back(s);
  }

  // Schemes first, one per task; a slow reference afterwards takes most of
  // the progress bar.
  ProgressReporter reporter(progress);
  const double schemeShare = r.truthKind == TruthKind::Exact ? 1.0 : 0.2;
  std::array<std::atomic<double>, 5> done{};
  auto report = [&] {
    double sum = 0.0;
    for (int32_t s : tasks) sum += done[static_cast<std::size_t>(s - 1)].load();
    reporter.Report(schemeShare * sum /
                    static_cast<double>(std::max<std::size_t>(tasks.size(), 1)));
  };
  std::atomic<std::size_t> next{0};
  auto worker = [&] {
    for (std::size_t t = next++; t < tasks.size(); t = next++) {
      const int32_t s = tasks[t];
      const auto k = static_cast<std::size_t>(s - 1);
      const auto started = std::chrono::steady_clock::now();
      r.runs[k] = RunScheme(
          model, s, options.courantFactor, end, r.probeCell, true,
          [&](double f) {
            done[k].store(f);
            report();
          },
          stop);
      r.runs[k].wallSeconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    }
  };
  const auto threads = static_cast<std::size_t>(std::clamp<int32_t>(options.threads, 1, 5));
  RunWorkers(std::min(threads, tasks.size()), worker);

  // The truth at the times of the longest run (every run's times are a
  // prefix of them: the time step is the same for all schemes).
  const SchemeRun* longest = nullptr;
  for (int32_t s : tasks) {
    const SchemeRun& run = r.runs[static_cast<std::size_t>(s - 1)];
    if (!longest || run.samples.size() > longest->samples.size()) longest = &run;
  }
  std::vector<double> times;
  if (longest) {
    for (const Sample& s : longest->samples) times.push_back(s.time);
    r.dt = longest->dt;
    r.courantNumber = longest->courantNumber;
  }

  // The last sound states of runs that stopped between the recorded times.
  std::vector<double> stopTimes;
  for (int32_t s : tasks) {
    const SchemeRun& run = r.runs[static_cast<std::size_t>(s - 1)];
    if (run.lastSound) stopTimes.push_back(run.lastSound->time);
    if (run.atStop) stopTimes.push_back(run.atStop->time);
  }
  // A cancelled comparison stops here: the truth of a long run takes long,
  // and the errors of the runs that finished are left unknown.
  if (stop.stop_requested()) times.clear(), stopTimes.clear();
  std::vector<double> all = times;
  all.insert(all.end(), stopTimes.begin(), stopTimes.end());
  std::sort(all.begin(), all.end());
  all.erase(std::unique(all.begin(), all.end()), all.end());
  // The truth at each time goes into r.truth when it is a recorded time,
  // and aside when a run stopped there.
  std::vector<Sample> atStops;
  std::size_t nextRecorded = 0;
  const auto cells = static_cast<std::size_t>(n) + 2;
  auto take = [&](Sample&& s) {
    const bool recorded = nextRecorded < times.size() && times[nextRecorded] == s.time;
    if (std::find(stopTimes.begin(), stopTimes.end(), s.time) != stopTimes.end()) {
      atStops.push_back(s);
    }
    if (recorded) {
      ++nextRecorded;
      r.truth.push_back(std::move(s));
    }
  };
  auto evaluateAll = [&](const auto& exact) {
    for (double t : all) {
      if (stop.stop_requested()) break;
      Sample s;
      s.time = t;
      s.y.assign(cells, 0.0);
      s.vy.assign(cells, 0.0);
      exact.Evaluate(t, s.y, s.vy);
      take(std::move(s));
    }
  };
  const bool endsFixed =
      setup.experiment.LeftEnd == EndKind::Fixed && setup.experiment.RightEnd == EndKind::Fixed;
  if (r.truthMethod == TruthMethod::DAlembert && endsFixed) {
    evaluateAll(ExactSolution(setup));
  } else if (r.truthMethod == TruthMethod::DAlembert) {
    evaluateAll(DAlembertSolution(setup));
  } else if (r.truthMethod == TruthMethod::DampedModes) {
    if (!all.empty()) evaluateAll(DampedModeSolution(setup, all.back()));
  } else if (!all.empty()) {
    SolveReference(
        setup, r.referenceRefinement, all,
        [&](const ReferenceState& st) {
          Sample s;
          s.time = st.time;
          s.y.assign(cells, 0.0);
          s.vy.assign(cells, 0.0);
          SampleReference(st, n, s.y, s.vy);
          take(std::move(s));
        },
        [&](double f) { reporter.Report(schemeShare + (1.0 - schemeShare) * f); }, stop);
  }
  // The truth keeps the snapshot numbers of the runs' times.
  if (longest != nullptr) {
    for (std::size_t k = 0; k < r.truth.size(); ++k)
      r.truth[k].snapshot = longest->samples[k].snapshot;
  }
  const double truthStart =
      r.truth.empty() ? 0.0 : TruthEnergy(r.truth[0], setup, r.energyBalance).total;
  for (Sample& s : r.truth) FillTruthSample(s, setup, r.probeCell, truthStart, r.energyBalance);
  for (Sample& s : atStops) FillTruthSample(s, setup, r.probeCell, truthStart, r.energyBalance);

  // Errors against the truth, sample by sample; not a number where the
  // truth is missing.
  const int64_t perPeriod = model.NPlotsPerPeriod;
  constexpr ErrorNorms kUnknown{std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::quiet_NaN()};
  for (int32_t s : tasks) {
    SchemeRun& run = r.runs[static_cast<std::size_t>(s - 1)];
    if (run.samples.size() > r.truth.size()) run.largestError = kUnknown;
    for (std::size_t k = 0; k < run.samples.size(); ++k) {
      Sample& sample = run.samples[k];
      if (k >= r.truth.size()) {
        sample.error = kUnknown;
        continue;
      }
      sample.error = ErrorAgainst(sample.y, r.truth[k].y, r.scale);
      run.largestError.max = std::max(run.largestError.max, sample.error.max);
      run.largestError.rms = std::max(run.largestError.rms, sample.error.rms);
      if (perPeriod > 0 && sample.snapshot > 0 && sample.snapshot % perPeriod == 0) {
        run.periods.push_back(
            {static_cast<int32_t>(sample.snapshot / perPeriod), sample.time, sample.error});
      }
    }
    if (run.lastSound) {
      Sample& last = *run.lastSound;
      const auto truth = std::find_if(atStops.begin(), atStops.end(),
                                      [&](const Sample& t) { return t.time == last.time; });
      if (truth != atStops.end()) {
        last.error = ErrorAgainst(last.y, truth->y, r.scale);
        run.largestError.max = std::max(run.largestError.max, last.error.max);
        run.largestError.rms = std::max(run.largestError.rms, last.error.rms);
      } else {
        last.error = kUnknown;
        run.largestError = kUnknown;
      }
    }
    if (run.atStop) {
      // Not among the run's largest errors: those are of its sound states.
      Sample& stopped = *run.atStop;
      const auto truth = std::find_if(atStops.begin(), atStops.end(),
                                      [&](const Sample& t) { return t.time == stopped.time; });
      stopped.error =
          truth != atStops.end() ? ErrorAgainst(stopped.y, truth->y, r.scale) : kUnknown;
    }
    if (!options.keepProfiles) {
      if (run.lastSound) run.lastSound->y = run.lastSound->vy = {};
      if (run.atStop) run.atStop->y = run.atStop->vy = {};
      for (Sample& sample : run.samples) {
        sample.y = {};
        sample.vy = {};
      }
    }
  }
  if (!options.keepProfiles) {
    for (Sample& sample : r.truth) {
      sample.y = {};
      sample.vy = {};
    }
  }
  r.cancelled = stop.stop_requested();
  reporter.Report(1.0);
  return r;
}

}  // namespace tonvale::analysis
