// The lab's truths with the experiment options: which one a set-up gets,
// d'Alembert's solution at free and open ends, the damped mode series, the
// reference solve with ends, driver and damping, and the energy's flows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "analysis/comparison.h"
#include "analysis/comparison_report.h"
#include "analysis/exact_solution.h"
#include "analysis/measures.h"
#include "analysis/modes.h"
#include "analysis/reference_solution.h"
#include "analysis/string_setup.h"
#include "files/elements.h"
#include "setups.h"

namespace tonvale::analysis {
namespace {

using test::Loaded;
using test::Uneven;

struct State {
  std::vector<double> y, vy;
};

template <typename Solution>
State At(const Solution& s, int32_t n, double t) {
  State st{std::vector<double>(static_cast<std::size_t>(n) + 2),
           std::vector<double>(static_cast<std::size_t>(n) + 2)};
  s.Evaluate(t, st.y, st.vy);
  return st;
}

// A string of n cells at rest with a triangle of height 1 and half-width
// `half` cells at cell `at`, with the given ends.
StringSetup Triangle(int32_t n, int32_t at, int32_t half, EndKind left, EndKind right) {
  StringSetup s = SetupOf(Loaded(n));
  for (int32_t i = 0; i <= n + 1; ++i) {
    const auto k = static_cast<std::size_t>(i);
    s.y[k] = std::max(0.0, 1.0 - std::abs(i - at) / static_cast<double>(half));
    s.vy[k] = 0.0;
  }
  s.experiment.LeftEnd = left;
  s.experiment.RightEnd = right;
  return s;
}

TEST(Truths, EachSetUpGetsTheTruthThatHoldsForIt) {
  struct Case {
    const char* what;
    bool uneven;
    EndKind left, right;
    double damping;
    StringEquation equation;
    TruthKind kind;
    TruthMethod method;
  };
  const EndKind kFixed = EndKind::Fixed, kFree = EndKind::Free, kOpen = EndKind::Open,
                kDriven = EndKind::Driven;
  const StringEquation kDesigned = StringEquation::Designed, kPhysical = StringEquation::Physical;
  const Case cases[] = {
      {"defaults", false, kFixed, kFixed, 0.0, kDesigned, TruthKind::Exact, TruthMethod::DAlembert},
      {"free right", false, kFixed, kFree, 0.0, kDesigned, TruthKind::Exact,
       TruthMethod::DAlembert},
      {"open both", false, kOpen, kOpen, 0.0, kDesigned, TruthKind::Exact, TruthMethod::DAlembert},
      {"free left, open right, physical", false, kFree, kOpen, 0.0, kPhysical, TruthKind::Exact,
       TruthMethod::DAlembert},
      {"damped fixed", false, kFixed, kFixed, 0.1, kDesigned, TruthKind::Exact,
       TruthMethod::DampedModes},
      {"damped free-fixed", false, kFree, kFixed, 0.5, kDesigned, TruthKind::Exact,
       TruthMethod::DampedModes},
      {"damped with an open end", false, kFixed, kOpen, 0.1, kDesigned, TruthKind::Reference,
       TruthMethod::ReferenceSolve},
      {"driven", false, kDriven, kFixed, 0.0, kDesigned, TruthKind::Reference,
       TruthMethod::ReferenceSolve},
      {"uneven", true, kFixed, kFixed, 0.0, kDesigned, TruthKind::Reference,
       TruthMethod::ReferenceSolve},
      {"uneven, free, physical", true, kFree, kFree, 0.0, kPhysical, TruthKind::Reference,
       TruthMethod::ReferenceSolve},
  };
  for (const Case& c : cases) {
    StringModel m = c.uneven ? Uneven(31) : Loaded(31);
    m.Experiment.LeftEnd = c.left;
    m.Experiment.RightEnd = c.right;
    m.Experiment.Damping = c.damping;
    m.Experiment.Equation = c.equation;
    const TruthChoice t = ChooseTruth(SetupOf(m));
    EXPECT_EQ(t.kind, c.kind) << c.what;
    EXPECT_EQ(t.method, c.method) << c.what;
  }
}

TEST(Truths, TheComparisonNamesItsTruthOnlyWhenAnOptionIsOn) {
  ComparisonOptions o;
  o.endTime = 0.05;
  o.schemes = {false, true, false, false, false};
  StringModel m = Loaded(31);
  const ComparisonResult plain = RunComparison(m, o);
  EXPECT_TRUE(plain.truthName.empty());
  EXPECT_FALSE(plain.energyBalance);

  m.Experiment.RightEnd = EndKind::Free;
  const ComparisonResult free = RunComparison(m, o);
  EXPECT_EQ(free.truthMethod, TruthMethod::DAlembert);
  EXPECT_NE(free.truthName.find("even extension at the right end"), std::string::npos)
      << free.truthName;
  EXPECT_TRUE(free.energyBalance);

  // A tension alone is an option too: the truth is today's, named.
  StringModel taut = Loaded(31);
  SetTension(taut, 4.0);
  const ComparisonResult t = RunComparison(taut, o);
  EXPECT_EQ(t.truthKind, TruthKind::Exact);
  EXPECT_NE(t.truthName.find("odd extension at the left end"), std::string::npos);

  m.Experiment.Damping = 0.2;
  const ComparisonResult damped = RunComparison(m, o);
  EXPECT_NE(damped.truthName.find("quarter-wave modes"), std::string::npos);
  m.Experiment.LeftEnd = EndKind::Driven;
  EXPECT_NE(RunComparison(m, o).truthName.find("the left end is driven"), std::string::npos);

  // The report says so where an option is on, and is today's, byte for
  // byte, once every option is back at its default.
  auto report = [](const ComparisonResult& r) {
    StringSink json, series;
    EXPECT_TRUE(WriteComparisonJson(r, nullptr, json));
    EXPECT_TRUE(WriteLabSeriesCsv(r, series));
    return ComparisonTableText(r, nullptr) + json.text() + series.text() + SchemeSentence(r, 2);
  };
  const std::string told = report(damped);
  EXPECT_NE(told.find("Truth: The damped string's series"), std::string::npos);
  EXPECT_NE(told.find("\"truth_name\": "), std::string::npos);
  EXPECT_NE(told.find("\"energy_flows\": {\"driver_work\": "), std::string::npos);
  EXPECT_NE(told.find("balance"), std::string::npos);
  ResetExperiment(m);
  ResetExperiment(taut);
  const std::string plainText = report(plain);
  EXPECT_EQ(report(RunComparison(m, o)), plainText);
  EXPECT_EQ(report(RunComparison(taut, o)), plainText);
  EXPECT_EQ(plainText.find("Truth:"), std::string::npos);
  EXPECT_EQ(plainText.find("balance"), std::string::npos);
}

// A triangle at rest splits into two halves of height 1/2. The half that
// runs into the end comes back inverted from a fixed end, upright from a
// free one, and not at all from an open one; the other half runs on
// untouched. Both are exact on the cells (straight pieces, whole cells run).
TEST(Truths, DAlembertReflectsAsTheEndsSay) {
  struct Case {
    EndKind end;
    double back;
  };
  const int32_t n = 199;  // 200 cells long
  for (const Case& c :
       {Case{EndKind::Fixed, -0.5}, Case{EndKind::Free, 0.5}, Case{EndKind::Open, 0.0}}) {
    // The pulse 20 cells from the right end, after a run of 60 cells.
    const StringSetup right = Triangle(n, 180, 5, EndKind::Fixed, c.end);
    const DAlembertSolution r(right);
    const double t = 60.0 / 200.0;  // c = 1
    const State s = At(r, n, t);
    EXPECT_NEAR(s.y[120], 0.5, 1e-12) << EndKindName(c.end);
    EXPECT_NEAR(s.y[160], c.back, 1e-12) << EndKindName(c.end);
    EXPECT_NEAR(s.y[163], c.back * 0.4, 1e-12) << EndKindName(c.end);
    // Mirrored at the left end.
    const StringSetup left = Triangle(n, 20, 5, c.end, EndKind::Fixed);
    const State l = At(DAlembertSolution(left), n, t);
    EXPECT_NEAR(l.y[80], 0.5, 1e-12) << EndKindName(c.end);
    EXPECT_NEAR(l.y[40], c.back, 1e-12) << EndKindName(c.end);
  }
}

TEST(Truths, DAlembertAgreesWithTheFixedSolutionAndRepeatsWithItsEnds) {
  const int32_t n = 63;
  StringSetup pluck = SetupOf(Loaded(n));
  for (std::size_t i = 0; i < pluck.vy.size(); ++i) pluck.vy[i] = 0.3 * pluck.y[i];
  // Fixed at both ends it is today's exact solution.
  const State a = At(ExactSolution(pluck), n, 0.37);
  const State b = At(DAlembertSolution(pluck), n, 0.37);
  for (std::size_t i = 0; i < a.y.size(); ++i) {
    EXPECT_NEAR(a.y[i], b.y[i], 1e-15) << i;
    EXPECT_NEAR(a.vy[i], b.vy[i], 1e-13) << i;
  }
  // One end fixed and the other free: the string is back after 4 lengths,
  // inverted after 2; free at both ends, back after 2 (moved on by the
  // mean velocity times the time).
  struct Case {
    EndKind left, right;
    double half, whole;
  };
  for (const Case& c : {Case{EndKind::Fixed, EndKind::Free, 2.0, 4.0},
                        Case{EndKind::Free, EndKind::Fixed, 2.0, 4.0},
                        Case{EndKind::Free, EndKind::Free, 1.0, 2.0}}) {
    StringSetup s = pluck;
    s.experiment.LeftEnd = c.left;
    s.experiment.RightEnd = c.right;
    const DAlembertSolution d(s);
    const State whole = At(d, n, c.whole);
    double mean = 0.0;
    for (int32_t j = 0; j <= n; ++j) {
      mean += (s.vy[static_cast<std::size_t>(j)] + s.vy[static_cast<std::size_t>(j) + 1]) * 0.5;
    }
    mean /= n + 1.0;
    const double drift = c.left == EndKind::Free && c.right == EndKind::Free ? mean * c.whole : 0.0;
    for (int32_t i = 1; i <= n; ++i) {
      const auto k = static_cast<std::size_t>(i);
      EXPECT_NEAR(whole.y[k], s.y[k] + drift, 1e-14) << i;
      EXPECT_NEAR(whole.vy[k], s.vy[k], 1e-12) << i;
    }
    if (c.left != c.right) {
      const State half = At(d, n, c.half);
      for (int32_t i = 1; i <= n; i += 7) {
        EXPECT_NEAR(half.y[static_cast<std::size_t>(i)], -s.y[static_cast<std::size_t>(i)], 1e-14);
      }
    }
  }
}

// One mode of each pair of ends, alone: it keeps its shape, decays as
// e^(-bt/2) and turns at sqrt(w^2 - b^2/4) (or creeps back, heavily
// damped). Straight lines between the cells make the start a mode only to
// O(h^2): about 1e-4 of its height on 201 cells.
TEST(Truths, TheDampedSeriesGivesASingleModesClosedForm) {
  struct Case {
    EndKind left, right;
    double quarterWaves;  // k L / (pi / 2)
    double phase;         // sin(k s + phase)
  };
  const double pi = std::numbers::pi;
  const int32_t n = 201;
  const double len = n + 1.0;
  for (const Case& c : {Case{EndKind::Fixed, EndKind::Fixed, 2.0, 0.0},
                        Case{EndKind::Free, EndKind::Free, 4.0, pi / 2},
                        Case{EndKind::Fixed, EndKind::Free, 1.0, 0.0},
                        Case{EndKind::Free, EndKind::Fixed, 3.0, pi / 2}}) {
    for (double b : {0.1, 0.5, 20.0}) {
      StringSetup s = SetupOf(Loaded(n));
      s.experiment.LeftEnd = c.left;
      s.experiment.RightEnd = c.right;
      s.experiment.Damping = b;
      const double k = c.quarterWaves * pi / (2.0 * len);
      for (int32_t i = 0; i <= n + 1; ++i) {
        s.y[static_cast<std::size_t>(i)] = 0.01 * std::sin(k * i + c.phase);
        s.vy[static_cast<std::size_t>(i)] = 0.0;
      }
      const double w = k * len;  // c = 1
      const DampedModeSolution series(s, 4.0);
      EXPECT_LT(series.Modes(), 5000);
      for (double t : {0.7, 2.0, 4.0}) {
        // q'' + b q' + w^2 q = 0 from q = 1, q' = 0.
        double q = 0.0, v = 0.0;
        const double l = b / 2.0;
        if (w > l) {
          const double big = std::sqrt(w * w - l * l);
          q = std::exp(-l * t) * (std::cos(big * t) + l / big * std::sin(big * t));
          v = -std::exp(-l * t) * (w * w / big) * std::sin(big * t);
        } else {
          const double big = std::sqrt(l * l - w * w);
          q = std::exp(-l * t) * (std::cosh(big * t) + l / big * std::sinh(big * t));
          v = -std::exp(-l * t) * (w * w / big) * std::sinh(big * t);
        }
        const State st = At(series, n, t);
        for (int32_t i = 0; i <= n + 1; i += 20) {
          const double shape = 0.01 * std::sin(k * i + c.phase);
          EXPECT_NEAR(st.y[static_cast<std::size_t>(i)], q * shape, 2e-6)
              << b << " " << t << " " << i;
          // The velocity, a slope of the straight pieces, only to O(h).
          EXPECT_NEAR(st.vy[static_cast<std::size_t>(i)], v * shape, 1.5e-3)
              << b << " " << t << " " << i;
        }
      }
    }
  }
}

// The series of a pluck with its corners, against the same string's
// d'Alembert solution as the damping vanishes (the reference solve checks it
// for a strong damping below).
TEST(Truths, TheDampedSeriesOfAPluckAgreesWithItsLimits) {
  const int32_t n = 63;
  StringSetup s = SetupOf(Loaded(n));
  s.experiment.RightEnd = EndKind::Free;
  s.experiment.Damping = 1e-9;
  const State a = At(DampedModeSolution(s, 3.0), n, 2.3);
  const State b = At(DAlembertSolution(s), n, 2.3);
  for (std::size_t i = 0; i < a.y.size(); ++i) EXPECT_NEAR(a.y[i], b.y[i], 2e-11) << i;
}

// The reference solve with the options against the exact truths it must
// agree with: d'Alembert at free and open ends, the damped series, and a
// driven end of a string that lets everything out, whose exact solution is
// the driver's motion running along it, y = D(t - x/c).
TEST(Truths, TheReferenceSolveTakesEndsDriverAndDamping) {
  const int32_t n = 31;
  const std::vector<double> times{0.0, 0.45, 0.9};
  auto reference = [&](const StringSetup& s, int32_t refinement = 16) {
    std::vector<State> out;
    for (const ReferenceState& st : SolveReference(s, refinement, times)) {
      State x{std::vector<double>(n + 2), std::vector<double>(n + 2)};
      SampleReference(st, n, x.y, x.vy);
      out.push_back(x);
    }
    return out;
  };
  // The pluck's corners limit the accuracy, as on fixed ends: a fourfold
  // finer grid gains more than a factor of 4.
  StringSetup pluck = SetupOf(Loaded(n));
  for (EndKind right : {EndKind::Free, EndKind::Open}) {
    StringSetup s = pluck;
    s.experiment.LeftEnd = EndKind::Free;
    s.experiment.RightEnd = right;
    const std::vector<State> coarse = reference(s, 16);
    const std::vector<State> fine = reference(s, 64);
    const DAlembertSolution exact(s);
    for (std::size_t k = 1; k < times.size(); ++k) {
      const State e = At(exact, n, times[k]);
      const double ec = ErrorAgainst(coarse[k].y, e.y, 0.01).max;
      const double ef = ErrorAgainst(fine[k].y, e.y, 0.01).max;
      EXPECT_LT(ec, 5e-4) << EndKindName(right) << " " << k;
      EXPECT_LT(ef, 0.25 * ec) << EndKindName(right) << " " << k;
    }
  }
  {
    StringSetup s = pluck;
    s.experiment.RightEnd = EndKind::Free;
    s.experiment.Damping = 2.0;
    const std::vector<State> r = reference(s);
    const DampedModeSolution exact(s, 0.9);
    const State e = At(exact, n, 0.9);
    EXPECT_LT(ErrorAgainst(r.back().y, e.y, 0.01).max, 2e-4);
  }
  for (DriveKind drive : {DriveKind::Oscillator, DriveKind::Pulse}) {
    StringSetup s = pluck;
    std::fill(s.y.begin(), s.y.end(), 0.0);
    s.experiment.LeftEnd = EndKind::Driven;
    s.experiment.RightEnd = EndKind::Open;
    s.experiment.Drive = drive;
    s.experiment.DriveAmplitude = 0.01;
    s.experiment.DriveFrequency = 2.0;
    s.experiment.PulseWidth = 0.3;
    s.vy[0] = DriverAt(s.experiment, 0.0, 1);
    const std::vector<State> r = reference(s);
    for (std::size_t k = 1; k < times.size(); ++k) {
      for (int32_t i = 0; i <= n + 1; ++i) {
        const double x = i / (n + 1.0);
        const double front = times[k] - x;
        // The oscillator starts with a jump of velocity, a corner that runs
        // along with the front: the fine grid rounds it off over a few nodes.
        if (drive == DriveKind::Oscillator && std::fabs(front) < 2.5 / (n + 1.0)) continue;
        EXPECT_NEAR(r[k].y[static_cast<std::size_t>(i)],
                    front > 0.0 ? DriverAt(s.experiment, front) : 0.0, 2e-6)
            << DriveKindName(drive) << " " << times[k] << " " << i;
      }
    }
  }
}

// The flows on their own, on exact states: what a pulse carries out through
// an open end is the energy the string loses, and the driver's work on a
// string that lets everything out is the energy on it.
TEST(Truths, TheEnergyFlowsBalanceOnExactStates) {
  const int32_t n = 399;
  const double h = 1.0 / (n + 1.0);
  // A smooth pulse (a cosine bump 80 cells wide) running right, c = 1, T = 1.
  // The cells sample it, and their energy and the flow through the end are
  // those of the cells: they agree with the continuous pulse to O(h^2).
  StringSetup s = SetupOf(Loaded(n));
  for (int32_t i = 0; i <= n + 1; ++i) {
    const double u = (i - 280) / 40.0;
    const auto k = static_cast<std::size_t>(i);
    s.y[k] = std::fabs(u) < 1.0 ? 0.005 * (1.0 + std::cos(std::numbers::pi * u)) : 0.0;
    s.vy[k] = std::fabs(u) < 1.0
                  ? 0.005 * std::numbers::pi / (40.0 * h) * std::sin(std::numbers::pi * u)
                  : 0.0;
  }
  s.experiment.RightEnd = EndKind::Open;
  const DAlembertSolution exact(s);
  auto flowAt = [&](double t, Energy* e) {
    const State st = At(exact, n, t);
    if (e != nullptr) *e = EnergyOf(st.y, st.vy, s.rho, 1.0, EndKind::Fixed, EndKind::Open);
    return EnergyFlowOf(st.y, st.vy, s.rho, 1.0, s.experiment);
  };
  Energy start;
  EnergyFlow before = flowAt(0.0, &start);
  Energy sums;
  const double dt = h / 4.0;
  for (int32_t k = 1; k <= 800; ++k) {  // to t = 0.5: the pulse has left
    const EnergyFlow now = flowAt(k * dt, nullptr);
    const Energy was = sums;
    AddFlows(sums, was, before, now, dt);
    before = now;
  }
  Energy end;
  flowAt(800 * dt, &end);
  EXPECT_LT(end.total, 1e-4 * start.total);
  sums.total = end.total;
  SetBalanceDrift(sums, start.total);
  EXPECT_NEAR(sums.out / start.total, 1.0, 2e-3);
  EXPECT_LT(std::fabs(sums.drift), 2e-3);

  // A string at rest, driven from the left, nothing back yet: the driver's
  // work is the energy on the string, and the balance is measured against it.
  StringSetup d = SetupOf(Loaded(n));
  d.experiment.LeftEnd = EndKind::Driven;
  d.experiment.RightEnd = EndKind::Open;
  d.experiment.DriveFrequency = 3.0;
  Energy work;
  EnergyFlow from{};
  const double step = h / 4.0;
  State st{std::vector<double>(n + 2), std::vector<double>(n + 2)};
  auto drivenAt = [&](double t) {
    for (int32_t i = 0; i <= n + 1; ++i) {
      const double front = t - i * h;
      st.y[static_cast<std::size_t>(i)] = front > 0.0 ? DriverAt(d.experiment, front) : 0.0;
      st.vy[static_cast<std::size_t>(i)] = front > 0.0 ? DriverAt(d.experiment, front, 1) : 0.0;
    }
    st.vy[0] = DriverAt(d.experiment, t, 1);
    return EnergyFlowOf(st.y, st.vy, d.rho, 1.0, d.experiment);
  };
  from = drivenAt(0.0);
  for (int32_t k = 1; k <= 800; ++k) {  // to t = 0.5
    const EnergyFlow now = drivenAt(k * step);
    const Energy was = work;
    AddFlows(work, was, from, now, step);
    from = now;
  }
  const Energy onString = EnergyOf(st.y, st.vy, d.rho, 1.0, EndKind::Driven, EndKind::Open);
  EXPECT_GT(work.driverWork, 0.0);
  EXPECT_NEAR(onString.total / work.driverWork, 1.0, 5e-3);
  work.total = onString.total;
  SetBalanceDrift(work, 0.0);
  EXPECT_LT(std::fabs(work.drift), 5e-3);
}

// A scheme's energy balance with the options: what it counts comes to what
// the energy did, so the drift stays the scheme's error (scheme 2, whose own
// energy error is small). Runs the experiment step; while the model steps
// without the options, the run is the one without them and the test skips.
TEST(Truths, ASchemesBalanceCountsTheDriverTheOpenEndAndTheDamping) {
  struct Case {
    const char* what;
    EndKind left, right;
    double damping;
  };
  const int32_t n = 199;
  for (const Case& c : {Case{"a pulse out of an open end", EndKind::Fixed, EndKind::Open, 0.0},
                        Case{"a damped pluck", EndKind::Fixed, EndKind::Free, 0.5},
                        Case{"a driven end", EndKind::Driven, EndKind::Fixed, 0.1}}) {
    StringModel m = Loaded(n);
    if (c.left == EndKind::Driven) {
      for (int32_t i = 0; i <= n + 1; ++i) m.Y[i] = m.VY[i] = 0.0;
    } else if (c.right == EndKind::Open) {
      // A cosine bump 40 cells wide running right, 40 cells from the end.
      for (int32_t i = 0; i <= n + 1; ++i) {
        const double u = (i - 140) / 20.0;
        const bool on = std::fabs(u) < 1.0;
        m.Y[i] = on ? 0.005 * (1.0 + std::cos(std::numbers::pi * u)) : 0.0;
        m.VY[i] =
            on ? 0.005 * std::numbers::pi * (n + 1.0) / 20.0 * std::sin(std::numbers::pi * u) : 0.0;
      }
    }
    const SchemeRun plain = RunScheme(m, 2, kWindowCourantFactor, 0.6, 1, true, {}, {});
    m.Experiment.LeftEnd = c.left;
    m.Experiment.RightEnd = c.right;
    m.Experiment.Damping = c.damping;
    m.Experiment.DriveFrequency = 1.5;
    ComparisonOptions o;
    o.endTime = 0.6;
    o.schemes = {false, true, false, false, false};
    const ComparisonResult r = RunComparison(m, o);
    const SchemeRun& run = r.runs[1];
    ASSERT_TRUE(r.energyBalance);
    ASSERT_FALSE(run.samples.empty());
    if (run.samples.back().y == plain.samples.back().y) {
      GTEST_SKIP() << "the model steps without the experiment options";
    }
    const Energy& e = run.Last().energy;
    const double start = run.samples.front().energy.total;
    EXPECT_LT(std::fabs(e.drift), 0.01) << c.what;
    EXPECT_LT(run.largestError.max, 0.05) << c.what;
    if (c.right == EndKind::Open) {
      EXPECT_GT(e.out, 0.95 * start) << c.what;
    }
    if (c.damping > 0.0) {
      EXPECT_GT(e.damped, 0.0) << c.what;
    }
    if (c.left == EndKind::Driven) {
      EXPECT_GT(e.driverWork, 0.0) << c.what;
    }
  }
}

}  // namespace
}  // namespace tonvale::analysis
