// `tonvale run --wav`: the sound of the set-up as a WAV file; its options'
// bad values exit 2 with nothing written.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/command_line.h"
#include "command_result.h"
#include "files/elements.h"
#include "files/setup_file.h"
#include "support/temp_folder.h"

namespace tonvale::cli {
namespace {

namespace fs = std::filesystem;

using test::Contents;
using test::Result;
using test::RunWith;

// 51 cells plucked at cell 20, scheme 2, a tenth of a period.
std::string SmallSetupText() { return test::SetupText(test::SmallSetup(2, 0.1)); }

class WavOptionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setup = scratch / "setup.txt";
    std::ofstream(setup, std::ios::binary) << SmallSetupText();
    wav = scratch / "sound.wav";
    std::ofstream(wav, std::ios::binary) << "precious";
  }

  test::TempFolder scratch{"wav"};
  fs::path setup, wav;
};

TEST_F(WavOptionTest, BadSoundOptionsExitTwoAndWriteNothing) {
  const std::vector<std::vector<std::string>> cases = {
      {"--pitch", "19.9"},
      {"--pitch", "4001"},
      {"--pitch", "loud"},
      {"--seconds", "0.4"},
      {"--seconds", "10.5"},
      {"--seconds", "inf"},
      {"--wav-source", "noise"},
      {"--wav-source", "Probe"},
      {"--probe", "0"},
      {"--probe", "2.5"},
      {"--wav", "-", "--setup-out", "-"},
      {"--wav", "SAME"},  // the same file as --plot-file
  };
  for (const auto& extra : cases) {
    std::vector<std::string> args = {
        "run", setup.string(), "--plot-file", (scratch / "plot").string(), "--wav", wav.string()};
    for (const std::string& a : extra)
      args.push_back(a == "SAME" ? (scratch / "plot").string() : a);
    if (extra[0] == "--wav") args.erase(args.begin() + 4, args.begin() + 6);
    SCOPED_TRACE(extra[0] + " " + extra[1]);
    const Result r = RunWith(args);
    EXPECT_EQ(r.code, kExitUsage) << r.err;
    EXPECT_NE(r.err.find(RunHelp()), std::string::npos);
    EXPECT_EQ(Contents(wav), "precious");
    EXPECT_FALSE(fs::exists(scratch / "plot"));
  }
  // The sound's options without a sound.
  for (const std::vector<std::string>& option : {std::vector<std::string>{"--pitch", "220"},
                                                 {"--seconds", "1"},
                                                 {"--wav-source", "modes"}}) {
    const Result r = RunWith({"run", setup.string(), option[0], option[1]});
    EXPECT_EQ(r.code, kExitUsage) << option[0];
    EXPECT_NE(r.err.find(option[0] + " goes with --wav"), std::string::npos) << r.err;
  }
  // A probe beyond the set-up's string (51 cells: 1..52).
  const Result beyond = RunWith({"run", setup.string(), "--probe", "53", "--wav", wav.string()});
  EXPECT_EQ(beyond.code, kExitUsage);
  EXPECT_NE(beyond.err.find("from 1 to 52"), std::string::npos) << beyond.err;
  EXPECT_EQ(Contents(wav), "precious");
}

// The modes' sound of the set-up: the length asked for, at 44.1 kHz.
TEST_F(WavOptionTest, ModesSoundIsWrittenAtTheLengthAsked) {
  const Result r = RunWith({"run", setup.string(), "-q", "--wav", wav.string(), "--wav-source",
                            "modes", "--pitch", "440", "--seconds", "0.5"});
  ASSERT_EQ(r.code, kExitSuccess) << r.err;
  const std::string bytes = Contents(wav);
  ASSERT_EQ(bytes.size(), 44u + 2u * 22050u);
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  EXPECT_EQ(bytes.substr(36, 4), "data");
}

// The probe's sound goes to standard output as well (needs the tick's probe
// recording: skipped where the tick does not record).
TEST_F(WavOptionTest, ProbeSoundGoesToStandardOutput) {
  const Result r =
      RunWith({"run", setup.string(), "-q", "--wav", "-", "--probe", "3", "--seconds", "0.5"});
  if (r.err.find("records no probe") != std::string::npos) {
    GTEST_SKIP() << "the tick does not fill the probe recorder in this build";
  }
  ASSERT_EQ(r.code, kExitSuccess) << r.err;
  ASSERT_EQ(r.out.size(), 44u + 2u * 22050u);
  EXPECT_EQ(r.out.substr(8, 4), "WAVE");
}

}  // namespace
}  // namespace tonvale::cli
