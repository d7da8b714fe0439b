#include "files/safe_save.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "support/file_contents.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace tonvale {
namespace {

using test::FileContents;

void Put(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary);
  out << text;
}

// A folder of its own for each test, removed at the end.
class SafeSave : public ::testing::Test {
 protected:
  // Names of the files in the folder: a failed save leaves no temporary file.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder_)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  test::TempFolder temp_{"save"};
  const fs::path folder_ = temp_.path();
};

const auto kWriteNew = [](TextSink& sink) {
  return sink.Write("new\r\n") && sink.Write("text\r\n");
};

TEST_F(SafeSave, WritesANewFileAndReplacesAnExistingOne) {
  const fs::path target = folder_ / "setup.txt";
  ASSERT_TRUE(SaveTextFile(target, kWriteNew).Saved);
  EXPECT_EQ(FileContents(target), "new\r\ntext\r\n");

  Put(target, "old");
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const SaveResult r = SaveTextFile(target, kWriteNew);
  EXPECT_TRUE(r.Saved);
  EXPECT_TRUE(r.Message.empty());
  EXPECT_EQ(FileContents(target), "new\r\ntext\r\n");
  EXPECT_EQ(fs::status(target).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Files(), std::vector<std::string>{"setup.txt"});
}

TEST_F(SafeSave, AFailedWriteLeavesTheExistingFileIntact) {
  const fs::path target = folder_ / "plot.txt";
  Put(target, "old contents");
  // The writer gets the first piece out, then the disk is full.
  const SaveResult r =
      SaveTextFile(target, [](TextSink& sink) { return sink.Write("partial") && false; });
  EXPECT_FALSE(r.Saved);
  EXPECT_NE(r.Message.find("The file " + target.string() + " could not be saved: "),
            std::string::npos)
      << r.Message;
  EXPECT_NE(r.Message.find("The file that was there is unchanged."), std::string::npos);
  EXPECT_EQ(FileContents(target), "old contents");
  EXPECT_EQ(Files(), std::vector<std::string>{"plot.txt"});
}

TEST_F(SafeSave, ACancelLeavesTheExistingFileAndNoTemporary) {
  const fs::path target = folder_ / "plot.txt";
  Put(target, "old contents");
  // A megabyte in lines: the progress hears of it several times.
  const auto writeMegabyte = [](TextSink& sink) {
    const std::string line(1022, 'x');
    for (int i = 0; i < 1024; ++i) {
      if (!sink.Write(line) || !sink.Write("\r\n")) return false;
    }
    return true;
  };
  std::vector<int64_t> reports;
  const auto cancelAtThird = [&reports](int64_t done, int64_t total) {
    EXPECT_LE(done, total);
    reports.push_back(done);
    return reports.size() < 3;
  };
  const SaveResult r = SaveTextFile(target, writeMegabyte, 1 << 20, cancelAtThird);
  EXPECT_FALSE(r.Saved);
  EXPECT_TRUE(r.Cancelled);
  EXPECT_TRUE(r.Message.empty());
  EXPECT_EQ(reports, (std::vector<int64_t>{0, 256 * 1024, 512 * 1024}));
  EXPECT_EQ(FileContents(target), "old contents");
  EXPECT_EQ(Files(), std::vector<std::string>{"plot.txt"});

  // Left to run, the same save reports to the end and replaces the file.
  reports.clear();
  const SaveResult whole =
      SaveTextFile(target, writeMegabyte, 1 << 20, [&reports](int64_t done, int64_t) {
        reports.push_back(done);
        return true;
      });
  EXPECT_TRUE(whole.Saved);
  EXPECT_EQ(reports.size(), 5u);
  EXPECT_EQ(fs::file_size(target), 1u << 20);
}

// A process number that no process has: a child that has ended and been
// waited for.
int64_t GoneProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

