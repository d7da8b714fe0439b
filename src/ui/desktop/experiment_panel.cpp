/*
 * Builds the Experiment panel's controls, lays them out in three groups with the Modes button
 * below, and ties each control to a handler that writes a copy of the form's experiment options,
 * the tension or the probe cell back through the form. After every handler, and whenever the form
 * emits experimentChanged or setupChanged, Refresh copies the model's values into every control,
 * so the controls show what is in force rather than what was typed. Zoom and high contrast replace
 * the panel's font and palette, each time from the designed ones taken at the end of construction.
 */
#include "ui/desktop/experiment_panel.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <charconv>
#include <limits>

#include "ui/binding/frm_tonvale.h"
#include "ui/desktop/high_contrast.h"
#include "ui/desktop/mode_editor.h"
#include "ui/desktop/zoom.h"

namespace tonvale {
namespace {

// Returns the same widget, so a control can be made, named and stored in one expression.
template <class Widget>
Widget* Named(Widget* widget, const char* name, const QString& accessible, const QString& tip) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setAccessibleName(accessible);
  widget->setToolTip(tip);
  return widget;
}

// Items are added in the order given, and TakeChoices casts an item's index straight to the enum,
// so the words must stay in the enum's order.
QComboBox* Choice(const char* name, const QString& accessible, const QString& tip,
                  std::initializer_list<const char*> words) {
  auto* box = Named(new QComboBox, name, accessible, tip);
  for (const char* word : words) {
    box->addItem(QCoreApplication::translate("tonvale::ExperimentPanel", word));
  }
  return box;
}

QLineEdit* NumberField(const char* name, const QString& accessible, const QString& tip) {
  return Named(new QLineEdit, name, accessible, tip);
}

// The number typed, or not-a-number (which every check refuses) for a text
// that is none.
double NumberIn(const QLineEdit* field) {
  bool ok = false;
  const double v = field->text().trimmed().toDouble(&ok);
  return ok ? v : std::numeric_limits<double>::quiet_NaN();
}

// A field whose text already matches is left alone, because setText would also move its cursor and
// clear its undo history.
void ShowNumber(QLineEdit* field, double value) {
  const QString text = ExperimentNumberText(value);
  if (field->text() != text) field->setText(text);
}

}  // namespace

// std::to_chars with no format gives the shortest text that reads back as the same double, for
// example 0.01 as "0.01" and 0.000001 as "1e-06"; 32 characters hold any double, and the end
// pointer gives the length because nothing is null-terminated.
QString ExperimentNumberText(double value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return QString::fromLatin1(text, static_cast<qsizetype>(end - text));
}

