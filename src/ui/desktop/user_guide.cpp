#include "ui/desktop/user_guide.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSet>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QToolButton>
#include <QUrl>
#include <optional>

#include "ui/binding/frm_tonvale.h"
#include "ui/desktop/language.h"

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

const QString kGuideWindowName = QStringLiteral("wndUserGuide");

// The guide window: the browser, with a find bar along its bottom edge that
// Ctrl+F opens. The bar stands in a margin of the browser below its page,
// so the page is never covered.
class GuideBrowser : public QTextBrowser {
 public:
  explicit GuideBrowser(QWidget* parent) : QTextBrowser(parent), bar_(new QWidget(this)) {
    bar_->setObjectName(QStringLiteral("guideFindBar"));
    bar_->setAutoFillBackground(true);
    auto* row = new QHBoxLayout(bar_);
    row->setContentsMargins(6, 4, 6, 4);
    auto* label = new QLabel(QCoreApplication::translate("UserGuide", "&Find:"), bar_);
    field_ = new QLineEdit(bar_);
    field_->setObjectName(QStringLiteral("guideFindField"));
    field_->setClearButtonEnabled(true);
    label->setBuddy(field_);
    auto* previous = new QToolButton(bar_);
    previous->setObjectName(QStringLiteral("guideFindPrevious"));
    previous->setText(QCoreApplication::translate("UserGuide", "&Previous"));
    previous->setToolTip(
        QCoreApplication::translate("UserGuide", "Find the previous match (Shift+F3)"));
    auto* next = new QToolButton(bar_);
    next->setObjectName(QStringLiteral("guideFindNext"));
    next->setText(QCoreApplication::translate("UserGuide", "&Next"));
    next->setToolTip(QCoreApplication::translate("UserGuide", "Find the next match (F3)"));
    said_ = new QLabel(bar_);
    said_->setObjectName(QStringLiteral("guideFindStatus"));
    auto* shut = new QToolButton(bar_);
    shut->setObjectName(QStringLiteral("guideFindClose"));
    shut->setText(QCoreApplication::translate("UserGuide", "Close"));
    shut->setToolTip(QCoreApplication::translate("UserGuide", "Close the find bar (Escape)"));
    row->addWidget(label);
    row->addWidget(field_, 1);
    row->addWidget(previous);
    row->addWidget(next);
    row->addWidget(said_);
    row->addStretch();
    row->addWidget(shut);
    bar_->hide();

    connect(field_, &QLineEdit::textEdited, this, [this] { Find(Direction::FromHere); });
    // Enter finds the next match, Shift+Enter the one before.
    connect(field_, &QLineEdit::returnPressed, this, [this] {
      Find(QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier) ? Direction::Backward
                                                                            : Direction::Forward);
    });
    connect(next, &QToolButton::clicked, this, [this] { Find(Direction::Forward); });
    connect(previous, &QToolButton::clicked, this, [this] { Find(Direction::Backward); });
    connect(shut, &QToolButton::clicked, this, &GuideBrowser::CloseFindBar);

