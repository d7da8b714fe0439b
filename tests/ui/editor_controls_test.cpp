// The selected-cell editor of the window, driven by typing, dragging and
// clicking: the value boxes and their bars with the guard flags between
// them, the cell number, Select, Deselect and Reset, and picking a cell with
// the mouse on a profile plot.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <random>
#include <vector>

#include "model/numbers.h"
#include "model/shape_editor.h"
#include "ui/binding/frm_tonvale.h"
#include "ui/qt_app.h"
#include "ui/scripted_platform.h"
#include "ui/widgets/caption_button.h"
#include "ui/widgets/picture_surface.h"
#include "ui/window_driver.h"

namespace tonvale {
namespace {

using test::DragTo;
using test::PasteInto;
using test::TypeInto;

const char kNoNumberInCellBox[] =
    "The cell number box does not hold a number.  Please type a number into it first.";
const char kCellOffTheString[] =
    "The cell number that you have selected does not lie on the string.  Please select a cell "
    "number from 1 to 501.";
const char kDensityRefused[] =
    "The density that you have selected is zero, negative or too small.  Please select a "
    "density of at least 1e-10.";

class EditorTest : public test::WidgetTest {
 protected:
  EditorTest() { window.show(); }
  ~EditorTest() override { EXPECT_TRUE(platform.AllAnswersUsed()); }

  // Types the cell number and the three values, then presses Select.
  void Select(const char* cell, const char* y, const char* rho, const char* v) {
    TypeInto(window.txtMSelected, cell);
    TypeInto(window.txtDisplacement, y);
    TypeInto(window.txtDensity, rho);
    TypeInto(window.txtVelocity, v);
    QTest::mouseClick(window.cmdSelect, Qt::LeftButton);
  }

  std::vector<int32_t> SelectedList() const {
    std::vector<int32_t> cells;
    for (int32_t i = 0; i <= window.m.NSelected + 1; ++i)
      cells.push_back(window.m.SelectedCells[i]);
    return cells;
  }

  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const test::ShownBox& box : platform.Shown()) {
      EXPECT_EQ(box.kind, test::BoxKind::Message);
      EXPECT_EQ(box.title, "Tonvale");
      texts.push_back(box.text);
    }
    return texts;
  }

  test::ScriptedPlatform platform;
  frmTonvale window{platform};
};

TEST_F(EditorTest, StartUpShowsTheMiddleCellInTheDrawingPatterns) {
  EXPECT_EQ(window.txtMSelected->text(), "251");
  EXPECT_EQ(window.txtDisplacement->text(), "0.01");
  EXPECT_EQ(window.txtDensity->text(), "1.0000");
  EXPECT_EQ(window.txtVelocity->text(), "0.00");
  EXPECT_EQ(window.hsbDisplacement->value(), 9524);
  EXPECT_EQ(window.hsbDensity->value(), 0);
  EXPECT_EQ(window.hsbVelocity->value(), 0);
  EXPECT_EQ(window.hsbMSelected->value(), 251);
}

// After each key: the pending displacement and the bar. Texts that read as
// zero give 0 by the small-value rule; the lone "-" is ignored.
TEST_F(EditorTest, TypingMinusFiveThousandthsMovesOnlyThePendingValueAndTheBar) {
  const StringModel before = window.m;
  const double y0 = window.m.YSelected;
  std::vector<double> pending;
  std::vector<int> bar;
  QObject::connect(window.txtDisplacement, &QLineEdit::textChanged, [&] {
    pending.push_back(window.m.YSelected);
    bar.push_back(window.hsbDisplacement->value());
  });
  TypeInto(window.txtDisplacement, "-0.005");

  EXPECT_EQ(pending, (std::vector<double>{y0, 0, 0, 0, 0, -0.005}));
  EXPECT_EQ(bar, (std::vector<int>{9524, 0, 0, 0, 0, -4762}));
  EXPECT_FALSE(std::signbit(pending[1]));
  EXPECT_EQ(window.m.InTxtDisplacement, 0);
  EXPECT_EQ(window.m.InHsbDisplacement, 0);
  // The string itself and the range are untouched.
  EXPECT_EQ(test::ModelDifferences(before, window.m), std::vector<std::string>{"YSelected"});
}

