// make screenshots runs and writes every picture the guide and the README
// show, each a real picture of the window.
#include "ui/screenshots.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include "support/temp_folder.h"
#include "ui/qt_app.h"

namespace tonvale {
namespace {

class ScreenshotsTest : public test::WidgetTest {};

TEST_F(ScreenshotsTest, WritesEveryPictureTheGuideShows) {
  test::TempFolder folder("shots");
  const QString out = QString::fromStdString(folder.path().string());
  const QStringList failed = test::MakeScreenshots(out, QStringLiteral(TONVALE_EXAMPLES_DIR));
  EXPECT_TRUE(failed.isEmpty()) << failed.join(u' ').toStdString();

  QFile guide(QStringLiteral(TONVALE_DOCS_DIR "/user-guide.md"));
  ASSERT_TRUE(guide.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(guide.readAll());
  QImage first;
  for (const QString& name : test::ScreenshotNames()) {
    SCOPED_TRACE(name.toStdString());
    const QImage image(out + u'/' + name);
    ASSERT_FALSE(image.isNull());
    EXPECT_GE(image.width(), 900);
    EXPECT_GE(image.height(), 600);
    // Every picture is one the guide uses, and the pictures differ.
    EXPECT_TRUE(text.contains(QStringLiteral("(images/") + name + u')'));
    if (first.isNull()) {
      first = image;
    } else {
      EXPECT_NE(image, first);
    }
  }
}

}  // namespace
}  // namespace tonvale
