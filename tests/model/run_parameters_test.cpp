/*
 * Checks the functions that turn run-control field text into StringModel settings. Each starts
 * from LoadModel's defaults: 2 periods, 40 plots per period, 5 ms per step, scheme 3, and 503
 * string points. Grid cells, periods, plots per period and milliseconds per step refuse text that
 * is unreadable or not above zero, judged on the value before it is rounded half-even. The scheme
 * number has its own range check, and the cases show their outcomes. Accepted values also move
 * derived fields such as the end time, the stored-state count and the plot schedule.
 */
#include "model/run_parameters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tonvale {
namespace {

// A freshly loaded model, so each case starts from the defaults rather than from an earlier case's
// changes.
StringModel StartUp() {
  StringModel m;
  LoadModel(m);
  return m;
}

TEST(RunParameters, GridCellsTakesOneToTheLimit) {
  const StringModel m = StartUp();
  const struct {
    const char* text;
    std::optional<int32_t> cells;
  } cases[] = {
      {"", std::nullopt},  {"0", std::nullopt}, {"-3", std::nullopt},  {"0.9", std::nullopt},
      {".", std::nullopt}, {"-", std::nullopt}, {"abc", std::nullopt}, {"1.4", 1},
      {"2.5", 2},          {"1000", 1000},      {"6000", 5001},        {"1e30", 5001},
      {" 501 ", 501},
  };
  for (const auto& c : cases) EXPECT_EQ(GridCellsFromText(m, c.text), c.cells) << c.text;
}

TEST(RunParameters, PeriodsMoveTheEndAndTheStore) {
  StringModel m = StartUp();
  for (const char* ignored : {"", ".", "0", "-1", "abc", "1e999"}) {
    EXPECT_FALSE(TakePeriods(m, ignored)) << ignored;
  }
  // The six refused texts left the default 2 periods in place.
  EXPECT_EQ(m.Periods, 2.0);
  ASSERT_TRUE(TakePeriods(m, "2.5"));
  EXPECT_EQ(m.Periods, 2.5);
  // With the default period of 1, the end time equals the number of periods.
  EXPECT_EQ(m.TEnd, 2.5);
  // 2.5 periods times 40 plots per period gives 100 stored states; at 503 values each, the store
  // holds 503 × 100.
  EXPECT_EQ(m.NStoredStatesMax, 100);
  EXPECT_EQ(m.StoreCapacity, 503 * 100);
}

TEST(RunParameters, PlotsPerPeriodRoundsHalvesToEven) {
  const struct {
    const char* text;
    int32_t plots;
  } cases[] = {{"0.4", 0}, {"0.5", 0}, {"1.5", 2}, {"2.5", 2}, {"40", 40}};
  for (const auto& c : cases) {
    StringModel m = StartUp();
    ASSERT_TRUE(TakePlotsPerPeriod(m, c.text)) << c.text;
    EXPECT_EQ(m.NPlotsPerPeriod, c.plots) << c.text;
    // The default 2 periods times the plots per period.
    EXPECT_EQ(m.NStoredStatesMax, 2 * c.plots);
  }
  StringModel m = StartUp();
  EXPECT_FALSE(TakePlotsPerPeriod(m, "."));
  EXPECT_FALSE(TakePlotsPerPeriod(m, "0"));
  EXPECT_EQ(m.NPlotsPerPeriod, 40);
}

TEST(RunParameters, PlotsPerPeriodResetsTheScheduleOnlyBeforeTheFirstStep) {
  StringModel m = StartUp();
  ASSERT_TRUE(TakePlotsPerPeriod(m, "2000"));
  // Before any step (Time 0), the next snapshot time is reset to the new interval, 1/2000.
  EXPECT_EQ(m.DtPlot, 1.0 / 2000);
  EXPECT_EQ(m.TPlotNext, m.DtPlot);
  EXPECT_EQ(m.Dt, m.DtPlot);  // the snapshot interval shortens the time step

  // Once the run has started, changing the plot count leaves the pending snapshot time alone.
  m.Time = 0.5;
  m.TPlotNext = 0.0001;
  ASSERT_TRUE(TakePlotsPerPeriod(m, "4"));
  EXPECT_EQ(m.TPlotNext, 0.0001);

  ASSERT_TRUE(TakePlotsPerPeriod(m, "0.2"));
  // 0.2 rounds to 0 plots, so the interval becomes the period divided by zero, an infinity, and no
  // states are stored.
  EXPECT_TRUE(std::isinf(m.DtPlot));
  EXPECT_EQ(m.NStoredStatesMax, 0);
}

TEST(RunParameters, MSecIsClampedToItsLimits) {
  const struct {
    const char* text;
    std::optional<int32_t> msec;
  } cases[] = {{"0.3", 1},         {"3000", 2000},      {"5.4", 5},           {"0", std::nullopt},
               {"", std::nullopt}, {".", std::nullopt}, {"-5", std::nullopt}, {"1e30", 2000}};
  for (const auto& c : cases) {
    StringModel m = StartUp();
    EXPECT_EQ(TakeMSecPerStep(m, c.text), c.msec) << c.text;
    EXPECT_EQ(m.MSecPerStep, c.msec.value_or(5)) << c.text;
  }
}

TEST(RunParameters, SchemeNumberTakesAboveZeroAndBelowSix) {
  const struct {
    const char* text;
    SchemeText outcome;
    int32_t scheme;
  } cases[] = {
      {"", SchemeText::Ignored, 3},  {"-", SchemeText::Ignored, 3}, {".", SchemeText::Ignored, 3},
      {"x", SchemeText::Ignored, 3}, {"6", SchemeText::Refused, 3}, {"0", SchemeText::Refused, 3},
      {"5.6", SchemeText::Taken, 6}, {"0.4", SchemeText::Taken, 0}, {"0.5", SchemeText::Taken, 0},
      {"2.5", SchemeText::Taken, 2}, {"5", SchemeText::Taken, 5},
  };
  for (const auto& c : cases) {
    StringModel m = StartUp();
    EXPECT_EQ(TakeSchemeNumber(m, c.text), c.outcome) << c.text;
    EXPECT_EQ(m.NDifferenceScheme, c.scheme) << c.text;
  }
}

}  // namespace
}  // namespace tonvale
