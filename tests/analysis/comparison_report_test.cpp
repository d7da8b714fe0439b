#include "analysis/comparison_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stop_token>
#include <string>
#include <vector>

#include "analysis/exact_solution.h"
#include "analysis/string_setup.h"
#include "model/numbers.h"
#include "model/run_parameters.h"
#include "setups.h"
#include "texts/translation.h"

namespace tonvale::analysis {
namespace {

using test::Loaded;
using test::Uneven;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1) {
    lines.push_back(text.substr(from, at - from));
  }
  return lines;
}

// A long run keeps a bounded number of recorded times, evenly spaced in
// snapshots, with the end of the first period and the end of the run among
// them; the first period's error is the one a short run records.
TEST(ComparisonReport, ALongRunRecordsABoundedNumberOfTimes) {
  const StringModel setup = Loaded(51);
  ComparisonOptions o;
  o.endTime = 400.0;  // 8000 snapshots at 40 per period of 2
  o.schemes = {true, true, true, false, false};
  const ComparisonResult r = RunComparison(setup, o);
  ASSERT_TRUE(r.refused.empty());
  const int64_t limit = RecordedTimesLimit(51);
  EXPECT_EQ(limit, kMostRecordedTimes);
  EXPECT_GT(r.snapshotStride, 1);
  ComparisonOptions shortRun = o;
  shortRun.endTime = 2.0;
  const ComparisonResult first = RunComparison(setup, shortRun);
  for (int32_t scheme : {2, 3}) {
    const SchemeRun& run = r.runs[static_cast<std::size_t>(scheme - 1)];
    ASSERT_EQ(run.end, RunEnd::ReachedEnd);
    EXPECT_LE(static_cast<int64_t>(run.samples.size()), limit) << scheme;
    EXPECT_GT(static_cast<int64_t>(run.samples.size()), limit / 2) << scheme;
    EXPECT_GE(run.samples.back().time, 400.0);
    for (std::size_t k = 1; k + 1 < run.samples.size(); ++k) {
      const int64_t snapshot = run.samples[k].snapshot;
      EXPECT_TRUE(snapshot % r.snapshotStride == 0 || snapshot == setup.NPlotsPerPeriod) << k;
      EXPECT_LT(run.samples[k - 1].snapshot, snapshot);
    }
    ASSERT_FALSE(run.periods.empty());
    EXPECT_EQ(run.periods[0].period, 1);
    const SchemeRun& shortOne = first.runs[static_cast<std::size_t>(scheme - 1)];
    ASSERT_FALSE(shortOne.periods.empty());
    EXPECT_EQ(run.periods[0].error.max, shortOne.periods[0].error.max) << scheme;
    EXPECT_EQ(run.periods[0].time, shortOne.periods[0].time);
    // Every later period end that was kept is a whole period.
    for (const PeriodError& p : run.periods) {
      EXPECT_NEAR(p.time, p.period * setup.Period, 1e-6 * p.period) << p.period;
    }
  }
  EXPECT_EQ(r.truth.size(), r.runs[2].samples.size());
  // Scheme 1 blows up long before the first kept snapshot: its end in the
  // table is its last sound snapshot, with a real error, not the start.
  const SchemeRun& one = r.runs[0];
  ASSERT_TRUE(RunBlewUp(one));
  ASSERT_TRUE(one.lastSound.has_value());
  EXPECT_LT(one.lastSound->time, one.stopTime);
  EXPECT_GT(one.lastSound->time, one.samples.back().time);
  const SchemeVerdict v = VerdictOf(one, nullptr);
  EXPECT_GT(v.errorAtEnd, 0.0);
  EXPECT_EQ(v.errorAtEnd, first.runs[0].samples.back().error.max);
  // The bound is smaller on a long string, so that its profiles stay small.
  EXPECT_LE(RecordedTimesLimit(5001) * 2 * 5003, kMostProfileValues);
  EXPECT_EQ(SnapshotStride(51, 0.05, 2.0), 1);
}

