// Saving when the file system lets the program down: a disk that fills up in
// the middle of a plot file, and a folder that disappears while a file is
// written. The file that was there stays as it was and the user is told.

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "files/plot_file.h"
#include "files/safe_save.h"
#include "files/setup_file.h"
#include "model/string_model.h"
#include "support/file_contents.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace tonvale {
namespace {

using test::FileContents;

// A folder of its own; when the machine allows it, a file system of 64 KiB
// is mounted on it, so that a save of any size fills it up.
class TinyDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=64k") == 0;
  }
  void TearDown() override {
    if (mounted_) ::umount(folder_.c_str());
  }
  test::TempFolder temp_{"disk"};
  const fs::path folder_ = temp_.path();
  bool mounted_ = false;
};

TEST_F(TinyDisk, AFullDiskLeavesTheExistingPlotFileIntact) {
  const fs::path target = folder_ / "plot.txt";
  std::ofstream(target, std::ios::binary) << "the plot file of yesterday";
  StringModel m;
  LoadModel(m);  // 80 blocks of 505 lines: about 2 MB

  const SaveResult saved =
      mounted_ ? SavePlotFile(target, m)
               // No file system of our own here: a writer that fails after
               // 64 KiB stands in for the full disk.
               : SaveTextFile(target, [&](TextSink& sink) {
                   StringSink all;
                   WritePlotFile(m, all);
                   return sink.Write(std::string_view(all.text()).substr(0, 65536)) && false;
                 });
  EXPECT_FALSE(saved.Saved);
  EXPECT_NE(saved.Message.find(target.string()), std::string::npos) << saved.Message;
  if (mounted_) {
    EXPECT_NE(saved.Message.find("No space left on device"), std::string::npos) << saved.Message;
  }
  EXPECT_EQ(FileContents(target), "the plot file of yesterday");
  // No temporary file is left behind to fill the disk.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);

  // A small file still fits on the same disk afterwards.
  const fs::path setup = folder_ / "setup.txt";
  EXPECT_TRUE(SaveSetupFile(setup, m).Saved);
  EXPECT_TRUE(ParseSetup(FileContents(setup)).Data.has_value());
}

TEST(SaveFaults, AFolderThatDisappearsDuringTheSaveIsReported) {
  const test::TempFolder temp("gone");
  const fs::path folder = temp.path();
  const fs::path target = folder / "setup.txt";
  const SaveResult saved = SaveTextFile(target, [&](TextSink& sink) {
    const bool first = sink.Write("\"NDifferenceScheme\",    3\r\n");
    std::error_code ec;
    fs::remove_all(folder, ec);  // the folder goes away under the open file
    return first && sink.Write("\"NGridCells\",    501\r\n");
  });
  EXPECT_FALSE(saved.Saved);
  EXPECT_NE(saved.Message.find(target.string()), std::string::npos) << saved.Message;
  EXPECT_FALSE(fs::exists(folder));
}

TEST(SaveFaults, AFileThatDisappearsBeforeItIsReplacedIsWrittenAnew) {
  const test::TempFolder temp("vanish");
  const fs::path folder = temp.path();
  const fs::path target = folder / "setup.txt";
  std::ofstream(target, std::ios::binary) << "old";
  const SaveResult saved = SaveTextFile(target, [&](TextSink& sink) {
    fs::remove(target);  // someone deletes the old file meanwhile
    return sink.Write("new\r\n");
  });
  EXPECT_TRUE(saved.Saved) << saved.Message;
  EXPECT_EQ(FileContents(target), "new\r\n");
  fs::remove_all(folder);
}

}  // namespace
}  // namespace tonvale
