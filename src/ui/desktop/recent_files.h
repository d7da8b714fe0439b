#pragma once
// The setup files read or written last, newest first, kept in the settings.

#include <QString>
#include <QStringList>

namespace tonvale {

class RecentFiles {
 public:
  static constexpr int kMaxFiles = 8;

  QStringList List() const;
  // Puts the file first; a file already listed moves up, the oldest beyond
  // kMaxFiles drops off.
  void Add(const QString& fileName);
  void Remove(const QString& fileName);
};

}  // namespace tonvale
