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
#include <variant>

#include "ui/binding/control_table.h"
#include "ui/binding/frm_tonvale.h"
#include "ui/qt_app.h"
#include "ui/scripted_platform.h"
#include "ui/widgets/caption_button.h"
#include "ui/widgets/common_dialog.h"
#include "ui/widgets/picture_surface.h"

namespace tonvale {
namespace {

using Kind = ControlKind;

// The window is built from the control table; these tests check that every
// control of the table is on the window as the table describes it.

// Twips to pixels at 96 DPI, nearest.
int Px(int32_t twips) { return int(std::nearbyint(twips / 15.0)); }

// Converts the table's Rgb triple into an opaque QColor for comparison with palette colours.
QColor Colour(Rgb c) { return QColor(c.red, c.green, c.blue); }

// platform is declared before window, so it is built first and destroyed last, since the window is
// constructed with a reference to it.
class WindowTest : public test::WidgetTest {
 protected:
  test::ScriptedPlatform platform;
  frmTonvale window{platform};
};

TEST_F(WindowTest, WindowHasItsCaptionAndClientArea) {
  EXPECT_EQ(window.windowTitle(), "Lumivex Vibrating String Experiment");
  // Twips convert at 15 per pixel: 14880 / 15 = 992 and 10485 / 15 = 699.
  EXPECT_EQ(window.size(), QSize(992, 699));  // 14880 x 10485 twips
  EXPECT_EQ(window.BackgroundPicture().size(), QSize(1024, 1024));
  EXPECT_EQ(window.BackgroundPicture().depth() == 24 || window.BackgroundPicture().depth() == 32,
            true);
  // Building the window shows no message or prompt box.
  EXPECT_TRUE(platform.Shown().empty());
}

TEST_F(WindowTest, ControlsAreCreatedInTheDesignedOrder) {
  QStringList created;
  // Controls() lists the window's controls in creation order, which must match the table row for
  // row.
  for (QObject* control : window.Controls()) created << control->objectName();
  QStringList designed;
  for (const ControlRow& c : ControlTable()) designed << c.name;
  EXPECT_EQ(created, designed);
  // Nothing else lives on the window.
  EXPECT_EQ(window.children().size(), qsizetype(ControlTable().size()));
}

// childAt returns the topmost child at a point, so each limit field must be stacked above the plot
// caption it overlaps.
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
  // These are the colours a control must keep when its row names none: the application palette's
  // button face and window text.
  const QColor normalFace = QApplication::palette().color(QPalette::Button);
  const QColor normalText = QApplication::palette().color(QPalette::WindowText);
  for (const ControlRow& c : ControlTable()) {
    SCOPED_TRACE(c.name);
    // Only direct children are searched, so a control nested inside another widget would not be
    // found.
    QObject* object = window.findChild<QObject*>(c.name, Qt::FindDirectChildrenOnly);
    ASSERT_NE(object, nullptr);
    // Timers and dialogs have no geometry, font or palette to check, so only their type is tested.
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
    // Px rounds to nearest with ties to even: a row at 337.5 twips gives 22.5, placed at pixel 22.
    EXPECT_EQ(widget->geometry(), QRect(Px(c.left), Px(c.top), Px(c.width), Px(c.height)));
    EXPECT_EQ(widget->toolTip(), c.toolTip != nullptr ? c.toolTip : "");
    // A positive point size marks a row that sets its own font. A standard control without one
    // must keep the application's font for its widget class.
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
    // Each kind then gets its own checks; Timer and Dialog rows have already continued above and
    // reach no case here.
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
        // Only graphical buttons carry their own back colour; standard ones keep the palette's
        // button face.
        EXPECT_EQ(button->BackColour().has_value(), c.kind == Kind::Graphical);
        EXPECT_EQ(palette.color(QPalette::Button), c.back ? Colour(*c.back) : normalFace);
        break;
      }
      case Kind::Label: {
        auto* label = qobject_cast<QLabel*>(widget);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), c.text);
        EXPECT_EQ(label->textFormat(), Qt::PlainText);  // spaces and quotes kept as they are
        // A label fills its background only when its row gives a back colour, so the others show
        // what lies behind them.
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
  const auto table = ControlTable();
  for (std::size_t i = 0; i < table.size(); ++i) {
    const ControlRow& c = table[i];
    SCOPED_TRACE(c.name);
    // ControlMemberAt yields a variant of pointers to members of different control types. The
    // generic lambda handles each one, and window.*member reads the pointer the window holds.
    std::visit(
        [&](auto member) {
          QObject* held = window.*member;
          ASSERT_NE(held, nullptr);
          EXPECT_EQ(held, window.findChild<QObject*>(c.name, Qt::FindDirectChildrenOnly));
        },
        ControlMemberAt(i));
  }
  // findChild with a concrete type also checks the member's class, since it returns null for an
  // object of another type.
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
    // 6740 twips / 15 = 449.33, so the drawing area is 449 whole pixels wide.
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
  // clear() emits a change of its own, so the spy is reset after it to count only the typed keys.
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
  // Zero and negative intervals both stop the timer; a positive one restarts it with that
  // interval.
  window.SetMetronomeInterval(0);
  EXPECT_FALSE(window.tmrMetronome->isActive());
  window.SetMetronomeInterval(5);
  EXPECT_TRUE(window.tmrMetronome->isActive());
  EXPECT_EQ(window.tmrMetronome->interval(), 5);
  window.SetMetronomeInterval(-1);
  EXPECT_FALSE(window.tmrMetronome->isActive());
}

TEST_F(WindowTest, ModelBoxesGoToThePlatformAndStandAtTheDesignedPlace) {
  // The answer is queued before the prompt, so AskText returns it instead of the default "no".
  platform.QueueText("yes");
  StringView& view = window.form();
  view.ShowMessage("Click on OK to pause now.");
  EXPECT_EQ(view.AskText("Type 'yes' or 'no'", "Plot it all?", "no"), "yes");
  // The platform records every box in the order shown, so the message comes first and the prompt
  // second.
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
  // The grab is saved for viewing only when TONVALE_WINDOW_PNG names a path; otherwise the test
  // checks pixels alone.
  if (const char* path = std::getenv("TONVALE_WINDOW_PNG")) {
    EXPECT_TRUE(picture.save(QString::fromLocal8Bit(path)));
  }
}

}  // namespace
}  // namespace tonvale
