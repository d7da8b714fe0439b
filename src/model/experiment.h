#pragma once
// The experiment options of the string: what its two ends do, a driver at
// the left end, damping, the tension and the equation the string obeys; and
// the probe, which records one cell after every step of a run. With every
// option at its default (both ends fixed, no driver, no damping, tension 1,
// the designed equation) a run gives the bits it gives without them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tonvale {

struct StringModel;

// What an end of the string does. Only the left end can be driven.
//   Fixed  the end point stays at 0 (odd mirror in the ghost cells).
//   Free   the end point moves with zero slope, a ring on a rod (even mirror).
//   Open   waves leave through the end (a first-order absorbing condition).
//   Driven the end point follows the driver.
enum class EndKind { Fixed, Free, Open, Driven };

// How the driver moves the left end when it is driven.
//   Oscillator y = A sin(2 pi f t) from the start of the run.
//   Pulse      one smooth pulse of height A lasting W, sent at the start of
//              the run and again on each Send Pulse.
enum class DriveKind { Oscillator, Pulse };

// The equation of a string whose density varies.
//   Designed  the velocity changes by d/dx(c^2 dy/dx), c^2 = T/rho per cell.
//   Physical  rho y_tt = d/dx(T dy/dx): the tension is continuous along the
//             string and the density of the cell divides.
enum class StringEquation { Designed, Physical };

struct ExperimentOptions {
  EndKind LeftEnd = EndKind::Fixed;
  EndKind RightEnd = EndKind::Fixed;  // never Driven
  DriveKind Drive = DriveKind::Oscillator;
  double DriveAmplitude = 0.01;
  double DriveFrequency = 1.0;  // cycles per unit of time
  double PulseWidth = 0.1;      // units of time
  double Damping = 0.0;         // b per unit mass: y_tt = c^2 y_xx - b y_t
  StringEquation Equation = StringEquation::Designed;

  bool operator==(const ExperimentOptions&) const = default;
};

// The limits a value of an option must keep (both ends included unless
// said otherwise); a value outside them, or one that is no finite number,
// is refused by every reader of options (the panel, the setup file, the
// command line).
inline constexpr double kMostDriveAmplitude = 1.0e6;  // |A| <= this
inline constexpr double kMostDriveFrequency = 1.0e6;  // 0 < f <= this
inline constexpr double kMostPulseWidth = 1.0e6;      // 0 < W <= this
inline constexpr double kMostDamping = 1.0e6;         // 0 <= b <= this
inline constexpr double kLeastTension = 1.0e-6;       // this <= T
inline constexpr double kMostTension = 1.0e6;         // T <= this
inline constexpr double kDefaultTension = 1.0;

// Whether each value keeps its limits; the message names the first one that
// does not ("damping must be a number from 0 to 1e+06").
std::optional<std::string> CheckDriveAmplitude(double a);
std::optional<std::string> CheckDriveFrequency(double f);
std::optional<std::string> CheckPulseWidth(double w);
std::optional<std::string> CheckDamping(double b);
std::optional<std::string> CheckTension(double t);
// All of the options (a driven right end is refused too).
std::optional<std::string> CheckExperiment(const ExperimentOptions& o);

// The words the setup file, the command line and the panel use.
const char* EndKindName(EndKind e);                          // "fixed", "free", "open", "driven"
const char* DriveKindName(DriveKind d);                      // "oscillator", "pulse"
const char* EquationName(StringEquation e);                  // "designed", "physical"
std::optional<EndKind> ParseEndKind(std::string_view word);  // exact, lower case
std::optional<DriveKind> ParseDriveKind(std::string_view word);
std::optional<StringEquation> ParseEquation(std::string_view word);

// Whether every option of the model is at its default, the tension
// included; then every file is written as without options.
bool ExperimentAtDefaults(const StringModel& m);

// Whether a step needs the experiment step rather than the designed one:
// an end that is not fixed, damping, or the physical equation. (A tension
// alone only changes the wave speeds, which the designed step takes as
// they are.)
bool NeedsExperimentStep(const ExperimentOptions& o);

// The options that are not at their defaults, in words, joined by " · ":
// "right end free · damping 0.10". Empty at the defaults.
std::string DescribeExperiment(const StringModel& m);

// Sets the tension and with it the squared wave speed T/rho and the wave
// speed of every cell 0..N+1, and the wave speed a rebuild starts from.
// The run's timing (Periods to Run) keeps counting units of time.
void SetTension(StringModel& m, double tension);

// Puts every option back to its default, tension 1 included.
void ResetExperiment(StringModel& m);

// The driver's displacement and velocity of the left end at time t (0 when
// the left end is not driven).
double DriverDisplacement(const StringModel& m, double t);
double DriverVelocity(const StringModel& m, double t);

// Sends a new pulse from the left end now (a driven end with the pulse
// driver; does nothing otherwise).
void SendPulse(StringModel& m);

// One recorded step of the probe.
struct ProbeSample {
  int64_t step = 0;  // steps since the run began at time 0, from 1
  double time = 0.0;
  double y = 0.0;
  double vy = 0.0;
};

// The displacement and velocity of the probe cell after every step of a
// run, kept apart from the snapshot store: the last kProbeCapacity steps in
// a ring that grows as it fills. Readers keep their own count of what they
// have read (a chart on its timer, the command line's CSV).
class ProbeRecorder {
 public:
  static constexpr int64_t kProbeCapacity = 1000000;

  // Forgets every sample; the next one is step 1.
  void Clear();
  // Makes room for the given number of samples (at most kProbeCapacity), so
  // that recording them does not allocate.
  void Reserve(int64_t samples);
  void Record(double time, double y, double vy);
  // Steps recorded since Clear; the last one is step Recorded().
  int64_t Recorded() const { return count_; }
  // The first step still kept (Recorded() + 1 when none is).
  int64_t OldestKept() const;
  // The sample of a step kept: OldestKept() <= step <= Recorded().
  ProbeSample At(int64_t step) const;

 private:
  struct Entry {
    double time, y, vy;
  };
  std::vector<Entry> ring_;
  int64_t count_ = 0;
};

// The cell the probe records: the chosen one (1..N+1), or otherwise (0 when
// none is chosen) the cell a quarter along the string.
int32_t ProbeCellOf(const StringModel& m);

// The cell the second probe records: the chosen one while it is a cell of
// the string (1..N+1), otherwise 0, when the second probe records nothing.
int32_t SecondProbeCellOf(const StringModel& m);

}  // namespace tonvale
