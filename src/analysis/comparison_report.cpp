/*
 * Turns a finished ComparisonResult, with an optional ConvergenceResult, into what people and
 * tools read: per-scheme verdicts, the lab's translated sentences, a fixed-width text table, and
 * CSV and JSON files. Each output walks r.runs in scheme order and skips every run RunShown
 * rejects, so cancelled and unchosen schemes never appear. VerdictOf gathers a run's figures once,
 * combining its samples with the amplification table for its Courant number; the text table, the
 * JSON and the lab CSV all read from it. A figure that does not apply or was not measured is
 * carried as NaN.
 */
#include "analysis/comparison_report.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "analysis/amplification.h"
#include "files/csv_writer.h"
#include "model/float_chars.h"
#include "model/numbers.h"
#include "texts/translation.h"

namespace tonvale::analysis {

namespace {

// Marks a figure that does not apply or was not measured; depending on the writer it shows as a
// dash, an empty CSV field or a JSON null.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// The shortest text that reads back to the same double; JSON has no
// infinity and no NaN, so those are null.
std::string JsonNumber(double v) {
  if (!std::isfinite(v)) return "null";
  // r.ptr is where DoubleToChars stopped writing, so the string takes exactly the digits and needs
  // no terminator.
  char buf[32];
  const auto r = DoubleToChars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// Escapes only the double quote and the backslash, each with a preceding backslash, so a"b becomes
// a\"b; every other byte, control characters included, is copied unchanged.
std::string JsonString(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// A pair of norms as a JSON object; a norm that is not finite becomes null, so a sample with no
// truth to measure against gives {"max": null, "rms": null}.
std::string Norms(const ErrorNorms& e) {
  return "{\"max\": " + JsonNumber(e.max) + ", \"rms\": " + JsonNumber(e.rms) + "}";
}

// Pads with spaces to at least width and never cuts: Padded("error 1 period", 16) adds two spaces,
// while a text as long as the column or longer runs straight into the next one.
std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

// The error of a run that blew up before its first recorded time, where
// it stopped: a state that is no longer finite has an infinite error.
std::string StopErrorText(double e) {
  // NaN means the error could not be measured at all, which differs from a state that was measured
  // and found infinite.
  if (std::isnan(e)) return "not known";
  return std::isinf(e) ? "infinite" : ShortNumber(e);
}

// The same in the lab's sentences.
std::string ShownStopErrorText(double e) {
  //: The error of a run where it stopped, when it could not be measured.
  if (std::isnan(e)) return Translation("Comparison", "not known");
  //: The error of a run whose values became infinite.
  return std::isinf(e) ? Translation("Comparison", "infinite") : ShortNumber(e);
}

// How a run ended, for the table's last column.
std::string RunText(const SchemeRun& run) {
  // Only a finished run gets the short text; any other reads "t = <stopTime>, <how it ended>", and
  // a run stopped before its first recorded time adds its error there.
  if (run.end == RunEnd::ReachedEnd) return "reached the end";
  std::string text = "t = " + FormatNumber(run.stopTime, "#0.0####") + ", " + RunEndText(run.end);
  if (run.atStop) {
    text += ", before its first recorded time; error then " + StopErrorText(run.atStop->error.max);
  }
  return text;
}

// How a convergence grid's run ended: "reached the end", or "t = 0.73, blew up".
std::string GridRunText(const GridError& g) {
  // The same wording as RunText, without the clause about a stop before the first recorded time.
  if (g.end == RunEnd::ReachedEnd) return "reached the end";
  return "t = " + FormatNumber(g.stopTime, "#0.0####") + ", " + RunEndText(g.end);
}

// The convergence grids of the schemes shown, scheme by scheme.
template <typename Row>
void ForEachGrid(const ComparisonResult& r, const ConvergenceResult& c, Row row) {
  // c.schemes is indexed by scheme - 1, as r.runs is, so the convergence result must hold an entry
  // for each of the five schemes.
  for (const SchemeRun& run : r.runs) {
    if (!RunShown(run)) continue;
    for (const GridError& g : c.schemes[static_cast<std::size_t>(run.scheme - 1)].grids) {
      row(run.scheme, g);
    }
  }
}

// "3", "3 and 5", "1, 3 and 5".
std::string SchemeList(const std::vector<int32_t>& schemes) {
  // Puts a comma between items and the translated " and " only before the last: for {1, 3, 5}, i =
  // 1 adds ", " and i = 2 adds " and "; an empty list gives an empty text.
  std::string text;
  for (std::size_t i = 0; i < schemes.size(); ++i) {
    //: Between the last two numbers of a list of schemes: "1, 3 and 5".
    if (i > 0) text += i + 1 == schemes.size() ? Translation("Comparison", " and ") : ", ";
    text += IntText(schemes[i]);
  }
  return text;
}

// A number a spreadsheet reads, or an empty field.
void NumberOrEmpty(CsvWriter& csv, double v) {
  // NaN and infinities alike become an empty field, so a spreadsheet never meets text where it
  // expects a number.
  if (std::isfinite(v)) {
    csv.Number(v);
  } else {
    csv.Empty();
  }
}

// The first period's error: the first period end recorded is period 1.
const PeriodError* FirstPeriod(const SchemeRun& run) {
  // Only the first entry is looked at: an empty list, or one whose first entry is a later period,
  // gives nullptr, which VerdictOf turns into kNone.
  return !run.periods.empty() && run.periods[0].period == 1 ? &run.periods[0] : nullptr;
}

}  // namespace

// A run that blew up is still shown, since the samples it keeps come before the sample that showed
// the blow-up; only a run with no samples, a cancelled run or an unchosen one is hidden.
bool RunShown(const SchemeRun& run) {
  return run.Ran() && run.end != RunEnd::Cancelled && run.end != RunEnd::NotRun;
}

// ReachedEnd, Cancelled and NotRun all count as not having blown up.
bool RunBlewUp(const SchemeRun& run) {
  return run.end == RunEnd::NonFinite || run.end == RunEnd::Diverged;
}

// Stability needs both theory and practice: a scheme the amplification table calls stable but
// whose run blew up is marked unstable. The figures at the end are taken only for a run with
// samples and no atStop state; otherwise they stay kNone.
SchemeVerdict VerdictOf(const SchemeRun& run, const ConvergenceResult* convergence) {
  SchemeVerdict v;
  v.scheme = run.scheme;
  const AmplificationTable t = Amplification(run.scheme, run.courantNumber);
  v.growthPerStep = t.growthPerStep;
  v.blewUp = RunBlewUp(run);
  v.blewUpAt = v.blewUp ? run.stopTime : kNone;
  v.stable = t.stable && !v.blewUp;
  const PeriodError* first = FirstPeriod(run);
  v.errorAfterOnePeriod = first != nullptr ? first->error.max : kNone;
  // A run stopped before its first recorded time still has its start sample, whose error and drift
  // would read like a run that ended at t = 0, so nothing at the end is measured for it.
  const bool measured = !run.samples.empty() && !run.atStop;
  v.errorAtEnd = measured ? run.Last().error.max : kNone;
  v.energyDriftAtEnd = measured ? run.Last().energy.drift : kNone;
  v.stoppedBeforeFirstSample = run.atStop.has_value();
  v.errorAtStop = run.atStop ? run.atStop->error.max : kNone;
  // A scheme with no Courant limit in theory gives nullopt, stored as kNone.
  v.courantLimit = TheoreticalCourantLimit(run.scheme).value_or(kNone);
  v.conservedDriftAtEnd = measured ? run.Last().conservedDrift : kNone;
  // The order is the last entry of orderMax, the one the table's note ties to the finest pair of
  // grids; without a convergence result, or with no orders, it stays kNone.
  v.order = kNone;
  if (convergence != nullptr) {
    const auto& orders = convergence->schemes[static_cast<std::size_t>(run.scheme - 1)].orderMax;
    if (!orders.empty()) v.order = orders.back();
  }
  return v;
}

// The stability word first, then the blow-up time, then the error at the stop only for a run
// stopped before its first recorded time. Because v.stable is false whenever the run blew up, the
// blow-up clause always follows the unstable text.
std::string VerdictText(const SchemeVerdict& v) {
  //: A scheme's verdict in the lab's table.
  std::string text = v.stable ? Translation("Comparison", "stable")
                              : FillIn(Translation("Comparison", "unstable, x%1 per step"),
                                       {FormatNumber(v.growthPerStep, "0.0000")});
  if (v.blewUp)
    text += FillIn(Translation("Comparison", ", blew up at t = %1"),
                   {FormatNumber(v.blewUpAt, "0.0###")});
  if (v.blewUp && v.stoppedBeforeFirstSample) {
    text +=
        FillIn(Translation("Comparison", " (error then %1)"), {ShownStopErrorText(v.errorAtStop)});
  }
  return text;
}

// One verdict per shown run, in scheme order; hidden schemes leave no entry, so index k is not
// scheme k + 1 in general.
std::vector<SchemeVerdict> Verdicts(const ComparisonResult& r,
                                    const ConvergenceResult* convergence) {
  std::vector<SchemeVerdict> out;
  for (const SchemeRun& run : r.runs) {
    if (RunShown(run)) out.push_back(VerdictOf(run, convergence));
  }
  return out;
}

// Empty unless the comparison was cancelled; then every scheme not shown is listed, including any
// the caller never chose.
std::vector<int32_t> CancelledSchemes(const ComparisonResult& r) {
  std::vector<int32_t> out;
  if (!r.cancelled) return out;
  for (const SchemeRun& run : r.runs) {
    if (!RunShown(run)) out.push_back(run.scheme);
  }
  return out;
}

// One sentence saying whether all, some or none of the schemes were cut short, then a clause that
// the errors are unknown when they could not all be measured. With schemes 2 and 4 hidden it reads
// "Cancelled: schemes 2 and 4 did not finish and are not shown." and ends with the full stop added
// at the end.
std::string CancelledNote(const ComparisonResult& r) {
  if (!r.cancelled) return {};
  const std::vector<int32_t> cancelled = CancelledSchemes(r);
  // All five hidden means nothing at all is shown, so no clause about errors is added.
  if (cancelled.size() == r.runs.size())
    return Translation("Comparison", "Cancelled: no scheme finished, so none is shown.");
  std::string text;
  if (cancelled.size() == 1) {
    text = FillIn(Translation("Comparison", "Cancelled: scheme %1 did not finish and is not shown"),
                  {SchemeList(cancelled)});
  } else if (!cancelled.empty()) {
    text =
        FillIn(Translation("Comparison", "Cancelled: schemes %1 did not finish and are not shown"),
               {SchemeList(cancelled)});
  } else {
    text = Translation("Comparison", "Cancelled: every scheme finished");
  }
  // The truth is worked out at the runs' recorded times; a shown run with more samples than the
  // truth has errors that were never measured, and with no truth at all none were.
  const bool errorsMissing = r.truth.empty() || [&] {
    for (const SchemeRun& run : r.runs) {
      if (RunShown(run) && run.samples.size() > r.truth.size()) return true;
    }
    return false;
  }();
  if (errorsMissing) {
    text +=
        r.truthKind == TruthKind::Exact
            ? Translation("Comparison",
                          "; the exact solution was not worked out, so the errors are not known")
            : Translation(
                  "Comparison",
                  "; the reference solution was not worked out, so the errors are not known");
  }
  return text + ".";
}

// For the lab, one sentence on one scheme: unstable when the theory or the run says so, otherwise
// dissipative or dispersive. That is judged from a wave four cells long in the amplification table
// and from the energy drift at the last sample.
std::string SchemeSentence(const ComparisonResult& r, int32_t scheme) {
  const SchemeRun& run = r.runs[static_cast<std::size_t>(scheme - 1)];
  const std::string number = IntText(scheme);
  if (!RunShown(run)) {
    return FillIn(r.cancelled
                      ? Translation("Comparison", "Scheme %1 was cancelled before it finished.")
                      : Translation("Comparison", "Scheme %1 was not run."),
                  {number});
  }
  // The table is built with 64 rows, so rows.size() / 2 - 1 = 31 is the row read below.
  const AmplificationTable table = Amplification(run.scheme, run.courantNumber, 64);
  const std::string nu = FormatNumber(run.courantNumber, "0.00");
  // Both are consulted because they can disagree: a run can blow up where the table says stable,
  // and the table can say unstable for a run that reached its end.
  if (!table.stable || RunBlewUp(run)) {
    std::string s = FillIn(Translation("Comparison", "Scheme %1 is unstable at Courant number %2"),
                           {number, nu});
    if (!table.stable) {
      s += FillIn(Translation("Comparison", ": waves %1 cells long grow x%2 per step"),
                  {FormatNumber(table.fastestWavelengthCells, "0.0"),
                   FormatNumber(table.growthPerStep, "0.0000")});
    }
    if (RunBlewUp(run)) {
      s += FillIn(Translation("Comparison", "; the run blew up at t = %1"),
                  {FormatNumber(run.stopTime, "0.0###")});
    }
    // For a run stopped before its first recorded time, its error there is appended, shown as
    // "infinite" or "not known" when it is not a finite number.
    if (run.atStop) {
      s += FillIn(
          Translation("Comparison", ", before its first recorded time, with an error of %1 then"),
          {ShownStopErrorText(run.atStop->error.max)});
    }
    return s + ".";
  }
  // kh = pi/2: waves four cells long, short enough to show what the scheme does.
  const AmplificationRow& quarter = table.rows[table.rows.size() / 2 - 1];
  // The drift told is the table's. Where the density varies the physical
  // energy of the reference drifts too: whether the scheme loses energy is
  // judged against the reference's drift at that time, which is told beside.
  const std::size_t last = run.samples.size() - 1;
  // last is valid because a shown run has at least one sample; drift is a fraction, so -0.012 is
  // told as "fell 1.2 %".
  const double drift = run.samples[last].energy.drift;
  // With the experiment options a scheme's drift is its energy balance,
  // which the truth's change of energy does not judge.
  const bool againstReference =
      r.truthKind == TruthKind::Reference && !r.energyBalance && last < r.truth.size();
  // The truth's drift is subtracted only against a reference without the energy balance, and only
  // where the truth reached that sample. For example, a scheme drift of -0.020 against a reference
  // drift of -0.015 leaves a loss of -0.005; in every other case it leaves the scheme's own drift.
  const double truthDrift = againstReference ? r.truth[last].energy.drift : 0.0;
  const double loss = drift - truthDrift;
  // The sign is dropped here because the words "fell" and "rose" carry it.
  const auto percent = [](double d) { return FormatNumber(std::fabs(d) * 100.0, "0.0##"); };
  auto change = [&](double d) {
    //: How an energy changed, in percent: "fell 1.2 %".
    return FillIn(
        d < 0.0 ? Translation("Comparison", "fell %1 %") : Translation("Comparison", "rose %1 %"),
        {percent(d)});
  };
  const std::string at = FormatNumber(run.samples[last].time, "0.0###");
  const std::string speed = FormatNumber(quarter.phaseSpeed, "0.00");
  const std::string reference =
      againstReference
          ? FillIn(Translation("Comparison", ", where the reference's %1"), {change(truthDrift)})
          : "";
  // Dissipative when the four-cell wave loses amplitude per step beyond rounding (radius below 1 -
  // 1e-9), or the energy fell more than 0.1 % beyond the truth's change. A loss of -0.005
  // qualifies; -0.0005 does not.
  if (quarter.spectralRadius < 1.0 - 1e-9 || loss < -1e-3) {
    // With the experiment options the drift told is the energy's balance.
    return FillIn(
        r.energyBalance
            ? Translation("Comparison",
                          "Scheme %1 is dissipative: a wave four cells long keeps %2 of its "
                          "amplitude per step and travels at %3 of the true speed; the energy "
                          "balance %4 by t = %5%6.")
            : Translation("Comparison",
                          "Scheme %1 is dissipative: a wave four cells long keeps %2 of its "
                          "amplitude per step and travels at %3 of the true speed; the energy "
                          "%4 by t = %5%6."),
        {number, FormatNumber(quarter.spectralRadius, "0.000"), speed, change(drift), at,
         reference});
  }
  // Against the exact solution the energy is kept to within the drift
  // given; against the reference it changes as the reference's does.
  const std::string kept =
      againstReference
          ? FillIn(Translation("Comparison", " as the reference does (the energy %1 by t = %2%3)"),
                   {change(drift), at, reference})
          : FillIn(r.energyBalance ? Translation("Comparison", " (its balance %1 % by t = %2)")
                                   : Translation("Comparison", " (%1 % by t = %2)"),
                   {percent(drift), at});
  // Reached only when amplitude and energy are both kept; the sentence then turns on the four-cell
  // wave's phase speed as a fraction of the true speed.
  return FillIn(
      Translation("Comparison",
                  "Scheme %1 is dispersive: it keeps the energy%2 but a wave four cells long "
                  "travels at %3 of the true speed, so a sharp pluck trails ripples."),
      {number, kept, speed});
}

// The theory's side: the Courant limit against the number the scheme ran at. For a run that keeps
// a staggered energy and did not blow up, it adds how little that energy drifted against the swing
// of the physical energy.
std::string TheorySentence(const ComparisonResult& r, int32_t scheme) {
  const SchemeRun& run = r.runs[static_cast<std::size_t>(scheme - 1)];
  if (!RunShown(run)) return {};
  const std::string number = IntText(scheme);
  const std::string nu = FormatNumber(run.courantNumber, "0.00");
  const std::optional<double> limit = TheoreticalCourantLimit(scheme);
  if (!limit) {
    return FillIn(Translation("Comparison",
                              "Scheme %1 has no Courant limit in theory: some wave grows at every "
                              "Courant number, however small (it ran at %2)."),
                  {number, nu});
  }
  std::string s =
      FillIn(Translation("Comparison",
                         "Scheme %1 is stable in theory up to Courant number %2 (it ran at %3)."),
             {number, CourantLimitText(scheme), nu});
  // A run that blew up kept nothing worth telling.
  if (run.samples.empty() || !std::isfinite(run.Last().conservedDrift) || RunBlewUp(run)) return s;
  // Both bounds start at 0, so the start's zero drift is always inside the range even when every
  // drift has the same sign.
  double low = 0.0;
  double high = 0.0;
  for (const Sample& sample : run.samples) {
    low = std::min(low, sample.energy.drift);
    high = std::max(high, sample.energy.drift);
  }
  // Signed, unlike the percent in SchemeSentence: a negative drift gets "-" before its magnitude,
  // and zero or more gets "+".
  auto percent = [](double d) {
    return std::string(d < 0.0 ? "-" : "+") + FormatNumber(std::fabs(d) * 100.0, "0.0##") + " %";
  };
  return s + FillIn(Translation(
                        "Comparison",
                        " The staggered energy it keeps, 1/2 sum Rho h ((Y' - Y) / Dt)^2 + 1/2 sum "
                        "T h (dY'/h) (dY/h) over a step from Y to Y', drifts by %1 by t = %2; its "
                        "physical energy swings between %3 and %4 with the waves: a fluctuation "
                        "of the measure, not a gain."),
                    {ShortNumber(run.Last().conservedDrift),
                     FormatNumber(run.Last().time, "0.0###"), percent(low), percent(high)});
}

// Scientific form with three digits after the point; any value that is not finite becomes a dash,
// which is how the text table shows a missing figure.
std::string ShortNumber(double v) {
  if (!std::isfinite(v)) return "-";
  char buf[32];
  const auto r = DoubleToChars(buf, buf + sizeof buf, v, std::chars_format::scientific, 3);
  return std::string(buf, r.ptr);
}

// The command line's text: a header of settings, then one fixed-width row per shown scheme. With
// convergence it adds the grids behind the orders and each grid's errors, and last come the
// theory's Courant limits and scheme 2's staggered energy.
std::string ComparisonTableText(const ComparisonResult& r, const ConvergenceResult* convergence) {
  std::string out = "Five schemes on " + IntText(r.nGridCells) +
                    " cells to t = " + FormatNumber(r.endTime, "#0.0####") + ", Courant factor " +
                    FormatNumber(r.courantFactor, "#0.0####") + ", errors against the " +
                    TruthLabel(r.truthKind) +
                    " solution, relative to the largest starting displacement " +
                    ShortNumber(r.scale) + "\n";
  if (!r.truthName.empty()) out += "Truth: " + r.truthName + "\n";
  if (r.energyBalance) {
    out +=
        "Energy drift: the balance E(t) - E(0) - driver's work + what left through open ends + "
        "what damping took, relative to E(0)\n";
  }
  // Said only when records were thinned, so a reader knows the rows are not every snapshot.
  if (r.snapshotStride > 1) {
    out += "Recorded every " + IntText(r.snapshotStride) +
           " snapshots (and at the end of the first period and of the run)\n";
  }
  out += "\n";
  std::string head = Padded("scheme", 8) + Padded("Dt", 11) + Padded("Courant", 9) +
                     Padded("stability", 11) + Padded("error 1 period", 16) +
                     Padded("error at end", 14) + Padded("energy drift", 14);
  if (convergence != nullptr) head += Padded("order", 8);
  out += head + "run\n";
  for (const SchemeRun& run : r.runs) {
    if (!RunShown(run)) continue;
    const SchemeVerdict v = VerdictOf(run, convergence);
    // Missing figures become "-" through ShortNumber; RunText is left unpadded because it ends the
    // line.
    std::string line = Padded(IntText(run.scheme), 8) + Padded(ShortNumber(run.dt), 11) +
                       Padded(FormatNumber(run.courantNumber, "0.0000"), 9) +
                       Padded(v.stable ? "stable" : "unstable", 11) +
                       Padded(ShortNumber(v.errorAfterOnePeriod), 16) +
                       Padded(ShortNumber(v.errorAtEnd), 14) +
                       Padded(ShortNumber(v.energyDriftAtEnd), 14);
    if (convergence != nullptr) {
      // A scheme without a finite order shows "-" in the order column.
      line += Padded(std::isfinite(v.order) ? FormatNumber(v.order, "#0.00") : "-", 8);
    }
    out += line + RunText(run) + "\n";
  }
  if (convergence != nullptr) {
    out += "\nOrders from the largest error over each run, for the finest pair of the grids";
    const char* sep = " ";
    // The grid sizes follow a single space and are then separated by commas, as in " 20, 40, 80".
    for (int32_t n : convergence->grids.cells) {
      out += sep + IntText(n);
      sep = ", ";
    }
    out += " (" + convergence->grids.why + ").\n";
    out += "\nEach grid's errors, the largest over its run:\n";
    out += Padded("scheme", 8) + Padded("cells", 7) + Padded("h", 11) + Padded("largest", 11) +
           Padded("rms", 11) + "run\n";
    ForEachGrid(r, *convergence, [&](int32_t scheme, const GridError& g) {
      out += Padded(IntText(scheme), 8) + Padded(IntText(g.nGridCells), 7) +
             Padded(ShortNumber(g.h), 11) + Padded(ShortNumber(g.error.max), 11) +
             Padded(ShortNumber(g.error.rms), 11) + GridRunText(g) + "\n";
    });
  }
  // What the theory says: each scheme's Courant limit, and scheme 2's kept energy.
  std::string limits;
  for (const SchemeRun& run : r.runs) {
    if (!RunShown(run)) continue;
    limits += (limits.empty() ? "" : ", ") + ("scheme " + IntText(run.scheme) + " ") +
              CourantLimitText(run.scheme);
  }
  if (!limits.empty()) out += "\nCourant limits in theory: " + limits + ".\n";
  // r.runs[1] is scheme 2, since runs[s - 1] is scheme s; RunShown guarantees that Last() has a
  // sample to return.
  const SchemeRun& two = r.runs[1];
  if (RunShown(two) && !RunBlewUp(two) && std::isfinite(two.Last().conservedDrift)) {
    out += "Scheme 2 keeps its staggered energy: drift " + ShortNumber(two.Last().conservedDrift) +
           " at the end; its energy drift above is a fluctuation of the measure, not a gain.\n";
  }
  return out;
}

// One row per recorded sample of each shown run, with lastSound appended, then one row per
// convergence grid. Both kinds of row share the header, and each leaves the other kind's six
// columns empty.
bool WriteComparisonCsv(const ComparisonResult& r, const ConvergenceResult* convergence,
                        TextSink& sink) {
  CsvWriter out(sink);
  out.Line(convergence != nullptr
               ? std::string(kComparisonCsvHeader) + "," + std::string(kGridCsvColumns)
               : std::string(kComparisonCsvHeader));
  for (const SchemeRun& run : r.runs) {
    if (!RunShown(run)) continue;
    std::vector<const Sample*> rows;
    for (const Sample& s : run.samples) rows.push_back(&s);
    // A run stopped between two recorded times ends its rows at its last sound state.
    if (run.lastSound) rows.push_back(&*run.lastSound);
    for (const Sample* row : rows) {
      const Sample& s = *row;
      out.Integer(run.scheme);
      out.Number(s.time);
      out.Number(s.error.max);
      out.Number(s.error.rms);
      out.Number(s.energy.total);
      out.Number(s.energy.kinetic);
      out.Number(s.energy.potential);
      if (convergence != nullptr) {
        // Six empty fields to fill the grid columns: cells, h, largest, rms, how the run ended and
        // stop time.
        for (int i = 0; i < 6; ++i) out.Empty();
      }
      out.EndRow();
    }
  }
  // Then a row per scheme and convergence grid, the series' fields empty.
  if (convergence != nullptr) {
    ForEachGrid(r, *convergence, [&](int32_t scheme, const GridError& g) {
      out.Integer(scheme);
      // Six empty fields to fill the series columns: time, both error norms and the three
      // energies.
      for (int i = 0; i < 6; ++i) out.Empty();
      out.Integer(g.nGridCells);
      out.Number(g.h);
      NumberOrEmpty(out, g.error.max);
      NumberOrEmpty(out, g.error.rms);
      out.Text(RunEndText(g.end));
      out.Number(g.stopTime);
      out.EndRow();
    });
  }
  return out.Finish();
}

// Builds the whole JSON text in memory and writes it once. Top-level keys that only some results
// have (truth_name, energy_drift_kind, snapshot_stride, order_grids) are left out, while each
// scheme keeps error_end and energy_drift, as null when not measured.
bool WriteComparisonJson(const ComparisonResult& r, const ConvergenceResult* convergence,
                         TextSink& sink) {
  std::string j = "{\n";
  j += "  \"cells\": " + IntText(r.nGridCells) + ",\n";
  j += "  \"courant_factor\": " + JsonNumber(r.courantFactor) + ",\n";
  j += "  \"courant_number\": " + JsonNumber(r.courantNumber) + ",\n";
  j += "  \"dt\": " + JsonNumber(r.dt) + ",\n";
  j += "  \"end_time\": " + JsonNumber(r.endTime) + ",\n";
  j += "  \"period\": " + JsonNumber(r.period) + ",\n";
  j += "  \"scale\": " + JsonNumber(r.scale) + ",\n";
  j += "  \"truth\": " + JsonString(TruthLabel(r.truthKind)) + ",\n";
  if (!r.truthName.empty()) j += "  \"truth_name\": " + JsonString(r.truthName) + ",\n";
  if (r.energyBalance) j += "  \"energy_drift_kind\": \"balance\",\n";
  if (r.snapshotStride > 1) j += "  \"snapshot_stride\": " + IntText(r.snapshotStride) + ",\n";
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
    if (!RunShown(run)) continue;
    const SchemeVerdict v = VerdictOf(run, convergence);
    const Sample& last = run.Last();
    const PeriodError* onePeriod = FirstPeriod(run);
    // The comma goes before every object after the first, so skipped runs leave no stray comma.
    j += first ? "\n" : ",\n";
    first = false;
    j += "    {\"scheme\": " + IntText(run.scheme) + ", \"dt\": " + JsonNumber(run.dt) +
         ", \"courant_number\": " + JsonNumber(run.courantNumber) +
         ", \"stable\": " + (v.stable ? "true" : "false") +
         ", \"run\": " + JsonString(RunEndText(run.end)) +
         ", \"stop_time\": " + JsonNumber(run.stopTime) + ",\n";
    j += "     \"error_one_period\": " +
         (onePeriod == nullptr ? std::string("null") : Norms(onePeriod->error)) + ",\n";
    // A run that blew up before its first recorded time has no error at the
    // end and no energy drift (null, the key kept), and its error where it
    // stopped instead.
    const auto timed = [](const Sample& at) {
      return "{\"time\": " + JsonNumber(at.time) + ", \"max\": " + JsonNumber(at.error.max) +
             ", \"rms\": " + JsonNumber(at.error.rms) + "}";
    };
    // A run stopped before its first recorded time has null here and an error_at_stop entry
    // instead.
    j += "     \"error_end\": " + (run.atStop ? std::string("null") : timed(last)) + ",\n";
    if (run.atStop) j += "     \"error_at_stop\": " + timed(*run.atStop) + ",\n";
    j += "     \"energy_drift\": " +
         (run.atStop ? std::string("null") : JsonNumber(last.energy.drift));
    // energy_flows appears only with the balance; it is null for a run stopped before its first
    // recorded time, like its energy_drift.
    if (r.energyBalance && run.atStop) {
      j += ",\n     \"energy_flows\": null";
    } else if (r.energyBalance) {
      j += ",\n     \"energy_flows\": {\"driver_work\": " + JsonNumber(last.energy.driverWork) +
           ", \"out\": " + JsonNumber(last.energy.out) +
           ", \"damped\": " + JsonNumber(last.energy.damped) + "}";
    }
    if (convergence != nullptr) {
      const auto& c = convergence->schemes[static_cast<std::size_t>(run.scheme - 1)];
      const auto list = [](const std::vector<double>& values) {
        std::string s = "[";
        for (std::size_t i = 0; i < values.size(); ++i)
          s += (i ? ", " : "") + JsonNumber(values[i]);
        return s + "]";
      };
      j += ",\n     \"order_max\": " + list(c.orderMax) + ", \"order_rms\": " + list(c.orderRms);
      j += ",\n     \"grids\": [";
      for (std::size_t g = 0; g < c.grids.size(); ++g) {
        const GridError& e = c.grids[g];
        j += std::string(g ? "," : "") + "\n       {\"cells\": " + IntText(e.nGridCells) +
             ", \"h\": " + JsonNumber(e.h) + ", \"error_max\": " + JsonNumber(e.error.max) +
             ", \"error_rms\": " + JsonNumber(e.error.rms) +
             ", \"run\": " + JsonString(RunEndText(e.end)) +
             ", \"stop_time\": " + JsonNumber(e.stopTime) + "}";
      }
      j += "]";
    }
    // Both can be NaN, which JsonNumber writes as null: no limit in theory, or no staggered energy
    // kept.
    j += ",\n     \"courant_limit\": " + JsonNumber(v.courantLimit) +
         ", \"conserved_energy_drift\": " + JsonNumber(v.conservedDriftAtEnd);
    j += "}";
  }
  j += "\n  ]\n}\n";
  return sink.Write(j);
}

// One row per shown scheme with the verdict's figures; NaN figures become empty fields, while dt,
// Courant number, growth and wall time are written as they stand.
bool WriteLabTableCsv(const ComparisonResult& r, const ConvergenceResult* convergence,
                      TextSink& sink) {
  CsvWriter csv(sink);
  csv.Line(kLabTableHeader);
  for (const SchemeRun& run : r.runs) {
    if (!RunShown(run)) continue;
    const SchemeVerdict v = VerdictOf(run, convergence);
    csv.Integer(run.scheme);
    csv.Number(run.dt);
    csv.Number(run.courantNumber);
    csv.Text(v.stable ? "stable" : "unstable");
    csv.Number(v.growthPerStep);
    NumberOrEmpty(csv, v.blewUpAt);
    NumberOrEmpty(csv, v.errorAfterOnePeriod);
    NumberOrEmpty(csv, v.errorAtEnd);
    NumberOrEmpty(csv, v.energyDriftAtEnd);
    NumberOrEmpty(csv, v.order);
    csv.Number(run.wallSeconds);
    NumberOrEmpty(csv, v.courantLimit);
    NumberOrEmpty(csv, v.conservedDriftAtEnd);
    csv.EndRow();
  }
  return csv.Finish();
}

// The longest of the truth and the shown runs' sample lists; a tie keeps the truth, and with
// nothing shown it is the truth even when that is empty.
const std::vector<Sample>& Timeline(const ComparisonResult& r) {
  const std::vector<Sample>* longest = &r.truth;
  for (const SchemeRun& run : r.runs) {
    if (RunShown(run) && run.samples.size() > longest->size()) longest = &run.samples;
  }
  return *longest;
}

// A wide table for the lab's plots: one row per time of the longest list, with the truth's drift
// and probe, four columns per shown scheme and scheme 2's conserved drift last. A list shorter
// than the timeline leaves its fields empty past its end: a run of 10 samples against 50 times
// gives 40 rows with its four fields empty.
bool WriteLabSeriesCsv(const ComparisonResult& r, TextSink& sink) {
  CsvWriter csv(sink);
  const std::string truth = TruthLabel(r.truthKind);
  std::string header = "time," + truth + "_energy_drift," + truth + "_probe_y";
  for (const SchemeRun& run : r.runs) {
    if (!RunShown(run)) continue;
    const std::string s = "scheme_" + IntText(run.scheme);
    header += "," + s + "_error_max," + s + "_error_rms," + s + "_energy_drift," + s + "_probe_y";
  }
  // Last, the drift of the energy scheme 2 keeps, when it keeps one.
  const SchemeRun& two = r.runs[1];
  // RunShown guarantees a front sample; its conservedDrift is finite only for a run that keeps the
  // staggered energy.
  const bool kept = RunShown(two) && std::isfinite(two.samples.front().conservedDrift);
  if (kept) header += ",scheme_2_conserved_energy_drift";
  csv.Line(header);
  // Every run's times are the first of the longest list of times (the
  // schemes share their time step and the times they record).
  const std::vector<Sample>& times = Timeline(r);
  for (std::size_t k = 0; k < times.size(); ++k) {
    csv.Number(times[k].time);
    // The truth can be shorter than the timeline when it was not worked out to the end, so its two
    // fields are then left empty.
    if (k < r.truth.size()) {
      NumberOrEmpty(csv, r.truth[k].energy.drift);
      NumberOrEmpty(csv, r.truth[k].probeY);
    } else {
      csv.Empty();
      csv.Empty();
    }
    for (const SchemeRun& run : r.runs) {
      if (!RunShown(run)) continue;
      if (k < run.samples.size()) {
        const Sample& s = run.samples[k];
        for (double v : {s.error.max, s.error.rms, s.energy.drift, s.probeY}) NumberOrEmpty(csv, v);
      } else {
        for (int i = 0; i < 4; ++i) csv.Empty();
      }
    }
    if (kept) {
      if (k < two.samples.size()) {
        NumberOrEmpty(csv, two.samples[k].conservedDrift);
      } else {
        csv.Empty();
      }
    }
    csv.EndRow();
  }
  return csv.Finish();
}

}  // namespace tonvale::analysis