// Qt::Tool makes the panel a separate tool window of owner rather than a child drawn inside it.
ExperimentPanel::ExperimentPanel(frmTonvale& form, QWidget* owner)
    : QWidget(owner, Qt::Tool), form_(form) {
  setObjectName(QStringLiteral("experimentPanel"));
  setWindowTitle(tr("Experiment"));
  setAccessibleName(tr("Experiment panel"));

  // Each box's entries are short words, looked up as the box is made.
  leftEnd_ = Choice("expLeftEnd", tr("Left end"),
                    tr("What the left end does: fixed (held at 0), free (a ring on a rod), open "
                       "(waves leave) or driven (follows the driver below)"),
                    {QT_TRANSLATE_NOOP("tonvale::ExperimentPanel", "fixed"),
                     QT_TRANSLATE_NOOP("tonvale::ExperimentPanel", "free"),
                     QT_TRANSLATE_NOOP("tonvale::ExperimentPanel", "open"),
                     QT_TRANSLATE_NOOP("tonvale::ExperimentPanel", "driven")});
  // Unlike the left end, this box has no "driven" entry; Refresh clamps the index for that reason.
  rightEnd_ = Choice("expRightEnd", tr("Right end"),
                     tr("What the right end does: fixed (held at 0), free (a ring on a rod) or "
                        "open (waves leave)"),
                     {QT_TRANSLATE_NOOP("tonvale::ExperimentPanel", "fixed"),
                      QT_TRANSLATE_NOOP("tonvale::ExperimentPanel", "free"),
                      QT_TRANSLATE_NOOP("tonvale::ExperimentPanel", "open")});
  drive_ = Choice("expDrive", tr("Driver"),
                  tr("How the driven left end moves: an oscillator A sin(2πft) from the start "
                     "of the run, or one smooth pulse at the start and at each Send Pulse"),
                  {QT_TRANSLATE_NOOP("tonvale::ExperimentPanel", "oscillator"),
                   QT_TRANSLATE_NOOP("tonvale::ExperimentPanel", "pulse")});
  amplitude_ =
      NumberField("expAmplitude", tr("Drive amplitude"),
                  tr("The driver's amplitude A: the height of the oscillation or the pulse"));
  frequency_ = NumberField("expFrequency", tr("Drive frequency"),
                           tr("The oscillator's frequency f, in cycles per unit of time"));
  pulseWidth_ = NumberField("expPulseWidth", tr("Pulse width"),
                            tr("How long the pulse lasts, in units of time"));
  sendPulse_ = Named(new QPushButton(tr("Send &Pulse")), "expSendPulse", tr("Send pulse"),
                     tr("Sends a new pulse from the left end now"));
  damping_ = NumberField("expDamping", tr("Damping"),
                         tr("Damping b per unit mass, 0 or more: a free mode decays as e^(-bt/2)"));
  tension_ = NumberField("expTension", tr("Tension"),
                         tr("The string's tension T; every cell's wave speed is \u221a(T/\u03c1). "
                            "Periods to Run still counts units of time"));
  equation_ = Choice("expEquation", tr("String's equation"),
                     tr("designed: the velocity changes by d/dx(c\u00b2 dy/dx); physical: "
                        "\u03c1 y_tt = d/dx(T dy/dx), as a real string whose density varies"),
                     {QT_TRANSLATE_NOOP("tonvale::ExperimentPanel", "designed"),
                      QT_TRANSLATE_NOOP("tonvale::ExperimentPanel", "physical")});
  // At its minimum, 0, the box shows the special text instead of the number.
  probe_ = Named(new QSpinBox, "expProbeCell", tr("Probe cell"),
                 tr("The cell the probe records after every step of a run; 0 records the cell a "
                    "quarter along the string"));
  probe_->setSpecialValueText(tr("quarter along"));
  // Without keyboard tracking, typing "12" emits one valueChanged when editing ends, not a change
  // to cell 1 first.
  probe_->setKeyboardTracking(false);
  modes_ = Named(new QPushButton(tr("&Modes\u2026")), "expModes", tr("Modes"),
                 tr("Opens the mode editor: the start shape from the amplitudes and phases of "
                    "the string's modes 1 to 20, with each mode's frequency"));
  modeEditor_ = new ModeEditor(form_, this);

  auto* ends = new QGroupBox(tr("Ends"));
  auto* endsForm = new QFormLayout(ends);
  endsForm->addRow(tr("&Left end:"), leftEnd_);
  endsForm->addRow(tr("&Right end:"), rightEnd_);
  auto* driver = new QGroupBox(tr("Driver of the left end"));
  auto* driverForm = new QFormLayout(driver);
  driverForm->addRow(tr("&Kind:"), drive_);
  driverForm->addRow(tr("&Amplitude:"), amplitude_);
  driverForm->addRow(tr("&Frequency:"), frequency_);
  driverForm->addRow(tr("Pulse &width:"), pulseWidth_);
  driverForm->addRow(QString(), sendPulse_);
  auto* string = new QGroupBox(tr("String"));
  auto* stringForm = new QFormLayout(string);
  stringForm->addRow(tr("&Damping:"), damping_);
  stringForm->addRow(tr("&Tension:"), tension_);
  stringForm->addRow(tr("&Equation:"), equation_);
  stringForm->addRow(tr("Pro&be cell:"), probe_);
  auto* column = new QVBoxLayout(this);
  column->addWidget(ends);
  column->addWidget(driver);
  column->addWidget(string);
  column->addWidget(modes_);
  column->addStretch(1);

  // activated fires only when the user picks an entry, not when Refresh calls setCurrentIndex, so
  // refreshing never loops back into TakeChoices.
  for (QComboBox* box : {leftEnd_, rightEnd_, drive_, equation_}) {
    connect(box, &QComboBox::activated, this, &ExperimentPanel::TakeChoices);
  }
  for (QLineEdit* field : {amplitude_, frequency_, pulseWidth_, damping_, tension_}) {
    // The field is captured so that one handler can tell which option it edits.
    connect(field, &QLineEdit::editingFinished, this, [this, field] { TakeNumber(field); });
  }
  // Unlike the other controls, valueChanged also fires on setValue, which is why Refresh blocks
  // the box's signals.
  connect(probe_, &QSpinBox::valueChanged, this, [this](int cell) {
    form_.form().SetProbeCell(cell);
    Refresh();
  });
  connect(modes_, &QPushButton::clicked, this, [this] {
    modeEditor_->show();
    modeEditor_->raise();
  });
  connect(sendPulse_, &QPushButton::clicked, this, [this] { form_.form().SendDriverPulse(); });
  connect(&form_, &frmTonvale::experimentChanged, this, &ExperimentPanel::Refresh);
  connect(&form_, &frmTonvale::setupChanged, this, &ExperimentPanel::Refresh);

  // Taken once, before any zoom or contrast, so later changes always start from the designed look
  // and never compound.
  designedFont_ = font();
  designedPalette_ = palette();
  Refresh();
}

