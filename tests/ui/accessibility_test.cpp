// What a screen reader hears: a name and a description for every control,
// labels as buddies of their fields, and the plots' text alternatives.

#include "ui/desktop/accessibility.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSettings>

#include "ui/binding/frm_tonvale.h"
#include "ui/desktop/desktop_window.h"
#include "ui/qt_app.h"
#include "ui/scripted_platform.h"
#include "ui/widgets/caption_button.h"
#include "ui/widgets/picture_surface.h"

namespace tonvale {
namespace {

// Each test gets its own scripted platform and desktop window; the members must stay in this
// order, because form binds to window's form and window needs platform.
class AccessibilityTest : public test::WidgetTest {
 protected:
  // The constructor body runs after platform, window and form are built, so settings are reset
  // only after the window has been made.
  AccessibilityTest() { test::FreshSettings(); }
  test::ScriptedPlatform platform;
  DesktopWindow window{platform};
  frmTonvale& form = window.Form();
};

TEST_F(AccessibilityTest, EveryControlHasANameAndItsTipAsDescription) {
  int widgets = 0;
  for (QObject* control : form.Controls()) {
    auto* w = qobject_cast<QWidget*>(control);
    // Only widgets are checked and counted; other controls are skipped.
    if (w == nullptr) continue;  // the timer and the file dialog
    ++widgets;
    EXPECT_FALSE(w->accessibleName().trimmed().isEmpty()) << w->objectName().toStdString();
    // The description must equal the tip exactly, so a control with no tip must have an empty
    // description.
    EXPECT_EQ(w->accessibleDescription(), w->toolTip()) << w->objectName().toStdString();
  }
  // A floor on the count, so the loop cannot pass by finding almost no widgets.
  EXPECT_GT(widgets, 50);

  // Controls whose spoken names are fixed: some come from a label or a button caption, others are
  // written out for the bar, field or label itself.
  const struct {
    const char* control;
    const char* name;
  } cases[] = {
      {"txtNGridCells", "N Pt. Masses"},         // its label's caption
      {"txtStoredStateNumber", "Stored State"},  // blanks in a caption read once
      {"txtVelocity", "Velocity"},
      {"cmdWritePlotFile", "Write Plotfile"},  // the button's caption
      {"cmdBegin", "Begin"},
      {"cmdPrint", "Print"},
      {"hsbDensity", "Density of the selected cell"},
      {"txtDisplacementMin", "Displacement plot, lower limit"},
      {"lblMSec", "msec per step"},
  };
  for (const auto& c : cases) {
    // The name must match exactly, case and blanks included; the control's object name is printed
    // when it does not.
    EXPECT_EQ(form.findChild<QWidget*>(c.control)->accessibleName(), c.name) << c.control;
  }
}

TEST_F(AccessibilityTest, LabelsAreTheBuddiesOfTheirFields) {
  const std::pair<QLabel*, QWidget*> pairs[] = {
      {form.lblNGridCells, form.txtNGridCells},
      {form.lblSchemeNumber, form.txtSchemeNumber},
      {form.lblStoredState, form.txtStoredStateNumber},
      {form.lblVelocityPlot, form.pctVelocityPlot},
  };
  for (const auto& [label, field] : pairs) EXPECT_EQ(label->buddy(), field);
}

TEST_F(AccessibilityTest, PlotTextsFollowWhatThePlotsShow) {
  // The start-up text: 501 cells, the shown limits and the middle cell 251 selected.
  EXPECT_EQ(form.pctDisplacementPlot->accessibleName(),
            "Displacement, 501 cells, from -0.0105 to 0.0105; cell 251 selected");
  // A click a quarter of the way across selects a cell left of the middle, which the check below
  // confirms is not 251.
  form.pctDensityPlot_MouseDown(form.pctDensityPlot->InnerWidth() / 4);
  RefreshPlotTexts(form);
  EXPECT_EQ(form.pctDensityPlot->accessibleName(),
            QStringLiteral("Density, 501 cells, from %1 to %2; cell %3 selected")
                .arg(form.txtDensityMin->text().trimmed(), form.txtDensityMax->text().trimmed())
                .arg(form.m.MSelected));
  EXPECT_NE(form.m.MSelected, 251);
  EXPECT_EQ(form.pctSpaceTime->accessibleName(),
            "Displacement in space and time, grayscale, 501 cells, 0 snapshots stored");
  // Begin stores snapshot 0, so the count goes from 0 to 1 and the noun turns singular.
  form.cmdBegin->click();
  RefreshPlotTexts(form);
  EXPECT_EQ(form.pctSpaceTime->accessibleName(),
            "Displacement in space and time, grayscale, 501 cells, 1 snapshot stored");
}

}  // namespace
}  // namespace tonvale