TEST_F(EditorTest, TypingTwoHundredthsWidensTheRangeAndPlacesTheBar) {
  TypeInto(window.txtDisplacement, "0.02");
  EXPECT_EQ(window.m.YSelected, 0.02);
  EXPECT_EQ(window.m.YMax, 1.05 * 0.02 - 0.05 * -0.0105);
  EXPECT_DOUBLE_EQ(window.m.YMax, 0.021525);
  EXPECT_EQ(window.m.YMin, -0.0105);
  EXPECT_EQ(window.hsbDisplacement->value(), 9048);
  EXPECT_EQ(window.txtDisplacement->text(), "0.02");
  EXPECT_NEAR(window.m.Y[251], 0.01, 1e-15);  // the string is as it was
}

TEST_F(EditorTest, ValueBoxesFollowTheirRangeRules) {
  // Density: values below the smallest density become it, the range floor
  // is 0; velocity widens both ways with no floor.
  TypeInto(window.txtDensity, "0");
  EXPECT_EQ(window.m.RhoSelected, 1e-10);
  EXPECT_EQ(window.txtDensity->text(), "0");
  EXPECT_EQ(window.m.RhoMin, 0.0);
  EXPECT_EQ(window.m.RhoMax, 1.05);
  EXPECT_EQ(window.hsbDensity->value(), -10000);

  TypeInto(window.txtVelocity, "-0.03");
  EXPECT_EQ(window.m.VYSelected, -0.03);
  EXPECT_EQ(window.m.VYMin, 1.05 * -0.03 - 0.05 * 0.01);
  EXPECT_EQ(window.m.VYMax, 0.01);
  EXPECT_EQ(window.hsbVelocity->value(), -9048);
}

TEST_F(EditorTest, DraggingAValueBarWritesItsBoxInTheEditingPattern) {
  const struct {
    QScrollBar* bar;
    QLineEdit* box;
    int position;
    const char* shown;
    double StringModel::*pending;
    double value;
  } cases[] = {
      {window.hsbDensity, window.txtDensity, 5000, "1.025", &StringModel::RhoSelected, 1.025},
      {window.hsbDensity, window.txtDensity, 0, "1.0", &StringModel::RhoSelected, 1.0},
      {window.hsbDisplacement, window.txtDisplacement, -10000, "-0.0105", &StringModel::YSelected,
       -0.0105},
      {window.hsbVelocity, window.txtVelocity, 10000, "0.01", &StringModel::VYSelected, 0.01},
  };
  const StringModel before = window.m;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    DragTo(c.bar, c.position);
    EXPECT_EQ(c.box->text(), c.shown);
    // The box's handler reads the value back from the text it shows.
    EXPECT_EQ(window.m.*c.pending, c.value);
    EXPECT_EQ(c.bar->value(), c.position);  // the box did not move the bar back
  }
  for (int32_t i = 0; i <= 502; ++i) {
    ASSERT_EQ(window.m.Y[i], before.Y[i]);
    ASSERT_EQ(window.m.Rho[i], before.Rho[i]);
    ASSERT_EQ(window.m.VY[i], before.VY[i]);
  }
}

TEST_F(EditorTest, WhileARunGoesTheBarDoesNotFollowTheBox) {
  test::BeginRun(window);
  const int bar = window.hsbDisplacement->value();
  TypeInto(window.txtDisplacement, "0.004");
  EXPECT_EQ(window.m.YSelected, 0.004);
  EXPECT_EQ(window.hsbDisplacement->value(), bar);
}

