#include "ui/desktop/accessibility.h"

#include <QAbstractButton>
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

struct Named {
  const char* control;
  const char* name;
};

// Controls with no caption and no label of their own.
constexpr Named kNames[] = {
    {"txtDisplacementMin", "Displacement plot, lower limit"},
    {"txtDisplacementMax", "Displacement plot, upper limit"},
    {"txtDensityMin", "Density plot, lower limit"},
    {"txtDensityMax", "Density plot, upper limit"},
    {"txtVelocityMin", "Velocity plot, lower limit"},
    {"txtVelocityMax", "Velocity plot, upper limit"},
    {"txtTime", "Time"},
    {"hsbMSelected", "Selected cell"},
    {"hsbDisplacement", "Displacement of the selected cell"},
    {"hsbDensity", "Density of the selected cell"},
    {"hsbVelocity", "Velocity of the selected cell"},
    {"vsbStoredStateNumber", "Stored state"},
    {"cmdPrint", "Print"},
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

QString Number(double v) { return QString::fromStdString(FormatNumber(v, "##0.0####")); }

QString ProfileText(const char* what, const StringModel& m, double lo, double hi) {
  return QStringLiteral("%1, %2 cells, from %3 to %4; cell %5 selected")
      .arg(QString::fromUtf8(what))
      .arg(m.NGridCells)
      .arg(Number(lo), Number(hi))
      .arg(m.MSelected);
}

}  // namespace

QString PlotTextAlternative(const frmTonvale& form, const PictureSurface* plot) {
  const StringModel& m = form.m;
  if (plot == form.pctDisplacementPlot) return ProfileText("Displacement", m, m.YMin, m.YMax);
  if (plot == form.pctDensityPlot) return ProfileText("Density", m, m.RhoMin, m.RhoMax);
  if (plot == form.pctVelocityPlot) return ProfileText("Velocity", m, m.VYMin, m.VYMax);
  const int32_t stored = StoreEmptied(m) ? 0 : m.NStoredStates;
  return QStringLiteral("Displacement in space and time, grayscale, %1 cells, %2 %3 stored")
      .arg(m.NGridCells)
      .arg(stored)
      .arg(stored == 1 ? QStringLiteral("snapshot") : QStringLiteral("snapshots"));
}

void RefreshPlotTexts(frmTonvale& form) {
  for (PictureSurface* plot :
       {form.pctDisplacementPlot, form.pctDensityPlot, form.pctVelocityPlot, form.pctSpaceTime}) {
    const QString text = PlotTextAlternative(form, plot);
    if (plot->accessibleName() != text) plot->setAccessibleName(text);
  }
}

void SetUpAccessibility(frmTonvale& form) {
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
  for (const Named& n : kNames) {
    form.findChild<QWidget*>(QString::fromUtf8(n.control))
        ->setAccessibleName(QString::fromUtf8(n.name));
  }
  for (const Named& b : kBuddies) {
    auto* label = form.findChild<QLabel*>(QString::fromUtf8(b.control));
    auto* field = form.findChild<QWidget*>(QString::fromUtf8(b.name));
    label->setBuddy(field);
    if (qobject_cast<QLineEdit*>(field)) field->setAccessibleName(label->text().simplified());
  }
  RefreshPlotTexts(form);
  auto* timer = new QTimer(&form);
  QObject::connect(timer, &QTimer::timeout, &form, [&form] { RefreshPlotTexts(form); });
  timer->start(kPlotTextMilliseconds);
}

}  // namespace tonvale
