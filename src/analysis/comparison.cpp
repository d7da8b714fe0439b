#include "analysis/comparison.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

#include "analysis/exact_solution.h"
#include "analysis/reference_solution.h"
#include "analysis/string_setup.h"
#include "model/run_control.h"
#include "model/string_view.h"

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
    return "Exact solution of the wave equation for this uniform string, from its initial "
           "profiles joined by straight lines between the cells.";
  }
  return "Reference: no exact solution exists for a string whose density varies. This one "
         "solves the same set-up on a much finer grid by a fourth-order method. Like the five "
         "schemes it solves velocity change = d/dx (c^2 dY/dx); the physical string obeys "
         "Rho Y_tt = d/dx (T dY/dx), which differs where the density varies. The energy shown "
         "is the physical one, so its drift shows that difference too.";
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
// snapshot as a sample and ends the run the way the window does, by pausing;
// the window's hooks do nothing.
// The store is kept at two slots: each snapshot is taken in slot 1 and slot
// 1 is freed again, so the run records every snapshot however long it runs.
class SamplingView : public StringView {
 public:
  SamplingView(StringModel& m, SchemeRun& run, const StringSetup& s, double limit, int32_t probe)
      : m_(m), run_(run), setup_(s), limit_(limit), probe_(probe) {}

  void ShowStoredSnapshot(int32_t /*k*/) override {
    Take();
    m_.NStoredStates = 1;
  }

  void EndRun() override {
    // Without snapshots per period the end falls between snapshots.
    if (!faulted_ && (run_.samples.empty() || run_.samples.back().time != m_.Time)) Take();
    ended_ = true;
    m_.Paused = 1;
    m_.JustBegun = 0;
  }

  // The state after a tick: a fault that arose after the tick's last
  // snapshot stops the run as well.
  void CheckTickEnd() { Check(m_.Y.At(0), m_.VY.At(0)); }

  bool Ended() const { return ended_; }
  bool Faulted() const { return faulted_; }

  void TakeStart() {
    const int32_t n = m_.NGridCells;
    Sample s;
    s.time = m_.Time;
    s.y.assign(m_.Y.At(0), m_.Y.At(0) + n + 2);
    s.vy.assign(m_.VY.At(0), m_.VY.At(0) + n + 2);
    Finish(s);
  }

 private:
  // True when the state is sound; otherwise the run stops.
  bool Check(const double* y, const double* vy) {
    const int32_t n = m_.NGridCells;
    for (int32_t i = 1; i <= n; ++i) {
      if (!std::isfinite(y[i]) || !std::isfinite(vy[i])) return Fault(RunEnd::NonFinite);
      if (std::fabs(y[i]) > limit_) return Fault(RunEnd::Diverged);
    }
    return true;
  }

  bool Fault(RunEnd why) {
    if (!faulted_) {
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
    const int32_t n = m_.NGridCells;
    Sample s;
    s.time = m_.Time;
    s.y.assign(y, y + n + 2);
    s.vy.assign(vy, vy + n + 2);
    Finish(s);
  }

  void Finish(Sample& s) {
    s.energy = EnergyOf(s.y, s.vy, setup_.rho, setup_.tension);
    const double start = run_.samples.empty() ? s.energy.total : run_.samples.front().energy.total;
    SetDrift(s.energy, start);
    const auto p = static_cast<std::size_t>(probe_);
    s.probeY = s.y[p];
    s.probeVY = s.vy[p];
    run_.samples.push_back(std::move(s));
  }

  StringModel& m_;
  SchemeRun& run_;
  const StringSetup& setup_;
  double limit_;
  int32_t probe_;
  bool ended_ = false;
  bool faulted_ = false;
};

int32_t ProbeCellFor(const StringModel& m, int32_t asked) {
  const int32_t cell = asked > 0 ? asked : m.MSelected;
  return std::clamp(cell, 1, std::max(1, m.NGridCells));
}

std::string Refusal(const StringModel& m, const ComparisonOptions& o, double end) {
  if (m.NGridCells < 1 || m.NGridCells > m.NGridCellsLimit) {
    return "the grid size is outside 1..5001";
  }
  if (!(o.courantFactor >= kSmallestCourantFactor && o.courantFactor <= kLargestCourantFactor)) {
    return "the Courant factor is outside 0.05..1.5";
  }
  if (!(end > 0.0) || !std::isfinite(end)) return "the end time is not a positive number";
  if (!(m.DtPlot > 0.0)) return "the snapshot interval is not positive";
  for (int32_t i = 1; i <= m.NGridCells; ++i) {
    if (!(m.Rho[i] > 0.0) || !std::isfinite(m.WaveSpeedSq[i]) || !(m.WaveSpeedSq[i] > 0.0)) {
      return "a cell has no positive density or wave speed";
    }
  }
  return {};
}

void FillTruthSample(Sample& s, const StringSetup& setup, int32_t probe, double startEnergy) {
  s.energy = EnergyOf(s.y, s.vy, setup.rho, setup.tension);
  SetDrift(s.energy, startEnergy);
  s.probeY = s.y[static_cast<std::size_t>(probe)];
  s.probeVY = s.vy[static_cast<std::size_t>(probe)];
}

}  // namespace

