#pragma once
// The pictures of the user guide and the README: the real window, built
// offscreen and driven through the scripted platform into named states.

#include <QString>
#include <QStringList>

namespace tonvale::test {

// The file names MakeScreenshots writes, in order.
QStringList ScreenshotNames();

// Writes every picture into `folder` as PNG, reading the examples from
// `examples`. Returns the names of the pictures it could not write.
QStringList MakeScreenshots(const QString& folder, const QString& examples);

}  // namespace tonvale::test
