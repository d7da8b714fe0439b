// The Experiment panel beside the main window: its controls feed the form
// and follow it, its menu items, its remembered visibility, zoom and
// contrast, the status line's words for the options, and the designed
// window unchanged by it all.

#include "ui/desktop/experiment_panel.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTest>
#include <limits>
#include <string>
#include <vector>

#include "files/setup_file.h"
#include "form/set_up.h"
#include "model/string_model.h"
#include "support/temp_folder.h"
#include "ui/binding/frm_tonvale.h"
#include "ui/desktop/desktop_window.h"
#include "ui/desktop/high_contrast.h"
#include "ui/desktop/settings_values.h"
#include "ui/desktop/status_line.h"
#include "ui/qt_app.h"
#include "ui/scripted_platform.h"
#include "ui/window_driver.h"

namespace tonvale {
namespace {

// Fixture for the panel tests. Each test gets fresh settings and one scripted platform, and
// Messages reads back the boxes that platform has shown, so a test can count refusals and compare
// their wording.
class ExperimentPanelTest : public test::WidgetTest {
 protected:
  // Settings are reset before each test and cleared after it, so a remembered panel visibility,
  // zoom or contrast from one test cannot reach the next; the visibility test needs this to see
  // the first-start state.
  ExperimentPanelTest() { test::FreshSettings(); }
  ~ExperimentPanelTest() override { QSettings().clear(); }

  // Types into a field and presses Enter, as the user does.
  static void Enter(QLineEdit* field, const char* text) {
    // Typing alone only edits the text. The Return key press is what makes the field take its
    // value, as a user's Enter would.
    test::TypeInto(field, QString::fromLatin1(text));
    QTest::keyClick(field, Qt::Key_Return);
  }
  // Picks a choice of a list as the user does.
  static void Choose(QComboBox* box, const char* word) {
    // A word the list lacks fails the test with that word in the message, and the helper returns
    // before a setCurrentIndex(-1) would clear the choice.
    const int index = box->findText(QString::fromLatin1(word));
    ASSERT_GE(index, 0) << word;
    box->setCurrentIndex(index);
    // Qt sends activated only for a user's choice, not for setCurrentIndex, so it is emitted by
    // hand to run whatever is connected to it, as after a click.
    emit box->activated(index);
  }
  // The text of each message box the platform has shown, in the order Shown gives them.
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& box : platform.Shown()) texts.push_back(box.text);
    return texts;
  }

  test::ScriptedPlatform platform;
};

// The four choices and the probe cell are driven as a user would, then the model is checked field
// by field. Cell 1's wave speed is expected to follow the new tension, giving 1.5 for 2.25. No
// message box may appear for valid values.
TEST_F(ExperimentPanelTest, ControlsFeedTheFormAndARefusedValueShowsTheOneInForce) {
  DesktopWindow window{platform};
  ExperimentPanel& panel = window.Experiment();
  const StringModel& m = window.Form().m;

  Choose(panel.RightEnd(), "free");
  Enter(panel.Damping(), "0.25");
  Enter(panel.Tension(), "2.25");
  Choose(panel.Equation(), "physical");
  panel.ProbeCell()->setValue(40);
  EXPECT_EQ(m.Experiment.RightEnd, EndKind::Free);
  EXPECT_EQ(m.Experiment.Damping, 0.25);
  EXPECT_EQ(m.Tension0, 2.25);
  EXPECT_EQ(m.WaveSpeed[1], 1.5);
  EXPECT_EQ(m.Experiment.Equation, StringEquation::Physical);
  EXPECT_EQ(m.ProbeCell, 40);
  EXPECT_TRUE(Messages().empty());
  window.Status().Refresh();
  EXPECT_EQ(window.Status().Shown().experiment,
            QString::fromUtf8("right end free · damping 0.25 · tension 2.25 · physical equation"));

  // This captures the whole setup before the refusals; every refused entry must leave the model
  // equal to it.
  const StringSetUp before = CaptureSetUp(m);
  struct Refusal {
    QLineEdit* field;
    const char* typed;
    const char* shown;
  };
  // Each refused value must add exactly one message box, put the value in force back into the
  // field and leave the model unchanged. The cases are a negative damping, a zero tension and a
  // tension that is no number at all.
  for (const Refusal& r :
       {Refusal{panel.Damping(), "-1", "0.25"}, Refusal{panel.Tension(), "0", "2.25"},
        Refusal{panel.Tension(), "two", "2.25"}}) {
    SCOPED_TRACE(r.typed);
    const std::size_t boxes = platform.Shown().size();
    Enter(r.field, r.typed);
    EXPECT_EQ(platform.Shown().size(), boxes + 1);
    EXPECT_EQ(r.field->text(), QString::fromLatin1(r.shown));
    EXPECT_TRUE(CaptureSetUp(m) == before);
  }
  // Only the first message's wording is pinned. It is the damping refusal, and it names the
  // allowed range.
  EXPECT_EQ(Messages().front(), "The damping must be a number from 0 to 1e+06.");
}

