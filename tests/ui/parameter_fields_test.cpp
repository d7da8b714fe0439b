// The run parameter fields of the window, driven by typing: what each takes
// from its text, what it rewrites, and that a text that is no number leaves
// the model as it was in every field of the window.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <vector>

#include "model/numbers.h"
#include "ui/binding/frm_tonvale.h"
#include "ui/qt_app.h"
#include "ui/scripted_platform.h"
#include "ui/widgets/caption_button.h"
#include "ui/window_driver.h"

namespace tonvale {
namespace {

using test::PasteInto;
using test::TypeInto;

class ParameterFieldsTest : public test::WidgetTest {
 protected:
  ParameterFieldsTest() { window.show(); }
  ~ParameterFieldsTest() override { EXPECT_TRUE(platform.AllAnswersUsed()); }

  // The grid size after every change of the field's text, as the user sees
  // it once the change has been handled.
  std::vector<int32_t> GridSizesWhileTyping(const QString& text) {
    std::vector<int32_t> sizes;
    const auto connection = QObject::connect(window.txtNGridCells, &QLineEdit::textChanged,
                                             [&] { sizes.push_back(window.m.NGridCells); });
    TypeInto(window.txtNGridCells, text);
    QObject::disconnect(connection);
    return sizes;
  }

  test::ScriptedPlatform platform;
  frmTonvale window{platform};
};

// The window and a model without a window start by the same path: loading
// the window, at start and for a new grid size, leaves its model exactly as
// LoadModel does.
TEST_F(ParameterFieldsTest, LoadingTheWindowStartsTheModelAsLoadModelDoes) {
  for (const int32_t cells : {501, 101, 1}) {
    SCOPED_TRACE(cells);
    PasteInto(window.txtNGridCells, QString::number(cells));
    StringModel alone;
    alone.NGridCells = cells;
    LoadModel(alone);
    // Drawing the plots then takes the current cell's values from the
    // profiles, where the ramp of the plucked string meets them only to
    // rounding.
    const int32_t c = alone.MSelected;
    alone.YSelected = alone.Y[c];
    alone.RhoSelected = alone.Rho[c];
    alone.VYSelected = alone.VY[c];
    EXPECT_EQ(test::ModelDifferences(alone, window.m), std::vector<std::string>{});
  }
}

TEST_F(ParameterFieldsTest, EveryTypedPrefixOfTheGridSizeLoadsTheWindow) {
  EXPECT_EQ(GridSizesWhileTyping("1000"), (std::vector<int32_t>{1, 10, 100, 1000}));
  EXPECT_EQ(window.txtNGridCells->text(), "1000");
  EXPECT_EQ(window.m.X.hi(), 1007);
  EXPECT_EQ(window.hsbMSelected->maximum(), 1000);
  EXPECT_EQ(window.hsbMSelected->pageStep(), 40);
  EXPECT_EQ(window.m.MSelected, 500);
  EXPECT_EQ(window.txtMSelected->text(), "500");
  EXPECT_NEAR(window.m.Y[500], 0.01, 1e-15);
}

TEST_F(ParameterFieldsTest, GridSizeAboveTheLimitTakesTheLimitAndShowsIt) {
  // The rewrite of "6000" to "5001" runs the handler once more, nested.
  EXPECT_EQ(GridSizesWhileTyping("6000"), (std::vector<int32_t>{6, 60, 600, 5001, 5001}));
  EXPECT_EQ(window.m.NGridCells, 5001);
  EXPECT_EQ(window.txtNGridCells->text(), "5001");
  EXPECT_EQ(window.hsbMSelected->maximum(), 5001);
  EXPECT_EQ(window.hsbMSelected->pageStep(), 200);
}

TEST_F(ParameterFieldsTest, GridSizeTakesTheNearestWholeNumberOfAnyValueFromOne) {
  const struct {
    const char* text;
    int32_t cells;
    const char* shown;
  } cases[] = {
      {"0", 501, "0"},          {"-3", 501, "-3"}, {"0.9", 501, "0.9"}, {"1.4", 1, "1"},
      {"2.5", 2, "2"},          {"3.5", 4, "4"},   {" 77 ", 77, "77"},  {"1e30", 5001, "5001"},
      {"5001.4", 5001, "5001"}, {"-0", 501, "-0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    PasteInto(window.txtNGridCells, "501");
    PasteInto(window.txtNGridCells, c.text);
    EXPECT_EQ(window.m.NGridCells, c.cells);
    EXPECT_EQ(window.txtNGridCells->text(), c.shown);
    EXPECT_EQ(window.hsbMSelected->maximum(), c.cells);
  }
}

TEST_F(ParameterFieldsTest, ReloadHaltsARunAndKeepsTheRunSettingsAndTheTitle) {
  TypeInto(window.txtNPeriods, "3");
  TypeInto(window.txtNPlotsPerPeriod, "20");
  TypeInto(window.txtSchemeNumber, "2");
  TypeInto(window.txtMSec, "40");
  platform.QueueText("Ada, 13 Dec, plucked string");
  QTest::mouseClick(window.cmdGetTitle, Qt::LeftButton);
  test::BeginRun(window);
  test::TickUntilStored(window, 4);
  ASSERT_EQ(window.m.Paused, 0);
  const double time = window.m.Time;

  TypeInto(window.txtNGridCells, "300");

  const StringModel& m = window.m;
  EXPECT_EQ(m.NGridCells, 300);
  EXPECT_EQ(m.Paused, 1);
  EXPECT_EQ(m.JustBegun, 0);
  EXPECT_EQ(m.Periods, 3.0);
  EXPECT_EQ(m.NPlotsPerPeriod, 20);
  EXPECT_EQ(m.NDifferenceScheme, 2);
  EXPECT_EQ(m.TitleText, "Ada, 13 Dec, plucked string");
  EXPECT_EQ(window.lblStudentID->text(), "Ada, 13 Dec, plucked string");
  EXPECT_EQ(window.txtNPeriods->text(), "3.");
  EXPECT_EQ(window.txtNPlotsPerPeriod->text(), "20");
  EXPECT_EQ(window.txtSchemeNumber->text(), "2");
  // Loading sets the pacing back to its start-up value.
  EXPECT_EQ(m.MSecPerStep, 5);
  EXPECT_EQ(window.txtMSec->text(), "5");
  EXPECT_EQ(window.tmrMetronome->interval(), 5);
  // The store is emptied, but its count and the browser's range stay.
  EXPECT_EQ(m.Time, time);
  EXPECT_EQ(m.NStoredStates, 4);
  EXPECT_EQ(window.vsbStoredStateNumber->maximum(), 4);
  EXPECT_EQ(m.StoreCapacity, 302 * 60);
  EXPECT_EQ(m.StoredRho[1], 0.0f);
  // The start-up shape of the new grid.
  EXPECT_EQ(m.NSelected, 1);
  EXPECT_EQ(m.MSelected, 150);
  EXPECT_NEAR(m.Y[150], 0.01, 1e-15);
  EXPECT_EQ(window.txtMSelected->text(), "150");
}

TEST_F(ParameterFieldsTest, MSecShowsTheValueItTook) {
  const struct {
    const char* typed;
    int32_t msec;
    const char* shown;
  } cases[] = {
      {"0.3", 1, "1"}, {"3000", 2000, "2000"}, {"5.4", 5, "5"}, {"17", 17, "17"}, {"0", 17, "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    TypeInto(window.txtMSec, c.typed);
    EXPECT_EQ(window.m.MSecPerStep, c.msec);
    EXPECT_EQ(window.txtMSec->text(), c.shown);
    EXPECT_EQ(window.tmrMetronome->interval(), c.msec);
  }
}

TEST_F(ParameterFieldsTest, SchemeNumberShowsTheSchemeInForceWhenRefused) {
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
      TypeInto(window.txtSchemeNumber, c.text);
    } else {
      PasteInto(window.txtSchemeNumber, c.text);
    }
    EXPECT_EQ(window.m.NDifferenceScheme, c.scheme);
    EXPECT_EQ(window.txtSchemeNumber->text(), c.shown);
  }
}

TEST_F(ParameterFieldsTest, PeriodsAndSnapshotsPerPeriodResizeTheStoreKeepingItsContents) {
  test::BeginRun(window);
  test::TickUntilStored(window, 5);
  QTest::mouseClick(window.cmdPause, Qt::LeftButton);
  const StringModel before = window.m;
  const int32_t held = 5 * 503;

  TypeInto(window.txtNPeriods, "2.5");
  EXPECT_EQ(window.m.Periods, 2.5);
  EXPECT_EQ(window.m.TEnd, 2.5);
  EXPECT_EQ(window.m.NStoredStatesMax, 100);
  EXPECT_EQ(window.m.StoreCapacity, 503 * 100);
  EXPECT_EQ(window.m.StoredY.hi(), 503 * 100);

  // Down to 2 per period (5 slots) and up again to 20 (50 slots): the five
  // snapshots held survive both.
  TypeInto(window.txtNPlotsPerPeriod, "20");
  EXPECT_EQ(window.m.NPlotsPerPeriod, 20);
  EXPECT_EQ(window.m.NStoredStatesMax, 50);
  EXPECT_EQ(window.m.StoreCapacity, 503 * 50);
  EXPECT_EQ(window.m.DtPlot, 1.0 / 20);
  EXPECT_LE(window.m.Dt, window.m.DtPlot);
  // Steps have been taken: the next snapshot time is not reset.
  EXPECT_EQ(window.m.TPlotNext, before.TPlotNext);
  for (int32_t i = 0; i < held; ++i) {
    ASSERT_EQ(window.m.StoredY[i], before.StoredY[i]) << i;
    ASSERT_EQ(window.m.StoredVY[i], before.StoredVY[i]) << i;
  }
  for (int32_t i = 0; i <= 502; ++i) ASSERT_EQ(window.m.StoredRho[i], before.StoredRho[i]);
  EXPECT_EQ(window.m.NStoredStates, 5);

  // Values up to one half give no snapshots per period; nothing divides by
  // zero and the store keeps room for snapshot 0.
  PasteInto(window.txtNPlotsPerPeriod, "0.4");
  EXPECT_EQ(window.m.NPlotsPerPeriod, 0);
  EXPECT_EQ(window.m.NStoredStatesMax, 0);
  EXPECT_EQ(window.m.StoreCapacity, 503);
  for (int32_t i = 0; i < 503; ++i) ASSERT_EQ(window.m.StoredY[i], before.StoredY[i]) << i;
}

TEST_F(ParameterFieldsTest, BeforeTheFirstStepSnapshotsPerPeriodMoveTheNextSnapshotTime) {
  TypeInto(window.txtNPlotsPerPeriod, "8");
  EXPECT_EQ(window.m.DtPlot, 1.0 / 8);
  EXPECT_EQ(window.m.TPlotNext, 1.0 / 8);
  EXPECT_EQ(window.m.NStoredStatesMax, 16);
  // A snapshot interval below the time step shortens the step.
  PasteInto(window.txtNPlotsPerPeriod, "2000");
  EXPECT_EQ(window.m.Dt, 1.0 / 2000);
  // Partial texts and values not above 0 are ignored.
  for (const char* ignored : {"", ".", "0", "-", "-2"}) {
    PasteInto(window.txtNPlotsPerPeriod, ignored);
    EXPECT_EQ(window.m.NPlotsPerPeriod, 2000) << ignored;
  }
}

// Every text field of the window that the user can type into.
std::vector<QLineEdit*> TypedFields(const frmTonvale& w) {
  return {w.txtNGridCells,   w.txtNPeriods,         w.txtNPlotsPerPeriod, w.txtMSec,
          w.txtSchemeNumber, w.txtMSelected,        w.txtDisplacement,    w.txtDensity,
          w.txtVelocity,     w.txtStoredStateNumber};
}

TEST_F(ParameterFieldsTest, TextsThatAreNoNumberAreIgnoredInEveryField) {
  const QString nasty[] = {
      "abc",
      "-.",
      "1e",
      "1e309",
      "-1e309",
      "1e+",
      "nan",
      "NaN",
      "inf",
      "-inf",
      "infinity",
      "0x10",
      "1,5",
      "1.2.3",
      "--1",
      "+-1",
      "1e5.5",
      "e5",
      "1 2",
      "12abc",
      QString::fromUtf8("\xef\xbc\x95"),  // a full-width digit five
      QString::fromUtf8("\xd9\xa3"),      // an Arabic-Indic digit three
      QString::fromUtf8("3\xc2\xa0"),     // a digit and a no-break space
      QString::fromUtf8("\xe2\x88\x92"
                        "1"),                 // a minus sign, not a hyphen
      QString::fromUtf8("\xf0\x9f\x8e\xbb"),  // an emoji
      QString(10000, QLatin1Char('9')),       // too large for any number
      QString(5000, QLatin1Char('a')) + "1",
      QString(9999, QLatin1Char(' ')) + "x",
  };
  // Move away from the start-up state first, so that a field that wrongly
  // reloads or resets something shows it.
  TypeInto(window.txtNPeriods, "3");
  TypeInto(window.txtMSec, "12");
  TypeInto(window.txtMSelected, "120");
  TypeInto(window.txtDisplacement, "0.004");
  const StringModel before = window.m;
  const int interval = window.tmrMetronome->interval();

  for (QLineEdit* field : TypedFields(window)) {
    for (const QString& text : nasty) {
      SCOPED_TRACE(field->objectName().toStdString() + " <- " + text.left(12).toStdString());
      PasteInto(field, text);
      EXPECT_EQ(field->text(), text);  // not rewritten
      EXPECT_EQ(test::ModelDifferences(before, window.m), std::vector<std::string>{});
    }
    // Typed key by key as well, where every prefix is no number either.
    for (const char* typed : {"abc", "-.", "nan", "inf", "x1"}) {
      SCOPED_TRACE(field->objectName().toStdString() + " typed " + typed);
      TypeInto(field, typed);
      EXPECT_EQ(test::ModelDifferences(before, window.m), std::vector<std::string>{});
    }
  }
  EXPECT_EQ(window.tmrMetronome->interval(), interval);
  EXPECT_TRUE(platform.Shown().empty());
}

// Numbers at the edges of what a double holds: every field takes them or
// refuses them without a message, and the model stays within its bounds.
TEST_F(ParameterFieldsTest, ExtremeNumbersInEveryFieldKeepTheModelWithinItsBounds) {
  const QString extremes[] = {
      "-0",
      "1e308",
      "-1e308",
      "1.7976931348623157e308",
      "-1.7e308",
      "1e-320",
      "99999999999",
      "2147483648",
      "-2147483649",
      "4.9e-324",
      "0." + QString(9998, QLatin1Char('0')) + "1",
  };
  for (QLineEdit* field : TypedFields(window)) {
    for (const QString& text : extremes) {
      SCOPED_TRACE(field->objectName().toStdString() + " <- " + text.left(24).toStdString());
      PasteInto(window.txtNGridCells, "101");
      PasteInto(field, text);
      const StringModel& m = window.m;
      EXPECT_GE(m.NGridCells, 1);
      EXPECT_LE(m.NGridCells, 5001);
      EXPECT_GE(m.MSelected, 1);
      EXPECT_LE(m.MSelected, m.NGridCells);
      EXPECT_GE(m.MSecPerStep, 1);
      EXPECT_LE(m.MSecPerStep, 2000);
      EXPECT_LE(m.StoredStateNumber, window.vsbStoredStateNumber->maximum());
      EXPECT_GE(m.StoreCapacity, m.NGridCells + 2);
      EXPECT_EQ(m.StoredY.hi(), m.StoreCapacity);
      EXPECT_EQ(window.hsbMSelected->value(), m.MSelected);
      EXPECT_GE(m.RhoMin, 0.0);
      EXPECT_GE(m.RhoSelected, m.RhoEpsilon);
      for (int32_t i = 0; i <= m.NGridCells + 1; ++i) {
        ASSERT_TRUE(std::isfinite(m.Y[i]) && std::isfinite(m.VY[i]) && m.Rho[i] > 0) << i;
      }
    }
  }
  EXPECT_TRUE(platform.Shown().empty());
}

}  // namespace
}  // namespace tonvale