TEST_F(EditorTest, ScrollingTheCellBarToThreeHundred) {
  DragTo(window.hsbMSelected, 300);
  const StringModel& m = window.m;
  EXPECT_EQ(m.MSelected, 300);
  EXPECT_EQ(window.txtMSelected->text(), "300");
  EXPECT_EQ(m.SelectInProgress, 0);
  // The bar's own writes come last, in the editing pattern.
  EXPECT_EQ(window.txtDisplacement->text(),
            QString::fromStdString(FormatNumber(m.Y[300], "##0.0####")));
  EXPECT_EQ(window.txtDisplacement->text(), "0.00805");
  EXPECT_EQ(window.txtDensity->text(), "1.0");
  EXPECT_EQ(window.txtVelocity->text(), "0.0");
  EXPECT_EQ(m.YSelected, 0.00805);
  // The plots were cleared and drawn again with the open square at cell 300.
  EXPECT_TRUE(
      test::HasSquareAt(window, *window.pctDisplacementPlot, 300, m.Y[300], m.YMin, m.YMax));
  EXPECT_TRUE(test::HasSquareAt(window, *window.pctDensityPlot, 300, 1.0, m.RhoMin, m.RhoMax));
  // On to 350: the square moves with the current cell.
  DragTo(window.hsbMSelected, 350);
  EXPECT_TRUE(test::HasSquareAt(window, *window.pctVelocityPlot, 350, 0.0, m.VYMin, m.VYMax));
  EXPECT_FALSE(test::HasSquareAt(window, *window.pctVelocityPlot, 300, 0.0, m.VYMin, m.VYMax));
}

TEST_F(EditorTest, TypingACellNumberMakesEachPrefixCurrent) {
  std::vector<int32_t> current;
  QObject::connect(window.txtMSelected, &QLineEdit::textChanged,
                   [&] { current.push_back(window.m.MSelected); });
  TypeInto(window.txtMSelected, "300");
  EXPECT_EQ(current, (std::vector<int32_t>{3, 30, 300}));
  EXPECT_EQ(window.hsbMSelected->value(), 300);
  // The redraw writes the values last, in the drawing patterns.
  EXPECT_EQ(window.txtDisplacement->text(),
            QString::fromStdString(FormatNumber(window.m.Y[300], "#0.00####")));
  EXPECT_EQ(window.txtDensity->text(), "1.0000");
  EXPECT_EQ(window.txtVelocity->text(), "0.00");
  EXPECT_EQ(window.txtDisplacement->text(), "0.008048");
  // The last redraw loads the pending value from the profile; its text is
  // the one shown already, so no handler reads it back.
  EXPECT_EQ(window.m.YSelected, window.m.Y[300]);
  // A half takes the even neighbour.
  PasteInto(window.txtMSelected, "120.5");
  EXPECT_EQ(window.m.MSelected, 120);
  EXPECT_EQ(window.hsbMSelected->value(), 120);
  EXPECT_EQ(window.txtMSelected->text(), "120.5");  // the bar does not rewrite the box
}

TEST_F(EditorTest, CellNumbersOffTheStringAreRefused) {
  const struct {
    const char* text;
    const char* selectSays;  // Select and Deselect alike
  } cases[] = {
      {"0", kCellOffTheString},           {"-1", kCellOffTheString},    {"0.4", kCellOffTheString},
      {"502", kCellOffTheString},         {"501.5", kCellOffTheString}, {"1e10", kCellOffTheString},
      {"99999999999", kCellOffTheString}, {"", kNoNumberInCellBox},     {"-", kNoNumberInCellBox},
      {".", kNoNumberInCellBox},          {"abc", kNoNumberInCellBox},
  };
  const StringModel before = window.m;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    PasteInto(window.txtMSelected, c.text);
    EXPECT_EQ(window.m.MSelected, 251);
    EXPECT_EQ(window.hsbMSelected->value(), 251);
    const size_t shown = platform.Shown().size();
    QTest::mouseClick(window.cmdSelect, Qt::LeftButton);
    QTest::mouseClick(window.cmdDeselect, Qt::LeftButton);
    ASSERT_EQ(platform.Shown().size(), shown + 2);
    EXPECT_EQ(platform.Shown()[shown].text, c.selectSays);
    EXPECT_EQ(platform.Shown()[shown + 1].text, c.selectSays);
    EXPECT_EQ(test::ModelDifferences(before, window.m), std::vector<std::string>{});
  }
}

