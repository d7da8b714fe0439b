// The main window as designed: every control where the layout puts it, with
// its kind, text, tool tip, colours and font, created in the designed order.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <optional>

#include "ui/caption_button.h"
#include "ui/common_dialog.h"
#include "ui/frm_tonvale.h"
#include "ui/picture_surface.h"
#include "ui/qt_app.h"
#include "ui/scripted_platform.h"

namespace tonvale {
namespace {

enum class Kind { Text, HBar, VBar, Surface, Graphical, Standard, Label, Timer, Dialog };

struct Control {
  const char* name;
  Kind kind;
  int32_t left, top, width, height;
  const char* text;                        // caption or initial text
  const char* toolTip;                     // "" for none
  std::optional<Rgb> back = std::nullopt;  // shown back colour; none: transparent or normal
  std::optional<Rgb> fore = std::nullopt;  // text colour; none: the normal one
  double points = 0;                       // 0: the platform's default font
  bool bold = true;
  bool framed = false;
  bool centred = false;
};

constexpr Rgb kPlotCaption = RgbColour(192, 192, 0);
constexpr Rgb kBlue = RgbColour(0, 0, 192);
constexpr Rgb kRed = RgbColour(192, 0, 0);

const char kInvitation[] =
    "Your name and your title for this experiment go here.  To provide this information, just "
    "click on the \"get title\" button at the top middle of this form.   Please note that the "
    "current problem time is displayed in the box just above this title.";

// The designed controls in their order of creation. The tool tips of
// txtDisplacement, pctSpaceTime and lblDensitySpaceTimePlot name what the
// control really shows (displacement), where the design said density.
// clang-format off
const Control kControls[] = {
    {"txtDensityMax", Kind::Text, 13320, 5640, 1332, 372, " 1.0",
     "The maximum density value for the y-axis is shown here.",
     {}, {}, 12},
    {"txtDensityMin", Kind::Text, 7920, 5640, 1332, 372, " 1.0",
     "The minimum density value for the y-axis is shown here.",
     {}, {}, 12},
    {"txtVelocityMax", Kind::Text, 4560, 9360, 1332, 372, " 1.0",
     "The maximum velocity value for the y-axis is shown here.",
     {}, {}, 12},
    {"txtVelocityMin", Kind::Text, 1200, 9360, 1332, 372, " 1.0",
     "The minimum velocity value for the y-axis is shown here.",
     {}, {}, 12},
    {"txtDisplacementMax", Kind::Text, 5520, 5640, 1332, 372, "  0.01",
     "The maximum transverse displacement value for the y-axis is shown here.",
     {}, {}, 12},
    {"txtDisplacementMin", Kind::Text, 120, 5640, 1332, 372, "  - 0.01",
     "The minimum transverse displacement value for the y-axis is shown here.",
     {}, {}, 12},
    {"txtTime", Kind::Text, 6720, 9360, 1335, 372, " t = 0.0",
     "The time corresponding to the plots presently displayed appears in this window.",
     {}, {}, 12},
    {"hsbDisplacement", Kind::HBar, 3840, 1080, 3077, 372, "",
     ""},
    {"hsbDensity", Kind::HBar, 3840, 1560, 3077, 372, "",
     ""},
    {"hsbVelocity", Kind::HBar, 3840, 2040, 3077, 372, "",
     ""},
    {"txtDisplacement", Kind::Text, 120, 1080, 1332, 372, " 0.01",
     "Enter the displacement of the selected grid cell here.",
     {}, {}, 12},
    {"txtDensity", Kind::Text, 120, 1560, 1332, 372, " 1.0",
     "Enter the density (mass per unit length) of the selected grid cell here.",
     {}, {}, 12},
    {"txtVelocity", Kind::Text, 120, 2040, 1332, 372, " 0.0000",
     "Enter the velocity of the selected grid cell here.",
     {}, {}, 12},
    {"pctSpaceTime", Kind::Surface, 7920, 6240, 6800, 2895, "",
     "The displacement distribution in space-time appears in this window."},
    {"cmdBegin", Kind::Graphical, 13440, 1320, 1215, 975, "Begin",
     "Press to begin the calculation (from the beginning).",
     RgbColour(0, 128, 0), {}, 18},
    {"cmdPrint", Kind::Standard, 13080, 600, 255, 855, "PRNT",
     "Click on this button to print out htis form.",
     {}, {}, 0, false},
    {"tmrMetronome", Kind::Timer, 0, 0, 0, 0, "",
     ""},
    {"cmdRestart", Kind::Graphical, 13440, 120, 1215, 975, "Restart",
     "Press to stop the calculation and prepare to begin it again.",
     RgbColour(255, 0, 0), {}, 13.5},
    {"cmdContinue", Kind::Graphical, 11520, 1680, 1455, 615, "Continue",
     "Press to continue the vibration calculation",
     RgbColour(0, 192, 0), {}, 13.5},
    {"cmdPause", Kind::Graphical, 9720, 1680, 1455, 615, "Pause",
     "Press to pause the vibration calculation",
     RgbColour(255, 0, 0), {}, 13.5},
    {"txtMSec", Kind::Text, 9720, 1080, 972, 372, " 50",
     "Enter the number of milliseconds per time step for this run",
     {}, {}, 12},
    {"txtNPeriods", Kind::Text, 9720, 600, 972, 372, " 2",
     "Enter the number of fundamental periods of vibration for this run",
     {}, {}, 12},
    {"txtNPlotsPerPeriod", Kind::Text, 9720, 120, 972, 372, " 20",
     "Enter the number of snap shots desired per fundamental period of vibration",
     {}, {}, 12},
    {"cmdWritePlotFile", Kind::Graphical, 8760, 1560, 735, 735, " Write Plotfile",
     "Click here to write plotting data to a disk file (which you will specify).",
     RgbColour(255, 0, 0), {}, 8.25},
    {"cmdWriteSetUp", Kind::Graphical, 8760, 840, 735, 615, " Write Setup",
     "Click here to write problem set up to a disk file (which you will specify).",
     RgbColour(255, 128, 0), {}, 8.25},
    {"cmdReadSetUp", Kind::Graphical, 8760, 120, 735, 615, " Read Setup",
     "Click here to read problem set up from a disk file (which you will specify).",
     RgbColour(255, 255, 0), {}, 8.25},
    {"pctDensityPlot", Kind::Surface, 7920, 2520, 6800, 2895, "",
     "The plot of the density distribution along the string appears in this window."},
    {"txtSchemeNumber", Kind::Text, 7920, 2040, 735, 345, "   3",
     "The number of the difference scheme to be used for the computation is entered here.",
     {}, {}, 12},
    {"cmdGetTitle", Kind::Graphical, 7920, 120, 735, 615, " Get Title",
     "Click here to be prompted for your name and a title for this experiment.",
     RgbColour(192, 0, 0), {}, 8.25},
    {"cmdTravelingWave", Kind::Graphical, 7920, 840, 735, 615, "Wave",
     "Click here to set up initial conditions for traveling waves.",
     RgbColour(0, 0, 192), {}, 8.25},
    {"pctVelocityPlot", Kind::Surface, 120, 6240, 6800, 2895, "",
     "The plot of the velocity appears in this window."},
    {"cmdClearPlots", Kind::Graphical, 7140, 120, 615, 375, "Clear",
     "Click here to clear the plotting windows.",
     RgbColour(255, 128, 0), {}, 8.25},
    {"cmdMultiplePlots", Kind::Graphical, 7140, 1080, 615, 375, "Multi",
     "Click here to display multiple plots at a time.",
     RgbColour(0, 0, 255), {}, 8.25},
    {"cmdSinglePlots", Kind::Graphical, 7140, 600, 615, 375, "Single",
     "Click here to display only a single plot at a time.",
     RgbColour(255, 255, 0), {}, 8.25},
    {"txtStoredStateNumber", Kind::Text, 7140, 2040, 615, 345, "0",
     "The number of the stored state being displayed is shown here.",
     {}, {}, 12},
    {"vsbStoredStateNumber", Kind::VBar, 7140, 2520, 615, 6615, "",
     ""},
    {"pctDisplacementPlot", Kind::Surface, 120, 2520, 6800, 2895, "",
     "The plot of the transverse displacement of the string appears in this window."},
    {"cmdReset", Kind::Standard, 6045, 120, 872, 372, "Reset",
     "Press to deselect all grid cells but the first and the last.",
     {}, {}, 9.75},
    {"cmdDeselect", Kind::Standard, 4820, 120, 1117, 372, "Deselect",
     "Press to deselect the present grid cell",
     {}, {}, 9.75},
    {"cmdSelect", Kind::Standard, 3840, 120, 872, 372, "Select",
     "Press to select a new grid cell",
     {}, {}, 9.75},
    {"hsbMSelected", Kind::HBar, 3840, 600, 3077, 372, "",
     ""},
    {"txtMSelected", Kind::Text, 120, 600, 1332, 372, " 251",
     "Enter the number of the selected grid cell",
     {}, {}, 12},
    {"txtNGridCells", Kind::Text, 120, 120, 1332, 372, " 501",
     "enter the number of grid cells here",
     {}, {}, 12},
    {"CommonDialog1", Kind::Dialog, 0, 0, 0, 0, "",
     ""},
    {"lblDensitySpaceTimePlot", Kind::Label, 8760, 9360, 5055, 375, " Density Grayscale Space-Time",
     "The grayscale plot above shows the space-time distribution of the displacement.",
     {}, kPlotCaption, 14.25, true, false, true},
    {"lblDensityPlot", Kind::Label, 8760, 5640, 5055, 375, "Density",
     "The plot above shows the density distribution along the string.",
     {}, kPlotCaption, 14.25, true, false, true},
    {"lblVelocityPlot", Kind::Label, 960, 9360, 5055, 375, " Velocity",
     "The plot above shows the velocity distribution.",
     {}, kPlotCaption, 14.25, true, false, true},
    {"lblDisplacementPlot", Kind::Label, 960, 5640, 5055, 375, "Displacement",
     "The above plot shows the transverse displacement of the string.",
     {}, kPlotCaption, 14.25, true, false, true},
    {"lblDisplacement", Kind::Label, 1680, 1080, 1815, 375, "Displacement",
     "The value displayed is the transverse displacement of the selected grid cell",
     kBlue, {}, 12, true, true, true},
    {"lblDensity", Kind::Label, 1680, 1560, 1815, 375, "Density",
     "The value displayed is the density (mass per unit length) in the selected grid cell.",
     kBlue, {}, 12, true, true, true},
    {"lblVelocity", Kind::Label, 1680, 2040, 1815, 375, "     Velocity",
     "The value displayed is the velocity in the selected grid cell",
     kBlue, {}, 12, true, true, false},
    {"lblMSec", Kind::Label, 10920, 1080, 2055, 375, "msec per step",
     "",
     kRed, {}, 12, true, true, true},
    {"lblNPeriods", Kind::Label, 10920, 600, 2055, 375, "Periods to Run",
     "",
     kRed, {}, 12, true, true, true},
    {"lblNPlotsPerPeriod", Kind::Label, 10920, 120, 2055, 375, "Plots per Period",
     "",
     kRed, {}, 12, true, true, true},
    {"lblSchemeNumber", Kind::Label, 7920, 1560, 735, 375, "Scheme Number",
     "The number of the difference scheme to be used for the computation appears in the box below.",
     RgbColour(255, 128, 0), {}, 8.25, true, false, true},
    {"lblStudentID", Kind::Label, 120, 9840, 14655, 615, kInvitation,
     "",
     {}, RgbColour(255, 255, 255), 12, false, false, false},
    {"lblStoredState", Kind::Label, 7140, 1560, 615, 375, "Stored  State",
     "The stored state corresponding to the dump number in the box below is now displayed.",
     RgbColour(255, 0, 0), {}, 8.25, true, false, false},
    {"lblMSelected", Kind::Label, 1680, 600, 1812, 372, "  M Selected",
     "The value displayed at the left is the number of the selected grid cell",
     kBlue, {}, 12, true, true, false},
    {"lblNGridCells", Kind::Label, 1680, 120, 1812, 372, "N Pt. Masses",
     "The number of mass points may not exceed 5000",
     kBlue, {}, 12, true, true, true},
};
// clang-format on

// Twips to pixels at 96 DPI, nearest.
int Px(int32_t twips) { return int(std::nearbyint(twips / 15.0)); }

QColor Colour(Rgb c) { return QColor(c.red, c.green, c.blue); }

class WindowTest : public test::WidgetTest {
 protected:
  test::ScriptedPlatform platform;
  frmTonvale window{platform};
};

TEST_F(WindowTest, WindowHasItsCaptionAndClientArea) {
  EXPECT_EQ(window.windowTitle(), "Lumivex Vibrating String Experiment");
  EXPECT_EQ(window.size(), QSize(992, 699));  // 14880 x 10485 twips
  EXPECT_EQ(window.BackgroundPicture().size(), QSize(1024, 1024));
  EXPECT_EQ(window.BackgroundPicture().depth() == 24 || window.BackgroundPicture().depth() == 32,
            true);
  EXPECT_TRUE(platform.Shown().empty());
}

TEST_F(WindowTest, ControlsAreCreatedInTheDesignedOrder) {
  QStringList created;
  for (QObject* control : window.Controls()) created << control->objectName();
  QStringList designed;
  for (const Control& c : kControls) designed << c.name;
  EXPECT_EQ(created, designed);
  // Nothing else lives on the window.
  EXPECT_EQ(window.children().size(), qsizetype(std::size(kControls)));
}

TEST_F(WindowTest, ClicksOnTheLimitFieldsReachThemThroughThePlotCaptions) {
  for (QWidget* field : {window.txtDisplacementMin, window.txtDisplacementMax, window.txtDensityMin,
                         window.txtDensityMax, window.txtVelocityMin, window.txtVelocityMax}) {
    EXPECT_EQ(window.childAt(field->geometry().center()), field)
        << field->objectName().toStdString();
  }
  // Where no field lies the caption is there, with its tool tip.
  EXPECT_EQ(window.childAt(QPoint(230, 385)), window.lblDisplacementPlot);
}

TEST_F(WindowTest, EveryControlIsAsDesigned) {
  const QColor normalFace = QApplication::palette().color(QPalette::Button);
  const QColor normalText = QApplication::palette().color(QPalette::WindowText);
  for (const Control& c : kControls) {
    SCOPED_TRACE(c.name);
    QObject* object = window.findChild<QObject*>(c.name, Qt::FindDirectChildrenOnly);
    ASSERT_NE(object, nullptr);
    if (c.kind == Kind::Timer) {
      EXPECT_NE(qobject_cast<QTimer*>(object), nullptr);
      continue;
    }
    if (c.kind == Kind::Dialog) {
      EXPECT_NE(qobject_cast<CommonDialog*>(object), nullptr);
      continue;
    }
    auto* widget = qobject_cast<QWidget*>(object);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->geometry(), QRect(Px(c.left), Px(c.top), Px(c.width), Px(c.height)));
    EXPECT_EQ(widget->toolTip(), c.toolTip);
    if (c.points > 0) {
      EXPECT_DOUBLE_EQ(widget->font().pointSizeF(), c.points);
      EXPECT_EQ(widget->font().bold(), c.bold);
      // A family of this machine stands in for the designed one.
      const QString used = QFontInfo(widget->font()).family();
      EXPECT_TRUE(QFontDatabase::hasFamily(used)) << used.toStdString();
    } else if (c.kind == Kind::Standard) {
      EXPECT_EQ(widget->font(), QApplication::font(widget));
    }
    const QPalette palette = widget->palette();
    switch (c.kind) {
      case Kind::Text: {
        auto* field = qobject_cast<QLineEdit*>(widget);
        ASSERT_NE(field, nullptr);
        // Loading writes every field's text before the window is shown; the
        // start-up texts are checked with the run control.
        EXPECT_TRUE(field->hasFrame());
        EXPECT_EQ(field->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        break;
      }
      case Kind::HBar:
      case Kind::VBar: {
        auto* bar = qobject_cast<QScrollBar*>(widget);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->orientation(), c.kind == Kind::HBar ? Qt::Horizontal : Qt::Vertical);
        break;
      }
      case Kind::Surface:
        ASSERT_NE(qobject_cast<PictureSurface*>(widget), nullptr);
        break;
      case Kind::Graphical:
      case Kind::Standard: {
        auto* button = qobject_cast<CaptionButton*>(widget);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), c.text);
        EXPECT_EQ(button->BackColour().has_value(), c.kind == Kind::Graphical);
        EXPECT_EQ(palette.color(QPalette::Button), c.back ? Colour(*c.back) : normalFace);
        break;
      }
      case Kind::Label: {
        auto* label = qobject_cast<QLabel*>(widget);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), c.text);
        EXPECT_EQ(label->textFormat(), Qt::PlainText);  // spaces and quotes kept as they are
        EXPECT_EQ(label->autoFillBackground(), c.back.has_value());
        if (c.back) {
          EXPECT_EQ(palette.color(QPalette::Window), Colour(*c.back));
        }
        EXPECT_EQ(palette.color(QPalette::WindowText), c.fore ? Colour(*c.fore) : normalText);
        EXPECT_EQ(label->frameShape(), c.framed ? QFrame::Box : QFrame::NoFrame);
        EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask,
                  c.centred ? Qt::AlignHCenter : Qt::AlignLeft);
        break;
      }
      case Kind::Timer:
      case Kind::Dialog:
        break;
    }
  }
}