// Starts from the current options and overwrites all four choices from the boxes, so the other
// options keep their values; Refresh afterwards shows whatever the form kept.
void ExperimentPanel::TakeChoices() {
  ExperimentOptions o = form_.m.Experiment;
  o.LeftEnd = static_cast<EndKind>(leftEnd_->currentIndex());
  o.RightEnd = static_cast<EndKind>(rightEnd_->currentIndex());
  o.Drive = static_cast<DriveKind>(drive_->currentIndex());
  o.Equation = static_cast<StringEquation>(equation_->currentIndex());
  form_.form().SetExperiment(o);
  Refresh();
}

// The tension is not part of the experiment options (Refresh reads it from the model's Tension0),
// so it has its own handler.
void ExperimentPanel::TakeNumber(QLineEdit* field) {
  const double v = NumberIn(field);
  if (field == tension_) {
    form_.form().SetStringTension(v);
  } else {
    ExperimentOptions o = form_.m.Experiment;
    // Any field that is not amplitude, frequency or pulse width lands on Damping, so this chain
    // must list every field connected in the constructor except the tension.
    double& option = field == amplitude_    ? o.DriveAmplitude
                     : field == frequency_  ? o.DriveFrequency
                     : field == pulseWidth_ ? o.PulseWidth
                                            : o.Damping;
    option = v;
    form_.form().SetExperiment(o);
  }
  // Taken or refused, the field shows the value in force.
  Refresh();
}

// Only the probe box needs its signals blocked: the boxes use activated and the fields
// editingFinished, and neither is emitted by the setters here; the blocker lifts when the function
// returns.
void ExperimentPanel::Refresh() {
  const StringModel& m = form_.m;
  const ExperimentOptions& o = m.Experiment;
  const QSignalBlocker quietProbe(probe_);
  leftEnd_->setCurrentIndex(static_cast<int>(o.LeftEnd));
  // For example a right end of index 3 (driven, in the left box's order) is shown as index 2, the
  // last entry of a three-item box.
  rightEnd_->setCurrentIndex(std::min(static_cast<int>(o.RightEnd), rightEnd_->count() - 1));
  drive_->setCurrentIndex(static_cast<int>(o.Drive));
  equation_->setCurrentIndex(static_cast<int>(o.Equation));
  ShowNumber(amplitude_, o.DriveAmplitude);
  ShowNumber(frequency_, o.DriveFrequency);
  ShowNumber(pulseWidth_, o.PulseWidth);
  ShowNumber(damping_, o.Damping);
  ShowNumber(tension_, m.Tension0);
  // The range reaches past NGridCells + 1 when the model's probe cell does, so setValue can show
  // that cell instead of clamping it; with 100 cells and probe 150 the range is 0 to 150.
  probe_->setRange(0, std::max(m.NGridCells + 1, m.ProbeCell));
  probe_->setValue(m.ProbeCell);
  // The driver's controls only where they matter.
  const bool driven = o.LeftEnd == EndKind::Driven;
  // With a fixed left end every driver control is disabled; driven with the oscillator enables
  // kind, amplitude and frequency, and driven with the pulse enables kind, amplitude, pulse width
  // and Send Pulse.
  const bool pulse = driven && o.Drive == DriveKind::Pulse;
  drive_->setEnabled(driven);
  amplitude_->setEnabled(driven);
  frequency_->setEnabled(driven && o.Drive == DriveKind::Oscillator);
  pulseWidth_->setEnabled(pulse);
  sendPulse_->setEnabled(pulse);
}

// adjustSize refits the window to the new font's size hints.
void ExperimentPanel::SetZoomPercent(int percent) {
  setFont(ZoomedFont(designedFont_, percent));
  adjustSize();
}

// The high-contrast palette is always derived from the designed one, so switching on twice changes
// nothing more.
void ExperimentPanel::SetHighContrast(bool on) {
  highContrast_ = on;
  if (!on) {
    setPalette(designedPalette_);
    return;
  }
  setPalette(HighContrastPalette(designedPalette_));
}

// Placed only the first time: the size is fixed by adjustSize before the place is computed, 8
// pixels right of the owner's frame at its top. parentWidget must not be null here.
void ExperimentPanel::ShowBeside() {
  if (!placed_) {
    adjustSize();
    const QWidget* owner = parentWidget();
    QPoint place = owner->frameGeometry().topRight() + QPoint(8, 0);
    MoveOnOwnersScreen(*this, place);
    placed_ = true;
  }
  show();
  raise();
}

void ExperimentPanel::closeEvent(QCloseEvent* event) {
  // The base handler runs first, then the signal is emitted for each close event the panel
  // receives.
  QWidget::closeEvent(event);
  emit closedByUser();
}

}  // namespace tonvale