// Cancelled after scheme 5 (run first, on one thread) finished and while
// scheme 4 ran: the report shows scheme 5 only, with its errors unknown
// rather than 0, and says the others were cancelled.
TEST(ComparisonReport, ACancelledComparisonShowsOnlyWhatFinished) {
  ComparisonOptions o;
  o.threads = 1;
  std::stop_source stop;
  const ComparisonResult r = RunComparison(
      Loaded(201), o,
      [&](double f) {
        if (f >= 0.3) stop.request_stop();
      },
      stop.get_token());
  ASSERT_TRUE(r.cancelled);
  ASSERT_EQ(r.runs[4].end, RunEnd::ReachedEnd);
  EXPECT_EQ(r.runs[3].end, RunEnd::Cancelled);
  // The truth of a cancelled comparison is not worked out.
  EXPECT_TRUE(r.truth.empty());
  EXPECT_TRUE(std::isnan(r.runs[4].samples.back().error.max));

  const std::vector<SchemeVerdict> shown = Verdicts(r, nullptr);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].scheme, 5);
  EXPECT_TRUE(std::isnan(shown[0].errorAtEnd));
  EXPECT_EQ(CancelledSchemes(r), (std::vector<int32_t>{1, 2, 3, 4}));
  const std::string note = CancelledNote(r);
  EXPECT_NE(note.find("schemes 1, 2, 3 and 4 did not finish"), std::string::npos) << note;
  EXPECT_NE(note.find("errors are not known"), std::string::npos) << note;
  for (int32_t s = 1; s <= 4; ++s) {
    const std::string sentence = SchemeSentence(r, s);
    EXPECT_NE(sentence.find("cancelled"), std::string::npos) << sentence;
    EXPECT_EQ(sentence.find("keeps the energy"), std::string::npos) << sentence;
  }
  StringSink table;
  ASSERT_TRUE(WriteLabTableCsv(r, nullptr, table));
  const std::vector<std::string> rows = Lines(table.text());
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].rfind("5,", 0), 0u);
  // The error fields are empty, not 0.
  EXPECT_NE(rows[1].find("stable,1,,,,"), std::string::npos) << rows[1];
  const std::string text = ComparisonTableText(r, nullptr);
  for (const std::string& line : Lines(text)) EXPECT_NE(line.rfind("4 ", 0), 0u) << line;

  // Nothing finished: nothing is shown.
  std::stop_source early;
  early.request_stop();
  const ComparisonResult none = RunComparison(Loaded(51), o, {}, early.get_token());
  EXPECT_TRUE(Verdicts(none, nullptr).empty());
  EXPECT_NE(CancelledNote(none).find("no scheme finished"), std::string::npos);
}

// On a string whose density varies, each sentence gives the energy drift
// the table shows, the reference's beside it.
TEST(ComparisonReport, SentencesTellTheTablesEnergyDrift) {
  const ComparisonResult r = RunComparison(Uneven(101), {});
  ASSERT_EQ(r.truthKind, TruthKind::Reference);
  // The reference's own energy drifts: told apart from the scheme's, the
  // two would disagree.
  ASSERT_GT(std::fabs(r.truth.back().energy.drift), 1e-3);
  int told = 0;
  for (const SchemeVerdict& v : Verdicts(r, nullptr)) {
    if (!v.stable) continue;
    const std::string sentence = SchemeSentence(r, v.scheme);
    const std::string drift = std::string(v.energyDriftAtEnd < 0.0 ? "fell " : "rose ") +
                              FormatNumber(std::fabs(v.energyDriftAtEnd) * 100.0, "0.0##") + " %";
    EXPECT_NE(sentence.find("energy " + drift), std::string::npos)
        << sentence << " / table: " << ShortNumber(v.energyDriftAtEnd);
    EXPECT_NE(sentence.find("the reference's"), std::string::npos) << sentence;
    ++told;
  }
  EXPECT_GE(told, 3);
}

// A run that blew up is unstable in every reader: the table, the JSON and
// the lab's CSV.
TEST(ComparisonReport, ARunThatBlewUpIsNeverStable) {
  const ComparisonResult r = RunComparison(Loaded(51), {});
  const SchemeVerdict one = VerdictOf(r.runs[0], nullptr);
  ASSERT_TRUE(one.blewUp);
  EXPECT_FALSE(one.stable);
  EXPECT_NE(VerdictText(one).find("blew up at t = "), std::string::npos);
  StringSink json;
  ASSERT_TRUE(WriteComparisonJson(r, nullptr, json));
  EXPECT_NE(json.text().find("{\"scheme\": 1, \"dt\""), std::string::npos);
  EXPECT_NE(json.text().find("\"stable\": false, \"run\": \"stopped"), std::string::npos);
}

