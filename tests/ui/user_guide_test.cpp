// Help > User guide and File > Open Example: the bundled guide is the one
// in docs/, it shows with its pictures, and every example opens.
#include "ui/user_guide.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVariant>
#include <QWidget>
#include <cstdlib>

#include "example_setups.h"
#include "files/setup_file.h"
#include "ui/desktop_window.h"
#include "ui/frm_tonvale.h"
#include "ui/qt_app.h"
#include "ui/scripted_platform.h"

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
  EXPECT_EQ(titles.size(), 5);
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

}  // namespace
}  // namespace tonvale
