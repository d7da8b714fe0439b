#include "ui/binding/frm_tonvale.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QTimerEvent>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "analysis/exact_solution.h"
#include "form/controls.h"
#include "ui/binding/control_table.h"
#include "ui/widgets/background_picture.h"
#include "ui/widgets/caption_button.h"
#include "ui/widgets/common_dialog.h"
#include "ui/widgets/control_font.h"
#include "ui/widgets/metronome.h"
#include "ui/widgets/picture_surface.h"
#include "ui/widgets/twips.h"

namespace tonvale {

QString ControlText(const char* text) { return QCoreApplication::translate("Controls", text); }

QString CaptionText(const char* caption, const char* control) {
  return QCoreApplication::translate("Controls", caption, control);
}

QString ShownCaption(const ControlRow& row, const std::string& text) {
  if (row.text != nullptr && *row.text != '\0' && text == row.text) {
    return CaptionText(row.text, row.name);
  }
  return QString::fromStdString(text);
}

namespace {

// Where a control stands, in twips from the top-left of the client area.
struct Place {
  int32_t left, top, width, height;
};

QColor ToQColor(Rgb c) { return QColor(c.red, c.green, c.blue); }

QFont FontOf(const ControlRow& c) {
  switch (c.face) {
    case ControlFace::SansSerif:
      return ControlFont(QStringLiteral("MS Sans Serif"), c.points, c.bold);
    case ControlFace::Nadianne:
      return ControlFont(QStringLiteral("Nadianne"), c.points, c.bold);
    case ControlFace::Default:
      break;
  }
  return QFont();
}

template <class Control>
Control* Placed(Control* control, const char* name, Place place, const char* toolTip) {
  control->setObjectName(QString::fromUtf8(name));
  control->setGeometry(
      TwipsToPixels(place.left, place.top, place.width, place.height, TwipScaleOf(*control)));
  if (toolTip != nullptr) control->setToolTip(ControlText(toolTip));
  return control;
}

QLineEdit* NewTextField(QWidget* form, const char* name, Place place, const char* text,
                        const QFont& font, const char* toolTip) {
  auto* field = Placed(new QLineEdit(form), name, place, toolTip);
  field->setFont(font);
  field->setText(QString::fromUtf8(text));
  field->setCursorPosition(0);
  return field;
}

QScrollBar* NewScrollBar(QWidget* form, const char* name, Qt::Orientation orientation,
                         Place place) {
  auto* bar = Placed(new QScrollBar(orientation, form), name, place, nullptr);
  // A scroll bar as it is created: 0 to 32767 in steps of 1.
  bar->setRange(0, 32767);
  bar->setSingleStep(1);
  bar->setPageStep(1);
  return bar;
}

PictureSurface* PlotSurface(QWidget* form, const char* name, Place place, const char* toolTip) {
  auto* surface = new PictureSurface(form);
  surface->setObjectName(QString::fromUtf8(name));
  surface->SetTwipsGeometry(place.left, place.top, place.width, place.height);
  surface->setToolTip(ControlText(toolTip));
  return surface;
}

// A graphical button shows its back colour.
CaptionButton* GraphicalButton(QWidget* form, const char* name, Place place, const char* caption,
                               Rgb back, const QFont& font, const char* toolTip) {
  auto* button = Placed(new CaptionButton(CaptionText(caption, name), form), name, place, toolTip);
  button->setFont(font);
  button->SetBackColour(ToQColor(back));
  return button;
}

// A standard button shows the normal button face, whatever back colour the
// design stored for it.
CaptionButton* StandardButton(QWidget* form, const char* name, Place place, const char* caption,
                              std::optional<QFont> font, const char* toolTip) {
  auto* button = Placed(new CaptionButton(CaptionText(caption, name), form), name, place, toolTip);
  if (font) button->setFont(*font);
  return button;
}

struct LabelStyle {
  bool framed = false;
  bool centred = false;
  std::optional<Rgb> back;  // opaque in this colour; transparent without it
  std::optional<Rgb> text;  // the normal text colour without it
};

QLabel* Label(QWidget* form, const char* name, Place place, const char* caption, LabelStyle style,
              const QFont& font, const char* toolTip) {
  auto* label = Placed(new QLabel(form), name, place, toolTip);
  label->setTextFormat(Qt::PlainText);
  label->setText(CaptionText(caption, name));
  label->setFont(font);
  label->setWordWrap(true);
  // Text starts at the frame, as designed; Qt would indent a framed label.
  label->setIndent(0);
  label->setAlignment((style.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
  if (style.framed) label->setFrameStyle(QFrame::Box | QFrame::Plain);
  QPalette palette = label->palette();
  if (style.text) palette.setColor(QPalette::WindowText, ToQColor(*style.text));
  if (style.back) {
    palette.setColor(QPalette::Window, ToQColor(*style.back));
    label->setAutoFillBackground(true);
  }
  label->setPalette(palette);
  return label;
}

// Creates one control of the table on the form.
QObject* CreateControl(QWidget* form, Platform& platform, const ControlRow& c) {
  const Place place{c.left, c.top, c.width, c.height};
  switch (c.kind) {
    case ControlKind::Text:
      return NewTextField(form, c.name, place, c.text, FontOf(c), c.toolTip);
    case ControlKind::HBar:
      return NewScrollBar(form, c.name, Qt::Horizontal, place);
    case ControlKind::VBar:
      return NewScrollBar(form, c.name, Qt::Vertical, place);
    case ControlKind::Surface:
      return PlotSurface(form, c.name, place, c.toolTip);
    case ControlKind::Graphical:
      return GraphicalButton(form, c.name, place, c.text, c.back.value_or(Rgb{}), FontOf(c),
                             c.toolTip);
    case ControlKind::Standard:
      return StandardButton(
          form, c.name, place, c.text,
          c.face == ControlFace::Default ? std::nullopt : std::optional<QFont>(FontOf(c)),
          c.toolTip);
    case ControlKind::Label:
      return Label(form, c.name, place, c.text, LabelStyle{c.framed, c.centred, c.back, c.fore},
                   FontOf(c), c.toolTip);
    case ControlKind::Timer: {
      auto* timer = new MetronomeTimer(form);
      timer->setObjectName(QString::fromUtf8(c.name));
      timer->setTimerType(Qt::PreciseTimer);
      return timer;
    }
    case ControlKind::Dialog: {
      auto* dialog = new CommonDialog(platform, form);
      dialog->setObjectName(QString::fromUtf8(c.name));
      return dialog;
    }
  }
  return nullptr;
}

}  // namespace

frmTonvale::frmTonvale(Platform& platformServices, QWidget* parent)
    : QWidget(parent),
      form_(*this),
      m(form_.m),
      platform(platformServices),
      // Converted once into the screen's own format, so that a repaint
      // copies it without converting a pixel.
      background_(MakeBackgroundPicture().convertToFormat(QImage::Format_RGB32)),
      backgroundPixmap_(QPixmap::fromImage(background_)) {
  setObjectName(QStringLiteral("frmTonvale"));

  setWindowTitle(ControlText(kWindowCaption));
  const TwipScale scale = TwipScaleOf(*this);
  setFixedSize(TwipsToPixels(kClientWidthTwips, scale.x),
               TwipsToPixels(kClientHeightTwips, scale.y));
  CreateControls();
  ConnectHandlers();
  form_.Start();
}

frmTonvale::~frmTonvale() = default;

// Creates the controls of the table, in its order, and keeps each in its
// member.
void frmTonvale::CreateControls() {
  const auto table = ControlTable();
  for (std::size_t i = 0; i < table.size(); ++i) {
    QObject* control = CreateControl(this, platform, table[i]);
    widgets_.push_back(control);
    std::visit(
        [&](auto member) {
          using Type = std::remove_pointer_t<std::remove_reference_t<decltype(this->*member)>>;
          this->*member = dynamic_cast<Type*>(control);
        },
        ControlMemberAt(i));
  }

  controls_.assign(children().begin(), children().end());
  // Labels lie beneath the other controls: the plot captions span the limit
  // fields beside them, and a click there must reach the field.
  for (QObject* control : controls_) {
    if (auto* label = qobject_cast<QLabel*>(control)) label->lower();
  }
}

// A widget's event goes to the form: a text typed or a value moved becomes
// the form's, which runs the Change handler when it differs; a click, a
// press, a tick or leaving a field runs its handler.
void frmTonvale::ConnectHandlers() {
  constexpr auto kDirect = Qt::DirectConnection;
  for (Control* control : form_.Controls()) {
    QObject* widget = widgets_[control->Index()];
    const ControlKind kind = control->Row().kind;
    if (kind == ControlKind::Text) {
      auto* field = static_cast<TextField*>(control);
      auto* edit = static_cast<QLineEdit*>(widget);
      connect(
          edit, &QLineEdit::textChanged, this,
          [this, field, edit](const QString& text) {
            if (showing_ > 0) return;
            const QObject* outer = std::exchange(typing_, edit);
            field->SetText(text.toStdString());
            typing_ = outer;
          },
          kDirect);
    } else if (kind == ControlKind::HBar || kind == ControlKind::VBar) {
      auto* bar = static_cast<ScrollBar*>(control);
      connect(
          static_cast<QScrollBar*>(widget), &QScrollBar::valueChanged, this,
          [this, bar](int value) {
            if (showing_ == 0) bar->SetValue(value);
          },
          kDirect);
    }
  }

  const auto click = [this](QPushButton* button, void (Form::*handler)()) {
    connect(
        button, &QPushButton::clicked, this, [this, handler] { (form_.*handler)(); }, kDirect);
  };
  const auto press = [this](PictureSurface* surface, void (Form::*handler)(double)) {
    connect(
        surface, &PictureSurface::mouseDown, this,
        [this, handler](double xTwips) { (form_.*handler)(xTwips); }, kDirect);
  };

  click(cmdBegin, &Form::cmdBegin_Click);
  click(cmdPrint, &Form::cmdPrint_Click);
  click(cmdRestart, &Form::cmdRestart_Click);
  click(cmdContinue, &Form::cmdContinue_Click);
  click(cmdPause, &Form::cmdPause_Click);
  click(cmdWritePlotFile, &Form::cmdWritePlotFile_Click);
  click(cmdWriteSetUp, &Form::cmdWriteSetUp_Click);
  click(cmdReadSetUp, &Form::cmdReadSetUp_Click);
  click(cmdGetTitle, &Form::cmdGetTitle_Click);
  click(cmdTravelingWave, &Form::cmdTravelingWave_Click);
  click(cmdClearPlots, &Form::cmdClearPlots_Click);
  click(cmdMultiplePlots, &Form::cmdMultiplePlots_Click);
  click(cmdSinglePlots, &Form::cmdSinglePlots_Click);
  click(cmdReset, &Form::cmdReset_Click);
  click(cmdDeselect, &Form::cmdDeselect_Click);
  click(cmdSelect, &Form::cmdSelect_Click);

  connect(
      txtStoredStateNumber, &QLineEdit::editingFinished, this,
      [this] { form_.txtStoredStateNumber_LostFocus(); }, kDirect);

  connect(
      tmrMetronome, &QTimer::timeout, this, [this] { form_.tmrMetronome_Timer(); }, kDirect);

  press(pctDisplacementPlot, &Form::pctDisplacementPlot_MouseDown);
  press(pctDensityPlot, &Form::pctDensityPlot_MouseDown);
  press(pctVelocityPlot, &Form::pctVelocityPlot_MouseDown);
}

bool frmTonvale::event(QEvent* event) {
  // The screen is brought up to date at most once a frame: a run at 1 ms
  // draws every tick into the surfaces, but a display shows about 60
  // pictures a second. A request that comes early is held until the frame
  // is due; Qt asks for no other while one is outstanding.
  if (event->type() == QEvent::UpdateRequest) {
    if (presented_.isValid() && presented_.elapsed() < kFrameMilliseconds) {
      if (frameTimer_ == 0) {
        frameTimer_ = startTimer(int(kFrameMilliseconds - presented_.elapsed()), Qt::PreciseTimer);
      }
      return true;
    }
    presented_.start();
  }
  return QWidget::event(event);
}

void frmTonvale::timerEvent(QTimerEvent* event) {
  if (event->timerId() != frameTimer_) {
    QWidget::timerEvent(event);
    return;
  }
  killTimer(frameTimer_);
  frameTimer_ = 0;
  QCoreApplication::postEvent(this, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

void frmTonvale::paintEvent(QPaintEvent* /*event*/) {
  // From the top-left corner, cut off at the window's edges; a zoomed
  // window (wider than designed) shows it zoomed alike.
  QPainter painter(this);
  const double zoom = width() / double(TwipsToPixels(kClientWidthTwips, TwipScaleOf(*this).x));
  if (zoom != 1.0) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(zoom, zoom);
  }
  painter.drawPixmap(0, 0, backgroundPixmap_);
}

}  // namespace tonvale