TEST_F(EditorTest, SelectAppliesTheNumbersInTheBoxes) {
  Select("100", "0.005", "2", "0.001");
  const StringModel& m = window.m;
  EXPECT_EQ(SelectedList(), (std::vector<int32_t>{0, 100, 251, 502}));
  EXPECT_EQ(m.Y[100], 0.005);
  EXPECT_EQ(m.Rho[100], 2.0);
  EXPECT_EQ(m.VY[100], 0.001);
  EXPECT_EQ(m.WaveSpeedSq[100], 0.5);
  EXPECT_EQ(m.MSelected, 100);
  EXPECT_EQ(m.SelectInProgress, 0);
  // The span to the left rises from the fixed end to the new cell.
  EXPECT_NEAR(m.Y[50], 0.0025, 1e-15);
  EXPECT_NEAR(m.Rho[50], 1.5, 1e-14);
  EXPECT_TRUE(platform.Shown().empty());
  // Solid squares mark the selected cells on the plots.
  EXPECT_TRUE(test::HasSquareAt(window, *window.pctDensityPlot, 100, 2.0, m.RhoMin, m.RhoMax));
  EXPECT_TRUE(
      test::HasSquareAt(window, *window.pctDisplacementPlot, 251, m.Y[251], m.YMin, m.YMax));
}

// The window takes a selected cell out of the list with its own Deselect,
// whose redraw shows the refilled values in the value boxes; the Select's own
// redraw then writes the new values, and a box whose text changes moves its
// bar, which may apply the Select once more. That second Select reads the
// boxes only once all three show the new state, and only when they differ
// from the entry, so re-selecting a cell applies exactly what was typed.
TEST_F(EditorTest, ReselectingACellAppliesTheTypedValues) {
  Select("100", "0.005", "1", "0");
  const StringModel& m = window.m;
  Select("100", "-0.004", "1", "0");
  EXPECT_EQ(SelectedList(), (std::vector<int32_t>{0, 100, 251, 502}));
  EXPECT_EQ(m.Y[100], -0.004);
  EXPECT_EQ(m.SelectedY[1], -0.004);
  EXPECT_NEAR(m.Y[50], -0.002, 1e-15);

  Select("100", "0.002", "1", "0.003");
  EXPECT_EQ(m.Y[100], 0.002);
  EXPECT_EQ(m.VY[100], 0.003);
  EXPECT_EQ(m.SelectedVY[1], 0.003);
  EXPECT_EQ(window.txtVelocity->text(), "0.003");

  Select("100", "-0.004", "0.5", "0");
  EXPECT_EQ(m.Rho[100], 0.5);
  EXPECT_EQ(m.Y[100], -0.004);
  EXPECT_EQ(m.VY[100], 0.0);
  EXPECT_EQ(window.txtDisplacement->text(), "-0.004");
  EXPECT_EQ(SelectedList(), (std::vector<int32_t>{0, 100, 251, 502}));
  EXPECT_EQ(m.SelectInProgress, 0);
  EXPECT_TRUE(platform.Shown().empty());
}

// Deselecting the only selected cell leaves the shape as it is; the next
// Select makes the list anew, and both ends take the new cell's density.
TEST_F(EditorTest, AfterTheLastCellIsDeselectedSelectMakesTheListAnew) {
  const StringModel before = window.m;
  QTest::mouseClick(window.cmdDeselect, Qt::LeftButton);
  const StringModel& m = window.m;
  EXPECT_EQ(m.NSelected, 0);
  for (int32_t i = 0; i <= 502; ++i) ASSERT_EQ(m.Y[i], before.Y[i]) << i;
  Select("300", "0.004", "3", "0");
  EXPECT_EQ(SelectedList(), (std::vector<int32_t>{0, 300, 502}));
  EXPECT_EQ(m.Rho[0], 3.0);
  EXPECT_EQ(m.Rho[502], 3.0);
  EXPECT_EQ(m.SelectedRho[0], 3.0);
  EXPECT_EQ(m.SelectedRho[2], 3.0);
  EXPECT_EQ(m.Y[300], 0.004);
  EXPECT_NEAR(m.Y[150], 0.002, 1e-15);
  EXPECT_NEAR(m.Rho[150], 3.0, 1e-14);
  EXPECT_EQ(m.SelectInProgress, 0);
}

TEST_F(EditorTest, SelectAboveTwoHundredthsWarnsAndStillApplies) {
  Select("40", "0.03", "1", "0");
  EXPECT_EQ(Messages(), std::vector<std::string>{SmallDisplacementWarning()});
  EXPECT_EQ(window.m.Y[40], 0.03);
}