// Scheme 1 at Courant factor 1 with one snapshot a period blows up long
// before its first recorded time. Every reader shows no error at the end and
// no energy drift for it, rather than the start's zeros, and tells the error
// where it stopped, against the truth at that time, instead.
TEST(ComparisonReport, ARunThatBlewUpBeforeItsFirstSampleHasNoErrorAtTheEnd) {
  StringModel m = Loaded(51);
  ASSERT_TRUE(TakePlotsPerPeriod(m, "1"));
  ComparisonOptions o;
  o.courantFactor = 1.0;
  o.schemes = {true, true, false, false, false};
  const ComparisonResult r = RunComparison(m, o);
  const SchemeRun& one = r.runs[0];
  ASSERT_TRUE(RunBlewUp(one));
  ASSERT_EQ(one.samples.size(), 1u);
  EXPECT_FALSE(one.lastSound.has_value());
  ASSERT_TRUE(one.atStop.has_value());
  EXPECT_EQ(one.atStop->time, one.stopTime);
  EXPECT_LT(one.stopTime, m.DtPlot);
  std::vector<double> y(54), vy(54);
  ExactSolution(SetupOf(m)).Evaluate(one.stopTime, y, vy);
  const ErrorNorms stopped = ErrorAgainst(one.atStop->y, y, r.scale);
  EXPECT_EQ(one.atStop->error.max, stopped.max);
  EXPECT_EQ(one.atStop->error.rms, stopped.rms);
  EXPECT_GE(stopped.max, kDivergenceFactor - 1.0);

  const SchemeVerdict v = VerdictOf(one, nullptr);
  EXPECT_TRUE(std::isnan(v.errorAtEnd));
  EXPECT_TRUE(std::isnan(v.energyDriftAtEnd));
  const std::string then = "error then " + ShortNumber(stopped.max);
  EXPECT_NE(VerdictText(v).find(", blew up at t = "), std::string::npos) << VerdictText(v);
  EXPECT_NE(VerdictText(v).find(then), std::string::npos) << VerdictText(v);
  EXPECT_NE(SchemeSentence(r, 1).find("before its first recorded time"), std::string::npos);
  // Scheme 2 reached the end and keeps its numbers.
  EXPECT_FALSE(std::isnan(VerdictOf(r.runs[1], nullptr).errorAtEnd));

  const std::vector<std::string> text = Lines(ComparisonTableText(r, nullptr));
  const auto line = std::find_if(text.begin(), text.end(),
                                 [](const std::string& l) { return l.rfind("1 ", 0) == 0; });
  ASSERT_NE(line, text.end());
  EXPECT_EQ(line->find("0.000e+00"), std::string::npos) << *line;
  EXPECT_NE(line->find("-             -             t = "), std::string::npos) << *line;
  EXPECT_NE(line->find("before its first recorded time; " + then), std::string::npos) << *line;

  StringSink json;
  ASSERT_TRUE(WriteComparisonJson(r, nullptr, json));
  const std::string j = json.text();
  const std::size_t at = j.find("{\"scheme\": 1,");
  const std::string scheme1 = j.substr(at, j.find("{\"scheme\": 2,") - at);
  EXPECT_NE(scheme1.find("\"error_end\": null,"), std::string::npos) << scheme1;
  EXPECT_NE(scheme1.find("\"error_at_stop\": {\"time\": "), std::string::npos) << scheme1;
  EXPECT_NE(scheme1.find("\"energy_drift\": null"), std::string::npos) << scheme1;

  StringSink table;
  ASSERT_TRUE(WriteLabTableCsv(r, nullptr, table));
  const std::vector<std::string> rows = Lines(table.text());
  ASSERT_EQ(rows.size(), 3u);
  // error_after_1_period, error_at_end and energy_drift_at_end are empty.
  EXPECT_NE(rows[1].find(",,,,"), std::string::npos) << rows[1];
}

