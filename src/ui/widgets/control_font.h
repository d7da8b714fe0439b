#pragma once
// Fonts of the controls. The window was designed with fonts that Linux
// lacks ("MS Sans Serif", "Nadianne"); a sans-serif family of the same point
// size and weight stands in for any that is missing, about as narrow as the
// designed font, so that captions fit their controls.

#include <QFont>
#include <QString>

namespace tonvale {

QFont ControlFont(const QString& family, double points, bool bold);

}  // namespace tonvale
