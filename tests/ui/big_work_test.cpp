// Big work through the window: a setup file with every cell selected, and a
// run after it, give the same model, surfaces and screen as drawing each
// figure the moment it comes; a long plot-file save shows its progress, can
// be cancelled, and holds the run still.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <filesystem>
#include <fstream>

#include "files/elements.h"
#include "files/setup_file.h"
#include "support/file_contents.h"
#include "support/temp_folder.h"
#include "ui/binding/frm_tonvale.h"
#include "ui/qt_app.h"
#include "ui/scripted_platform.h"
#include "ui/widgets/picture_surface.h"
#include "ui/window_driver.h"

namespace tonvale {
namespace {

namespace fs = std::filesystem;

class BigWorkTest : public test::WidgetTest {
 protected:
  void SetUp() override { dir = scratch.path(); }

  test::TempFolder scratch{"big-work"};
  fs::path dir;
};

std::vector<PictureSurface*> Surfaces(const frmTonvale& window) {
  return {window.pctDisplacementPlot, window.pctDensityPlot, window.pctVelocityPlot,
          window.pctSpaceTime};
}

TEST_F(BigWorkTest, ReadingEveryCellSelectedAndRunningGiveThePicturesOfDrawingEachFigureAtOnce) {
  // 501 cells, every one selected, on a hump with some velocity, so that
  // the squares of neighbouring cells overlap on every plot.
  const int32_t n = 501;
  SetupData d;
  d.NDifferenceScheme = 3;
  d.NGridCells = n;
  d.Periods = 2;
  d.NPlotsPerPeriod = 40;
  d.NSelected = n;
  d.Rows.push_back({0, 0, 1, 0});
  for (int32_t c = 1; c <= n; ++c) {
    const double s = double(c) / (n + 1);
    d.Rows.push_back({c, 0.04 * s * (1 - s), 1.0 + s, 0.001 * (s - 0.5)});
  }
  d.Rows.push_back({n + 1, 0, 1, 0});
  StringSink sink;
  ASSERT_TRUE(WriteSetup(d, sink));
  const fs::path path = dir / "all.txt";
  std::ofstream(path, std::ios::binary) << sink.text();

  test::ScriptedPlatform plainPlatform;
  frmTonvale plain{plainPlatform};
  for (PictureSurface* s : Surfaces(plain)) s->SetDrawEachFigureAtOnce(true);
  plain.show();
  test::ScriptedPlatform usualPlatform;
  frmTonvale usual{usualPlatform};
  usual.show();
  QApplication::processEvents();

  for (auto [window, platform] : {std::pair{&plain, &plainPlatform}, {&usual, &usualPlatform}}) {
    platform->QueueFile(path.string());
    window->cmdReadSetUp_Click();
    EXPECT_EQ(window->m.NSelected, n);
    ASSERT_TRUE(platform->AllAnswersUsed());
  }
  // Read, before any event: the surfaces are complete whenever they are looked at.
  EXPECT_EQ(test::ModelDifferences(plain.m, usual.m), std::vector<std::string>{});
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_TRUE(test::Picture(*Surfaces(plain)[k]) == test::Picture(*Surfaces(usual)[k])) << k;
  }
  EXPECT_GT(test::CountInk(*usual.pctDisplacementPlot), 1000);

  // And on the screen, once the window has answered; the field with the
  // focus of the active window would show its caret.
  QApplication::processEvents();
  if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
  const QImage plainScreen = plain.grab().toImage();
  const QImage usualScreen = usual.grab().toImage();
  EXPECT_TRUE(plainScreen == usualScreen);

  // A run draws every tick, snapshots among them, the same way.
  for (frmTonvale* window : {&plain, &usual}) {
    test::BeginRun(*window);
    for (int tick = 0; tick < 12; ++tick) {
      window->tmrMetronome_Timer();
      if (tick % 4 == 0) QApplication::processEvents();
    }
  }
  EXPECT_GT(usual.m.NStoredStates, 1);
  EXPECT_EQ(test::ModelDifferences(plain.m, usual.m), std::vector<std::string>{});
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_TRUE(test::Picture(*Surfaces(plain)[k]) == test::Picture(*Surfaces(usual)[k])) << k;
  }
}

TEST_F(BigWorkTest, APlotFileSaveShowsProgressAndACancelLeavesTheOldFile) {
  test::ScriptedPlatform platform;
  frmTonvale window{platform};
  test::PasteInto(window.txtNGridCells, "2001");  // 80 blocks of 2003 rows: 12 MB
  test::BeginRun(window);
  for (int i = 0; i < 3; ++i) window.tmrMetronome_Timer();
  ASSERT_GT(window.m.Time, 0.0);

  const fs::path target = dir / "plot.txt";
  std::ofstream(target, std::ios::binary) << "precious";
  // Ticks that fall due while the file is written do not step the string.
  int ticks = 0;
  platform.whileProgress = [&] {
    const double time = window.m.Time;
    window.tmrMetronome_Timer();
    EXPECT_EQ(window.m.Time, time);
    ++ticks;
  };
  platform.QueueFile(target.string());
  platform.QueueProgressCancel(5);
  window.cmdWritePlotFile_Click();
  ASSERT_EQ(platform.Progresses().size(), 1u);
  EXPECT_EQ(platform.Progresses()[0].label, "Writing the plot file " + target.string());
  EXPECT_EQ(platform.Progresses()[0].steps, 5);
  EXPECT_EQ(ticks, 5);
  EXPECT_EQ(platform.Shown().size(), 1u);  // the dialog; a cancel needs no message
  EXPECT_EQ(test::FileContents(target), "precious");
  std::vector<fs::path> files(fs::directory_iterator(dir), fs::directory_iterator{});
  EXPECT_EQ(files, std::vector<fs::path>{target});
  EXPECT_EQ(platform.BusyDepth(), 0);
  EXPECT_GT(platform.BusyCalls(), 0);

  // The run goes on after the save, and a save left to run replaces the file.
  const double time = window.m.Time;
  window.tmrMetronome_Timer();
  EXPECT_GT(window.m.Time, time);
  platform.whileProgress = nullptr;
  platform.QueueFile(target.string());
  window.cmdWritePlotFile_Click();
  ASSERT_EQ(platform.Progresses().size(), 2u);
  const auto& whole = platform.Progresses()[1];
  EXPECT_GT(whole.steps, 40);
  const std::string written = test::FileContents(target);
  // Reports come every quarter megabyte or so, up to the end.
  EXPECT_LE(whole.lastDone, int64_t(written.size()));
  EXPECT_GT(whole.lastDone, int64_t(written.size()) - 512 * 1024);
  EXPECT_EQ(written.substr(0, 19), "\"NDifferenceScheme\"");
  EXPECT_TRUE(platform.AllAnswersUsed());
}

}  // namespace
}  // namespace tonvale
