/*
 * Builds the main window: it creates every control at its designed place, connects each control
 * event to its handler, and paints the background picture behind them. Places are given in twips
 * and turned into pixels by each widget's own twip scale, so one layout table works at any screen
 * density. The constructor runs in a fixed order. It sets the client size, creates the controls,
 * connects the handlers, and calls Form_Load last, once every control exists and is wired. The
 * connections are direct, so text or values written from code run their handlers at once, nested
 * inside the write.
 */
#include "ui/frm_tonvale.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <optional>

#include "ui/background_picture.h"
#include "ui/caption_button.h"
#include "ui/common_dialog.h"
#include "ui/control_font.h"
#include "ui/picture_surface.h"
#include "ui/twips.h"

namespace tonvale {
namespace {

// Where a control stands, in twips from the top-left of the client area.
struct Place {
  // Left, top, width and height, all in twips. Placed and PlotSurface convert them to pixels.
  int32_t left, top, width, height;
};

// The colour is always fully opaque, since QColor built from three components has alpha 255.
QColor ToQColor(Rgb c) { return QColor(c.red, c.green, c.blue); }

// Most controls use this font. Only lblStudentID asks ControlFont for the same face with the last
// argument false.
QFont SansSerif(double points) {
  return ControlFont(QStringLiteral("MS Sans Serif"), points, true);
}
QFont Nadianne(double points) { return ControlFont(QStringLiteral("Nadianne"), points, true); }

// Gives the control its object name, geometry and optional tip, then returns the same pointer, so
// creation can be written as one expression. The control must already have its parent, because
// TwipScaleOf reads the scale of the control itself.
template <class Control>
Control* Placed(Control* control, const char* name, Place place, const char* toolTip) {
  control->setObjectName(QString::fromUtf8(name));
  control->setGeometry(
      TwipsToPixels(place.left, place.top, place.width, place.height, TwipScaleOf(*control)));
  // A null tip leaves the tip unset. The lblMSec, lblNPeriods and lblNPlotsPerPeriod labels, for
  // example, have none.
  if (toolTip != nullptr) control->setToolTip(QString::fromUtf8(toolTip));
  return control;
}

// Every text field gets a 12-point font and starts with its designed text.
QLineEdit* TextField(QWidget* form, const char* name, Place place, const char* text,
                     const char* toolTip) {
  auto* field = Placed(new QLineEdit(form), name, place, toolTip);
  field->setFont(SansSerif(12));
  field->setText(QString::fromUtf8(text));
  // setText leaves the cursor at the end of the text, which would scroll a long value to its end.
  // Moving the cursor to 0 shows the leading spaces and the start of the value instead.
  field->setCursorPosition(0);
  return field;
}

// Every scroll bar, horizontal or vertical, starts with the same range and steps. Handlers set the
// real limits later.
QScrollBar* ScrollBar(QWidget* form, const char* name, Qt::Orientation orientation, Place place) {
  auto* bar = Placed(new QScrollBar(orientation, form), name, place, nullptr);
  // A scroll bar as it is created: 0 to 32767 in steps of 1.
  bar->setRange(0, 32767);
  // Both steps are 1, so an arrow click and a click in the track each move the value by one unit.
  bar->setSingleStep(1);
  bar->setPageStep(1);
  return bar;
}

// A plot surface converts its own geometry through SetTwipsGeometry instead of Placed. It always
// sets its tip with no null check, so every caller must pass one.
PictureSurface* PlotSurface(QWidget* form, const char* name, Place place, const char* toolTip) {
  auto* surface = new PictureSurface(form);
  surface->setObjectName(QString::fromUtf8(name));
  surface->SetTwipsGeometry(place.left, place.top, place.width, place.height);
  surface->setToolTip(QString::fromUtf8(toolTip));
  return surface;
}

// A graphical button shows its back colour.
CaptionButton* GraphicalButton(QWidget* form, const char* name, Place place, const char* caption,
                               Rgb back, const QFont& font, const char* toolTip) {
  // The back colour is applied after the font, and both are applied after the control has been
  // placed.
  auto* button = Placed(new CaptionButton(QString::fromUtf8(caption), form), name, place, toolTip);
  button->setFont(font);
  button->SetBackColour(ToQColor(back));
  return button;
}

// A standard button shows the normal button face, whatever back colour the
// design stored for it.
CaptionButton* StandardButton(QWidget* form, const char* name, Place place, const char* caption,
                              std::optional<QFont> font, const char* toolTip) {
  // When no font is given, the button keeps the font it inherits from the window. cmdPrint is the
  // only button created that way.
  auto* button = Placed(new CaptionButton(QString::fromUtf8(caption), form), name, place, toolTip);
  if (font) button->setFont(*font);
  return button;
}

// Chooses how Label draws a caption. With no back colour the label is not filled, and the window's
// background shows through.
struct LabelStyle {
  bool framed = false;
  bool centred = false;
  std::optional<Rgb> back;  // opaque in this colour; transparent without it
  std::optional<Rgb> text;  // the normal text colour without it
};

// The arguments come centred first, then framed, which is the reverse of the field order. The
// braces below put them back in field order.
LabelStyle Opaque(Rgb back, bool centred, bool framed) {
  return LabelStyle{framed, centred, back, std::nullopt};
}
// A transparent label is never framed. Only its text colour and alignment vary.
LabelStyle Transparent(Rgb text, bool centred) {
  return LabelStyle{false, centred, std::nullopt, text};
}

// The caption is plain text, so any character in it shows literally. It is word-wrapped and
// aligned to the top, so the long lblStudentID invitation fills its two-line box from the top.
QLabel* Label(QWidget* form, const char* name, Place place, const char* caption, LabelStyle style,
              const QFont& font, const char* toolTip) {
  auto* label = Placed(new QLabel(form), name, place, toolTip);
  label->setTextFormat(Qt::PlainText);
  label->setText(QString::fromUtf8(caption));
  label->setFont(font);
  label->setWordWrap(true);
  // Text starts at the frame, as designed; Qt would indent a framed label.
  label->setIndent(0);
  label->setAlignment((style.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
  if (style.framed) label->setFrameStyle(QFrame::Box | QFrame::Plain);
  // The label's palette is copied, changed and set back. Only the roles named below change, so
  // every other colour stays as the label inherited it.
  QPalette palette = label->palette();
  if (style.text) palette.setColor(QPalette::WindowText, ToQColor(*style.text));
  if (style.back) {
    palette.setColor(QPalette::Window, ToQColor(*style.back));
    // A Window colour in the palette is painted only when auto-fill is on. Without this line an
    // opaque label would look transparent.
    label->setAutoFillBackground(true);
  }
  label->setPalette(palette);
  return label;
}

}  // namespace

// The window keeps platformServices by reference, so the caller must keep it alive for as long as
// the window exists.
frmTonvale::frmTonvale(Platform& platformServices, QWidget* parent)
    : QWidget(parent), platform(platformServices), background_(MakeBackgroundPicture()) {
  setObjectName(QStringLiteral("frmTonvale"));
  setWindowTitle(QString::fromUtf8(kWindowCaption));
  // The size is fixed at the designed client area in pixels. Zoom resizes the window later, and
  // paintEvent derives its scale from that change.
  const TwipScale scale = TwipScaleOf(*this);
  setFixedSize(TwipsToPixels(kClientWidthTwips, scale.x),
               TwipsToPixels(kClientHeightTwips, scale.y));
  CreateControls();
  ConnectHandlers();
  Form_Load();
}

frmTonvale::~frmTonvale() = default;

// Creation order matters twice over. It is the order Controls() reports, and among Qt siblings a
// later child is drawn above an earlier one. The four label styles are built once and shared.
void frmTonvale::CreateControls() {
  const LabelStyle plotCaption = Transparent(RgbColour(192, 192, 0), true);
  const LabelStyle blueFramed = Opaque(RgbColour(0, 0, 192), true, true);
  const LabelStyle blueFramedLeft = Opaque(RgbColour(0, 0, 192), false, true);
  const LabelStyle redFramed = Opaque(RgbColour(192, 0, 0), true, true);

  txtDensityMax = TextField(this, "txtDensityMax", {13320, 5640, 1332, 372}, " 1.0",
                            "The maximum density value for the y-axis is shown here.");
  txtDensityMin = TextField(this, "txtDensityMin", {7920, 5640, 1332, 372}, " 1.0",
                            "The minimum density value for the y-axis is shown here.");
  txtVelocityMax = TextField(this, "txtVelocityMax", {4560, 9360, 1332, 372}, " 1.0",
                             "The maximum velocity value for the y-axis is shown here.");
  txtVelocityMin = TextField(this, "txtVelocityMin", {1200, 9360, 1332, 372}, " 1.0",
                             "The minimum velocity value for the y-axis is shown here.");
  txtDisplacementMax =
      TextField(this, "txtDisplacementMax", {5520, 5640, 1332, 372}, "  0.01",
                "The maximum transverse displacement value for the y-axis is shown here.");
  txtDisplacementMin =
      TextField(this, "txtDisplacementMin", {120, 5640, 1332, 372}, "  - 0.01",
                "The minimum transverse displacement value for the y-axis is shown here.");
  txtTime =
      TextField(this, "txtTime", {6720, 9360, 1335, 372}, " t = 0.0",
                "The time corresponding to the plots presently displayed appears in this window.");
  // These bars share their rows with the value boxes and framed labels created next, at tops of
  // 1080, 1560 and 2040 twips.
  hsbDisplacement = ScrollBar(this, "hsbDisplacement", Qt::Horizontal, {3840, 1080, 3077, 372});
  hsbDensity = ScrollBar(this, "hsbDensity", Qt::Horizontal, {3840, 1560, 3077, 372});
  hsbVelocity = ScrollBar(this, "hsbVelocity", Qt::Horizontal, {3840, 2040, 3077, 372});
  // The field holds the displacement; its tip named the density by mistake.
  txtDisplacement = TextField(this, "txtDisplacement", {120, 1080, 1332, 372}, " 0.01",
                              "Enter the displacement of the selected grid cell here.");
  txtDensity =
      TextField(this, "txtDensity", {120, 1560, 1332, 372}, " 1.0",
                "Enter the density (mass per unit length) of the selected grid cell here.");
  txtVelocity = TextField(this, "txtVelocity", {120, 2040, 1332, 372}, " 0.0000",
                          "Enter the velocity of the selected grid cell here.");
  // The picture shows the stored displacement over space and time.
  pctSpaceTime = PlotSurface(this, "pctSpaceTime", {7920, 6240, 6800, 2895},
                             "The displacement distribution in space-time appears in this window.");
  cmdBegin =
      GraphicalButton(this, "cmdBegin", {13440, 1320, 1215, 975}, "Begin", RgbColour(0, 128, 0),
                      SansSerif(18), "Press to begin the calculation (from the beginning).");
  cmdPrint = StandardButton(this, "cmdPrint", {13080, 600, 255, 855}, "PRNT", std::nullopt,
                            "Click on this button to print out htis form.");
  // A precise timer keeps millisecond intervals rather than letting Qt round them. Its interval is
  // set at the end of CreateControls.
  tmrMetronome = new QTimer(this);
  tmrMetronome->setObjectName(QStringLiteral("tmrMetronome"));
  tmrMetronome->setTimerType(Qt::PreciseTimer);
  cmdRestart = GraphicalButton(this, "cmdRestart", {13440, 120, 1215, 975}, "Restart",
                               RgbColour(255, 0, 0), SansSerif(13.5),
                               "Press to stop the calculation and prepare to begin it again.");
  cmdContinue = GraphicalButton(this, "cmdContinue", {11520, 1680, 1455, 615}, "Continue",
                                RgbColour(0, 192, 0), SansSerif(13.5),
                                "Press to continue the vibration calculation");
  cmdPause =
      GraphicalButton(this, "cmdPause", {9720, 1680, 1455, 615}, "Pause", RgbColour(255, 0, 0),
                      SansSerif(13.5), "Press to pause the vibration calculation");
  txtMSec = TextField(this, "txtMSec", {9720, 1080, 972, 372}, " 50",
                      "Enter the number of milliseconds per time step for this run");
  txtNPeriods = TextField(this, "txtNPeriods", {9720, 600, 972, 372}, " 2",
                          "Enter the number of fundamental periods of vibration for this run");
  txtNPlotsPerPeriod =
      TextField(this, "txtNPlotsPerPeriod", {9720, 120, 972, 372}, " 20",
                "Enter the number of snap shots desired per fundamental period of vibration");
  cmdWritePlotFile =
      GraphicalButton(this, "cmdWritePlotFile", {8760, 1560, 735, 735}, " Write Plotfile",
                      RgbColour(255, 0, 0), SansSerif(8.25),
                      "Click here to write plotting data to a disk file (which you will specify).");
  cmdWriteSetUp = GraphicalButton(
      this, "cmdWriteSetUp", {8760, 840, 735, 615}, " Write Setup", RgbColour(255, 128, 0),
      SansSerif(8.25),
      "Click here to write problem set up to a disk file (which you will specify).");
  cmdReadSetUp = GraphicalButton(
      this, "cmdReadSetUp", {8760, 120, 735, 615}, " Read Setup", RgbColour(255, 255, 0),
      SansSerif(8.25),
      "Click here to read problem set up from a disk file (which you will specify).");
  pctDensityPlot =
      PlotSurface(this, "pctDensityPlot", {7920, 2520, 6800, 2895},
                  "The plot of the density distribution along the string appears in this window.");
  txtSchemeNumber = TextField(
      this, "txtSchemeNumber", {7920, 2040, 735, 345}, "   3",
      "The number of the difference scheme to be used for the computation is entered here.");
  cmdGetTitle = GraphicalButton(
      this, "cmdGetTitle", {7920, 120, 735, 615}, " Get Title", RgbColour(192, 0, 0),
      SansSerif(8.25), "Click here to be prompted for your name and a title for this experiment.");
  cmdTravelingWave = GraphicalButton(
      this, "cmdTravelingWave", {7920, 840, 735, 615}, "Wave", RgbColour(0, 0, 192),
      SansSerif(8.25), "Click here to set up initial conditions for traveling waves.");
  pctVelocityPlot = PlotSurface(this, "pctVelocityPlot", {120, 6240, 6800, 2895},
                                "The plot of the velocity appears in this window.");
  cmdClearPlots =
      GraphicalButton(this, "cmdClearPlots", {7140, 120, 615, 375}, "Clear", RgbColour(255, 128, 0),
                      SansSerif(8.25), "Click here to clear the plotting windows.");
  cmdMultiplePlots = GraphicalButton(this, "cmdMultiplePlots", {7140, 1080, 615, 375}, "Multi",
                                     RgbColour(0, 0, 255), SansSerif(8.25),
                                     "Click here to display multiple plots at a time.");
  cmdSinglePlots = GraphicalButton(this, "cmdSinglePlots", {7140, 600, 615, 375}, "Single",
                                   RgbColour(255, 255, 0), SansSerif(8.25),
                                   "Click here to display only a single plot at a time.");
  txtStoredStateNumber = TextField(this, "txtStoredStateNumber", {7140, 2040, 615, 345}, "0",
                                   "The number of the stored state being displayed is shown here.");
  // The snapshot bar runs vertically from 2520 to 9135 twips, between the displacement and
  // velocity plots on its left and the density and space-time plots on its right.
  vsbStoredStateNumber =
      ScrollBar(this, "vsbStoredStateNumber", Qt::Vertical, {7140, 2520, 615, 6615});
  pctDisplacementPlot =
      PlotSurface(this, "pctDisplacementPlot", {120, 2520, 6800, 2895},
                  "The plot of the transverse displacement of the string appears in this window.");
  cmdReset = StandardButton(this, "cmdReset", {6045, 120, 872, 372}, "Reset", SansSerif(9.75),
                            "Press to deselect all grid cells but the first and the last.");
  cmdDeselect = StandardButton(this, "cmdDeselect", {4820, 120, 1117, 372}, "Deselect",
                               SansSerif(9.75), "Press to deselect the present grid cell");
  cmdSelect = StandardButton(this, "cmdSelect", {3840, 120, 872, 372}, "Select", SansSerif(9.75),
                             "Press to select a new grid cell");
  hsbMSelected = ScrollBar(this, "hsbMSelected", Qt::Horizontal, {3840, 600, 3077, 372});
  txtMSelected = TextField(this, "txtMSelected", {120, 600, 1332, 372}, " 251",
                           "Enter the number of the selected grid cell");
  txtNGridCells = TextField(this, "txtNGridCells", {120, 120, 1332, 372}, " 501",
                            "enter the number of grid cells here");
  // The dialog is given the same platform services the window holds.
  CommonDialog1 = new CommonDialog(platform, this);
  CommonDialog1->setObjectName(QStringLiteral("CommonDialog1"));
  // The picture shows the stored displacement; the caption keeps its
  // designed words, the tip names what is drawn.
  lblDensitySpaceTimePlot =
      Label(this, "lblDensitySpaceTimePlot", {8760, 9360, 5055, 375},
            " Density Grayscale Space-Time", plotCaption, Nadianne(14.25),
            "The grayscale plot above shows the space-time distribution of the displacement.");
  lblDensityPlot =
      Label(this, "lblDensityPlot", {8760, 5640, 5055, 375}, "Density", plotCaption,
            Nadianne(14.25), "The plot above shows the density distribution along the string.");
  lblVelocityPlot = Label(this, "lblVelocityPlot", {960, 9360, 5055, 375}, " Velocity", plotCaption,
                          Nadianne(14.25), "The plot above shows the velocity distribution.");
  lblDisplacementPlot =
      Label(this, "lblDisplacementPlot", {960, 5640, 5055, 375}, "Displacement", plotCaption,
            Nadianne(14.25), "The above plot shows the transverse displacement of the string.");
  lblDisplacement = Label(
      this, "lblDisplacement", {1680, 1080, 1815, 375}, "Displacement", blueFramed, SansSerif(12),
      "The value displayed is the transverse displacement of the selected grid cell");
  lblDensity =
      Label(this, "lblDensity", {1680, 1560, 1815, 375}, "Density", blueFramed, SansSerif(12),
            "The value displayed is the density (mass per unit length) in the selected grid cell.");
  lblVelocity =
      Label(this, "lblVelocity", {1680, 2040, 1815, 375}, "     Velocity", blueFramedLeft,
            SansSerif(12), "The value displayed is the velocity in the selected grid cell");
  lblMSec = Label(this, "lblMSec", {10920, 1080, 2055, 375}, "msec per step", redFramed,
                  SansSerif(12), nullptr);
  lblNPeriods = Label(this, "lblNPeriods", {10920, 600, 2055, 375}, "Periods to Run", redFramed,
                      SansSerif(12), nullptr);
  lblNPlotsPerPeriod = Label(this, "lblNPlotsPerPeriod", {10920, 120, 2055, 375},
                             "Plots per Period", redFramed, SansSerif(12), nullptr);
  lblSchemeNumber = Label(this, "lblSchemeNumber", {7920, 1560, 735, 375}, "Scheme Number",
                          Opaque(RgbColour(255, 128, 0), true, false), SansSerif(8.25),
                          "The number of the difference scheme to be used for the computation "
                          "appears in the box below.");
  // This label is 14655 twips wide, nearly the whole 14880-twip client width. Its two lines leave
  // room for the long invitation text.
  lblStudentID = Label(this, "lblStudentID", {120, 9840, 14655, 615}, kStudentIdInvitation,
                       Transparent(RgbColour(255, 255, 255), false),
                       ControlFont(QStringLiteral("MS Sans Serif"), 12, false), nullptr);
  lblStoredState =
      Label(this, "lblStoredState", {7140, 1560, 615, 375}, "Stored  State",
            Opaque(RgbColour(255, 0, 0), false, false), SansSerif(8.25),
            "The stored state corresponding to the dump number in the box below is now displayed.");
  lblMSelected = Label(this, "lblMSelected", {1680, 600, 1812, 372}, "  M Selected", blueFramedLeft,
                       SansSerif(12),
                       "The value displayed at the left is the number of the selected grid cell");
  lblNGridCells = Label(this, "lblNGridCells", {1680, 120, 1812, 372}, "N Pt. Masses", blueFramed,
                        SansSerif(12), "The number of mass points may not exceed 5000");

  // The timer starts ticking here, before ConnectHandlers runs. No tick is lost, though, because
  // timeouts are delivered only by the event loop, which runs after the constructor returns.
  SetMetronomeInterval(kDesignedTimerInterval);

  // This is a snapshot of the window's children taken right after creation, so it includes the
  // timer and the dialog. A child added later does not appear in Controls().
  controls_.assign(children().begin(), children().end());
  // Labels lie beneath the other controls: the plot captions span the limit
  // fields beside them, and a click there must reach the field.
  for (QObject* control : controls_) {
    // lower() sends the label to the bottom of the sibling stack, beneath even the controls
    // created before it.
    if (auto* label = qobject_cast<QLabel*>(control)) label->lower();
  }
}

// Every connection is direct, so a handler runs inside the call that emitted the signal. The small
// lambdas only shorten the four kinds of connection by signal type.
void frmTonvale::ConnectHandlers() {
  constexpr auto kDirect = Qt::DirectConnection;
  const auto text = [this](QLineEdit* field, void (frmTonvale::*handler)()) {
    // textChanged fires for text set from code as well as for typing, so writing to a field runs
    // its handler.
    connect(field, &QLineEdit::textChanged, this, handler, kDirect);
  };
  const auto bar = [this](QScrollBar* scrollBar, void (frmTonvale::*handler)()) {
    // valueChanged fires for setValue and, with tracking on by default, at every step of a thumb
    // drag. That is why dragging reaches the same Change handler.
    connect(scrollBar, &QScrollBar::valueChanged, this, handler, kDirect);
  };
  const auto click = [this](QPushButton* button, void (frmTonvale::*handler)()) {
    connect(button, &QPushButton::clicked, this, handler, kDirect);
  };
  const auto press = [this](PictureSurface* surface, void (frmTonvale::*handler)(double)) {
    // mouseDown passes the x position in twips, which the handlers take as their only argument.
    connect(surface, &PictureSurface::mouseDown, this, handler, kDirect);
  };

  text(txtDisplacement, &frmTonvale::txtDisplacement_Change);
  text(txtDensity, &frmTonvale::txtDensity_Change);
  text(txtVelocity, &frmTonvale::txtVelocity_Change);
  text(txtMSec, &frmTonvale::txtMSec_Change);
  text(txtNPeriods, &frmTonvale::txtNPeriods_Change);
  text(txtNPlotsPerPeriod, &frmTonvale::txtNPlotsPerPeriod_Change);
  text(txtSchemeNumber, &frmTonvale::txtSchemeNumber_Change);
  text(txtStoredStateNumber, &frmTonvale::txtStoredStateNumber_Change);
  text(txtMSelected, &frmTonvale::txtMSelected_Change);
  text(txtNGridCells, &frmTonvale::txtNGridCells_Change);

  bar(hsbDisplacement, &frmTonvale::hsbDisplacement_Change);
  bar(hsbDensity, &frmTonvale::hsbDensity_Change);
  bar(hsbVelocity, &frmTonvale::hsbVelocity_Change);
  bar(vsbStoredStateNumber, &frmTonvale::vsbStoredStateNumber_Change);
  bar(hsbMSelected, &frmTonvale::hsbMSelected_Change);

  click(cmdBegin, &frmTonvale::cmdBegin_Click);
  click(cmdPrint, &frmTonvale::cmdPrint_Click);
  click(cmdRestart, &frmTonvale::cmdRestart_Click);
  click(cmdContinue, &frmTonvale::cmdContinue_Click);
  click(cmdPause, &frmTonvale::cmdPause_Click);
  click(cmdWritePlotFile, &frmTonvale::cmdWritePlotFile_Click);
  click(cmdWriteSetUp, &frmTonvale::cmdWriteSetUp_Click);
  click(cmdReadSetUp, &frmTonvale::cmdReadSetUp_Click);
  click(cmdGetTitle, &frmTonvale::cmdGetTitle_Click);
  click(cmdTravelingWave, &frmTonvale::cmdTravelingWave_Click);
  click(cmdClearPlots, &frmTonvale::cmdClearPlots_Click);
  click(cmdMultiplePlots, &frmTonvale::cmdMultiplePlots_Click);
  click(cmdSinglePlots, &frmTonvale::cmdSinglePlots_Click);
  click(cmdReset, &frmTonvale::cmdReset_Click);
  click(cmdDeselect, &frmTonvale::cmdDeselect_Click);
  click(cmdSelect, &frmTonvale::cmdSelect_Click);

  // editingFinished fires on Return or when the field loses focus. Both cases run the LostFocus
  // handler.
  connect(txtStoredStateNumber, &QLineEdit::editingFinished, this,
          &frmTonvale::txtStoredStateNumber_LostFocus, kDirect);

  connect(tmrMetronome, &QTimer::timeout, this, &frmTonvale::tmrMetronome_Timer, kDirect);

  press(pctDisplacementPlot, &frmTonvale::pctDisplacementPlot_MouseDown);
  press(pctDensityPlot, &frmTonvale::pctDensityPlot_MouseDown);
  press(pctVelocityPlot, &frmTonvale::pctVelocityPlot_MouseDown);
}

// For example, 50 restarts the ticks every 50 ms, while 0 or -5 stops them and leaves the timer
// stopped.
void frmTonvale::SetMetronomeInterval(int32_t milliseconds) {
  // A Qt timer at 0 would fire continuously; here 0 means no ticks.
  if (milliseconds <= 0) {
    tmrMetronome->stop();
    return;
  }
  // start restarts a running timer, so the new interval counts from this call.
  tmrMetronome->start(milliseconds);
}

void frmTonvale::paintEvent(QPaintEvent* /*event*/) {
  // From the top-left corner, cut off at the window's edges; a zoomed
  // window (wider than designed) shows it zoomed alike.
  QPainter painter(this);
  // The scale is the window's pixel width over the designed client width in pixels. A window drawn
  // 1.5 times as wide as designed gives 1.5. The same factor is used for height, so the zoom is
  // taken to be uniform.
  const double zoom = width() / double(TwipsToPixels(kClientWidthTwips, TwipScaleOf(*this).x));
  if (zoom != 1.0) {
    // Smoothing is turned on only when the picture is scaled. At zoom 1.0 it is drawn pixel for
    // pixel.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(zoom, zoom);
  }
  painter.drawImage(0, 0, background_);
}

}  // namespace tonvale
