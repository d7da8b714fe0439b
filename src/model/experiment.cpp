/*
 * Validates experiment option values and returns translated messages naming the first value out of
 * its limits. It also converts the enums to and from their words, describes the options that
 * differ from their defaults, and sets the tension together with the wave speeds derived from it.
 * The rest computes the left end's driver motion and keeps the probe's ring of samples. All state
 * lives in the StringModel or the ProbeRecorder: SendPulse writes PulseStart, which the driver
 * functions read, and Record numbers samples from the last Clear.
 */
#include "model/experiment.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "model/string_model.h"
#include "texts/translation.h"

namespace tonvale {
namespace {

// Two decimals between 0.01 and 1e4, else three significant digits: 0.1 gives "0.10", 0.005 gives
// "0.005", 25000 gives "2.5e+04", and 0 gives "0".
std::string Number(double v) {
  char text[64];
  const double magnitude = std::fabs(v);
  if (magnitude >= 0.01 && magnitude < 1.0e4) {
    std::snprintf(text, sizeof text, "%.2f", v);
  } else {
    std::snprintf(text, sizeof text, "%.3g", v);
  }
  return text;
}

// %g keeps up to six significant digits, so a limit of 1e6 reads "1e+06".
std::string SixDigits(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

// `what` is a text marked in context "Experiment".
std::string Limits(const char* what, double least, double most) {
  return FillIn(Translation("Experiment", "%1 must be a number from %2 to %3"),
                {Translation("Experiment", what), SixDigits(least), SixDigits(most)});
}

std::string AboveZero(const char* what, double most) {
  return FillIn(Translation("Experiment", "%1 must be a number above 0 and at most %2"),
                {Translation("Experiment", what), SixDigits(most)});
}

}  // namespace

// isfinite refuses NaN and infinities; fabs lets the amplitude take either sign up to the limit.
std::optional<std::string> CheckDriveAmplitude(double a) {
  if (std::isfinite(a) && std::fabs(a) <= kMostDriveAmplitude) return std::nullopt;
  return Limits(TONVALE_TEXT("Experiment", "the drive amplitude"), -kMostDriveAmplitude,
                kMostDriveAmplitude);
}

std::optional<std::string> CheckDriveFrequency(double f) {
  // Zero is refused, unlike damping, whose range includes 0.
  if (std::isfinite(f) && f > 0.0 && f <= kMostDriveFrequency) return std::nullopt;
  return AboveZero(TONVALE_TEXT("Experiment", "the drive frequency"), kMostDriveFrequency);
}

std::optional<std::string> CheckPulseWidth(double w) {
  if (std::isfinite(w) && w > 0.0 && w <= kMostPulseWidth) return std::nullopt;
  return AboveZero(TONVALE_TEXT("Experiment", "the pulse width"), kMostPulseWidth);
}

std::optional<std::string> CheckDamping(double b) {
  if (std::isfinite(b) && b >= 0.0 && b <= kMostDamping) return std::nullopt;
  return Limits(TONVALE_TEXT("Experiment", "the damping"), 0.0, kMostDamping);
}

std::optional<std::string> CheckTension(double t) {
  if (std::isfinite(t) && t >= kLeastTension && t <= kMostTension) return std::nullopt;
  return Limits(TONVALE_TEXT("Experiment", "the tension"), kLeastTension, kMostTension);
}

// Returns the first failure in this order. The tension is not among these checks; CheckTension
// checks it on its own.
std::optional<std::string> CheckExperiment(const ExperimentOptions& o) {
  if (o.RightEnd == EndKind::Driven)
    return Translation("Experiment", "the right end cannot be driven");
  if (auto e = CheckDriveAmplitude(o.DriveAmplitude)) return e;
  if (auto e = CheckDriveFrequency(o.DriveFrequency)) return e;
  if (auto e = CheckPulseWidth(o.PulseWidth)) return e;
  if (auto e = CheckDamping(o.Damping)) return e;
  return std::nullopt;
}

// The words are the setup file's and the command line's, written as they
// are; they are marked so that the status line can show them translated.
const char* EndKindName(EndKind e) {
  // Fixed falls through to the return after the switch, so any value outside the four cases also
  // yields "fixed".
  switch (e) {
    case EndKind::Free:
      return TONVALE_TEXT("Experiment", "free");
    case EndKind::Open:
      return TONVALE_TEXT("Experiment", "open");
    case EndKind::Driven:
      return TONVALE_TEXT("Experiment", "driven");
    case EndKind::Fixed:
      break;
  }
  return TONVALE_TEXT("Experiment", "fixed");
}

const char* DriveKindName(DriveKind d) { return d == DriveKind::Pulse ? "pulse" : "oscillator"; }

const char* EquationName(StringEquation e) {
  return e == StringEquation::Physical ? "physical" : "designed";
}

// Matches against the same names the writers use, so reading and writing stay in step; the match
// is exact, so "Free" gives nullopt.
std::optional<EndKind> ParseEndKind(std::string_view word) {
  for (EndKind e : {EndKind::Fixed, EndKind::Free, EndKind::Open, EndKind::Driven}) {
    if (word == EndKindName(e)) return e;
  }
  return std::nullopt;
}

std::optional<DriveKind> ParseDriveKind(std::string_view word) {
  for (DriveKind d : {DriveKind::Oscillator, DriveKind::Pulse}) {
    if (word == DriveKindName(d)) return d;
  }
  return std::nullopt;
}

std::optional<StringEquation> ParseEquation(std::string_view word) {
  for (StringEquation e : {StringEquation::Designed, StringEquation::Physical}) {
    if (word == EquationName(e)) return e;
  }
  return std::nullopt;
}

// The defaulted operator== compares every field of ExperimentOptions, and the tension must equal
// the default exactly.
bool ExperimentAtDefaults(const StringModel& m) {
  return m.Experiment == ExperimentOptions{} && m.Tension0 == kDefaultTension;
}

bool NeedsExperimentStep(const ExperimentOptions& o) {
  return o.LeftEnd != EndKind::Fixed || o.RightEnd != EndKind::Fixed || o.Damping != 0.0 ||
         o.Equation != StringEquation::Designed;
}

// Parts come in a fixed order: left end, right end, damping, tension, equation. With a pulse of A
// = 0.01 and W = 0.1 it begins "left end driven: pulse 0.01 lasting 0.10".
std::string DescribeExperiment(const StringModel& m) {
  const ExperimentOptions& o = m.Experiment;
  std::vector<std::string> parts;
  if (o.LeftEnd == EndKind::Driven) {
    if (o.Drive == DriveKind::Pulse) {
      parts.push_back(FillIn(Translation("Experiment", "left end driven: pulse %1 lasting %2"),
                             {Number(o.DriveAmplitude), Number(o.PulseWidth)}));
    } else {
      parts.push_back(FillIn(Translation("Experiment", "left end driven: oscillator %1 at %2"),
                             {Number(o.DriveAmplitude), Number(o.DriveFrequency)}));
    }
  } else if (o.LeftEnd != EndKind::Fixed) {
    parts.push_back(FillIn(Translation("Experiment", "left end %1"),
                           {Translation("Experiment", EndKindName(o.LeftEnd))}));
  }
  if (o.RightEnd != EndKind::Fixed) {
    parts.push_back(FillIn(Translation("Experiment", "right end %1"),
                           {Translation("Experiment", EndKindName(o.RightEnd))}));
  }
  if (o.Damping != 0.0) {
    parts.push_back(FillIn(Translation("Experiment", "damping %1"), {Number(o.Damping)}));
  }
  if (m.Tension0 != kDefaultTension) {
    parts.push_back(FillIn(Translation("Experiment", "tension %1"), {Number(m.Tension0)}));
  }
  if (o.Equation != StringEquation::Designed) {
    parts.push_back(Translation("Experiment", "physical equation"));
  }
  std::string text;
  for (const std::string& p : parts) {
    // The separator goes only between parts, so one part stands alone and no parts give an empty
    // string.
    if (!text.empty()) text += " \xC2\xB7 ";
    text += p;
  }
  return text;
}

void SetTension(StringModel& m, double tension) {
  m.Tension0 = tension;
  const int32_t n = m.NGridCells;
  // Covers cells 0..N+1 only; the ghost cells are left as they are.
  for (int32_t i = 0; i <= n + 1; ++i) {
    m.WaveSpeedSq[i] = m.Tension0 / m.Rho[i];
    m.WaveSpeed[i] = std::sqrt(m.WaveSpeedSq[i]);
  }
  // The wave speed of the density a rebuild gives every cell (1), as the
  // rebuild forms it: not of the editor's density at the moment, so that a
  // tension set and put back leaves it (and the setup file) as it was.
  m.WaveSpeed0Sq = m.Tension0 / 1.0;
  m.WaveSpeed0 = std::sqrt(m.WaveSpeed0Sq);
}

void ResetExperiment(StringModel& m) {
  m.Experiment = ExperimentOptions{};
  // SetTension is called only when the tension differs, so at the default the wave speeds stay
  // untouched.
  if (m.Tension0 != kDefaultTension) SetTension(m, kDefaultTension);
}

double DriverDisplacement(const StringModel& m, double t) {
  const ExperimentOptions& o = m.Experiment;
  if (o.LeftEnd != EndKind::Driven) return 0.0;
  // The sine starts at 0 at t = 0, so the end leaves its rest position smoothly in displacement.
  if (o.Drive == DriveKind::Oscillator) {
    return o.DriveAmplitude * std::sin(2.0 * std::numbers::pi * o.DriveFrequency * t);
  }
  // s is the time since the pulse was sent. The negated test also turns a NaN s into 0. The shape
  // is A sin^2(pi s/W): with A = 0.01, W = 0.1 and s = 0.05, r = 1 and the height is 0.01, the
  // peak.
  const double s = t - m.PulseStart;
  if (!(s > 0.0) || s >= o.PulseWidth) return 0.0;
  const double r = std::sin(std::numbers::pi * s / o.PulseWidth);
  return o.DriveAmplitude * (r * r);
}

double DriverVelocity(const StringModel& m, double t) {
  const ExperimentOptions& o = m.Experiment;
  if (o.LeftEnd != EndKind::Driven) return 0.0;
  if (o.Drive == DriveKind::Oscillator) {
    const double w = 2.0 * std::numbers::pi * o.DriveFrequency;
    return o.DriveAmplitude * w * std::cos(w * t);
  }
  const double s = t - m.PulseStart;
  if (!(s > 0.0) || s >= o.PulseWidth) return 0.0;
  // This is the exact time derivative of the pulse in DriverDisplacement, A (pi/W) 2 sin cos, so
  // it is 0 at the peak, s = W/2.
  return o.DriveAmplitude * (std::numbers::pi / o.PulseWidth) *
         std::sin(2.0 * std::numbers::pi * s / o.PulseWidth);
}

void SendPulse(StringModel& m) {
  if (m.Experiment.LeftEnd != EndKind::Driven || m.Experiment.Drive != DriveKind::Pulse) return;
  // Later driver calls with t above this time see s > 0 and run the pulse from its start.
  m.PulseStart = m.Time;
}

void ProbeRecorder::Clear() {
  ring_.clear();
  count_ = 0;
}

// Capped at the ring's capacity; zero or a negative count reserves nothing.
void ProbeRecorder::Reserve(int64_t samples) {
  const int64_t most = samples < kProbeCapacity ? samples : kProbeCapacity;
  if (most > 0) ring_.reserve(static_cast<size_t>(most));
}

void ProbeRecorder::Record(double time, double y, double vy) {
  const Entry e{time, y, vy};
  // The ring grows until it is full, then step s goes to slot (s - 1) % capacity, the slot At
  // reads. With a capacity of 1000000, step 1000001 overwrites slot 0, which held step 1.
  if (static_cast<int64_t>(ring_.size()) < kProbeCapacity) {
    ring_.push_back(e);
  } else {
    ring_[static_cast<size_t>(count_ % kProbeCapacity)] = e;
  }
  ++count_;
}

int64_t ProbeRecorder::OldestKept() const {
  // Until the ring fills, size equals count and this is 1. After Clear it is 0 - 0 + 1 = 1, that
  // is Recorded() + 1. After 1500000 steps it is 500001.
  return count_ - static_cast<int64_t>(ring_.size()) + 1;
}

ProbeSample ProbeRecorder::At(int64_t step) const {
  // A step that is no longer kept returns a default sample whose step is 0.
  if (step < OldestKept() || step > count_) return {};
  const Entry& e = ring_[static_cast<size_t>((step - 1) % kProbeCapacity)];
  return {step, e.time, e.y, e.vy};
}

int32_t ProbeCellOf(const StringModel& m) {
  const int32_t n = m.NGridCells;
  // Otherwise the cell is (N+1)/4, but at least 1: N = 99 gives 25, and N = 2 gives 0, raised to
  // 1.
  if (m.ProbeCell >= 1 && m.ProbeCell <= n + 1) return m.ProbeCell;
  const int32_t quarter = (n + 1) / 4;
  return quarter < 1 ? 1 : quarter;
}

int32_t SecondProbeCellOf(const StringModel& m) {
  // 0 stands for no second probe, since cell 0 is never a valid choice.
  return m.ProbeCell2 >= 1 && m.ProbeCell2 <= m.NGridCells + 1 ? m.ProbeCell2 : 0;
}

}  // namespace tonvale
