#include "ui/qt_app.h"

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "ui/desktop/mod_tonvale.h"

namespace tonvale::test {

QApplication& TestApplication() {
  static int argc = 1;
  static char name[] = "tonvale_ui_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    // Settings and recent files of the tests never reach the user's.
    QStandardPaths::setTestModeEnabled(true);
    // ctest runs test programs side by side; each keeps its settings in a
    // folder of its own, so that one never reads another's.
    static QTemporaryDir settingsFolder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder.path());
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
