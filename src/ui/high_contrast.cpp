/*
 * Switches the main window's captions to high-contrast text colours and back. The constructor
 * records each label's designed palette once. SetOn rebuilds every palette from that record, so
 * repeated toggling never compounds changes and turning it off restores the designs exactly.
 */
#include "ui/high_contrast.h"

#include <QLabel>
#include <algorithm>
#include <cmath>

#include "ui/frm_tonvale.h"
#include "ui/keyboard.h"

namespace tonvale {
namespace {

double Linear(double channel) {
  const double c = channel / 255.0;
  // sRGB decoding: the curve is linear below the knee and a 2.4 power above it.
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c) {
  return 0.2126 * Linear(c.red()) + 0.7152 * Linear(c.green()) + 0.0722 * Linear(c.blue());
}

// The plot captions' yellow, brightened.
const QColor kBrightCaption(255, 255, 96);

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  // Adding 0.05 keeps black from dividing by zero. White on black gives 1.05/0.05 = 21, and
  // identical colours give 1.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

HighContrastCaptions::HighContrastCaptions(frmTonvale& form) : QObject(&form), form_(form) {
  setObjectName(QStringLiteral("highContrastCaptions"));
  for (QObject* control : form.Controls()) {
    if (auto* label = qobject_cast<QLabel*>(control))
      designed_.emplace_back(label, label->palette());
  }
}

void HighContrastCaptions::SetOn(bool on) {
  on_ = on;
  for (const auto& [label, palette] : designed_) {
    if (!on) {
      label->setPalette(palette);
      continue;
    }
    QPalette p = palette;
    if (label->autoFillBackground()) {
      // A caption on its own coloured back: white, unless black reads better.
      const QColor back = palette.color(QPalette::Window);
      const QColor white(Qt::white), black(Qt::black);
      // On a tie, white is chosen.
      p.setColor(QPalette::WindowText,
                 ContrastRatio(white, back) >= ContrastRatio(black, back) ? white : black);
    } else if (label != form_.lblStudentID) {
      // A plot caption on the background picture.
      p.setColor(QPalette::WindowText, kBrightCaption);
    }
    label->setPalette(p);
  }
  // The focus ring is thickened or thinned only if one exists among the form's descendants.
  if (auto* ring = form_.findChild<FocusRing*>()) ring->SetThick(on);
}

}  // namespace tonvale
