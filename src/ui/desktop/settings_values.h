#pragma once
// The program's settings as they are read: Qt reads a settings file whole
// before the first value, so a pipe in its place would hold the start up for
// ever; and a value in it may be anything anyone wrote there.

#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace tonvale {

// The files Qt reads the program's settings from: for each configuration
// folder (the user's first, then the system's) the application's file and
// the organisation's.
QStringList SettingsFiles();

// The first of the files that is there but is no regular file (a pipe, a
// folder, a device; a link is followed), or nothing.
std::optional<QString> UnusableSettingsFile(const QStringList& files);

// Before any settings are read: when one of the files is unusable, the
// settings of this run are kept in `spareFolder` instead, so that nothing
// is read from or written to the usual place. Returns the note for the
// status line, or an empty text when the files are usable.
QString GuardSettingsFiles(const QStringList& files, const QString& spareFolder);

// A remembered zoom in percent: a whole number from 50 to 300, or nothing
// for any other value (a negative, not a number, far too large, a text).
std::optional<int> ZoomSetting(const QVariant& stored);

// A remembered zoom above 100 % as large as it may be for the window to fit
// the available area of the screen: the zoom itself when it fits, else the
// largest menu step below it that does, but not below 100 %. `client` is
// the designed client area, `around` what the bars and frame add to it.
int ZoomThatFits(int percent, QSize client, QSize around, QSize available);

// Whether a remembered panel is shown: only a true the settings wrote
// ("true") shows it; anything else, or nothing, leaves it hidden.
bool PanelShownSetting(const QVariant& stored);

// The remembered list of recent files: texts only, at most `most` of them.
QStringList RecentFilesSetting(const QVariant& stored, int most);

}  // namespace tonvale
