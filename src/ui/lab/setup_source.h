#pragma once
// Where the scheme lab takes its string from: a copy of the set-up as it is
// now, and word whenever it may have changed. The main window is one such
// source; a test or another window can be another.

#include <QObject>

#include "model/string_model.h"

namespace tonvale {

class SetupSource : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // A copy of the string as it is now, without the snapshots its window
  // stored; the caller may run it on any thread.
  virtual StringModel Snapshot() const = 0;

 signals:
  // The set-up may have changed (a Select, a Reset, a setup file read ...).
  void setupChanged();
};

}  // namespace tonvale