// The table pairs a left end and drive with the controls that must be enabled. Driver controls are
// enabled only for a driven left end, frequency only for an oscillator drive, and pulse width and
// both Send Pulse controls only for a pulse drive.
TEST_F(ExperimentPanelTest, DriverControlsAndSendPulseAreEnabledOnlyWhereTheyMatter) {
  DesktopWindow window{platform};
  ExperimentPanel& panel = window.Experiment();
  QAction* send = window.Action("actSendPulse");
  struct Case {
    const char* leftEnd;
    const char* drive;
    bool driver, frequency, pulse;
  };
  for (const Case& c :
       {Case{"fixed", "oscillator", false, false, false},
        Case{"driven", "oscillator", true, true, false}, Case{"driven", "pulse", true, false, true},
        Case{"open", "pulse", false, false, false}}) {
    SCOPED_TRACE(std::string(c.leftEnd) + " " + c.drive);
    Choose(panel.LeftEnd(), c.leftEnd);
    // With a fixed or open left end the drive list is disabled, so no choice is made and the flags
    // are checked against the drive it already holds.
    if (panel.Drive()->isEnabled()) Choose(panel.Drive(), c.drive);
    EXPECT_EQ(panel.Drive()->isEnabled(), c.driver);
    EXPECT_EQ(panel.Amplitude()->isEnabled(), c.driver);
    EXPECT_EQ(panel.Frequency()->isEnabled(), c.frequency);
    EXPECT_EQ(panel.PulseWidth()->isEnabled(), c.pulse);
    EXPECT_EQ(panel.SendPulse()->isEnabled(), c.pulse);
    EXPECT_EQ(send->isEnabled(), c.pulse);
  }
  // Send Pulse from the menu during a run starts a pulse at the run's time.
  frmTonvale& form = window.Form();
  Choose(panel.LeftEnd(), "driven");
  Choose(panel.Drive(), "pulse");
  // Beginning the run, setting the metronome interval to zero and stepping one tick moves the
  // run's time past zero. A pulse sent then must start at exactly that time, and the
  // greater-than-zero check tells this apart from a start left at zero.
  form.cmdBegin_Click();
  form.SetMetronomeInterval(0);
  form.tmrMetronome_Timer();
  send->trigger();
  EXPECT_GT(form.m.PulseStart, 0.0);
  EXPECT_EQ(form.m.PulseStart, form.m.Time);
}

