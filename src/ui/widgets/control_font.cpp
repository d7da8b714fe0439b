#include "ui/widgets/control_font.h"

#include <QFontDatabase>

namespace tonvale {

QFont ControlFont(const QString& family, double points, bool bold) {
  QFont font;
  font.setStyleHint(QFont::SansSerif);
  if (QFontDatabase::hasFamily(family)) {
    font.setFamily(family);
  } else if (const QString twin = QStringLiteral("Microsoft Sans Serif");
             QFontDatabase::hasFamily(twin)) {
    font.setFamily(twin);  // the same shapes and widths as "MS Sans Serif"
  } else {
    // The desktop's sans-serif, semi-condensed: the captions were fitted to
    // a narrow font, and a wide one would wrap "Plots per Period" or "Begin".
    // A condensed face is used where one is installed; otherwise the
    // glyphs are narrowed.
    font.setFamily(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    font.setStretch(QFont::SemiCondensed);
  }
  font.setPointSizeF(points);
  font.setWeight(bold ? QFont::Bold : QFont::Normal);
  return font;
}

}  // namespace tonvale