TEST_F(WindowTest, MembersAreTheNamedControls) {
  EXPECT_EQ(window.txtNGridCells, window.findChild<QLineEdit*>("txtNGridCells"));
  EXPECT_EQ(window.hsbMSelected, window.findChild<QScrollBar*>("hsbMSelected"));
  EXPECT_EQ(window.pctSpaceTime, window.findChild<PictureSurface*>("pctSpaceTime"));
  EXPECT_EQ(window.lblStudentID, window.findChild<QLabel*>("lblStudentID"));
  EXPECT_EQ(window.CommonDialog1, window.findChild<CommonDialog*>("CommonDialog1"));
  EXPECT_EQ(window.tmrMetronome, window.findChild<QTimer*>("tmrMetronome"));
}

TEST_F(WindowTest, PlotSurfacesHaveTheDesignedDrawingArea) {
  for (PictureSurface* surface : {window.pctDisplacementPlot, window.pctDensityPlot,
                                  window.pctVelocityPlot, window.pctSpaceTime}) {
    EXPECT_DOUBLE_EQ(surface->InnerWidth(), 6740.0);
    EXPECT_DOUBLE_EQ(surface->InnerHeight(), 2835.0);
    EXPECT_EQ(surface->InnerWidthPixels(), 449);
  }
}