TEST_F(ExperimentPanelTest, FollowsUndoReadSetupAndDefaultExperiment) {
  DesktopWindow window{platform};
  ExperimentPanel& panel = window.Experiment();
  frmTonvale& form = window.Form();
  Enter(panel.Tension(), "4");
  Choose(panel.LeftEnd(), "open");
  // Undo goes back one change at a time, newest first: the left end choice is undone before the
  // tension, and Redo brings the tension of 4 back.
  window.Action("actUndo")->trigger();
  EXPECT_EQ(panel.LeftEnd()->currentText(), QStringLiteral("fixed"));
  window.Action("actUndo")->trigger();
  EXPECT_EQ(panel.Tension()->text(), QStringLiteral("1"));
  window.Action("actRedo")->trigger();
  EXPECT_EQ(panel.Tension()->text(), QStringLiteral("4"));

  // Default Experiment puts every option back, and the panel shows it.
  Enter(panel.Damping(), "0.5");
  panel.ProbeCell()->setValue(9);
  ASSERT_TRUE(window.Action("actDefaultExperiment")->isEnabled());
  window.Action("actDefaultExperiment")->trigger();
  // Default Experiment also resets the probe cell to 0, which the spin box shows as "quarter
  // along". Afterwards the action is disabled, since nothing is left to reset.
  EXPECT_TRUE(ExperimentAtDefaults(form.m));
  EXPECT_EQ(form.m.ProbeCell, 0);
  EXPECT_EQ(panel.Damping()->text(), QStringLiteral("0"));
  EXPECT_EQ(panel.Tension()->text(), QStringLiteral("1"));
  EXPECT_EQ(panel.ProbeCell()->text(), QStringLiteral("quarter along"));
  EXPECT_FALSE(window.Action("actDefaultExperiment")->isEnabled());

  // A setup file of another grid size: the probe may choose any of its cells,
  // and every control shows the experiment the file left in force.
  Enter(panel.Damping(), "0.125");
  test::TempFolder folder("panel");
  const auto file = folder.path() / "small.txt";
  StringModel small;
  // A 51-cell model is loaded, saved to a temporary file and read through the form. The probe's
  // maximum must become 52, one more than the cell count. The damping of 0.125 typed just before
  // must give way to the values the file put in force.
  small.NGridCells = 51;
  LoadModel(small);
  ASSERT_TRUE(SaveSetupFile(file, small).Saved);
  form.ReadSetupFrom(file.string());
  ASSERT_EQ(form.m.NGridCells, 51);
  EXPECT_EQ(panel.ProbeCell()->maximum(), 52);
  const ExperimentOptions& o = form.m.Experiment;
  EXPECT_EQ(panel.Damping()->text(), ExperimentNumberText(o.Damping));
  EXPECT_EQ(panel.Tension()->text(), ExperimentNumberText(form.m.Tension0));
  EXPECT_EQ(panel.LeftEnd()->currentText(), QString::fromLatin1(EndKindName(o.LeftEnd)));
  EXPECT_EQ(panel.RightEnd()->currentText(), QString::fromLatin1(EndKindName(o.RightEnd)));
}

// Three windows are made one after another, all sharing the settings. The first shows the panel
// from the menu. The second starts checked and shown, then closes the panel. The third starts with
// the panel hidden.
TEST_F(ExperimentPanelTest, VisibilityIsHiddenAtFirstStartAndRemembered) {
  {
    DesktopWindow window{platform};
    QAction* item = window.Action("actExperimentPanel");
    ASSERT_TRUE(item->isCheckable());
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(window.Experiment().isVisible());
    item->trigger();
    EXPECT_TRUE(window.Experiment().isVisible());
  }
  {
    DesktopWindow window{platform};
    EXPECT_TRUE(window.Action("actExperimentPanel")->isChecked());
    window.show();
    EXPECT_TRUE(window.Experiment().isVisible());
    // Closing the panel's own window counts as hiding it.
    window.Experiment().close();
    EXPECT_FALSE(window.Action("actExperimentPanel")->isChecked());
  }
  DesktopWindow window{platform};
  window.show();
  EXPECT_FALSE(window.Experiment().isVisible());

  // What the settings file may hold in place of a true or false.
  struct Stored {
    QVariant value;
    bool shown;
  };
  // Only a real true or the text "true" count as shown. An empty value, other words, a number
  // written as text and a list holding "true" all read as hidden.
  for (const Stored& s :
       {Stored{QVariant(true), true}, Stored{QVariant(QStringLiteral("true")), true},
        Stored{QVariant(false), false}, Stored{QVariant(), false},
        Stored{QVariant(QStringLiteral("yes please")), false},
        Stored{QVariant(QStringLiteral("1e9")), false},
        Stored{QVariant(QStringList{QStringLiteral("true")}), false}}) {
    EXPECT_EQ(PanelShownSetting(s.value), s.shown) << s.value.toString().toStdString();
  }
}

