// The run parameter fields, typed and pasted: what each takes from its text
// and what it shows afterwards.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "form_fixture.h"

namespace tonvale {
namespace {

class FieldsTest : public test::FormTest {
 protected:
  // The grid size once each change of the field's text has been handled.
  std::vector<int32_t> GridSizesWhileTyping(const std::string& text) {
    std::vector<int32_t> sizes;
    for (std::size_t n = 1; n <= text.size(); ++n) {
      form.txtNGridCells.SetText(text.substr(0, n));
      sizes.push_back(form.m.NGridCells);
    }
    return sizes;
  }
};

TEST_F(FieldsTest, EveryTypedPrefixOfTheGridSizeLoadsTheForm) {
  EXPECT_EQ(GridSizesWhileTyping("1000"), (std::vector<int32_t>{1, 10, 100, 1000}));
  EXPECT_EQ(form.m.X.hi(), 1007);
  EXPECT_EQ(form.hsbMSelected.Max(), 1000);
  EXPECT_EQ(form.hsbMSelected.LargeChange(), 40);
  EXPECT_EQ(form.m.MSelected, 500);
  EXPECT_EQ(form.txtMSelected.Text(), "500");
}

TEST_F(FieldsTest, GridSizeTakesTheNearestWholeNumberOfAnyValueFromOne) {
  const struct {
    const char* text;
    int32_t cells;
    const char* shown;
  } cases[] = {
      {"0", 501, "0"},          {"-3", 501, "-3"}, {"0.9", 501, "0.9"}, {"1.4", 1, "1"},
      {"2.5", 2, "2"},          {"3.5", 4, "4"},   {" 77 ", 77, "77"},  {"1e30", 5001, "5001"},
      {"5001.4", 5001, "5001"}, {"-0", 501, "-0"}, {"abc", 501, "abc"}, {"", 501, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Paste(form.txtNGridCells, "501");
    Paste(form.txtNGridCells, c.text);
    EXPECT_EQ(form.m.NGridCells, c.cells);
    EXPECT_EQ(form.txtNGridCells.Text(), c.shown);
    EXPECT_EQ(form.hsbMSelected.Max(), c.cells);
  }
}

TEST_F(FieldsTest, MSecShowsTheValueItTookAndPacesTheMetronome) {
  const struct {
    const char* typed;
    int32_t msec;
    const char* shown;
  } cases[] = {
      {"0.3", 1, "1"}, {"3000", 2000, "2000"}, {"5.4", 5, "5"}, {"17", 17, "17"}, {"0", 17, "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Type(form.txtMSec, c.typed);
    EXPECT_EQ(form.m.MSecPerStep, c.msec);
    EXPECT_EQ(form.txtMSec.Text(), c.shown);
    EXPECT_EQ(form.tmrMetronome.Interval(), c.msec);
  }
}

TEST_F(FieldsTest, SchemeNumberShowsTheSchemeInForceWhenRefused) {
  const struct {
    const char* text;
    bool typed;  // typed key by key, or pasted whole
    int32_t scheme;
    const char* shown;
  } cases[] = {
      {"6", true, 3, "3"},
      {"0", true, 3, "3"},
      {"4", true, 4, "4"},
      {"-", true, 4, "-"},
      {".", true, 4, "."},
      {"5.6", true, 6, "5.6"},
      {"2", true, 2, "2"},
      {"0.4", false, 0, "0.4"},
      // The scheme in force is itself out of range: the field shows it and
      // the handler, run again for that text, changes nothing more.
      {"7", true, 0, "0"},
      {"0.5", false, 0, "0.5"},
      {"1.5", false, 2, "1.5"},
      {"-1", true, 2, "2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    if (c.typed) {
      Type(form.txtSchemeNumber, c.text);
    } else {
      Paste(form.txtSchemeNumber, c.text);
    }
    EXPECT_EQ(form.m.NDifferenceScheme, c.scheme);
    EXPECT_EQ(form.txtSchemeNumber.Text(), c.shown);
  }
}

TEST_F(FieldsTest, PeriodsAndSnapshotsPerPeriodTakeNumbersAboveZero) {
  Type(form.txtNPeriods, "2.5");
  EXPECT_EQ(form.m.Periods, 2.5);
  EXPECT_EQ(form.m.TEnd, 2.5);
  Type(form.txtNPlotsPerPeriod, "8");
  EXPECT_EQ(form.m.DtPlot, 1.0 / 8);
  EXPECT_EQ(form.m.TPlotNext, 1.0 / 8);
  EXPECT_EQ(form.m.NStoredStatesMax, 20);
  // Partial texts and values not above 0 are ignored, and stay shown.
  for (const char* ignored : {"", ".", "0", "-", "-2", "abc", "1e309"}) {
    SCOPED_TRACE(ignored);
    Paste(form.txtNPlotsPerPeriod, ignored);
    Paste(form.txtNPeriods, ignored);
    EXPECT_EQ(form.m.NPlotsPerPeriod, 8);
    EXPECT_EQ(form.m.Periods, 2.5);
    EXPECT_EQ(form.txtNPeriods.Text(), ignored);
  }
  // Values up to one half give no snapshots per period.
  Paste(form.txtNPlotsPerPeriod, "0.4");
  EXPECT_EQ(form.m.NPlotsPerPeriod, 0);
  EXPECT_EQ(form.m.NStoredStatesMax, 0);
}

TEST_F(FieldsTest, ReloadHaltsARunAndKeepsTheRunSettings) {
  Type(form.txtNPeriods, "3");
  Type(form.txtSchemeNumber, "2");
  Type(form.txtMSec, "40");
  RunUntilStored(4);
  ASSERT_EQ(form.m.Paused, 0);
  Type(form.txtNGridCells, "300");
  EXPECT_EQ(form.m.NGridCells, 300);
  EXPECT_EQ(form.m.Paused, 1);
  EXPECT_EQ(form.m.Periods, 3.0);
  EXPECT_EQ(form.m.NDifferenceScheme, 2);
  EXPECT_EQ(form.txtNPeriods.Text(), "3.");
  // Loading sets the pacing back to its start-up value.
  EXPECT_EQ(form.m.MSecPerStep, 5);
  EXPECT_EQ(form.txtMSec.Text(), "5");
  EXPECT_EQ(form.tmrMetronome.Interval(), 5);
  EXPECT_EQ(form.vsbStoredStateNumber.Max(), 4);
}

}  // namespace
}  // namespace tonvale
