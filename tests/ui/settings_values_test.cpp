// The settings as the window reads them: a settings file that is no regular
// file is never opened; unusable values give the defaults; a remembered zoom
// fits the screen; the recent-files list is kept short; a recent entry that
// is no regular file says so.

#include "ui/desktop/settings_values.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <limits>

#include "ui/binding/frm_tonvale.h"
#include "ui/desktop/desktop_window.h"
#include "ui/desktop/recent_files.h"
#include "ui/desktop/status_line.h"
#include "ui/qt_app.h"
#include "ui/scripted_platform.h"

namespace tonvale {
namespace {

class SettingsValuesTest : public test::WidgetTest {
 protected:
  SettingsValuesTest() { test::FreshSettings(); }
  ~SettingsValuesTest() override { QSettings().clear(); }

  test::ScriptedPlatform platform;
};

TEST_F(SettingsValuesTest, AZoomSettingIsAWholePercentFromFiftyToThreeHundred) {
  const struct {
    QVariant stored;
    std::optional<int> taken;
  } cases[] = {
      {QVariant(125), 125},
      {QVariant(QStringLiteral("125")), 125},  // as the settings file gives it back
      {QVariant(QStringLiteral(" 90 ")), 90},
      {QVariant(50), 50},
      {QVariant(300), 300},
      {QVariant(125.0), 125},
      {QVariant(-5), std::nullopt},
      {QVariant(49), std::nullopt},
      {QVariant(301), std::nullopt},
      {QVariant(1000000000), std::nullopt},
      {QVariant(QStringLiteral("1e9")), std::nullopt},
      {QVariant(std::numeric_limits<double>::quiet_NaN()), std::nullopt},
      {QVariant(QStringLiteral("nan")), std::nullopt},
      {QVariant(125.5), std::nullopt},
      {QVariant(QStringLiteral("big")), std::nullopt},
      {QVariant(true), std::nullopt},
      {QVariant(QStringList{QStringLiteral("100"), QStringLiteral("200")}), std::nullopt},
      {QVariant(), std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ZoomSetting(c.stored), c.taken) << c.stored.toString().toStdString();
  }
}

TEST_F(SettingsValuesTest, ARememberedZoomAboveActualSizeIsCutToWhatFitsTheScreen) {
  const QSize client(992, 699), around(16, 100);
  const struct {
    int percent;
    QSize available;
    int fits;
  } cases[] = {
      {300, {1920, 1200}, 150},  // 175 % is 1323 pixels high
      {150, {1920, 1200}, 150}, {150, {1920, 1080}, 125}, {133, {1920, 1200}, 133},
      {300, {3840, 2400}, 300}, {200, {800, 600}, 100},   {90, {800, 600}, 90},
      {50, {800, 600}, 50},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ZoomThatFits(c.percent, client, around, c.available), c.fits) << c.percent;
  }
}

// The window itself: an unusable zoom starts as a first start does, one too
// large for the offscreen screen (800 x 600) at 100 %.
TEST_F(SettingsValuesTest, TheWindowStartsWithAUsableZoomThatFits) {
  QSettings().remove(QStringLiteral("view/zoomPercent"));
  int firstStart = 0;
  {
    DesktopWindow window{platform};
    firstStart = window.ZoomPercent();
  }
  ASSERT_LT(firstStart, 100);
  for (const QVariant& bad : {QVariant(-5), QVariant(std::nan("")), QVariant(1e9),
                              QVariant(QStringLiteral("big")), QVariant(QStringList{"1", "2"})}) {
    QSettings().setValue(QStringLiteral("view/zoomPercent"), bad);
    DesktopWindow window{platform};
    EXPECT_EQ(window.ZoomPercent(), firstStart) << bad.toString().toStdString();
  }
  QSettings().setValue(QStringLiteral("view/zoomPercent"), 300);
  DesktopWindow window{platform};
  EXPECT_EQ(window.ZoomPercent(), 100);
}

TEST_F(SettingsValuesTest, TheRecentFilesListKeepsEightTextsAndAMenuOfEight) {
  QStringList many;
  for (int i = 0; i < 10000; ++i) many << QStringLiteral("/s/%1.txt").arg(i);
  QSettings().setValue(QStringLiteral("recentSetupFiles"), many);
  EXPECT_EQ(RecentFiles().List(), many.mid(0, 8));
  DesktopWindow window{platform};
  EXPECT_EQ(window.findChild<QMenu*>(QStringLiteral("menuRecent"))->actions().size(), 8);

  const struct {
    QVariant stored;
    QStringList list;
  } cases[] = {
      {QVariant(QStringLiteral("/s/one.txt")), {QStringLiteral("/s/one.txt")}},
      {QVariant(QStringList{"", "/s/a.txt"}), {QStringLiteral("/s/a.txt")}},
      {QVariant(42), {}},
      {QVariant(true), {}},
  };
  for (const auto& c : cases) EXPECT_EQ(RecentFilesSetting(c.stored, 8), c.list);
}

TEST_F(SettingsValuesTest, ARecentEntryThatIsNoRegularFileSaysSo) {
  QTemporaryDir dir;
  const QString fifo = dir.filePath(QStringLiteral("pipe.txt"));
  ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
  const QString folder = dir.filePath(QStringLiteral("folder.txt"));
  ASSERT_TRUE(QDir().mkdir(folder));
  const QString gone = dir.filePath(QStringLiteral("gone.txt"));
  DesktopWindow window{platform};
  const struct {
    QString file;
    std::string says;
  } cases[] = {
      {fifo, " is not a regular file."},
      {folder, " is not a regular file."},
      {gone, " is no longer there."},
  };
  for (const auto& c : cases) {
    RecentFiles().Add(c.file);
    window.OpenRecent(c.file);
    ASSERT_FALSE(platform.Shown().empty());
    EXPECT_EQ(platform.Shown().back().text,
              "The file " + c.file.toStdString() + c.says +
                  "  It has been taken off the list of recent files.");
    EXPECT_FALSE(RecentFiles().List().contains(c.file));
  }
}

// A pipe where the settings file belongs would block Qt's reading of it for
// ever: it is found before, the settings go to a spare folder for this run,
// and the status line says so. The pipe is neither read nor written.
TEST_F(SettingsValuesTest, ASettingsFileThatIsNoRegularFileIsLeftAlone) {
  QTemporaryDir config, spare;
  ASSERT_TRUE(QDir(config.path()).mkdir(QStringLiteral("Tonvale")));
  const QString application = config.filePath(QStringLiteral("Tonvale/Tonvale.conf"));
  const QString organisation = config.filePath(QStringLiteral("Tonvale.conf"));
  const QStringList files{application, organisation};
  EXPECT_EQ(UnusableSettingsFile(files), std::nullopt);  // absent
  { QFile(application).open(QIODevice::WriteOnly); }
  EXPECT_EQ(UnusableSettingsFile(files), std::nullopt);  // a regular file
  ASSERT_TRUE(QDir(config.path()).mkdir(QStringLiteral("Tonvale.conf")));
  EXPECT_EQ(UnusableSettingsFile(files), organisation);  // a folder
  QFile::remove(application);
  ASSERT_EQ(::mkfifo(application.toLocal8Bit().constData(), 0600), 0);
  EXPECT_EQ(UnusableSettingsFile(files), application);
  const QString link = config.filePath(QStringLiteral("link.conf"));
  ASSERT_TRUE(QFile::link(application, link));
  EXPECT_EQ(UnusableSettingsFile({link}), link);

  // The files Qt reads are among those checked.
  EXPECT_TRUE(SettingsFiles().size() >= 2);
  for (const QString& file : SettingsFiles()) EXPECT_TRUE(file.endsWith(".conf"));

  const QString usual = QSettings().fileName();
  EXPECT_EQ(GuardSettingsFiles({organisation + ".absent"}, spare.path()), QString());
  EXPECT_EQ(QSettings().fileName(), usual);
  const QString note = GuardSettingsFiles(files, spare.path());
  EXPECT_EQ(note, "The settings file " + application +
                      " is not a regular file: the window starts with its defaults and keeps no "
                      "settings this time.");
  EXPECT_TRUE(QSettings().fileName().startsWith(spare.path()));
  {
    DesktopWindow window{platform};
    window.ShowStartNote(note);
    EXPECT_EQ(window.Status().currentMessage(), note);
    window.SetZoomPercent(125);  // written to the spare folder
  }
  QFileInfo pipe(application);
  EXPECT_FALSE(pipe.isFile());
  EXPECT_TRUE(pipe.exists());
  // The test program's own settings folder again.
  const QString usualFolder = QFileInfo(QFileInfo(usual).path()).path();
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, usualFolder);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, usualFolder);
  EXPECT_EQ(QSettings().fileName(), usual);
}

}  // namespace
}  // namespace tonvale
