#include "ui/qt_app.h"

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>

#include "ui/mod_tonvale.h"

namespace tonvale::test {

QApplication& TestApplication() {
  static int argc = 1;
  static char name[] = "tonvale_ui_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    // Settings and recent files of the tests never reach the user's.
    QStandardPaths::setTestModeEnabled(true);
    auto* created = new QApplication(argc, argv);
    ConfigureApplication(*created);
    return created;
  }();
  return *app;
}

void FreshSettings() {
  TestApplication();
  QSettings settings;
  settings.clear();
  settings.setValue("view/zoomPercent", 100);
}

}  // namespace tonvale::test