// What the handlers rely on: writing a control runs its change at once,
// only when the value changes; typing runs it once per character.
TEST_F(WindowTest, ControlsSignalChangesAsTheHandlersExpect) {
  window.show();
  QSignalSpy text(window.txtMSelected, &QLineEdit::textChanged);
  window.txtMSelected->setText("251");  // as it was
  EXPECT_EQ(text.size(), 0);
  window.txtMSelected->setText("252");
  EXPECT_EQ(text.size(), 1);
  window.txtMSelected->clear();
  text.clear();
  window.txtMSelected->setFocus();
  QTest::keyClicks(window.txtMSelected, "1.5");
  ASSERT_EQ(text.size(), 3);
  EXPECT_EQ(text[0][0].toString(), "1");
  EXPECT_EQ(text[1][0].toString(), "1.");
  EXPECT_EQ(text[2][0].toString(), "1.5");

  QSignalSpy bar(window.hsbMSelected, &QScrollBar::valueChanged);
  window.hsbMSelected->setValue(300);
  window.hsbMSelected->setValue(300);
  EXPECT_EQ(bar.size(), 1);
  window.hsbMSelected->setRange(1, 251);  // moves the value into the range
  ASSERT_EQ(bar.size(), 2);
  EXPECT_EQ(bar[1][0].toInt(), 251);
  window.hsbMSelected->setRange(1, 501);  // the value stays
  EXPECT_EQ(bar.size(), 2);

  QSignalSpy clicks(window.cmdBegin, &QPushButton::clicked);
  QTest::mouseClick(window.cmdBegin, Qt::LeftButton);
  EXPECT_EQ(clicks.size(), 1);
}

