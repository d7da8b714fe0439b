// High-contrast captions: readable captions when on, the designed colours
// when off, and the choice remembered.

#include "ui/desktop/high_contrast.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QSettings>

#include "ui/binding/frm_tonvale.h"
#include "ui/desktop/desktop_window.h"
#include "ui/desktop/keyboard.h"
#include "ui/qt_app.h"
#include "ui/scripted_platform.h"
#include "ui/widgets/caption_button.h"

namespace tonvale {
namespace {

// Each test starts from test::FreshSettings and clears QSettings when it ends, so the
// high-contrast choice one test saves under view/highContrastCaptions does not reach the next
// test.
class HighContrastTest : public test::WidgetTest {
 protected:
  HighContrastTest() { test::FreshSettings(); }
  ~HighContrastTest() override { QSettings().clear(); }

  // Collects the form's QLabel controls in the order Controls() lists them; the test compares
  // palettes by index across two calls, so both calls must list the labels in the same order.
  static std::vector<QLabel*> Labels(const frmTonvale& form) {
    std::vector<QLabel*> labels;
    for (QObject* c : form.Controls()) {
      if (auto* label = qobject_cast<QLabel*>(c)) labels.push_back(label);
    }
    return labels;
  }

  test::ScriptedPlatform platform;
};

// With relative luminances 1 for white and 0 for black, (1 + 0.05) / (0 + 0.05) = 21; any colour
// against itself gives (L + 0.05) / (L + 0.05) = 1.
TEST(ContrastRatio, FollowsTheGuidelinesFormula) {
  EXPECT_DOUBLE_EQ(ContrastRatio(Qt::black, Qt::white), 21.0);
  EXPECT_DOUBLE_EQ(ContrastRatio(Qt::red, Qt::red), 1.0);
  // The designed black on blue that cannot be read on a projector.
  EXPECT_NEAR(ContrastRatio(Qt::black, QColor(0, 0, 192)), 1.76, 0.01);
}

TEST_F(HighContrastTest, CaptionsReadWellWhenOnAndAreAsDesignedWhenOff) {
  DesktopWindow window{platform};
  const frmTonvale& form = window.Form();
  std::vector<QPalette> designed;
  // The palettes before any switch, kept so that switching off again can be checked against them
  // exactly.
  for (QLabel* label : Labels(form)) designed.push_back(label->palette());

  window.Action("actHighContrast")->trigger();
  for (QLabel* label : Labels(form)) {
    // A label that does not fill its background shows the colour behind it and not its own Window
    // colour, so only filled labels are held to the 4.5 ratio.
    if (!label->autoFillBackground()) continue;
    const QPalette& p = label->palette();
    EXPECT_GE(ContrastRatio(p.color(QPalette::WindowText), p.color(QPalette::Window)), 4.5)
        << label->objectName().toStdString();
  }
  EXPECT_EQ(form.lblDisplacement->palette().color(QPalette::WindowText), QColor(Qt::white));
  // The coloured buttons too: "Wave" and "Multi" are black on blue as designed.
  for (CaptionButton* button : {form.cmdTravelingWave, form.cmdMultiplePlots, form.cmdBegin,
                                form.cmdSinglePlots, form.cmdReadSetUp}) {
    const QPalette& p = button->palette();
    // Buttons are measured against BackColour(), not the palette's Button colour, because that is
    // the colour they are checked against when painted.
    EXPECT_GE(ContrastRatio(p.color(QPalette::ButtonText), *button->BackColour()), 4.5)
        << button->objectName().toStdString();
  }
  EXPECT_GT(form.lblDensityPlot->palette().color(QPalette::WindowText).lightness(),
            designed[0].color(QPalette::WindowText).lightness());
  // Besides the colours, the switch also thickens the focus ring and saves the choice.
  EXPECT_TRUE(form.findChild<FocusRing*>()->Thick());
  EXPECT_TRUE(QSettings().value("view/highContrastCaptions").toBool());

  // A second trigger switches the captions off again: the buttons go back to black text, and every
  // label must get back its exact designed palette.
  window.Action("actHighContrast")->trigger();
  EXPECT_EQ(form.cmdTravelingWave->palette().color(QPalette::ButtonText), QColor(Qt::black));
  const std::vector<QLabel*> labels = Labels(form);
  for (size_t i = 0; i < labels.size(); ++i) {
    EXPECT_EQ(labels[i]->palette(), designed[i]) << labels[i]->objectName().toStdString();
  }
  EXPECT_FALSE(form.findChild<FocusRing*>()->Thick());
}

// The setting is saved before the window is built, so the window has to read it at start-up: the
// action is checked and the captions are already white.
TEST_F(HighContrastTest, TheChoiceIsRemembered) {
  QSettings().setValue("view/highContrastCaptions", true);
  DesktopWindow window{platform};
  EXPECT_TRUE(window.Action("actHighContrast")->isChecked());
  EXPECT_EQ(window.Form().lblNPeriods->palette().color(QPalette::WindowText), QColor(Qt::white));
}

}  // namespace
}  // namespace tonvale