    const auto shortcut = [this](auto keys, auto action) {
      connect(new QShortcut(keys, this), &QShortcut::activated, this, action);
    };
    shortcut(QKeySequence::Find, [this] { OpenFindBar(); });
    shortcut(QKeySequence::FindNext, [this] { OpenFindBar(Direction::Forward); });
    shortcut(QKeySequence::FindPrevious, [this] { OpenFindBar(Direction::Backward); });
    shortcut(QKeySequence::Close, [this] { close(); });
    // Escape closes the find bar first, then the window.
    shortcut(QKeySequence(Qt::Key_Escape), [this] {
      if (bar_->isVisible()) {
        CloseFindBar();
      } else {
        close();
      }
    });
  }

 protected:
  // Every load of the guide names its headings, so that the links of the
  // contents (#the-window ...) have somewhere to go. A link within the page
  // loads it anew as well.
  void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override {
    QTextBrowser::doSetSource(name, type);
    NameHeadings(*document());
    // The load went to the named place before the headings had their names.
    if (!name.fragment().isEmpty()) scrollToAnchor(name.fragment());
  }

  void resizeEvent(QResizeEvent* event) override {
    QTextBrowser::resizeEvent(event);
    PlaceFindBar();
  }

 private:
  enum class Direction { Forward, Backward, FromHere };

  // Names each heading as the links to it spell it: the heading's words in
  // lower case, joined by hyphens, punctuation left out; a second heading
  // of the same words gets "-1", a third "-2". Naming them again changes
  // nothing.
  static void NameHeadings(QTextDocument& document) {
    QSet<QString> taken;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
      if (block.blockFormat().headingLevel() == 0 || block.length() <= 1) continue;
      QString name;
      for (const QChar c : block.text().trimmed().toLower()) {
        if (c.isLetterOrNumber() || c == u'-' || c == u'_') {
          name += c;
        } else if (c == u' ') {
          name += u'-';
        }
      }
      const QString base = name;
      for (int k = 1; taken.contains(name); ++k) name = base + u'-' + QString::number(k);
      taken.insert(name);
      QTextCursor cursor(block);
      cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
      QTextCharFormat anchor;
      anchor.setAnchor(true);
      anchor.setAnchorNames({name});
      cursor.mergeCharFormat(anchor);
    }
  }

  void OpenFindBar(std::optional<Direction> find = std::nullopt) {
    if (!bar_->isVisible()) {
      bar_->show();
      PlaceFindBar();
    }
    if (find && !field_->text().isEmpty()) {
      Find(*find);
      return;
    }
    field_->setFocus(Qt::ShortcutFocusReason);
    field_->selectAll();
  }

  void CloseFindBar() {
    // The page takes the keyboard back first, with the match still marked:
    // hiding the field that has it would pass it on as Tab does, which
    // marks the next link of the page instead.
    setFocus(Qt::OtherFocusReason);
    bar_->hide();
    said_->clear();
    PlaceFindBar();
  }

  void PlaceFindBar() {
    const int height = bar_->isVisible() ? bar_->sizeHint().height() : 0;
    setViewportMargins(0, 0, 0, height);
    if (height == 0) return;
    const QRect page = viewport()->geometry();
    bar_->setGeometry(page.left(), page.bottom() + 1, page.width(), height);
  }

  // Qt's own search of the document, from the match shown (or the cursor)
  // on; at the end it starts again from the other end.
  void Find(Direction direction) {
    const QString text = field_->text();
    said_->clear();
    QTextCursor from = textCursor();
    if (text.isEmpty()) {
      from.clearSelection();
      setTextCursor(from);
      return;
    }
    // While the words are typed the match grows where it stands.
    if (direction == Direction::FromHere) {
      from.setPosition(from.selectionStart());
      setTextCursor(from);
    }
    const QTextDocument::FindFlags flags =
        direction == Direction::Backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    if (find(text, flags)) return;
    QTextCursor wrapped(document());
    wrapped.movePosition(direction == Direction::Backward ? QTextCursor::End : QTextCursor::Start);
    setTextCursor(wrapped);
    if (find(text, flags)) {
      said_->setText(direction == Direction::Backward
                         ? QCoreApplication::translate("UserGuide", "From the end")
                         : QCoreApplication::translate("UserGuide", "From the top"));
      return;
    }
    setTextCursor(from);
    said_->setText(QCoreApplication::translate("UserGuide", "Not found"));
  }

  QWidget* bar_;
  QLineEdit* field_ = nullptr;
  QLabel* said_ = nullptr;
};

}  // namespace