// The redraw at the end of a Select shows the displacement with six
// decimals; the box's new text moves its bar one step, and the bar applies
// the value as shown to the selected cell once more, nested in the Select.
TEST_F(EditorTest, SelectAppliesTheValueAsItsRedrawShowsIt) {
  TypeInto(window.txtMSelected, "100");
  TypeInto(window.txtDisplacement, "0.00000155");
  ASSERT_EQ(window.hsbDisplacement->value(), 1);
  QTest::mouseClick(window.cmdSelect, Qt::LeftButton);
  const StringModel& m = window.m;
  EXPECT_EQ(window.txtDisplacement->text(), "0.000002");
  EXPECT_EQ(window.hsbDisplacement->value(), 2);
  EXPECT_EQ(m.Y[100], 0.000002);
  EXPECT_EQ(SelectedList(), (std::vector<int32_t>{0, 100, 251, 502}));
  EXPECT_EQ(m.SelectedY[1], 0.000002);
  EXPECT_EQ(m.SelectInProgress, 0);
  EXPECT_EQ(m.InHsbDisplacement, 0);
  EXPECT_EQ(m.InTxtDisplacement, 0);

  // Outside a Select, dragging the bar changes only the pending value.
  DragTo(window.hsbDisplacement, 3000);
  EXPECT_EQ(m.Y[100], 0.000002);
  EXPECT_EQ(m.YSelected, ReadNumber(window.txtDisplacement->text().toStdString()));
  EXPECT_NE(m.YSelected, 0.000002);
}

TEST_F(EditorTest, ZeroOrNegativeDensityIsRefusedAtSelect) {
  for (const char* density : {"0", "-2", "0.00000000001", "-0"}) {
    SCOPED_TRACE(density);
    TypeInto(window.txtMSelected, "100");
    TypeInto(window.txtDensity, density);
    EXPECT_EQ(window.m.RhoSelected, 1e-10);  // the pending value is clamped ...
    const StringModel before = window.m;
    const size_t shown = platform.Shown().size();
    QTest::mouseClick(window.cmdSelect, Qt::LeftButton);  // ... Select reads the box
    ASSERT_EQ(platform.Shown().size(), shown + 1);
    EXPECT_EQ(platform.Shown()[shown].text, kDensityRefused);
    EXPECT_EQ(test::ModelDifferences(before, window.m), std::vector<std::string>{});
  }
}