TEST_F(WindowTest, MetronomeTicksAtItsIntervalAndZeroStopsIt) {
  EXPECT_EQ(window.tmrMetronome->timerType(), Qt::PreciseTimer);
  EXPECT_EQ(window.tmrMetronome->interval(), 5);  // loading sets the pacing
  EXPECT_TRUE(window.tmrMetronome->isActive());
  window.SetMetronomeInterval(0);
  EXPECT_FALSE(window.tmrMetronome->isActive());
  window.SetMetronomeInterval(5);
  EXPECT_TRUE(window.tmrMetronome->isActive());
  EXPECT_EQ(window.tmrMetronome->interval(), 5);
  window.SetMetronomeInterval(-1);
  EXPECT_FALSE(window.tmrMetronome->isActive());
}

TEST_F(WindowTest, ModelBoxesGoToThePlatformAndStandAtTheDesignedPlace) {
  platform.QueueText("yes");
  StringView& view = window;
  view.ShowMessage("Click on OK to pause now.");
  EXPECT_EQ(view.AskText("Type 'yes' or 'no'", "Plot it all?", "no"), "yes");
  ASSERT_EQ(platform.Shown().size(), 2u);
  EXPECT_EQ(platform.Shown()[0].kind, test::BoxKind::Message);
  EXPECT_EQ(platform.Shown()[0].text, "Click on OK to pause now.");
  EXPECT_EQ(platform.Shown()[1].title, "Plot it all?");
  EXPECT_EQ(platform.Shown()[1].defaultAnswer, "no");
  EXPECT_EQ(platform.Shown()[1].place, (ScreenTwips{3000, 3000}));
}

TEST_F(WindowTest, GrabbedWindowShowsTheBackgroundAroundTheControls) {
  window.show();
  const QImage picture = window.grab().toImage();
  ASSERT_EQ(picture.size(), QSize(992, 699));
  // Between the plots and below the last row the background shows through.
  for (QPoint p : {QPoint(990, 697), QPoint(465, 380), QPoint(470, 200)}) {
    EXPECT_EQ(picture.pixelColor(p), window.BackgroundPicture().pixelColor(p))
        << p.x() << "," << p.y();
  }
  // The plot surfaces show their own background inside their border.
  EXPECT_EQ(picture.pixelColor(8 + 2 + 100, 168 + 2 + 100),
            window.pctDisplacementPlot->BackColour());
  if (const char* path = std::getenv("TONVALE_WINDOW_PNG")) {
    EXPECT_TRUE(picture.save(QString::fromLocal8Bit(path)));
  }
}

}  // namespace
}  // namespace tonvale
