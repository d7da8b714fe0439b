// Help > User guide and File > Open Example: the bundled guide is the one
// in docs/, it shows with its pictures, and every example opens.
#include "ui/user_guide.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVariant>
#include <QWidget>
#include <cstdlib>

#include "example_setups.h"
#include "files/setup_file.h"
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

}  // namespace
}  // namespace tonvale
