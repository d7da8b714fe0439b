/*
 * Derives high-contrast colours: a whole palette for panels, and per-caption text colours for the
 * form's labels and coloured caption buttons. The constructor records each such widget with its
 * palette; SetOn either restores those records or rebuilds each palette from its record, picking
 * white or black text by the contrast ratio against the widget's back.
 */
#include "ui/desktop/high_contrast.h"

#include <QLabel>
#include <algorithm>
#include <cmath>

#include "ui/binding/frm_tonvale.h"
#include "ui/desktop/keyboard.h"
#include "ui/widgets/caption_button.h"

namespace tonvale {

// Back roles are set for every colour group, while text roles are set per group so that disabled
// text turns grey.
QPalette HighContrastPalette(const QPalette& designed) {
  QPalette p = designed;
  const QColor black(Qt::black), white(Qt::white), grey(176, 176, 176);
  for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button,
                                   QPalette::AlternateBase, QPalette::ToolTipBase}) {
    p.setColor(role, black);
  }
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                   QPalette::ToolTipText, QPalette::BrightText}) {
    p.setColor(QPalette::Active, role, white);
    p.setColor(QPalette::Inactive, role, white);
    p.setColor(QPalette::Disabled, role, grey);
  }
  p.setColor(QPalette::Highlight, QColor(255, 255, 0));
  p.setColor(QPalette::HighlightedText, black);
  return p;
}
namespace {

// Turns one 0 to 255 sRGB channel into linear light, with the straight segment below 0.04045.
double Linear(double channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c) {
  return 0.2126 * Linear(c.red()) + 0.7152 * Linear(c.green()) + 0.0722 * Linear(c.blue());
}

// The plot captions' yellow, brightened.
const QColor kBrightCaption(255, 255, 96);

// White, unless black reads better on this back.
QColor CaptionOn(const QColor& back) {
  const QColor white(Qt::white), black(Qt::black);
  // On a tie white wins. Black against white gives (1 + 0.05) / (0 + 0.05) = 21.
  return ContrastRatio(white, back) >= ContrastRatio(black, back) ? white : black;
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  // The 0.05 added to both sides keeps the ratio finite when one colour is black.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

HighContrastCaptions::HighContrastCaptions(frmTonvale& form) : QObject(&form), form_(form) {
  setObjectName(QStringLiteral("highContrastCaptions"));
  for (QObject* control : form.Controls()) {
    auto* button = qobject_cast<CaptionButton*>(control);
    // Only labels, and caption buttons that have a back colour, are recorded.
    if (qobject_cast<QLabel*>(control) || (button != nullptr && button->BackColour())) {
      auto* widget = static_cast<QWidget*>(control);
      designed_.emplace_back(widget, widget->palette());
    }
  }
}

// Each palette starts from its recorded one, so switching on and off never compounds; lblStudentID
// keeps its recorded colours even when on.
void HighContrastCaptions::SetOn(bool on) {
  on_ = on;
  for (const auto& [widget, palette] : designed_) {
    if (!on) {
      widget->setPalette(palette);
      continue;
    }
    QPalette p = palette;
    if (qobject_cast<CaptionButton*>(widget)) {
      p.setColor(QPalette::ButtonText, CaptionOn(palette.color(QPalette::Button)));
    } else if (widget->autoFillBackground()) {
      // A label's caption on its own coloured back.
      p.setColor(QPalette::WindowText, CaptionOn(palette.color(QPalette::Window)));
    } else if (widget != form_.lblStudentID) {
      // A plot caption on the background picture.
      p.setColor(QPalette::WindowText, kBrightCaption);
    }
    widget->setPalette(p);
  }
  // The focus ring, if the form has one, thickens with the captions.
  if (auto* ring = form_.findChild<FocusRing*>()) ring->SetThick(on);
}

}  // namespace tonvale
