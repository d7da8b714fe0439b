// Help > User guide and File > Open Example: the bundled guide is the one
// in docs/, it shows with its pictures, and every example opens.
#include "ui/desktop/user_guide.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QVariant>
#include <QWidget>
#include <cstdlib>
#include <vector>

#include "example_setups.h"
#include "files/setup_file.h"
#include "ui/binding/frm_tonvale.h"
#include "ui/desktop/desktop_window.h"
#include "ui/desktop/recent_files.h"
#include "ui/qt_app.h"
#include "ui/scripted_platform.h"
#include "ui/widgets/caption_button.h"

namespace tonvale {
namespace {

class UserGuideTest : public test::WidgetTest {};

TEST_F(UserGuideTest, BundledGuideIsTheOneInDocs) {
  QFile file(QStringLiteral(TONVALE_DOCS_DIR "/user-guide.md"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(UserGuideMarkdown(), QString::fromUtf8(file.readAll()));
}

TEST_F(UserGuideTest, OpensOnceWithItsHeadingsAndPictures) {
  QWidget owner;
  QTextBrowser* browser = ShowUserGuide(&owner);
  ASSERT_NE(browser, nullptr);
  EXPECT_TRUE(browser->isVisible());
  EXPECT_TRUE(browser->isWindow());
  const QString text = browser->document()->toPlainText();
  for (const char* heading : {"Tonvale user guide", "Traps, and what to do", "The five schemes",
                              "Keyboard shortcuts", "Troubleshooting"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(heading))) << heading;
  }
  // Markdown was rendered: the table of the schemes became a table.
  EXPECT_FALSE(text.contains(QStringLiteral("|---|")));
  for (const char* picture :
       {"images/window.png", "images/after-run.png", "images/density-step.png"}) {
    const QVariant image = browser->document()->resource(
        QTextDocument::ImageResource, browser->source().resolved(QUrl(QString::fromUtf8(picture))));
    EXPECT_TRUE(image.isValid()) << picture;
  }
  if (const char* path = std::getenv("TONVALE_GUIDE_PNG")) {
    browser->resize(820, 1400);
    EXPECT_TRUE(browser->grab().save(QString::fromLocal8Bit(path)));
  }
  // A second F1 raises the same window.
  EXPECT_EQ(ShowUserGuide(&owner), browser);
  browser->close();
  EXPECT_EQ(ShowUserGuide(&owner), browser);
}

// The guide's in-page links, the contents above all: a click on each
// brings its heading, the one of the link's own words, to the top of the
// window (or as far up as the end of the guide allows).
TEST_F(UserGuideTest, EveryInPageLinkLeadsToItsHeading) {
  QWidget owner;
  QTextBrowser* browser = ShowUserGuide(&owner);
  browser->resize(820, 700);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(browser));
  QTextDocument& document = *browser->document();
  // Each link: its text, its target and a place inside it.
  struct Link {
    QString text, target;
    int position;
  };
  std::vector<Link> links;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      const QString href = f.charFormat().anchorHref();
      if (href.startsWith(u'#')) links.push_back({f.text(), href.mid(1), f.position() + 1});
    }
  }
  ASSERT_GE(links.size(), 9u);  // the contents at least
  QScrollBar* bar = browser->verticalScrollBar();
  for (const Link& link : links) {
    SCOPED_TRACE(link.target.toStdString());
    QTextCursor at(&document);
    at.setPosition(link.position);
    // The link near the top of the view.
    bar->setValue(int(document.documentLayout()->blockBoundingRect(at.block()).top()) - 40);
    const int before = bar->value();
    const QPoint click = browser->cursorRect(at).center();
    ASSERT_TRUE(browser->viewport()->rect().contains(click));
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, click);
    // The heading at the top of the view now.
    QTextCursor top = browser->cursorForPosition(QPoint(4, 4));
    QTextBlock heading = top.block();
    // The top may fall in the margin just above the heading.
    if (heading.blockFormat().headingLevel() == 0) heading = heading.next();
    if (bar->value() == bar->maximum() && bar->value() > 0) {
      // Near the end the heading stands lower; it is the named one.
      for (heading = top.block(); heading.isValid() && heading.text() != link.text;) {
        heading = heading.next();
      }
    }
    ASSERT_TRUE(heading.isValid());
    EXPECT_NE(bar->value(), before);
    EXPECT_GT(heading.blockFormat().headingLevel(), 0);
    EXPECT_EQ(heading.text(), link.text);
  }
}

