// The window by keyboard: Tab in reading order, display-only fields
// skipped, Enter and Space on buttons, arrows on scroll bars and plots, and
// the focus ring.

#include "ui/desktop/keyboard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <algorithm>

#include "plots/picking.h"
#include "ui/binding/frm_tonvale.h"
#include "ui/desktop/desktop_window.h"
#include "ui/qt_app.h"
#include "ui/scripted_platform.h"
#include "ui/widgets/caption_button.h"
#include "ui/widgets/picture_surface.h"

namespace tonvale {
namespace {

// The window is shown and made active before each test, and `active` records whether that worked.
// Focused() reads QApplication::focusWidget, which only names a widget while a window is active,
// so each test asserts `active` before it uses the keyboard.
class KeyboardTest : public test::WidgetTest {
 protected:
  KeyboardTest() {
    test::FreshSettings();
    window.show();
    QApplication::setActiveWindow(&window);
    active = QTest::qWaitForWindowActive(&window);
  }

  QWidget* Focused() const { return QApplication::focusWidget(); }
  // Gives an empty name when nothing has focus, so a lost focus fails the comparison with a
  // message and is never dereferenced.
  QString FocusedName() const { return Focused() ? Focused()->objectName() : QString(); }

  // Declared before window, which is built from it; the order of the members sets the order in
  // which they are built, and form is taken from window after that.
  test::ScriptedPlatform platform;
  DesktopWindow window{platform};
  frmTonvale& form = window.Form();
  bool active = false;
};

TEST_F(KeyboardTest, TabFollowsTheReadingOrder) {
  ASSERT_TRUE(active);
  EXPECT_EQ(FocusedName(), "txtNGridCells");  // the keyboard starts top left
  // Each step gives the focus to `from` with a tab reason, presses the key and expects `to` to get
  // the focus. The last Tab and the first Backtab check the wrap between pctSpaceTime and
  // txtNGridCells.
  const struct {
    const char* from;
    Qt::Key key;
    const char* to;
  } steps[] = {
      {"txtNGridCells", Qt::Key_Tab, "cmdSelect"},
      {"cmdReadSetUp", Qt::Key_Tab, "txtNPlotsPerPeriod"},
      {"cmdRestart", Qt::Key_Tab, "txtMSelected"},  // the next row
      {"txtMSelected", Qt::Key_Tab, "hsbMSelected"},
      {"cmdPrint", Qt::Key_Tab, "cmdTravelingWave"},
      {"txtMSec", Qt::Key_Tab, "cmdBegin"},
      {"cmdContinue", Qt::Key_Tab, "txtVelocity"},
      {"hsbVelocity", Qt::Key_Tab, "txtStoredStateNumber"},
      {"txtSchemeNumber", Qt::Key_Tab, "pctDisplacementPlot"},
      {"pctDisplacementPlot", Qt::Key_Tab, "vsbStoredStateNumber"},
      // Past the limit fields and the time to the lower plots.
      {"pctDensityPlot", Qt::Key_Tab, "pctVelocityPlot"},
      {"pctSpaceTime", Qt::Key_Tab, "txtNGridCells"},
      {"txtNGridCells", Qt::Key_Backtab, "pctSpaceTime"},
      {"cmdBegin", Qt::Key_Backtab, "txtMSec"},
  };
  for (const auto& s : steps) {
    auto* from = form.findChild<QWidget*>(s.from);
    from->setFocus(Qt::TabFocusReason);
    QTest::keyClick(from, s.key);
    EXPECT_EQ(FocusedName(), s.to) << s.from;
  }
}

TEST_F(KeyboardTest, ACycleOfTabVisitsEveryStopOnceAndNoDisplayOnlyField) {
  ASSERT_TRUE(active);
  const std::vector<QWidget*> stops = TabStops(form);
  const std::vector<QWidget*> displayOnly = DisplayOnlyFields(form);
  form.txtNGridCells->setFocus(Qt::TabFocusReason);
  std::vector<QWidget*> visited;
  // One Tab per stop, starting from txtNGridCells: after stops.size() presses the focus must be
  // back at the start. With `visited` equal to TabStops in order, every stop is met exactly once
  // and nothing else is met.
  for (size_t i = 0; i < stops.size(); ++i) {
    visited.push_back(Focused());
    QTest::keyClick(Focused(), Qt::Key_Tab);
  }
  EXPECT_EQ(Focused(), form.txtNGridCells);
  EXPECT_EQ(visited, stops);
  for (QWidget* w : displayOnly) {
    EXPECT_EQ(std::count(visited.begin(), visited.end(), w), 0) << w->objectName().toStdString();
  }
  // The scroll bars and the plots are among the stops.
  for (QWidget* w :
       {static_cast<QWidget*>(form.hsbDensity), static_cast<QWidget*>(form.vsbStoredStateNumber),
        static_cast<QWidget*>(form.pctSpaceTime)}) {
    EXPECT_EQ(std::count(visited.begin(), visited.end(), w), 1) << w->objectName().toStdString();
  }
}

TEST_F(KeyboardTest, EnterAndSpacePressAFocusedButton) {
  ASSERT_TRUE(active);
  // cmdSinglePlots is clicked before each key, so that each of Return, Enter and Space has to set
  // MultiplePlots to 1 by itself.
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    form.cmdSinglePlots->click();
    form.cmdMultiplePlots->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form.cmdMultiplePlots, key);
    EXPECT_EQ(form.m.MultiplePlots, 1) << key;
  }
}

