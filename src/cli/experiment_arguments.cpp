/*
 * Checks and applies the experiment options that run and compare share. ExperimentValueOptions
 * gives the subcommand reader one entry per option, tying each flag to its field and to a checker
 * that returns an empty string when the text is taken and a message otherwise. Once every option
 * is read, ExperimentContradiction compares them, and ApplyExperimentArguments writes the given
 * ones into the model. Both dereference parsed values without checking them, so they rely on every
 * field having passed its checker first.
 */
#include "cli/experiment_arguments.h"

#include "model/experiment.h"
#include "model/numbers.h"

namespace tonvale::cli {
namespace {

// The limits' message of the model ("the damping must be a number from 0
// to 1e+06") said of the option: "--damping must be a number from 0 to
// 1e+06, not -1".
std::string OfOption(const char* option, const std::string& why, const std::string& text) {
  // When the model's reason has no " must " in it, the whole reason follows a colon instead: a
  // reason R for the tension gives "--tension: R, not 2e7".
  const std::size_t must = why.find(" must ");
  return std::string(option) + (must == std::string::npos ? ": " + why : why.substr(must)) +
         ", not " + text;
}

std::string CheckedNumber(const char* option, const std::string& text,
                          std::optional<std::string> (*check)(double)) {
  // Text that is not a number is refused before the model's limit check runs, so `check` only ever
  // sees a value that was read.
  const std::optional<double> v = ReadNumber(text);
  if (!v) return std::string(option) + " wants a number, not '" + text + "'";
  if (std::optional<std::string> why = check(*v)) return OfOption(option, *why, text);
  return {};
}

std::string CheckLeftEnd(const std::string& text) {
  if (ParseEndKind(text)) return {};
  return "--left-end must be fixed, free, open or driven, not '" + text + "'";
}

std::string CheckRightEnd(const std::string& text) {
  const std::optional<EndKind> e = ParseEndKind(text);
  // Driven parses but is refused here, so the right end takes only fixed, free or open.
  if (e && *e != EndKind::Driven) return {};
  return "--right-end must be fixed, free or open, not '" + text + "'";
}

std::string CheckDrive(const std::string& text) {
  if (ParseDriveKind(text)) return {};
  return "--drive must be oscillator or pulse, not '" + text + "'";
}

std::string CheckEquation(const std::string& text) {
  if (ParseEquation(text)) return {};
  return "--equation must be designed or physical, not '" + text + "'";
}

std::string CheckAmplitude(const std::string& text) {
  return CheckedNumber("--drive-amplitude", text, CheckDriveAmplitude);
}

std::string CheckFrequency(const std::string& text) {
  return CheckedNumber("--drive-frequency", text, CheckDriveFrequency);
}

std::string CheckWidth(const std::string& text) {
  return CheckedNumber("--pulse-width", text, CheckPulseWidth);
}

std::string CheckDampingOption(const std::string& text) {
  return CheckedNumber("--damping", text, CheckDamping);
}

std::string CheckTensionOption(const std::string& text) {
  return CheckedNumber("--tension", text, CheckTension);
}

}  // namespace

std::vector<ValueOption> ExperimentValueOptions(ExperimentArguments& a) {
  return {
      {"--left-end", &a.leftEnd, CheckLeftEnd},
      {"--right-end", &a.rightEnd, CheckRightEnd},
      {"--drive", &a.drive, CheckDrive},
      {"--drive-amplitude", &a.driveAmplitude, CheckAmplitude},
      {"--drive-frequency", &a.driveFrequency, CheckFrequency},
      {"--pulse-width", &a.pulseWidth, CheckWidth},
      {"--damping", &a.damping, CheckDampingOption},
      {"--tension", &a.tension, CheckTensionOption},
      {"--equation", &a.equation, CheckEquation},
  };
}

std::string ExperimentContradiction(const ExperimentArguments& a) {
  // --drive alone, --left-end alone, or --left-end driven with --drive all pass. Only --drive with
  // a non-driven left end is refused, as in --drive pulse --left-end free. The dereference holds
  // only because --left-end was checked as it was read.
  if (a.drive && a.leftEnd && *ParseEndKind(*a.leftEnd) != EndKind::Driven) {
    return "--drive " + *a.drive + " drives the left end, which --left-end " + *a.leftEnd +
           " says is not driven";
  }
  return {};
}

void ApplyExperimentArguments(const ExperimentArguments& a, StringModel& m) {
  ExperimentOptions& o = m.Experiment;
  if (a.leftEnd) o.LeftEnd = *ParseEndKind(*a.leftEnd);
  if (a.rightEnd) o.RightEnd = *ParseEndKind(*a.rightEnd);
  // The drive is applied after --left-end, so the left end always ends up driven when --drive is
  // given; the contradiction check has already refused any other --left-end.
  if (a.drive) {
    o.Drive = *ParseDriveKind(*a.drive);
    o.LeftEnd = EndKind::Driven;
  }
  if (a.driveAmplitude) o.DriveAmplitude = *ReadNumber(*a.driveAmplitude);
  if (a.driveFrequency) o.DriveFrequency = *ReadNumber(*a.driveFrequency);
  if (a.pulseWidth) o.PulseWidth = *ReadNumber(*a.pulseWidth);
  if (a.damping) o.Damping = *ReadNumber(*a.damping);
  if (a.equation) o.Equation = *ParseEquation(*a.equation);
  // The tension goes through SetTension on the whole model, not into the experiment options like
  // the other values.
  if (a.tension) SetTension(m, *ReadNumber(*a.tension));
}

const char* const kExperimentHelp =
    "Experiment options (override the setup file's Experiment block, each on\n"
    "its own; the defaults give the designed string):\n"
    "  --left-end E            fixed (default), free, open or driven\n"
    "  --right-end E           fixed (default), free or open\n"
    "  --drive D               oscillator or pulse; drives the left end\n"
    "  --drive-amplitude A     the driver's height, |A| at most 1e6 (default 0.01)\n"
    "  --drive-frequency F     cycles per unit of time, above 0 (default 1)\n"
    "  --pulse-width W         the pulse's length in time, above 0 (default 0.1)\n"
    "  --damping B             damping per unit mass, 0 to 1e6 (default 0)\n"
    "  --tension T             the tension, 1e-6 to 1e6 (default 1)\n"
    "  --equation Q            designed (default) or physical\n";

}  // namespace tonvale::cli