// Every reader tells the theory beside the run: each scheme's Courant limit
// and scheme 2's kept energy.
TEST(ComparisonReport, TheTheoryStandsBesideTheVerdicts) {
  const ComparisonResult r = RunComparison(Loaded(101), {});
  const std::string table = ComparisonTableText(r, nullptr);
  EXPECT_NE(table.find("Courant limits in theory: scheme 1 none (unstable at every Courant "
                       "number), scheme 2 1.0, scheme 3 1.4571068, scheme 4 1.2081985, "
                       "scheme 5 1.2081985.\n"),
            std::string::npos)
      << table;
  EXPECT_NE(table.find("Scheme 2 keeps its staggered energy: drift "), std::string::npos);

  StringSink json;
  ASSERT_TRUE(WriteComparisonJson(r, nullptr, json));
  EXPECT_NE(json.text().find("\"courant_limit\": null, \"conserved_energy_drift\": null}"),
            std::string::npos);
  EXPECT_NE(json.text().find("\"courant_limit\": 1, \"conserved_energy_drift\": "),
            std::string::npos);
  EXPECT_NE(json.text().find("\"courant_limit\": 1.4571067811865475, \"conserved_energy_drift\": "
                             "null}"),
            std::string::npos)
      << json.text();

  StringSink csv;
  ASSERT_TRUE(WriteLabTableCsv(r, nullptr, csv));
  const std::vector<std::string> rows = Lines(csv.text());
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0].substr(rows[0].rfind(",wall_seconds")),
            ",wall_seconds,courant_limit,conserved_energy_drift");
  EXPECT_EQ(rows[1].substr(rows[1].size() - 2), ",,");  // scheme 1: no limit, no kept energy
  EXPECT_NE(rows[3].find(",1.4571067811865475,"), std::string::npos) << rows[3];

  EXPECT_NE(TheorySentence(r, 1).find("no Courant limit"), std::string::npos);
  const std::string two = TheorySentence(r, 2);
  EXPECT_NE(two.find("up to Courant number 1.0 (it ran at 0.50)"), std::string::npos) << two;
  EXPECT_NE(two.find("not a gain"), std::string::npos) << two;
  EXPECT_EQ(TheorySentence(r, 4).find("staggered"), std::string::npos);

  // Beyond its limit scheme 2 blows up, and its energy tells nothing.
  ComparisonOptions beyond;
  beyond.courantFactor = 1.2;
  const ComparisonResult fast = RunComparison(Loaded(101), beyond);
  ASSERT_TRUE(RunBlewUp(fast.runs[1]));
  EXPECT_EQ(TheorySentence(fast, 2).find("not a gain"), std::string::npos);
  EXPECT_EQ(ComparisonTableText(fast, nullptr).find("keeps its staggered"), std::string::npos);
}

// A lookup that marks every text it is asked for with guillemets.
std::string Marked(const char* context, const char* text) {
  return std::string(context) == "Comparison" ? "\u00ab" + std::string(text) + "\u00bb" : text;
}

std::string WithoutMarks(std::string text) {
  for (const std::string mark : {"\u00ab", "\u00bb"}) {
    for (std::size_t at; (at = text.find(mark)) != std::string::npos;) text.erase(at, mark.size());
  }
  return text;
}

// The lab's verdicts and sentences go through the lookup the window
// installs, patterns and the pieces filled into them, and read the English
// sentence once the marks are gone; the command line's table and every file
// stay English whatever lookup is installed.
TEST(ComparisonReport, TheLabsSentencesAreLookedUpAndTheFilesStayEnglish) {
  ComparisonOptions o;
  o.endTime = 4.0;
  const ComparisonResult r = RunComparison(Loaded(51), o);
  ASSERT_TRUE(r.refused.empty());
  ASSERT_TRUE(RunBlewUp(r.runs[0]));
  const auto files = [&r] {
    StringSink csv, json, table, series;
    EXPECT_TRUE(WriteComparisonCsv(r, nullptr, csv));
    EXPECT_TRUE(WriteComparisonJson(r, nullptr, json));
    EXPECT_TRUE(WriteLabTableCsv(r, nullptr, table));
    EXPECT_TRUE(WriteLabSeriesCsv(r, series));
    return ComparisonTableText(r, nullptr) + csv.text() + json.text() + table.text() +
           series.text();
  };
  const auto sentences = [&r] {
    return std::vector<std::string>{VerdictText(VerdictOf(r.runs[0], nullptr)),
                                    VerdictText(VerdictOf(r.runs[1], nullptr)),
                                    SchemeSentence(r, 1),
                                    SchemeSentence(r, 2),
                                    SchemeSentence(r, 3),
                                    TheorySentence(r, 1),
                                    TheorySentence(r, 2)};
  };
  const std::string englishFiles = files();
  const std::vector<std::string> english = sentences();

  SetTextLookup(&Marked);
  const std::string markedFiles = files();
  const std::vector<std::string> marked = sentences();
  SetTextLookup(nullptr);

  EXPECT_EQ(markedFiles, englishFiles);
  ASSERT_EQ(marked.size(), english.size());
  for (std::size_t i = 0; i < marked.size(); ++i) {
    EXPECT_EQ(marked[i].rfind("\u00ab", 0), 0u) << marked[i];
    EXPECT_EQ(WithoutMarks(marked[i]), english[i]);
  }
}

}  // namespace
}  // namespace tonvale::analysis
