/*
 * Builds a QFont of the given point size and weight in the named family, or in the system's
 * general font family when this machine lacks that family.
 */
#include "ui/control_font.h"

#include <QFontDatabase>

namespace tonvale {

QFont ControlFont(const QString& family, double points, bool bold) {
  QFont font;
  if (QFontDatabase::hasFamily(family)) {
    font.setFamily(family);
  } else {
    font.setStyleHint(QFont::SansSerif);
    font.setFamily(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
  }
  font.setPointSizeF(points);
  font.setWeight(bold ? QFont::Bold : QFont::Normal);
  return font;
}

}  // namespace tonvale