// Ctrl+F opens a find bar under the page; the match is found as the words
// are typed, Enter and F3 go on to the next, Shift+Enter and Shift+F3 back,
// both round the ends; Escape closes the bar and then the window.
TEST_F(UserGuideTest, CtrlFFindsInTheGuide) {
  QWidget owner;
  QTextBrowser* browser = ShowUserGuide(&owner);
  QApplication::setActiveWindow(browser);
  ASSERT_TRUE(QTest::qWaitForWindowActive(browser));
  auto* bar = browser->findChild<QWidget*>(QStringLiteral("guideFindBar"));
  auto* field = browser->findChild<QLineEdit*>(QStringLiteral("guideFindField"));
  auto* said = browser->findChild<QLabel*>(QStringLiteral("guideFindStatus"));
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(field, nullptr);
  ASSERT_NE(said, nullptr);
  EXPECT_FALSE(bar->isVisible());

  QTest::keyClick(browser, Qt::Key_F, Qt::ControlModifier);
  ASSERT_TRUE(bar->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), field);
  // The bar stands below the page, not over it.
  EXPECT_LE(browser->viewport()->geometry().bottom(), bar->geometry().top());

  // Every place of the word, as the document's own search finds them.
  const QString word = QStringLiteral("Snapshot 0");
  std::vector<int> places;
  for (QTextCursor c = browser->document()->find(word); !c.isNull();
       c = browser->document()->find(word, c)) {
    places.push_back(c.selectionStart());
  }
  ASSERT_GE(places.size(), 2u);
  const auto shown = [&] {
    const QTextCursor c = browser->textCursor();
    EXPECT_EQ(c.selectedText().toLower(), word.toLower());
    return c.selectionStart();
  };
  QTest::keyClicks(field, QStringLiteral("snapshot"));
  EXPECT_EQ(browser->textCursor().selectedText().toLower(), QStringLiteral("snapshot"));
  QTest::keyClicks(field, QStringLiteral(" 0"));  // the match grows from where it is
  EXPECT_EQ(shown(), places[0]);
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_EQ(shown(), places[1]);
  QTest::keyClick(field, Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(shown(), places[0]);
  QTest::keyClick(field, Qt::Key_Return, Qt::ShiftModifier);  // round to the last
  EXPECT_EQ(shown(), places.back());
  EXPECT_FALSE(said->text().isEmpty());
  QTest::keyClick(field, Qt::Key_F3);  // round to the first
  EXPECT_EQ(shown(), places[0]);
  QTest::keyClick(field, Qt::Key_F3);
  EXPECT_EQ(shown(), places[1]);
  EXPECT_TRUE(said->text().isEmpty());
  QTest::keyClick(field, Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_EQ(shown(), places[0]);
  // The page scrolled to show the match.
  EXPECT_TRUE(browser->viewport()->rect().contains(browser->cursorRect().center()));

  // Words that are not there: said, and the last match stays.
  QTest::keyClicks(field, QStringLiteral("zzq"));
  EXPECT_EQ(said->text(), QStringLiteral("Not found"));
  EXPECT_EQ(browser->textCursor().selectionStart(), places[0]);

  field->clear();
  QTest::keyClicks(field, word);
  EXPECT_EQ(shown(), places[0]);
  EXPECT_TRUE(said->text().isEmpty());
  if (const char* path = std::getenv("TONVALE_GUIDE_FIND_PNG")) {
    EXPECT_TRUE(browser->grab().save(QString::fromLocal8Bit(path)));
  }

  QTest::keyClick(field, Qt::Key_Escape);
  EXPECT_FALSE(bar->isVisible());
  EXPECT_TRUE(browser->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), browser);
  // The page reaches down to the frame again (or to its scroll bar).
  const QScrollBar* across = browser->horizontalScrollBar();
  EXPECT_EQ(browser->viewport()->geometry().bottom() +
                (across->isVisible() ? across->parentWidget()->height() : 0),
            browser->rect().bottom() - browser->frameWidth());
  // F3 with the bar closed opens it and goes on with the same words.
  QTest::keyClick(browser, Qt::Key_F3);
  EXPECT_TRUE(bar->isVisible());
  EXPECT_EQ(shown(), places[1]);
  QTest::keyClick(browser, Qt::Key_Escape);
  QTest::keyClick(browser, Qt::Key_Escape);
  EXPECT_FALSE(browser->isVisible());
}

