/*
 * Starts the program: it names the application, applies the shared style, secures the settings
 * files, installs the start language, then builds, shows and runs the main window. The order
 * matters: settings and language come before the window is made, and the setup file is read after
 * it is shown.
 */
#include "ui/desktop/mod_tonvale.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>
#include <QTemporaryDir>

#include "ui/binding/frm_tonvale.h"
#include "ui/desktop/desktop_window.h"
#include "ui/desktop/language.h"
#include "ui/desktop/settings_values.h"
#include "ui/widgets/qt_platform.h"

namespace tonvale {

void ConfigureApplication(QApplication& app) {
  QGuiApplication::setDesktopFileName(QStringLiteral("org.tonvale.Tonvale"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/org.tonvale.Tonvale.svg")));
  // Null when the Fusion style is not available; the platform's default style then stays.
  if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(fusion);
}

int Main(int argc, char** argv, const std::optional<std::string>& setupFile) {
  QApplication app(argc, argv);
  // Set before any QSettings is made, since a default-constructed QSettings finds its file from
  // these names.
  QApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
  QApplication::setOrganizationName(QString::fromUtf8(kApplicationTitle));
  ConfigureApplication(app);
  // Before anything reads the settings.
  QTemporaryDir spareSettings;
  const QString settingsNote = GuardSettingsFiles(SettingsFiles(), spareSettings.path());
  // Before the window exists, so its texts come out in that language.
  InstallLanguage(StartLanguage());
  QtPlatform platform;
  DesktopWindow window(platform);
  platform.SetDialogParent(&window);
  window.show();
  if (!settingsNote.isEmpty()) window.ShowStartNote(settingsNote);
  // Read after show, so its messages have a visible window over them.
  if (setupFile) window.Form().ReadSetupFrom(*setupFile);
  return app.exec();
}

}  // namespace tonvale
