/*
 * Starts the program: builds the Qt application, names and styles it, links the platform to the
 * main window, shows the window, reads a setup file if one was given, and runs the event loop.
 */
#include "ui/mod_tonvale.h"

#include <QApplication>
#include <QStyleFactory>

#include "ui/exports.h"
#include "ui/frm_tonvale.h"
#include "ui/qt_platform.h"

namespace tonvale {

void ConfigureApplication(QApplication& app) {
  // Without a Fusion style the factory returns null and the desktop's default style stays.
  if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(fusion);
}

int Main(int argc, char** argv, const std::optional<std::string>& setupFile) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
  ConfigureApplication(app);
  QtPlatform platform;
  frmTonvale window(platform);
  platform.SetDialogParent(&window);
  AddExportKeys(window);
  window.show();
  if (setupFile) window.ReadSetupFrom(*setupFile);
  return app.exec();
}

}  // namespace tonvale
