#pragma once
// One QApplication for all window tests, styled as the program is.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <ostream>

class QApplication;

// Readable Qt texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* os) {
  *os << '{';
  for (const QString& t : texts) *os << " \"" << t.toStdString() << '"';
  *os << " }";
}

namespace tonvale::test {

QApplication& TestApplication();

// Empties the test settings (never the user's), and keeps the main window at
// its designed size: on the offscreen screen of 800 x 600 a first start
// would zoom it out to fit.
void FreshSettings();

// A fixture whose members may be widgets: the application exists before
// they are built.
class WidgetTest : public ::testing::Test {
 protected:
  WidgetTest() { TestApplication(); }
};

}  // namespace tonvale::test