TEST_F(EditorTest, SelectWithAValueBoxHoldingNoNumberTellsTheUser) {
  const struct {
    QLineEdit* frmTonvale::*box;
    const char* text;
    const char* says;
  } cases[] = {
      {&frmTonvale::txtDisplacement, "",
       "The displacement box does not hold a number.  Please type a number into it first."},
      {&frmTonvale::txtDensity, ".",
       "The density box does not hold a number.  Please type a number into it first."},
      {&frmTonvale::txtVelocity, "-",
       "The velocity box does not hold a number.  Please type a number into it first."},
      {&frmTonvale::txtVelocity, "nan",
       "The velocity box does not hold a number.  Please type a number into it first."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    PasteInto(window.*c.box, c.text);
    const StringModel before = window.m;
    const size_t shown = platform.Shown().size();
    QTest::mouseClick(window.cmdSelect, Qt::LeftButton);
    ASSERT_EQ(platform.Shown().size(), shown + 1);
    EXPECT_EQ(platform.Shown()[shown].text, c.says);
    EXPECT_EQ(test::ModelDifferences(before, window.m), std::vector<std::string>{});
    PasteInto(window.*c.box, "0.001");
  }
}

TEST_F(EditorTest, DeselectOfACellThatIsNotSelectedOnlyRedraws) {
  TypeInto(window.txtMSelected, "77");
  window.cmdClearPlots->click();
  const StringModel before = window.m;
  QTest::mouseClick(window.cmdDeselect, Qt::LeftButton);
  EXPECT_EQ(test::ModelDifferences(before, window.m), std::vector<std::string>{});
  EXPECT_FALSE(test::IsBlank(*window.pctDisplacementPlot));
  EXPECT_FALSE(test::IsBlank(*window.pctVelocityPlot));
}

TEST_F(EditorTest, ResetOfFourCellsKeepsTheFirstAndTheLast) {
  QTest::mouseClick(window.cmdDeselect, Qt::LeftButton);  // the start-up cell 251
  ASSERT_EQ(window.m.NSelected, 0);
  Select("40", "0.004", "1", "0");
  Select("100", "-0.002", "2", "0.001");
  Select("250", "0.006", "1.5", "0");
  Select("400", "0.003", "1", "-0.002");
  ASSERT_EQ(SelectedList(), (std::vector<int32_t>{0, 40, 100, 250, 400, 502}));

  QSignalSpy cellTexts(window.txtMSelected, &QLineEdit::textChanged);
  QTest::mouseClick(window.cmdReset, Qt::LeftButton);

  // Each removed cell is written into the cell box in turn, from the top down.
  QStringList written;
  for (const QList<QVariant>& args : cellTexts) written << args[0].toString();
  EXPECT_EQ(written, (QStringList{"250", "100"}));
  const StringModel& m = window.m;
  EXPECT_EQ(SelectedList(), (std::vector<int32_t>{0, 40, 400, 502}));
  EXPECT_EQ(m.MSelected, 100);
  EXPECT_EQ(window.txtMSelected->text(), "100");
  EXPECT_EQ(window.hsbMSelected->value(), 100);
  // Straight lines between the two cells kept, with the reference speed.
  for (int32_t i = 41; i <= 399; ++i) {
    const double f = (i - 40) / 360.0;
    ASSERT_NEAR(m.Y[i], 0.004 + f * (0.003 - 0.004), 1e-15) << i;
    ASSERT_NEAR(m.Rho[i], 1.0, 1e-15) << i;
    ASSERT_NEAR(m.VY[i], f * -0.002, 1e-15) << i;
    ASSERT_EQ(m.WaveSpeedSq[i], m.WaveSpeed0Sq) << i;
  }
  EXPECT_EQ(m.Y[40], 0.004);
  EXPECT_EQ(m.Y[400], 0.003);
  EXPECT_TRUE(platform.Shown().empty());

  // With two cells left Reset only redraws.
  const StringModel before = window.m;
  window.cmdClearPlots->click();
  QTest::mouseClick(window.cmdReset, Qt::LeftButton);
  EXPECT_EQ(test::ModelDifferences(before, window.m), std::vector<std::string>{});
  EXPECT_FALSE(test::IsBlank(*window.pctDensityPlot));
}

// The x of a press at pixel column px of a surface, in twips from the left
// edge of its drawing area, and the cell nearest to it.
int32_t NearestCell(const frmTonvale& w, const PictureSurface& s, int px) {
  const double x = (px - 2) * s.Scale().x;
  const double u = x / s.InnerWidth();
  const double c = std::floor(u * (w.m.NGridCells + 1) + 0.5);
  return int32_t(std::clamp(c, 1.0, double(w.m.NGridCells)));
}

TEST_F(EditorTest, PickingTakesTheNearestMassWithAnyButtonAnywhereUpAndDown) {
  const int lastColumn = window.pctDensityPlot->width() - 1;
  const struct {
    int px;
    int32_t cell;
  } columns[] = {
      {0, 1},     {2, 1},     {3, 1},
      {4, 2},     {226, 250}, {227, 251},
      {300, 333}, {450, 501}, {lastColumn, 501},
  };
  for (PictureSurface* plot :
       {window.pctDisplacementPlot, window.pctDensityPlot, window.pctVelocityPlot}) {
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
      for (int py : {1, 90, plot->height() - 1}) {
        for (const auto& c : columns) {
          SCOPED_TRACE(plot->objectName().toStdString() + " px " + std::to_string(c.px) + " py " +
                       std::to_string(py) + " button " + std::to_string(button));
          ASSERT_EQ(NearestCell(window, *plot, c.px), c.cell);
          QTest::mouseClick(plot, button, Qt::ShiftModifier, QPoint(c.px, py));
          EXPECT_EQ(window.m.MSelected, c.cell);
          EXPECT_EQ(window.hsbMSelected->value(), c.cell);
          EXPECT_EQ(window.txtMSelected->text(), QString::fromStdString(IntText(c.cell)));
        }
      }
    }
  }
  EXPECT_TRUE(platform.Shown().empty());
}