TEST_F(KeyboardTest, ArrowsMoveAFocusedScrollBarAndTheCellOnAFocusedPlot) {
  ASSERT_TRUE(active);
  form.hsbMSelected->setFocus(Qt::TabFocusReason);
  // MSelected starts at 251, and each arrow on the bar moves it by one: Right gives 252, then two
  // Lefts give 250.
  QTest::keyClick(form.hsbMSelected, Qt::Key_Right);
  EXPECT_EQ(form.m.MSelected, 252);
  QTest::keyClick(form.hsbMSelected, Qt::Key_Left);
  QTest::keyClick(form.hsbMSelected, Qt::Key_Left);
  EXPECT_EQ(form.m.MSelected, 250);
  // The bar is given a small range before Down is pressed, and one press must move its value to 1.
  form.vsbStoredStateNumber->setRange(0, 5);
  form.vsbStoredStateNumber->setFocus(Qt::TabFocusReason);
  QTest::keyClick(form.vsbStoredStateNumber, Qt::Key_Down);
  EXPECT_EQ(form.vsbStoredStateNumber->value(), 1);

  // Arrows on a focused plot move the picked cell by one. The last two cases check the ends: Left
  // at cell 1 stays at 1, and Right at cell 501 stays at 501.
  const struct {
    PictureSurface* plot;
    Qt::Key key;
    int32_t from, to;
  } cases[] = {
      {form.pctDisplacementPlot, Qt::Key_Right, 251, 252},
      {form.pctDensityPlot, Qt::Key_Left, 251, 250},
      {form.pctVelocityPlot, Qt::Key_Left, 1, 1},
      {form.pctDisplacementPlot, Qt::Key_Right, 501, 501},
  };
  for (const auto& c : cases) {
    form.hsbMSelected->setValue(c.from);
    // The same pick a mouse press gives, for comparison.
    test::ScriptedPlatform otherPlatform;
    // A second form on its own platform gets the same pick from a mouse press at the x that
    // CellPickX gives for the target cell. The keyboard's fields must then show the same texts as
    // this form.
    frmTonvale mouse{otherPlatform};
    mouse.hsbMSelected->setValue(c.from);
    mouse.pctDisplacementPlot_MouseDown(CellPickX(mouse.m, c.to, c.plot->InnerWidth()));

    c.plot->setFocus(Qt::TabFocusReason);
    QTest::keyClick(c.plot, c.key);
    EXPECT_EQ(form.m.MSelected, c.to) << c.plot->objectName().toStdString() << " " << c.from;
    EXPECT_EQ(form.txtMSelected->text(), mouse.txtMSelected->text());
    EXPECT_EQ(form.txtDisplacement->text(), mouse.txtDisplacement->text());
  }
}

// A click on a profile plot picks a cell and hands the keyboard to that
// plot: Left and Right then go on from the cell picked, wherever the focus
// was before. A click on the space-time picture, which picks nothing,
// leaves the focus where it was.
TEST_F(KeyboardTest, AClickOnAProfilePlotGivesItTheKeyboard) {
  ASSERT_TRUE(active);
  const struct {
    PictureSurface* plot;
    QWidget* focusedBefore;
    Qt::Key key;
    int32_t step;
  } cases[] = {
      {form.pctDisplacementPlot, form.txtMSec, Qt::Key_Right, +1},
      {form.pctDensityPlot, form.hsbMSelected, Qt::Key_Left, -1},
      {form.pctVelocityPlot, form.cmdBegin, Qt::Key_Right, +1},
      {form.pctDensityPlot, form.pctDisplacementPlot, Qt::Key_Right, +1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.plot->objectName().toStdString() + " after " +
                 c.focusedBefore->objectName().toStdString());
    // The focus is put somewhere else first, so that the click itself has to move the focus to the
    // plot.
    c.focusedBefore->setFocus(Qt::TabFocusReason);
    // The click is a third of the way across, which picks a cell other than 251. The bar is set
    // back to 251 after each case, so the next case's ASSERT_NE still shows that the click picked
    // a cell.
    const QPoint at(c.plot->width() / 3, c.plot->height() / 2);
    QTest::mouseClick(c.plot, Qt::LeftButton, Qt::NoModifier, at);
    const int32_t picked = form.m.MSelected;
    ASSERT_NE(picked, 251);  // the click did pick a cell
    EXPECT_EQ(Focused(), c.plot);
    EXPECT_EQ(form.findChild<FocusRing*>()->Target(), c.plot);
    QTest::keyClick(Focused(), c.key);
    EXPECT_EQ(form.m.MSelected, picked + c.step);
    EXPECT_EQ(form.hsbMSelected->value(), picked + c.step);
    form.hsbMSelected->setValue(251);
  }

  // A click on the space-time picture picks nothing, so the focus stays on txtMSec.
  form.txtMSec->setFocus(Qt::TabFocusReason);
  QTest::mouseClick(form.pctSpaceTime, Qt::LeftButton, Qt::NoModifier,
                    form.pctSpaceTime->rect().center());
  EXPECT_EQ(Focused(), form.txtMSec);
}

TEST_F(KeyboardTest, TheFocusRingStandsAroundFocusedButtonsBarsAndPlotsOnly) {
  ASSERT_TRUE(active);
  auto* ring = form.findChild<FocusRing*>();
  ASSERT_NE(ring, nullptr);
  for (QWidget* w :
       std::initializer_list<QWidget*>{form.cmdBegin, form.hsbDensity, form.pctSpaceTime}) {
    w->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(ring->isVisible()) << w->objectName().toStdString();
    EXPECT_EQ(ring->Target(), w);
    // The ring covers its target's geometry grown by 3 pixels on every side.
    EXPECT_EQ(ring->geometry(), w->geometry().adjusted(-3, -3, 3, 3));
  }
  // Fields show their own focus.
  form.txtMSec->setFocus(Qt::TabFocusReason);
  EXPECT_FALSE(ring->isVisible());
}

}  // namespace
}  // namespace tonvale
