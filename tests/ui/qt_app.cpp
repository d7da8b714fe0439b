#include "ui/qt_app.h"

#include <QApplication>

#include "ui/mod_tonvale.h"

namespace tonvale::test {

QApplication& TestApplication() {
  static int argc = 1;
  static char name[] = "tonvale_ui_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    auto* created = new QApplication(argc, argv);
    ConfigureApplication(*created);
    return created;
  }();
  return *app;
}

}  // namespace tonvale::test