TEST_F(ExperimentPanelTest, EveryControlIsNamedAndFollowsZoomAndContrast) {
  DesktopWindow window{platform};
  ExperimentPanel& panel = window.Experiment();
  const std::vector<QWidget*> controls = {panel.LeftEnd(),   panel.RightEnd(),  panel.Drive(),
                                          panel.Amplitude(), panel.Frequency(), panel.PulseWidth(),
                                          panel.SendPulse(), panel.Damping(),   panel.Tension(),
                                          panel.Equation(),  panel.ProbeCell()};
  for (QWidget* w : controls) {
    SCOPED_TRACE(w->objectName().toStdString());
    EXPECT_FALSE(w->accessibleName().isEmpty());
    EXPECT_FALSE(w->toolTip().isEmpty());
  }
  const double designed = panel.Tension()->font().pointSizeF();
  // A zoom of 200 percent doubles the control's point size, and ActualSize must restore the
  // designed size exactly.
  window.SetZoomPercent(200, false);
  EXPECT_DOUBLE_EQ(panel.Tension()->font().pointSizeF(), 2 * designed);
  window.ActualSize();
  EXPECT_DOUBLE_EQ(panel.Tension()->font().pointSizeF(), designed);

  const QPalette designedPalette = panel.Damping()->palette();
  window.SetHighContrast(true);
  for (QWidget* w : controls) {
    SCOPED_TRACE(w->objectName().toStdString());
    const QPalette p = w->palette();
    // High contrast must give every control at least 7:1 between active text and its base and
    // between button text and button, and 4.5:1 for disabled text. Switching it off must restore
    // the designed palette.
    EXPECT_GE(ContrastRatio(p.color(QPalette::Active, QPalette::Text),
                            p.color(QPalette::Active, QPalette::Base)),
              7.0);
    EXPECT_GE(ContrastRatio(p.color(QPalette::Disabled, QPalette::Text),
                            p.color(QPalette::Disabled, QPalette::Base)),
              4.5);
    EXPECT_GE(ContrastRatio(p.color(QPalette::Active, QPalette::ButtonText),
                            p.color(QPalette::Active, QPalette::Button)),
              7.0);
  }
  window.SetHighContrast(false);
  EXPECT_EQ(panel.Damping()->palette(), designedPalette);
}

TEST_F(ExperimentPanelTest, TheDesignedWindowAndTheStatusLineAtDefaultsAreAsWithoutIt) {
  test::ScriptedPlatform alonePlatform;
  // The form on its own, never placed in a desktop window, supplies the designed size and picture
  // to compare against.
  frmTonvale alone{alonePlatform};
  // The pixels as the screenshots save them, whatever the image's format.
  const auto picture = [](QWidget& w) {
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
  };
  const QImage designed = picture(alone);

  DesktopWindow window{platform};
  const StatusTexts before = window.Status().Shown();
  window.SetExperimentPanelShown(true);
  ExperimentPanel& panel = window.Experiment();
  ASSERT_TRUE(panel.isVisible());
  // A window of its own beside the main window, nothing of the designed one.
  EXPECT_TRUE(panel.isWindow());
  EXPECT_FALSE(window.Form().isAncestorOf(&panel));
  Choose(panel.RightEnd(), "open");
  Enter(panel.Damping(), "0.5");
  // Options are changed and then reset by Default Experiment. The form inside the desktop window
  // must then match the lone form in size and pixels.
  window.Action("actDefaultExperiment")->trigger();
  EXPECT_EQ(window.Form().geometry().size(), alone.geometry().size());
  EXPECT_TRUE(picture(window.Form()) == designed);
  window.Status().Refresh();
  // At defaults the status line's texts equal those from before the panel was shown, with no
  // experiment text and its label hidden.
  EXPECT_EQ(window.Status().Shown(), before);
  EXPECT_TRUE(window.Status().Shown().experiment.isEmpty());
  EXPECT_TRUE(window.Status().findChild<QLabel*>(QStringLiteral("statusExperiment"))->isHidden());
}

}  // namespace
}  // namespace tonvale
