// The string as sound on the desktop: Run > Listen plays through the player
// without holding up the window, says so on the status line when there is no
// audio device, and File > Save Sound as WAV… saves the sound all the same.

#include "ui/desktop/sound_menu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/temp_folder.h"
#include "ui/binding/frm_tonvale.h"
#include "ui/desktop/desktop_window.h"
#include "ui/qt_app.h"
#include "ui/scripted_platform.h"
#include "ui/window_driver.h"

namespace tonvale {
namespace {

// A player with or without a device, keeping what it was given.
class FakePlayer final : public SoundPlayer {
 public:
  explicit FakePlayer(QString unavailable) : unavailable_(std::move(unavailable)) {}
  QString Unavailable() const override { return unavailable_; }
  void Play(const QByteArray& pcm) override {
    played.push_back(pcm);
    playing = true;
  }
  void Stop() override { playing = false; }

  std::vector<QByteArray> played;
  bool playing = false;

 private:
  QString unavailable_;
};

std::string Contents(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class SoundMenuTest : public test::WidgetTest {
 protected:
  SoundMenuTest() {
    test::PasteInto(window.Form().txtNGridCells, "51");
    sound = window.findChild<SoundMenus*>(QStringLiteral("soundMenus"));
  }

  // Installs a fake player and returns it.
  FakePlayer& UsePlayer(const QString& unavailable) {
    auto player = std::make_unique<FakePlayer>(unavailable);
    FakePlayer& p = *player;
    sound->SetPlayer(std::move(player));
    return p;
  }

  QString StatusText() const { return window.statusBar()->currentMessage(); }

  test::ScriptedPlatform platform;
  DesktopWindow window{platform};
  SoundMenus* sound = nullptr;
  test::TempFolder folder{"sound-menu"};
};

TEST_F(SoundMenuTest, NoAudioDeviceIsToldAndSavingStillWorks) {
  ASSERT_NE(sound, nullptr);
  FakePlayer& player = UsePlayer(QStringLiteral("No audio device: nothing to play on."));
  window.Action("actListenProbe")->trigger();
  window.Action("actListenModes")->trigger();
  EXPECT_EQ(StatusText(), QStringLiteral("No audio device: nothing to play on."));
  EXPECT_FALSE(sound->Making());
  EXPECT_TRUE(player.played.empty());

  // The modes' sound was asked for last: that is what is saved, at 1 s.
  window.Action("actLength1")->trigger();
  const auto path = folder / "pluck";
  platform.QueueFile(path.string());
  window.Action("actSaveSoundWav")->trigger();
  const std::string bytes = Contents(folder / "pluck.wav");
  ASSERT_EQ(bytes.size(), 44u + 2u * 44100u);
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  EXPECT_TRUE(StatusText().startsWith(QStringLiteral("Sound saved to ")))
      << StatusText().toStdString();
  EXPECT_TRUE(StatusText().contains(QStringLiteral("the modes'")));
  EXPECT_TRUE(platform.AllAnswersUsed());
  EXPECT_EQ(platform.BusyDepth(), 0);
}

// The real player on Qt Multimedia: on a machine without a device it says so,
// and with one it plays and stops; neither way does it crash.
TEST_F(SoundMenuTest, AudioOutputPlayerNeverCrashes) {
  std::unique_ptr<SoundPlayer> player = MakeAudioOutputPlayer();
  const QString unavailable = player->Unavailable();
  if (!unavailable.isEmpty()) {
    EXPECT_TRUE(unavailable.contains(QStringLiteral("audio device"))) << unavailable.toStdString();
    window.Action("actListenModes")->trigger();
    EXPECT_EQ(StatusText(), unavailable);
    EXPECT_FALSE(sound->Making());
  } else {
    player->Play(QByteArray(4410, '\0'));
    QTest::qWait(20);
  }
  player->Stop();
  player->Stop();
}

// The sound is made in the background and handed to the player; the pitch and
// length chosen are the sound's.
TEST_F(SoundMenuTest, ListenMakesTheSoundAndPlaysIt) {
  FakePlayer& player = UsePlayer({});
  window.Action("actPitch440")->trigger();
  window.Action("actLength1")->trigger();
  QSignalSpy done(sound, &SoundMenus::soundDone);
  window.Action("actListenModes")->trigger();
  EXPECT_TRUE(StatusText().startsWith(QStringLiteral("Making the modes' sound")));
  ASSERT_TRUE(done.wait(20000));
  ASSERT_EQ(player.played.size(), 1u);
  EXPECT_EQ(player.played[0].size(), 2 * 44100);
  EXPECT_TRUE(player.playing);
  EXPECT_TRUE(
      StatusText().startsWith(QStringLiteral("Playing the modes' sound, c/2L at 440 Hz, 1 s")))
      << StatusText().toStdString();
  window.Action("actListenStop")->trigger();
  EXPECT_FALSE(player.playing);
}

// A probe's sound being made is dropped by Stop: nothing is played later.
TEST_F(SoundMenuTest, StopDropsASoundBeingMade) {
  FakePlayer& player = UsePlayer({});
  window.Action("actLength10")->trigger();
  window.Action("actListenProbe")->trigger();
  window.Action("actListenStop")->trigger();
  EXPECT_FALSE(sound->Making());
  QTest::qWait(50);
  EXPECT_TRUE(player.played.empty());
}

// Cancel in the progress box of the save leaves the old file as it was.
TEST_F(SoundMenuTest, CancelledSaveKeepsTheOldFile) {
  UsePlayer({});
  const auto path = folder / "keep.wav";
  std::ofstream(path, std::ios::binary) << "precious";
  platform.QueueFile(path.string());
  platform.QueueProgressCancel(1);
  window.Action("actSaveSoundWav")->trigger();
  EXPECT_EQ(Contents(path), "precious");
  EXPECT_TRUE(platform.AllAnswersUsed());
}

}  // namespace
}  // namespace tonvale