TEST_F(UserGuideTest, EveryExampleOpensThroughReadSetup) {
  const auto setups = examples::BuildExampleSetups();
  const QList<ExampleEntry> entries = ExampleEntries();
  ASSERT_EQ(entries.size(), static_cast<qsizetype>(setups.size()));
  for (qsizetype i = 0; i < entries.size(); ++i) {
    const ExampleEntry& e = entries[i];
    SCOPED_TRACE(e.file.toStdString());
    EXPECT_EQ(e.title.toStdString(), setups[static_cast<size_t>(i)].title);
    EXPECT_EQ(e.file.toStdString(), setups[static_cast<size_t>(i)].file);
    const QString path = ExamplePath(e.file);
    ASSERT_FALSE(path.isEmpty());
    test::ScriptedPlatform platform;
    frmTonvale window{platform};
    window.ReadSetupFrom(path.toStdString());
    EXPECT_TRUE(platform.Shown().empty());  // no refusal, no warning
    const SetupReading r = ReadSetupFile(path.toStdString());
    ASSERT_TRUE(r.Data.has_value());
    EXPECT_EQ(window.m.NGridCells, r.Data->NGridCells);
    EXPECT_EQ(window.m.NDifferenceScheme, r.Data->NDifferenceScheme);
  }
  EXPECT_TRUE(ExamplePath(QStringLiteral("no-such-example.txt")).isEmpty());
}

// F1 (Help > User Guide) opens the guide; File > Open Example reads the
// example chosen; an example that cannot be had is told in a message and
// changes nothing.
TEST_F(UserGuideTest, WindowOpensTheGuideAndTheExamples) {
  test::FreshSettings();
  test::ScriptedPlatform platform;
  DesktopWindow desktop{platform};
  frmTonvale& window = desktop.Form();
  desktop.show();
  desktop.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&desktop));
  QTest::keyClick(window.txtNGridCells, Qt::Key_F1);
  auto* guide = desktop.findChild<QTextBrowser*>();
  ASSERT_NE(guide, nullptr);
  EXPECT_TRUE(guide->isVisible());
  guide->close();

  auto* examples = desktop.findChild<QMenu*>(QStringLiteral("menuExamples"));
  ASSERT_NE(examples, nullptr);
  QStringList titles;
  for (const QAction* a : examples->actions()) titles << a->text();
  EXPECT_EQ(titles.size(), 10);
  EXPECT_TRUE(titles.contains(QStringLiteral("String of 7 masses")));
  auto* seven = examples->findChild<QAction*>(QStringLiteral("actExample_seven-masses.txt"));
  ASSERT_NE(seven, nullptr);
  seven->trigger();
  EXPECT_EQ(window.m.NGridCells, 7);
  EXPECT_EQ(window.m.NDifferenceScheme, 2);
  EXPECT_EQ(window.m.Y[4], 0.01);
  EXPECT_TRUE(platform.Shown().empty());

  const StringModel before = window.m;
  OpenExample(window, QStringLiteral("no-such-example.txt"));
  ASSERT_EQ(platform.Shown().size(), 1u);
  EXPECT_NE(platform.Shown()[0].text.find("no-such-example.txt"), std::string::npos);
  EXPECT_EQ(window.m.NGridCells, before.NGridCells);
  EXPECT_EQ(window.m.Y[4], before.Y[4]);
}

// Not installed, Open Example reads a copy in a temporary folder, gone
// when the program ends: Open Recent does not list it, nor anything else
// written into that folder, while a file of the student's own is listed.
TEST_F(UserGuideTest, TheTemporaryCopyOfAnExampleIsNoRecentFile) {
  test::FreshSettings();
  test::ScriptedPlatform platform;
  DesktopWindow desktop{platform};
  frmTonvale& window = desktop.Form();
  auto* recent = desktop.findChild<QMenu*>(QStringLiteral("menuRecent"));
  ASSERT_NE(recent, nullptr);
  const QString copy = ExamplePath(QStringLiteral("heavy-bead.txt"));
  ASSERT_TRUE(IsTemporaryExampleCopy(copy));  // the tests run from the build folder
  EXPECT_FALSE(IsTemporaryExampleCopy(QStringLiteral(TONVALE_DOCS_DIR "/heavy-bead.txt")));

  desktop.findChild<QAction*>(QStringLiteral("actExample_heavy-bead.txt"))->trigger();
  EXPECT_TRUE(platform.Shown().empty());
  EXPECT_EQ(window.m.NGridCells, ReadSetupFile(copy.toStdString()).Data->NGridCells);
  EXPECT_TRUE(RecentFiles().List().isEmpty());
  EXPECT_FALSE(recent->isEnabled());

  const QTemporaryDir elsewhere;
  ASSERT_TRUE(elsewhere.isValid());
  const QString nextToTheCopy = QFileInfo(copy).dir().filePath(QStringLiteral("mine.txt"));
  const QString own = elsewhere.filePath(QStringLiteral("mine.txt"));
  for (const QString& file : {nextToTheCopy, own}) {
    platform.QueueFile(file.toStdString());
    window.cmdWriteSetUp->click();
  }
  for (const test::ShownBox& b : platform.Shown()) EXPECT_EQ(b.kind, test::BoxKind::File) << b.text;
  EXPECT_EQ(RecentFiles().List(), QStringList{own});
  EXPECT_TRUE(recent->isEnabled());
}

}  // namespace
}  // namespace tonvale
