#pragma once
// Help > User guide: the guide docs/user-guide.md, bundled into the program
// as a resource, shown in a window of its own with Qt's Markdown support.
// File > Open Example: the example set-ups, bundled the same way.

#include <QString>
#include <QStringList>

class QMenu;
class QTextBrowser;
class QWidget;

namespace tonvale {

class frmTonvale;

// The guide's Markdown text as bundled (":/guide/user-guide.md").
QString UserGuideMarkdown();

// Opens the guide window, or raises it when it is open already. The window
// belongs to `parent` and goes with it. Returns the browser that shows it.
QTextBrowser* ShowUserGuide(QWidget* parent);

// The example set-ups: the names File > Open Example lists ("Density step:
// reflection and transmission" ...) and their file names.
struct ExampleEntry {
  QString title;
  QString file;  // "density-step.txt"
};
QList<ExampleEntry> ExampleEntries();

// A readable path of an example: the installed copy when the program is
// installed, otherwise the bundled copy written into a temporary folder
// that lives as long as the program. Empty when it cannot be had.
QString ExamplePath(const QString& file);

// Whether the file lies in the temporary folder of the bundled copies: it
// is gone when the program ends, so it is never a recent file.
bool IsTemporaryExampleCopy(const QString& path);

// Reads the example as Read Setup reads a file; says so in a message box
// when the example cannot be had.
void OpenExample(frmTonvale& window, const QString& file);

// File > Open Example: one item per example, each opening it in the window.
QMenu* CreateExampleMenu(frmTonvale& window, QWidget* parent);

}  // namespace tonvale