SchemeRun RunScheme(const StringModel& model, int32_t scheme, double courantFactor, double endTime,
                    int32_t probeCell, bool keepProfiles,
                    const std::function<void(double)>& progress, const std::stop_token& stop) {
  SchemeRun run;
  run.scheme = scheme;
  const StringSetup setup = SetupOf(model);
  StringModel m = model;
  m.NDifferenceScheme = scheme;
  m.Time = 0.0;
  m.TPlotNext = m.DtPlot;
  m.TEnd = endTime;
  m.NStoredStatesMax = 2;
  BeginRun(m);

  SamplingView view(m, run, setup, DivergenceLimit(setup), ProbeCellFor(m, probeCell));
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
  if (!keepProfiles) {
    for (Sample& s : run.samples) {
      s.y = {};
      s.vy = {};
    }
  }
  return run;
}

ComparisonResult RunComparison(const StringModel& model, const ComparisonOptions& options,
                               const ProgressFn& progress, const std::stop_token& stop) {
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
  r.probeCell = ProbeCellFor(model, options.probeCell);
  r.scale = LargestDisplacement(setup);
  r.truthKind = IsUniform(setup) ? TruthKind::Exact : TruthKind::Reference;
  r.referenceRefinement = options.referenceRefinement > 0
                              ? std::min(options.referenceRefinement, kLargestRefinement)
                              : ReferenceRefinement(n);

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
  {
    std::vector<std::jthread> pool;
    for (std::size_t t = 1; t < std::min(threads, tasks.size()); ++t) pool.emplace_back(worker);
    worker();
  }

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

  const auto cells = static_cast<std::size_t>(n) + 2;
  if (r.truthKind == TruthKind::Exact) {
    const ExactSolution exact(setup);
    for (double t : times) {
      Sample s;
      s.time = t;
      s.y.assign(cells, 0.0);
      s.vy.assign(cells, 0.0);
      exact.Evaluate(t, s.y, s.vy);
      r.truth.push_back(std::move(s));
    }
  } else if (!times.empty()) {
    const std::vector<ReferenceState> states = SolveReference(
        setup, r.referenceRefinement, times,
        [&](double f) { reporter.Report(schemeShare + (1.0 - schemeShare) * f); }, stop);
    for (const ReferenceState& st : states) {
      Sample s;
      s.time = st.time;
      s.y.assign(cells, 0.0);
      s.vy.assign(cells, 0.0);
      SampleReference(st, n, s.y, s.vy);
      r.truth.push_back(std::move(s));
    }
  }
  const double truthStart =
      r.truth.empty() ? 0.0 : EnergyOf(r.truth[0].y, r.truth[0].vy, setup.rho, setup.tension).total;
  for (Sample& s : r.truth) FillTruthSample(s, setup, r.probeCell, truthStart);

  // Errors against the truth, sample by sample.
  const int32_t perPeriod = model.NPlotsPerPeriod;
  for (int32_t s : tasks) {
    SchemeRun& run = r.runs[static_cast<std::size_t>(s - 1)];
    for (std::size_t k = 0; k < run.samples.size() && k < r.truth.size(); ++k) {
      Sample& sample = run.samples[k];
      sample.error = ErrorAgainst(sample.y, r.truth[k].y, r.scale);
      run.largestError.max = std::max(run.largestError.max, sample.error.max);
      run.largestError.rms = std::max(run.largestError.rms, sample.error.rms);
      if (perPeriod > 0 && k > 0 && k % static_cast<std::size_t>(perPeriod) == 0) {
        run.periods.push_back({static_cast<int32_t>(k / static_cast<std::size_t>(perPeriod)),
                               sample.time, sample.error});
      }
    }
    if (!options.keepProfiles) {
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