TEST_F(EditorTest, APressAtTheMiddleOfAPlotPicksTheMiddleCell) {
  TypeInto(window.txtMSelected, "7");
  // The surface's own signal, with the x of the middle of its drawing area.
  emit window.pctDensityPlot->mouseDown(window.pctDensityPlot->InnerWidth() / 2);
  EXPECT_EQ(window.m.MSelected, 251);
  EXPECT_EQ(window.txtMSelected->text(), "251");
  emit window.pctVelocityPlot->mouseDown(-1e9);
  EXPECT_EQ(window.m.MSelected, 1);
  emit window.pctVelocityPlot->mouseDown(1e9);
  EXPECT_EQ(window.m.MSelected, 501);
}

TEST_F(EditorTest, APickLoadsTheCellsValuesAndDrawsItsSquare) {
  Select("101", "0.005", "2", "0.001");
  TypeInto(window.txtMSelected, "300");
  window.cmdClearPlots->click();
  // Column 92 lies over cell 101 (x = 1350 twips of 6740: 101.05 cells).
  QTest::mouseClick(window.pctVelocityPlot, Qt::RightButton, {}, QPoint(92, 40));
  const StringModel& m = window.m;
  EXPECT_EQ(m.MSelected, 101);
  EXPECT_EQ(window.txtMSelected->text(), "101");
  EXPECT_EQ(m.YSelected, 0.005);
  EXPECT_EQ(m.RhoSelected, 2.0);
  EXPECT_EQ(m.VYSelected, 0.001);
  // The plots drawn last write the values in the drawing patterns.
  EXPECT_EQ(window.txtDisplacement->text(), "0.005");
  EXPECT_EQ(window.txtDensity->text(), "2.0000");
  EXPECT_EQ(window.txtVelocity->text(), "0.001");
  EXPECT_EQ(m.NSelected, 2);  // picking selects nothing
  EXPECT_TRUE(test::HasSquareAt(window, *window.pctDensityPlot, 101, 2.0, m.RhoMin, m.RhoMax));
  EXPECT_TRUE(test::HasSquareAt(window, *window.pctVelocityPlot, 101, 0.001, m.VYMin, m.VYMax));
}

TEST_F(EditorTest, GrabOfTheWindowAfterSelectingCellsOfDifferentDensities) {
  QTest::mouseClick(window.cmdDeselect, Qt::LeftButton);
  Select("120", "0.008", "3", "0");
  Select("250", "-0.004", "0.5", "0.002");
  Select("380", "0.002", "2", "-0.003");
  const StringModel& m = window.m;
  EXPECT_EQ(SelectedList(), (std::vector<int32_t>{0, 120, 250, 380, 502}));
  for (int32_t c : {120, 250, 380}) {
    EXPECT_TRUE(test::HasSquareAt(window, *window.pctDensityPlot, c, m.Rho[c], m.RhoMin, m.RhoMax))
        << c;
  }
  if (const char* path = std::getenv("TONVALE_EDITOR_PNG")) {
    EXPECT_TRUE(window.grab().save(QString::fromLocal8Bit(path)));
  }
}

