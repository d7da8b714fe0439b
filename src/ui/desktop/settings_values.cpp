/*
 * Guards the settings before Qt reads them and checks each value read back. SettingsFiles and
 * UnusableSettingsFile find a configuration file that exists but is no regular file;
 * GuardSettingsFiles then points every QSettings format and scope at a spare folder, which has to
 * happen before any QSettings object is made. The remaining functions turn a stored QVariant into
 * a zoom, a shown flag or a file list, falling back to a default for anything they do not expect.
 */
#include "ui/desktop/settings_values.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "ui/desktop/zoom.h"

namespace tonvale {

QStringList SettingsFiles() {
  const QString organisation = QCoreApplication::organizationName();
  const QString application = QCoreApplication::applicationName();
  QStringList files;
  for (const QString& folder :
       QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
    // Two names per folder, so two folders give four files, each folder's application file before
    // its organisation file.
    files << QDir(folder).filePath(organisation + QLatin1Char('/') + application +
                                   QStringLiteral(".conf"))
          << QDir(folder).filePath(organisation + QStringLiteral(".conf"));
  }
  return files;
}

std::optional<QString> UnusableSettingsFile(const QStringList& files) {
  for (const QString& file : files) {
    const QFileInfo info(file);
    // A missing file counts as usable; only one that exists as something other than a regular file
    // is returned.
    if (info.exists() && !info.isFile()) return file;
  }
  return std::nullopt;
}

QString GuardSettingsFiles(const QStringList& files, const QString& spareFolder) {
  const std::optional<QString> unusable = UnusableSettingsFile(files);
  if (!unusable) return {};
  // All four format and scope pairs are moved, so no QSettings object of this process opens the
  // unusable file.
  for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
    for (QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
      QSettings::setPath(format, scope, spareFolder);
    }
  }
  return QCoreApplication::translate("Settings",
                                     "The settings file %1 is not a regular file: the window "
                                     "starts with its defaults and keeps no settings this time.")
      .arg(*unusable);
}

std::optional<int> ZoomSetting(const QVariant& stored) {
  // Through the text, which is what the settings file holds: "125" is
  // taken, "125.5", "1e9", "nan" and a list are not.
  bool whole = false;
  const int percent = stored.toString().trimmed().toInt(&whole);
  // The bounds are the first and last of kZoomSteps, which are taken to be in ascending order.
  if (!whole || percent < kZoomSteps[0] || percent > kZoomSteps[std::size(kZoomSteps) - 1]) {
    return std::nullopt;
  }
  return percent;
}

int ZoomThatFits(int percent, QSize client, QSize around, QSize available) {
  // At or below 100 the zoom is kept; above it, 200 where only 150 fits gives 150, and if even 100
  // does not fit the result is still 100.
  if (percent <= 100) return percent;
  return std::min(percent, std::max(100, LargestZoomThatFits(client, around, available)));
}

bool PanelShownSetting(const QVariant& stored) {
  // A bool stored by QSettings counts as itself; a text only when it is "true" in any case with
  // space around it, so "1" or "yes" leaves the panel hidden.
  if (stored.typeId() == QMetaType::Bool) return stored.toBool();
  return stored.typeId() == QMetaType::QString &&
         stored.toString().trimmed().compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0;
}

QStringList RecentFilesSetting(const QVariant& stored, int most) {
  QStringList files;
  // A number, a map or anything other than a text or a list gives an empty list instead of being
  // converted.
  if (stored.typeId() != QMetaType::QStringList && stored.typeId() != QMetaType::QString &&
      stored.typeId() != QMetaType::QVariantList) {
    return files;
  }
  for (const QString& file : stored.toStringList()) {
    // Stops once `most` files are kept; empty texts are skipped and not counted.
    if (files.size() == most) break;
    if (!file.isEmpty()) files << file;
  }
  return files;
}

}  // namespace tonvale
