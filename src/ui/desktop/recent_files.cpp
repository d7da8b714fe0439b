/*
 * Keeps the recent setup files as one string list under a single settings key: each change reads
 * the list back through RecentFilesSetting, edits it and stores it whole, so nothing is held
 * between calls.
 */
#include "ui/desktop/recent_files.h"

#include <QFileInfo>
#include <QSettings>

#include "ui/desktop/settings_values.h"

namespace tonvale {
namespace {

const QString kKey = QStringLiteral("recentSetupFiles");

// The same file named two ways ("./a.txt", "/home/s/a.txt") is listed once.
QString Absolute(const QString& fileName) { return QFileInfo(fileName).absoluteFilePath(); }

void Store(const QStringList& files) { QSettings().setValue(kKey, files); }

}  // namespace

QStringList RecentFiles::List() const {
  return RecentFilesSetting(QSettings().value(kKey), kMaxFiles);
}

void RecentFiles::Add(const QString& fileName) {
  const QString file = Absolute(fileName);
  QStringList files = List();
  // Removing before prepending keeps each file once, so adding a listed file moves it to the front
  // without growing the list.
  files.removeAll(file);
  files.prepend(file);
  while (files.size() > kMaxFiles) files.removeLast();
  Store(files);
}

void RecentFiles::Remove(const QString& fileName) {
  QStringList files = List();
  // Both the name as given and its absolute form are dropped, since Add stores absolute paths.
  files.removeAll(fileName);
  files.removeAll(Absolute(fileName));
  Store(files);
}

}  // namespace tonvale
