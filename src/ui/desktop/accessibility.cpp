/*
 * Gives every control of the designed window an accessible name and description, ties labels to
 * their fields, and keeps a text alternative for each plot. SetUpAccessibility runs once the
 * form's controls exist. It first names buttons and labels after their captions, then applies the
 * fixed names in kNames, then the buddies in kBuddies, and finally the plot texts, so each later
 * step overrides an earlier one on the same control. A timer owned by the form then calls
 * RefreshPlotTexts four times a second for as long as the form lives.
 */
#include "ui/desktop/accessibility.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <string>

#include "model/numbers.h"
#include "model/snapshot_store.h"
#include "ui/binding/frm_tonvale.h"
#include "ui/widgets/picture_surface.h"

namespace tonvale {
namespace {

// How often the plots' texts are brought up to date: often enough for a
// screen reader, rarely enough to cost a run nothing.
constexpr int kPlotTextMilliseconds = 250;

// One pair of strings read two ways: in kNames as a control's object name and its untranslated
// name, in kBuddies as a label's object name and the object name of its field.
struct Named {
  const char* control;
  const char* name;
};

// Controls with no caption and no label of their own.
constexpr Named kNames[] = {
    {"txtDisplacementMin", QT_TRANSLATE_NOOP("Accessibility", "Displacement plot, lower limit")},
    {"txtDisplacementMax", QT_TRANSLATE_NOOP("Accessibility", "Displacement plot, upper limit")},
    {"txtDensityMin", QT_TRANSLATE_NOOP("Accessibility", "Density plot, lower limit")},
    {"txtDensityMax", QT_TRANSLATE_NOOP("Accessibility", "Density plot, upper limit")},
    {"txtVelocityMin", QT_TRANSLATE_NOOP("Accessibility", "Velocity plot, lower limit")},
    {"txtVelocityMax", QT_TRANSLATE_NOOP("Accessibility", "Velocity plot, upper limit")},
    {"txtTime", QT_TRANSLATE_NOOP("Accessibility", "Time")},
    {"hsbMSelected", QT_TRANSLATE_NOOP("Accessibility", "Selected cell")},
    {"hsbDisplacement", QT_TRANSLATE_NOOP("Accessibility", "Displacement of the selected cell")},
    {"hsbDensity", QT_TRANSLATE_NOOP("Accessibility", "Density of the selected cell")},
    {"hsbVelocity", QT_TRANSLATE_NOOP("Accessibility", "Velocity of the selected cell")},
    {"vsbStoredStateNumber", QT_TRANSLATE_NOOP("Accessibility", "Stored state")},
    {"cmdPrint", QT_TRANSLATE_NOOP("Accessibility", "Print")},
};

// Each label and the control it names.
constexpr Named kBuddies[] = {
    {"lblNGridCells", "txtNGridCells"},
    {"lblMSelected", "txtMSelected"},
    {"lblDisplacement", "txtDisplacement"},
    {"lblDensity", "txtDensity"},
    {"lblVelocity", "txtVelocity"},
    {"lblMSec", "txtMSec"},
    {"lblNPeriods", "txtNPeriods"},
    {"lblNPlotsPerPeriod", "txtNPlotsPerPeriod"},
    {"lblSchemeNumber", "txtSchemeNumber"},
    {"lblStoredState", "txtStoredStateNumber"},
    {"lblDisplacementPlot", "pctDisplacementPlot"},
    {"lblDensityPlot", "pctDensityPlot"},
    {"lblVelocityPlot", "pctVelocityPlot"},
    {"lblDensitySpaceTimePlot", "pctSpaceTime"},
};

// Formats a plot limit with FormatNumber's pattern and turns it into a QString for the plot texts.
QString Number(double v) { return QString::fromStdString(FormatNumber(v, "##0.0####")); }

QString Translated(const char* text) { return QCoreApplication::translate("Accessibility", text); }

// `pattern` names the plot and has the cells, the limits and the selected
// cell as %1 ... %4.
QString ProfileText(const char* pattern, const StringModel& m, double lo, double hi) {
  // Each arg call fills the lowest-numbered placeholder still open, and the two-string form fills
  // the next two: the cell count goes to %1, the limits to %2 and %3, and the selected cell to %4,
  // giving, for example, "Displacement, 501 cells, from -0.01 to 0.01; cell 251 selected".
  return Translated(pattern).arg(m.NGridCells).arg(Number(lo), Number(hi)).arg(m.MSelected);
}

}  // namespace

QString PlotTextAlternative(const frmTonvale& form, const PictureSurface* plot) {
  const StringModel& m = form.m;
  // Plots are told apart by pointer. Any plot that is not one of the three profile plots,
  // pctSpaceTime among them, gets the space-time text at the end.
  if (plot == form.pctDisplacementPlot) {
    // QT_TRANSLATE_NOOP only marks the pattern for extraction; ProfileText translates it in the
    // "Accessibility" context.
    return ProfileText(QT_TRANSLATE_NOOP("Accessibility",
                                         "Displacement, %1 cells, from %2 to %3; cell %4 selected"),
                       m, m.YMin, m.YMax);
  }
  if (plot == form.pctDensityPlot) {
    return ProfileText(
        QT_TRANSLATE_NOOP("Accessibility", "Density, %1 cells, from %2 to %3; cell %4 selected"), m,
        m.RhoMin, m.RhoMax);
  }
  if (plot == form.pctVelocityPlot) {
    return ProfileText(
        QT_TRANSLATE_NOOP("Accessibility", "Velocity, %1 cells, from %2 to %3; cell %4 selected"),
        m, m.VYMin, m.VYMax);
  }
  // An emptied store counts as zero snapshots, whatever NStoredStates still holds.
  const int32_t stored = StoreEmptied(m) ? 0 : m.NStoredStates;
  // Only exactly one snapshot takes the singular wording; zero and every larger count take the
  // plural.
  return (stored == 1 ? QCoreApplication::translate(
                            "Accessibility",
                            "Displacement in space and time, grayscale, %1 cells, %2 "
                            "snapshot stored")
                      : QCoreApplication::translate(
                            "Accessibility",
                            "Displacement in space and time, grayscale, %1 cells, %2 "
                            "snapshots stored"))
      .arg(m.NGridCells)
      .arg(stored);
}

void RefreshPlotTexts(frmTonvale& form) {
  for (PictureSurface* plot :
       {form.pctDisplacementPlot, form.pctDensityPlot, form.pctVelocityPlot, form.pctSpaceTime}) {
    const QString text = PlotTextAlternative(form, plot);
    // The name is set only when the text has changed, so the frequent timer ticks cause no updates
    // while the plots stay the same.
    if (plot->accessibleName() != text) plot->setAccessibleName(text);
  }
}

void SetUpAccessibility(frmTonvale& form) {
  // Every widget's description becomes its tool tip. Buttons and labels are named after their
  // caption, with simplified() folding line breaks and runs of spaces into single spaces.
  for (QObject* control : form.Controls()) {
    auto* widget = qobject_cast<QWidget*>(control);
    if (widget == nullptr) continue;
    widget->setAccessibleDescription(widget->toolTip());
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      widget->setAccessibleName(button->text().simplified());
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
      widget->setAccessibleName(label->text().simplified());
    }
  }
  // These fixed names replace whatever the caption pass gave the same controls.
  for (const Named& n : kNames) {
    form.findChild<QWidget*>(QString::fromUtf8(n.control))->setAccessibleName(Translated(n.name));
  }
  for (const Named& b : kBuddies) {
    auto* label = form.findChild<QLabel*>(QString::fromUtf8(b.control));
    auto* field = form.findChild<QWidget*>(QString::fromUtf8(b.name));
    // With the buddy set, the label's mnemonic moves the focus to the field.
    label->setBuddy(field);
    // Only text fields take the label's caption as their name; the plots that are buddies get
    // theirs from RefreshPlotTexts just below.
    if (qobject_cast<QLineEdit*>(field)) field->setAccessibleName(label->text().simplified());
  }
  RefreshPlotTexts(form);
  // The timer is a child of the form and is deleted with it, so the lambda's reference to the form
  // cannot outlive the form.
  auto* timer = new QTimer(&form);
  QObject::connect(timer, &QTimer::timeout, &form, [&form] { RefreshPlotTexts(form); });
  timer->start(kPlotTextMilliseconds);
}

}  // namespace tonvale
