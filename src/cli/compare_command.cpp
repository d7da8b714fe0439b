/*
 * Parses and runs the compare command: options are checked and gathered into CompareOptions, then
 * Compare reads the set-up into a window-less form, applies the experiment options and refuses an
 * end time that needs too many steps. It then runs the comparison and, with --order, the
 * convergence runs. A watcher thread turns a signal into a stop request that both runs receive,
 * and a progress bar is drawn on stderr only for a terminal. The table is written first, then the
 * CSV and JSON outputs.
 */
#include "cli/compare_command.h"

#include <charconv>
#include <cmath>
#include <ostream>
#include <stop_token>
#include <thread>

#include "analysis/comparison.h"
#include "analysis/comparison_report.h"
#include "analysis/convergence.h"
#include "cli/command_io.h"
#include "cli/interrupt.h"
#include "cli/no_screen.h"
#include "cli/subcommand_arguments.h"
#include "files/csv_writer.h"
#include "model/numbers.h"
#include "model/time_stepping.h"

namespace tonvale::cli {
namespace {

using analysis::ComparisonResult;
using analysis::ConvergenceResult;

std::string CheckCourant(const std::string& text) {
  const std::optional<double> v = ReadNumber(text);
  if (!v) return "--courant wants a number, not '" + text + "'";
  // Negated so that a value failing either bound, including one that compares false both ways, is
  // refused.
  if (!(*v >= analysis::kSmallestCourantFactor && *v <= analysis::kLargestCourantFactor)) {
    return "--courant must lie in " + FormatNumber(analysis::kSmallestCourantFactor, "0.0#") +
           ".." + FormatNumber(analysis::kLargestCourantFactor, "0.0#") + ", not " + text;
  }
  return {};
}

std::string CheckEnd(const std::string& text) {
  const std::optional<double> v = ReadNumber(text);
  if (!v) return "--end wants a number, not '" + text + "'";
  if (!(*v > 0.0)) return "--end must be above 0, not " + text;
  return {};
}

// Asks the work to stop as soon as a signal arrives.
class InterruptWatch {
 public:
  explicit InterruptWatch(std::stop_source& stop)
      : thread_([&stop](std::stop_token mine) {
          while (!mine.stop_requested()) {
            if (Interrupted()) {
              stop.request_stop();
              return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
          }
        }) {}

 private:
  std::jthread thread_;
};

}  // namespace

std::optional<CompareOptions> ParseCompareArguments(const std::vector<std::string>& args,
                                                    std::string& error) {
  CompareOptions o;
  const SwitchOption switches[] = {{"--order", &o.order}};
  std::vector<ValueOption> values = {
      {"--courant", &o.courant, CheckCourant},
      {"--end", &o.end, CheckEnd},
      {"--csv", &o.csv, nullptr},
      {"--json", &o.json, nullptr},
  };
  // The experiment options are appended after compare's own, so one pass reads both.
  for (const ValueOption& v : ExperimentValueOptions(o.experiment)) values.push_back(v);
  if (!ReadSubcommandArguments(args, {"compare", &o.setup, &o.quiet, switches, values}, error)) {
    return std::nullopt;
  }
  if (std::string why = ExperimentContradiction(o.experiment); !why.empty()) {
    error = std::move(why);
    return std::nullopt;
  }
  // At most one of --csv and --json may be "-".
  if (OutputsToStdout({&o.csv, &o.json}) > 1) {
    error = "only one output can go to standard output (-)";
    return std::nullopt;
  }
  if (std::string why = SameFileOutputs({{"--csv", &o.csv}, {"--json", &o.json}}); !why.empty()) {
    error = std::move(why);
    return std::nullopt;
  }
  return o;
}

int Compare(const CompareOptions& o, Streams& io) {
  const auto message = [&](const std::string& text) {
    if (!o.quiet) io.err << "tonvale: " << WithLf(text) << "\n";
  };
  ScreenlessForm window(message);
  StringModel& m = window.m;
  if (const int code = ReadSetupInto(window.form, o.setup, io); code != kExitSuccess) return code;
  ApplyExperimentArguments(o.experiment, m);
  // Only an unknown scheme number is replaced, by 3, before any run starts.
  if (!IsKnownScheme(m.NDifferenceScheme)) m.NDifferenceScheme = 3;  // the lab runs all five

  analysis::ComparisonOptions options;
  // The text was checked while parsing, so the dereference always finds a number.
  if (o.courant) options.courantFactor = *ReadNumber(*o.courant);
  if (o.end) options.endTime = *ReadNumber(*o.end);
  options.keepProfiles = false;
  // An endTime of 0 is read as the set-up's own TEnd, and that is what the step limit is checked
  // against.
  const double end = options.endTime == 0.0 ? m.TEnd : options.endTime;
  EndTimeSource asked{o.end ? "--end " + *o.end : "the set-up's end time " + RealText(end),
                      o.end || o.courant, false};
  if (o.courant) asked.asked += " at --courant " + *o.courant;
  if (const int code = CheckEndTime(m, end, options.courantFactor, asked, io);
      code != kExitSuccess) {
    return code;
  }

  const bool bar = io.errIsTerminal && !o.quiet;
  const auto progress = [&](const char* what) {
    // E.g. f = 0.5 draws "\rComparing the schemes: 50 %  ", and each call overwrites the same
    // line.
    return [&io, bar, what](double f) {
      if (bar)
        io.err << "\r" << what << " " << FormatNumber(100.0 * f, "##0") << " %  " << std::flush;
    };
  };
  std::stop_source stop;
  InterruptWatch watch(stop);
  const ComparisonResult result =
      analysis::RunComparison(m, options, progress("Comparing the schemes:"), stop.get_token());
  // Either the signal flag or a cancelled run ends the command with exit code 5, after the bar's
  // line is ended.
  if (Interrupted() || result.cancelled) return ReportInterrupted(io, bar);
  if (!result.refused.empty()) {
    if (bar) io.err << "\n";
    io.err << "tonvale: " << WithLf(result.refused) << "\n";
    return kExitRefusedSetup;
  }
  std::optional<ConvergenceResult> convergence;
  if (o.order) {
    analysis::ConvergenceOptions c;
    c.courantFactor = options.courantFactor;
    c.endTime = options.endTime;
    convergence =
        analysis::RunConvergence(m, c, progress("Convergence runs:     "), stop.get_token());
    if (Interrupted() || convergence->cancelled) return ReportInterrupted(io, bar);
  }
  // Blanks the bar's line with 40 spaces and returns to its start.
  if (bar) io.err << "\r" << std::string(40, ' ') << "\r" << std::flush;

  const ConvergenceResult* c = convergence ? &*convergence : nullptr;
  // The table goes to standard output unless an output takes it.
  const bool tableToErr = OutputsToStdout({&o.csv, &o.json}) > 0;
  // When an output goes to "-", standard output carries that output, so the table moves to stderr,
  // where -q drops it.
  if (!tableToErr) {
    io.out << analysis::ComparisonTableText(result, c);
  } else if (!o.quiet) {
    io.err << analysis::ComparisonTableText(result, c);
  }
  if (o.csv) {
    const int code = WriteOutput(
        *o.csv, [&](TextSink& s) { return analysis::WriteComparisonCsv(result, c, s); }, io);
    // A failed CSV stops before the JSON is tried; neither output is half-written.
    if (code != kExitSuccess) return code;
  }
  if (o.json) {
    const int code = WriteOutput(
        *o.json, [&](TextSink& s) { return analysis::WriteComparisonJson(result, c, s); }, io);
    if (code != kExitSuccess) return code;
  }
  return kExitSuccess;
}

}  // namespace tonvale::cli