TEST_F(SafeSave, StaleTemporariesOfTheTargetFromEndedProcessesAreRemoved) {
  const fs::path target = folder_ / "plot.txt";
  Put(target, "old contents");
  const int64_t gone = GoneProcess();
  const std::string stale = TemporaryName(target, gone, 0x0123456789abcdefu);
  const std::string kept[] = {
      // A save of this process (running) and of its parent (running).
      TemporaryName(target, ::getpid(), 1),
      TemporaryName(target, ::getppid(), 2),
      // Another target in the same folder.
      TemporaryName(folder_ / "plot.txt.bak", gone, 3),
      // Names that are almost, but not exactly, ours.
      ".plot.txt.0123456789abcdef.tmp",
      TemporaryName(target, gone, 4) + "~",
      "x" + TemporaryName(target, gone, 5),
      ".plot.txt.tonvale-0" + std::to_string(gone) + "@" +
          TemporaryName(target, 1, 6).substr(std::string(".plot.txt.tonvale-1@").size()),
      ".plot.txt.tonvale-" + std::to_string(gone) + "@other-host-0123456789abcdef.tmp",
      ".plot.txt.tonvale-" + std::to_string(gone) + "@" +
          TemporaryName(target, 1, 7)
              .substr(std::string(".plot.txt.tonvale-1@").size(), std::string::npos) +
          ".tmp",
  };
  Put(folder_ / stale, "left by a killed save");
  for (const std::string& name : kept) Put(folder_ / name, "not ours to remove");
  // A link with the stale form points at a file that must survive.
  const std::string link = TemporaryName(target, gone, 8);
  fs::create_symlink(folder_ / "plot.txt", folder_ / link);

  ASSERT_TRUE(SaveTextFile(target, kWriteNew).Saved);
  EXPECT_EQ(FileContents(target), "new\r\ntext\r\n");
  std::vector<std::string> expected(std::begin(kept), std::end(kept));
  expected.push_back("plot.txt");
  expected.push_back(link);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Files(), expected);
  EXPECT_FALSE(fs::exists(folder_ / stale));
}

TEST_F(SafeSave, AFolderThatCannotBeWrittenIsReported) {
  const SaveResult missing = SaveTextFile(folder_ / "no-such-folder" / "setup.txt", kWriteNew);
  EXPECT_FALSE(missing.Saved);
  EXPECT_NE(missing.Message.find("No such file or directory"), std::string::npos)
      << missing.Message;

  const SaveResult directory = SaveTextFile(folder_, kWriteNew);
  EXPECT_FALSE(directory.Saved);
  EXPECT_TRUE(fs::is_directory(folder_));
}

// The permission checks do not hold for root, so the saves run in a child
// process that gives up root first.
TEST_F(SafeSave, AFolderOrFileThatMayNotBeWrittenIsLeftIntact) {
  using P = fs::perms;
  const P readOnly = P::owner_read | P::owner_exec | P::group_read | P::group_exec |
                     P::others_read | P::others_exec;
  // A folder that cannot be written, holding a file that could be.
  const fs::path lockedFolder = folder_ / "locked";
  const fs::path inLocked = lockedFolder / "setup.txt";
  fs::create_directory(lockedFolder);
  Put(inLocked, "old setup");
  fs::permissions(inLocked, P::all);
  fs::permissions(lockedFolder, readOnly);
  // A folder anyone may write, holding a file its owner keeps read-only.
  const fs::path openFolder = folder_ / "open";
  const fs::path readOnlyFile = openFolder / "plot.txt";
  fs::create_directory(openFolder);
  Put(readOnlyFile, "old plot");
  fs::permissions(readOnlyFile, P::owner_read | P::group_read | P::others_read);
  fs::permissions(openFolder, P::all);
  fs::permissions(folder_, readOnly | P::owner_write);

  EXPECT_EXIT(
      {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(2);
        int failures = 0;
        for (const fs::path& target : {inLocked, readOnlyFile}) {
          const SaveResult r = SaveTextFile(target, kWriteNew);
          const bool reported = !r.Saved && r.Message.find(target.string()) != std::string::npos &&
                                r.Message.find("Permission denied") != std::string::npos;
          if (!reported) ++failures;
        }
        std::_Exit(failures == 0 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(FileContents(inLocked), "old setup");
  EXPECT_EQ(FileContents(readOnlyFile), "old plot");
  EXPECT_EQ(std::distance(fs::directory_iterator(openFolder), fs::directory_iterator()), 1);
  fs::permissions(lockedFolder, P::owner_all);
}

}  // namespace
}  // namespace tonvale