QString UserGuideMarkdown() {
  InitGuideResources();
  QFile file(GuideFile(QStringLiteral("user-guide.md")));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

QTextBrowser* ShowUserGuide(QWidget* parent) {
  InitGuideResources();
  auto* browser = parent != nullptr ? parent->findChild<QTextBrowser*>(kGuideWindowName) : nullptr;
  if (browser == nullptr) {
    browser = new GuideBrowser(parent);
    // A window of its own beside the designed one, not a control inside it.
    browser->setWindowFlag(Qt::Window);
    browser->setObjectName(kGuideWindowName);
    browser->setAttribute(Qt::WA_DeleteOnClose, false);
    browser->setWindowTitle(QCoreApplication::translate("UserGuide", "Tonvale user guide"));
    browser->setOpenExternalLinks(true);
    // The guide and its pictures come from the resource; a relative link
    // such as images/window.png is found beside the guide.
    browser->setSource(QUrl(QStringLiteral("qrc") + GuideFile(QStringLiteral("user-guide.md"))),
                       QTextDocument::MarkdownResource);
    browser->resize(1040, 900);
  }
  browser->show();
  browser->raise();
  browser->activateWindow();
  return browser;
}

// The titles are the examples' own (English); the menu shows them translated.
QList<ExampleEntry> ExampleEntries() {
  return {
      {QStringLiteral(QT_TRANSLATE_NOOP("Examples", "Density step: reflection and transmission")),
       QStringLiteral("density-step.txt")},
      {QStringLiteral(QT_TRANSLATE_NOOP("Examples", "Heavy bead")),
       QStringLiteral("heavy-bead.txt")},
      {QStringLiteral(QT_TRANSLATE_NOOP("Examples", "Travelling pulse")),
       QStringLiteral("travelling-pulse.txt")},
      {QStringLiteral(QT_TRANSLATE_NOOP("Examples", "Standing wave, mode 3")),
       QStringLiteral("standing-wave-mode-3.txt")},
      {QStringLiteral(QT_TRANSLATE_NOOP("Examples", "String of 7 masses")),
       QStringLiteral("seven-masses.txt")},
      {QStringLiteral(QT_TRANSLATE_NOOP("Examples", "Pulse reflecting from a free end")),
       QStringLiteral("free-end-reflection.txt")},
      {QStringLiteral(QT_TRANSLATE_NOOP("Examples", "Standing wave driven at resonance")),
       QStringLiteral("driven-standing-wave.txt")},
      {QStringLiteral(QT_TRANSLATE_NOOP("Examples", "Damped pluck")),
       QStringLiteral("damped-pluck.txt")},
      {QStringLiteral(QT_TRANSLATE_NOOP("Examples", "\"Infinite\" string: open ends")),
       QStringLiteral("open-ends.txt")},
      {QStringLiteral(QT_TRANSLATE_NOOP("Examples", "String at tension 4")),
       QStringLiteral("tension-4.txt")},
  };
}

namespace {

const QTemporaryDir& ExampleCopyFolder() {
  static const QTemporaryDir folder;
  return folder;
}

}  // namespace

bool IsTemporaryExampleCopy(const QString& path) {
  const QTemporaryDir& folder = ExampleCopyFolder();
  return folder.isValid() && QFileInfo(path).absoluteDir() == QDir(folder.path());
}

QString ExamplePath(const QString& file) {
  // Installed: <prefix>/bin/tonvale and <prefix>/share/tonvale/examples.
  const QString installed = QDir(QCoreApplication::applicationDirPath())
                                .filePath(QStringLiteral("../share/tonvale/examples/") + file);
  if (QFileInfo(installed).isFile()) return QDir::cleanPath(installed);

  InitGuideResources();
  // Not installed (a build folder): the bundled copy, written out once into
  // a temporary folder that is removed when the program ends.
  const QTemporaryDir& folder = ExampleCopyFolder();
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
    window.platform.ShowMessage(
        QCoreApplication::translate("UserGuide",
                                    "The example %1 cannot be found.  Please read it with Read "
                                    "Setup from the examples folder.")
            .arg(file)
            .toStdString());
    return;
  }
  window.ReadSetupFrom(path.toStdString());
}

QMenu* CreateExampleMenu(frmTonvale& window, QWidget* parent) {
  auto* menu = new QMenu(QCoreApplication::translate("UserGuide", "Open E&xample"), parent);
  menu->setObjectName(QStringLiteral("menuExamples"));
  for (const ExampleEntry& e : ExampleEntries()) {
    QAction* action =
        menu->addAction(QCoreApplication::translate("Examples", e.title.toUtf8().constData()));
    action->setObjectName(QStringLiteral("actExample_") + e.file);
    const QString file = e.file;
    QObject::connect(action, &QAction::triggered, &window,
                     [&window, file] { OpenExample(window, file); });
  }
  return menu;
}

}  // namespace tonvale
