#include "ui/user_guide.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUrl>

#include "ui/frm_tonvale.h"

// The bundled files live in the static ui library: Q_INIT_RESOURCE makes
// the linker keep them. It must stand outside any namespace.
static void InitGuideResources() {
  static const bool done = [] {
    Q_INIT_RESOURCE(guide);
    return true;
  }();
  (void)done;
}

namespace tonvale {
namespace {

const QString kGuideUrl = QStringLiteral("qrc:/guide/user-guide.md");
const QString kGuideWindowName = QStringLiteral("wndUserGuide");

}  // namespace

QString UserGuideMarkdown() {
  InitGuideResources();
  QFile file(QStringLiteral(":/guide/user-guide.md"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

QTextBrowser* ShowUserGuide(QWidget* parent) {
  InitGuideResources();
  auto* browser = parent != nullptr ? parent->findChild<QTextBrowser*>(kGuideWindowName) : nullptr;
  if (browser == nullptr) {
    browser = new QTextBrowser(parent);
    // A window of its own beside the designed one, not a control inside it.
    browser->setWindowFlag(Qt::Window);
    browser->setObjectName(kGuideWindowName);
    browser->setAttribute(Qt::WA_DeleteOnClose, false);
    browser->setWindowTitle(QCoreApplication::translate("UserGuide", "Tonvale user guide"));
    browser->setOpenExternalLinks(true);
    // The guide and its pictures come from the resource; a relative link
    // such as images/window.png is found beside the guide.
    browser->setSource(QUrl(kGuideUrl), QTextDocument::MarkdownResource);
    browser->resize(1040, 900);
    auto* close = new QShortcut(QKeySequence::Close, browser);
    QObject::connect(close, &QShortcut::activated, browser, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), browser);
    QObject::connect(escape, &QShortcut::activated, browser, &QWidget::close);
  }
  browser->show();
  browser->raise();
  browser->activateWindow();
  return browser;
}

QList<ExampleEntry> ExampleEntries() {
  return {
      {QStringLiteral("Density step: reflection and transmission"),
       QStringLiteral("density-step.txt")},
      {QStringLiteral("Heavy bead"), QStringLiteral("heavy-bead.txt")},
      {QStringLiteral("Travelling pulse"), QStringLiteral("travelling-pulse.txt")},
      {QStringLiteral("Standing wave, mode 3"), QStringLiteral("standing-wave-mode-3.txt")},
      {QStringLiteral("String of 7 masses"), QStringLiteral("seven-masses.txt")},
  };
}

QString ExamplePath(const QString& file) {
  // Installed: <prefix>/bin/tonvale and <prefix>/share/tonvale/examples.
  const QString installed = QDir(QCoreApplication::applicationDirPath())
                                .filePath(QStringLiteral("../share/tonvale/examples/") + file);
  if (QFileInfo(installed).isFile()) return QDir::cleanPath(installed);

  InitGuideResources();
  // Not installed (a build folder): the bundled copy, written out once into
  // a temporary folder that is removed when the program ends.
  static QTemporaryDir folder;
  if (!folder.isValid()) return {};
  QString copy = folder.filePath(file);
  if (QFileInfo(copy).isFile()) return copy;
  QFile bundled(QStringLiteral(":/examples/") + file);
  if (!bundled.exists() || !bundled.copy(copy)) return {};
  // A resource copy is read-only; the student may want to save over it.
  QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
  return copy;
}

void OpenExample(frmTonvale& window, const QString& file) {
  const QString path = ExamplePath(file);
  if (path.isEmpty()) {
    window.platform.ShowMessage("The example " + file.toStdString() +
                                " cannot be found.  Please read it with Read Setup from the "
                                "examples folder.");
    return;
  }
  window.ReadSetupFrom(path.toStdString());
}

QMenu* CreateExampleMenu(frmTonvale& window, QWidget* parent) {
  auto* menu = new QMenu(QCoreApplication::translate("UserGuide", "Open E&xample"), parent);
  menu->setObjectName(QStringLiteral("menuExamples"));
  for (const ExampleEntry& e : ExampleEntries()) {
    QAction* action = menu->addAction(e.title);
    action->setObjectName(QStringLiteral("actExample_") + e.file);
    const QString file = e.file;
    QObject::connect(action, &QAction::triggered, &window,
                     [&window, file] { OpenExample(window, file); });
  }
  return menu;
}

}  // namespace tonvale
