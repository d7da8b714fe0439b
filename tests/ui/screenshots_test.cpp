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

  QImage first;
  for (const QString& name : test::ScreenshotNames()) {
    SCOPED_TRACE(name.toStdString());
    // The window in a language is shown by the guide of the language.
    const QString language =
        name.startsWith(QStringLiteral("window-")) ? name.mid(7, 2) : QString();
    QFile guide(QStringLiteral(TONVALE_DOCS_DIR) +
                (language.isEmpty() ? QString() : u'/' + language) +
                QStringLiteral("/user-guide.md"));
    ASSERT_TRUE(guide.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(guide.readAll());
    const QString path =
        language.isEmpty() ? QStringLiteral("(images/") : QStringLiteral("(../images/");
    const QImage image(out + u'/' + name);
    ASSERT_FALSE(image.isNull());
    EXPECT_GE(image.width(), 900);
    EXPECT_GE(image.height(), 600);
    // Every picture is one the guide uses, and the pictures differ.
    EXPECT_TRUE(text.contains(path + name + u')'));
    if (first.isNull()) {
      first = image;
    } else {
      EXPECT_NE(image, first);
    }
  }
}

}  // namespace
}  // namespace tonvale