// A long run of random edits, as a restless student makes them: after each,
// the selected-cell list is well formed, the current cell lies on the string
// and on its bar, the profiles are usable and no guard flag is left set.
TEST_F(EditorTest, RandomEditingKeepsTheListAndTheProfilesWellFormed) {
  const char* const values[] = {"0.005", "-0.003", "2", "0.5", "0",   "-1", "abc", "0.03",
                                "1e-3",  ".",      "-", "",    "3.5", "-0", "1e5", "0.0000015"};
  const char* const grids[] = {"1", "2", "7", "40", "501", "1000"};
  const char* const periods[] = {"0.1", "2", "3.5", "0", "0.4"};
  std::mt19937 random(20261213);
  auto pick = [&](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(random)); };
  QLineEdit* const boxes[] = {window.txtDisplacement, window.txtDensity, window.txtVelocity};
  QScrollBar* const bars[] = {window.hsbDisplacement, window.hsbDensity, window.hsbVelocity};
  PictureSurface* const plots[] = {window.pctDisplacementPlot, window.pctDensityPlot,
                                   window.pctVelocityPlot};
  QPushButton* const buttons[] = {
      window.cmdSelect,     window.cmdSelect,        window.cmdSelect,      window.cmdSelect,
      window.cmdDeselect,   window.cmdReset,         window.cmdSinglePlots, window.cmdMultiplePlots,
      window.cmdClearPlots, window.cmdTravelingWave, window.cmdRestart};

  int32_t maxSelected = 0;
  for (int action = 0; action < 1500; ++action) {
    const StringModel& m = window.m;
    const int32_t n = m.NGridCells;
    std::string what;
    const int roll = pick(40);
    if (roll < 10) {
      QLineEdit* box = boxes[pick(3)];
      const char* text = values[pick(std::size(values))];
      what = box->objectName().toStdString() + " <- " + text;
      TypeInto(box, text);
    } else if (roll < 14) {
      const int cell = pick(n + 5) - 2;
      what = "cell <- " + IntText(cell);
      TypeInto(window.txtMSelected, QString::fromStdString(IntText(cell)));
    } else if (roll < 24) {
      QPushButton* button = buttons[pick(std::size(buttons))];
      what = "click " + button->objectName().toStdString();
      QTest::mouseClick(button, Qt::LeftButton);
    } else if (roll < 28) {
      PictureSurface* plot = plots[pick(3)];
      const int px = pick(plot->width());
      what = "pick " + plot->objectName().toStdString() + " at " + IntText(px);
      QTest::mouseClick(plot, Qt::LeftButton, {}, QPoint(px, pick(plot->height())));
    } else if (roll < 32) {
      QScrollBar* bar = bars[pick(3)];
      const int position = pick(20001) - 10000;
      what = "drag " + bar->objectName().toStdString() + " to " + IntText(position);
      DragTo(bar, position);
    } else if (roll < 36) {
      const int position = 1 + pick(n);
      what = "drag cell bar to " + IntText(position);
      DragTo(window.hsbMSelected, position);
    } else if (roll < 37) {
      const char* grid = grids[pick(std::size(grids))];
      what = std::string("grid <- ") + grid;
      TypeInto(window.txtNGridCells, grid);
    } else if (roll < 38) {
      const char* p = periods[pick(std::size(periods))];
      what = std::string("periods and plots <- ") + p;
      TypeInto(window.txtNPeriods, p);
      TypeInto(window.txtNPlotsPerPeriod, p);
    } else {
      const int k = pick(window.vsbStoredStateNumber->maximum() + 1);
      what = "browse to " + IntText(k);
      DragTo(window.vsbStoredStateNumber, k);
    }
    SCOPED_TRACE("action " + IntText(action) + ": " + what);
    const int32_t cells = m.NGridCells;
    ASSERT_GE(m.MSelected, 1);
    ASSERT_LE(m.MSelected, cells);
    ASSERT_EQ(window.hsbMSelected->value(), m.MSelected);
    ASSERT_GE(m.NSelected, 0);
    ASSERT_LE(m.NSelected, cells);
    ASSERT_EQ(m.SelectedCells[0], 0);
    ASSERT_EQ(m.SelectedCells[m.NSelected + 1], cells + 1);
    for (int32_t i = 1; i <= m.NSelected + 1; ++i) {
      ASSERT_LT(m.SelectedCells[i - 1], m.SelectedCells[i]) << i;
    }
    for (int32_t i = 0; i <= cells + 1; ++i) {
      ASSERT_TRUE(std::isfinite(m.Y[i]) && std::isfinite(m.VY[i])) << i;
      ASSERT_TRUE(m.Rho[i] > 0 && std::isfinite(m.Rho[i])) << i;
    }
    ASSERT_EQ(m.SelectInProgress, 0);
    ASSERT_EQ(m.InTxtMSelected + m.InHsbMSelected + m.InTxtDisplacement + m.InHsbDisplacement +
                  m.InTxtDensity + m.InHsbDensity + m.InTxtVelocity + m.InHsbVelocity,
              0);
    ASSERT_LE(m.StoredStateNumber, window.vsbStoredStateNumber->maximum());
    maxSelected = std::max(maxSelected, m.NSelected);
  }
  EXPECT_GE(maxSelected, 5);  // the edits did build up a list
}

}  // namespace
}  // namespace tonvale
