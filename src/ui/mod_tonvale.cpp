#include "ui/mod_tonvale.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

#include "ui/desktop_window.h"
#include "ui/frm_tonvale.h"
#include "ui/qt_platform.h"

namespace tonvale {

void ConfigureApplication(QApplication& app) {
  QGuiApplication::setDesktopFileName(QStringLiteral("org.tonvale.Tonvale"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/org.tonvale.Tonvale.svg")));
  if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(fusion);
}

int Main(int argc, char** argv, const std::optional<std::string>& setupFile) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
  QApplication::setOrganizationName(QString::fromUtf8(kApplicationTitle));
  ConfigureApplication(app);
  QtPlatform platform;
  DesktopWindow window(platform);
  platform.SetDialogParent(&window);
  window.show();
  if (setupFile) window.Form().ReadSetupFrom(*setupFile);
  return app.exec();
}

}  // namespace tonvale
