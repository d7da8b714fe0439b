#include "cli/compare_command.h"

#include <charconv>
#include <cmath>
#include <ostream>
#include <stop_token>
#include <thread>

#include "analysis/amplification.h"
#include "analysis/comparison.h"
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
using analysis::RunEnd;
using analysis::SchemeRun;

// A number in a table: three decimals in exponent form; "-" when there is none.
std::string Short(double v) {
  if (!std::isfinite(v)) return "-";
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 3);
  return std::string(buf, r.ptr);
}

// The shortest text that reads back to the same double; JSON has no
// infinity and no NaN, so those are null.
std::string JsonNumber(double v) {
  if (!std::isfinite(v)) return "null";
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

std::string JsonString(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

bool Ran(const SchemeRun& run) { return run.end != RunEnd::NotRun && !run.samples.empty(); }

bool Stable(const SchemeRun& run) {
  return analysis::Amplification(run.scheme, run.courantNumber).stable;
}

// The finest pair's order from the largest error, or nothing.
std::optional<double> FinestOrder(const ConvergenceResult* convergence, int32_t scheme) {
  if (convergence == nullptr) return std::nullopt;
  const auto& orders = convergence->schemes[static_cast<std::size_t>(scheme - 1)].orderMax;
  if (orders.empty()) return std::nullopt;
  return orders.back();
}

std::string RunText(const SchemeRun& run) {
  if (run.end == RunEnd::ReachedEnd) return "reached the end";
  return "t = " + FormatNumber(run.stopTime, "#0.0####") + ", " + analysis::RunEndText(run.end);
}

void PrintTable(std::ostream& out, const ComparisonResult& r,
                const ConvergenceResult* convergence) {
  out << "Five schemes on " << IntText(r.nGridCells)
      << " cells to t = " << FormatNumber(r.endTime, "#0.0####") << ", Courant factor "
      << FormatNumber(r.courantFactor, "#0.0####") << ", errors against the "
      << analysis::TruthLabel(r.truthKind) << " solution, relative to the largest starting"
      << " displacement " << Short(r.scale) << "\n\n";
  std::string head = Padded("scheme", 8) + Padded("Dt", 11) + Padded("Courant", 9) +
                     Padded("stability", 11) + Padded("error 1 period", 16) +
                     Padded("error at end", 14) + Padded("energy drift", 14);
  if (convergence != nullptr) head += Padded("order", 8);
  out << head << "run\n";
  for (const SchemeRun& run : r.runs) {
    if (!Ran(run)) continue;
    const analysis::Sample& last = run.samples.back();
    std::string line = Padded(IntText(run.scheme), 8) + Padded(Short(run.dt), 11) +
                       Padded(FormatNumber(run.courantNumber, "0.0000"), 9) +
                       Padded(Stable(run) ? "stable" : "unstable", 11) +
                       Padded(run.periods.empty() ? "-" : Short(run.periods[0].error.max), 16) +
                       Padded(Short(last.error.max), 14) + Padded(Short(last.energy.drift), 14);
    if (convergence != nullptr) {
      const std::optional<double> order = FinestOrder(convergence, run.scheme);
      line += Padded(order ? FormatNumber(*order, "#0.00") : "-", 8);
    }
    out << line << RunText(run) << "\n";
  }
  if (convergence != nullptr) {
    out << "\nOrders from the largest error over each run, for the finest pair of the grids";
    const char* sep = " ";
    for (int32_t n : convergence->grids.cells) {
      out << sep << IntText(n);
      sep = ", ";
    }
    out << " (" << convergence->grids.why << ").\n";
  }
}

bool WriteCsv(const ComparisonResult& r, TextSink& sink) {
  CsvWriter out(sink);
  out.Line("scheme,time,error_max,error_rms,energy,kinetic,potential");
  for (const SchemeRun& run : r.runs) {
    if (!Ran(run)) continue;
    for (const analysis::Sample& s : run.samples) {
      out.Integer(run.scheme);
      out.Number(s.time);
      out.Number(s.error.max);
      out.Number(s.error.rms);
      out.Number(s.energy.total);
      out.Number(s.energy.kinetic);
      out.Number(s.energy.potential);
      out.EndRow();
    }
  }
  return out.Finish();
}

std::string Norms(const analysis::ErrorNorms& e) {
  return "{\"max\": " + JsonNumber(e.max) + ", \"rms\": " + JsonNumber(e.rms) + "}";
}

bool WriteJson(const ComparisonResult& r, const ConvergenceResult* convergence, TextSink& sink) {
  std::string j = "{\n";
  j += "  \"cells\": " + IntText(r.nGridCells) + ",\n";
  j += "  \"courant_factor\": " + JsonNumber(r.courantFactor) + ",\n";
  j += "  \"courant_number\": " + JsonNumber(r.courantNumber) + ",\n";
  j += "  \"dt\": " + JsonNumber(r.dt) + ",\n";
  j += "  \"end_time\": " + JsonNumber(r.endTime) + ",\n";
  j += "  \"period\": " + JsonNumber(r.period) + ",\n";
  j += "  \"scale\": " + JsonNumber(r.scale) + ",\n";
  j += "  \"truth\": " + JsonString(analysis::TruthLabel(r.truthKind)) + ",\n";
  if (convergence != nullptr) {
    j += "  \"order_grids\": [";
    for (std::size_t i = 0; i < convergence->grids.cells.size(); ++i) {
      j += (i ? ", " : "") + IntText(convergence->grids.cells[i]);
    }
    j += "],\n";
  }
  j += "  \"schemes\": [";
  bool first = true;
  for (const SchemeRun& run : r.runs) {
    if (!Ran(run)) continue;
    const analysis::Sample& last = run.samples.back();
    j += first ? "\n" : ",\n";
    first = false;
    j += "    {\"scheme\": " + IntText(run.scheme) + ", \"dt\": " + JsonNumber(run.dt) +
         ", \"courant_number\": " + JsonNumber(run.courantNumber) +
         ", \"stable\": " + (Stable(run) ? "true" : "false") +
         ", \"run\": " + JsonString(analysis::RunEndText(run.end)) +
         ", \"stop_time\": " + JsonNumber(run.stopTime) + ",\n";
    j += "     \"error_one_period\": " +
         (run.periods.empty() ? std::string("null") : Norms(run.periods[0].error)) + ",\n";
    j += "     \"error_end\": {\"time\": " + JsonNumber(last.time) +
         ", \"max\": " + JsonNumber(last.error.max) + ", \"rms\": " + JsonNumber(last.error.rms) +
         "},\n";
    j += "     \"energy_drift\": " + JsonNumber(last.energy.drift);
    if (convergence != nullptr) {
      const auto& c = convergence->schemes[static_cast<std::size_t>(run.scheme - 1)];
      const auto list = [](const std::vector<double>& v) {
        std::string s = "[";
        for (std::size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + JsonNumber(v[i]);
        return s + "]";
      };
      j += ",\n     \"order_max\": " + list(c.orderMax) + ", \"order_rms\": " + list(c.orderRms);
    }
    j += "}";
  }
  j += "\n  ]\n}\n";
  return sink.Write(j);
}

std::string CheckCourant(const std::string& text) {
  const std::optional<double> v = ReadNumber(text);
  if (!v) return "--courant wants a number, not '" + text + "'";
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
  const ValueOption values[] = {
      {"--courant", &o.courant, CheckCourant},
      {"--end", &o.end, CheckEnd},
      {"--csv", &o.csv, nullptr},
      {"--json", &o.json, nullptr},
  };
  if (!ReadSubcommandArguments(args, {"compare", &o.setup, &o.quiet, switches, values}, error)) {
    return std::nullopt;
  }
  if (OutputsToStdout({&o.csv, &o.json}) > 1) {
    error = "only one output can go to standard output (-)";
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
  if (!IsKnownScheme(m.NDifferenceScheme)) m.NDifferenceScheme = 3;  // the lab runs all five

  analysis::ComparisonOptions options;
  if (o.courant) options.courantFactor = *ReadNumber(*o.courant);
  if (o.end) options.endTime = *ReadNumber(*o.end);
  options.keepProfiles = false;

  const bool bar = io.errIsTerminal && !o.quiet;
  const auto progress = [&](const char* what) {
    return [&io, bar, what](double f) {
      if (bar)
        io.err << "\r" << what << " " << FormatNumber(100.0 * f, "##0") << " %  " << std::flush;
    };
  };
  std::stop_source stop;
  InterruptWatch watch(stop);
  const ComparisonResult result =
      analysis::RunComparison(m, options, progress("Comparing the schemes:"), stop.get_token());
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
  if (bar) io.err << "\r" << std::string(40, ' ') << "\r" << std::flush;

  const ConvergenceResult* c = convergence ? &*convergence : nullptr;
  // The table goes to standard output unless an output takes it.
  const bool tableToErr = OutputsToStdout({&o.csv, &o.json}) > 0;
  if (!tableToErr) {
    PrintTable(io.out, result, c);
  } else if (!o.quiet) {
    PrintTable(io.err, result, c);
  }
  if (o.csv) {
    const int code = WriteOutput(
        *o.csv, [&](TextSink& s) { return WriteCsv(result, s); }, io);
    if (code != kExitSuccess) return code;
  }
  if (o.json) {
    const int code = WriteOutput(
        *o.json, [&](TextSink& s) { return WriteJson(result, c, s); }, io);
    if (code != kExitSuccess) return code;
  }
  return kExitSuccess;
}

}  // namespace tonvale::cli
