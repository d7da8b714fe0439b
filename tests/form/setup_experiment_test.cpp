// Read Setup and Write Setup with the experiment options: the options come
// back with the rest of the set-up, a file without the block puts them back
// to their defaults, and a refused block changes nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "files/elements.h"
#include "files/setup_file.h"
#include "form/set_up.h"
#include "form_fixture.h"
#include "model/experiment.h"
#include "support/temp_folder.h"

namespace tonvale::test {
namespace {

class SetupExperimentTest : public FormTest {
 protected:
  std::string Written() const {
    StringSink sink;
    EXPECT_TRUE(WriteSetup(SetupFromModel(form.m), sink));
    return sink.text();
  }

  std::filesystem::path Saved(const std::string& name, const std::string& text) {
    const std::filesystem::path path = folder / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  TempFolder folder{"experiment"};
};

TEST_F(SetupExperimentTest, WrittenAndReadBackTheModelHasItsOptionsAgain) {
  Paste(form.txtNGridCells, "101");
  Select("30", "0.004", "2", "0");
  StringModel& m = form.m;
  m.Experiment.LeftEnd = EndKind::Driven;
  m.Experiment.Drive = DriveKind::Pulse;
  m.Experiment.PulseWidth = 0.3;
  m.Experiment.RightEnd = EndKind::Free;
  m.Experiment.Damping = 1.0 / 3.0;
  m.Experiment.Equation = StringEquation::Physical;
  SetTension(m, 2.5);
  m.ProbeCell = 102;
  const ExperimentOptions options = m.Experiment;
  const std::string text = Written();
  const std::filesystem::path file = Saved("options.txt", text);

  // Another form, at its defaults, reads it.
  RecordingPort otherPort;
  Form other(otherPort);
  other.Start();
  other.ReadSetupFrom(file.string());
  EXPECT_TRUE(otherPort.messages.empty());
  EXPECT_EQ(other.m.Experiment, options);
  EXPECT_EQ(other.m.Tension0, 2.5);
  EXPECT_EQ(other.m.ProbeCell, 102);
  // The tension sets the wave speed of every cell.
  for (int32_t i = 0; i <= 102; ++i) {
    ASSERT_EQ(other.m.WaveSpeedSq[i], 2.5 / other.m.Rho[i]) << i;
  }
  const SetupData read = SetupFromModel(other.m);
  const SetupData wrote = SetupFromModel(m);
  EXPECT_EQ(read.Experiment, wrote.Experiment);
  ASSERT_EQ(read.Rows.size(), wrote.Rows.size());
  for (std::size_t i = 0; i < read.Rows.size(); ++i) {
    EXPECT_EQ(read.Rows[i].Cell, wrote.Rows[i].Cell);
    EXPECT_EQ(read.Rows[i].Rho, wrote.Rows[i].Rho);
  }
  EXPECT_FALSE(other.SetUpChangedSinceFile());
  other.m.Experiment.Damping = 0.5;
  EXPECT_TRUE(other.SetUpChangedSinceFile()) << "an option is part of the set-up";

  // A file without the block puts every option back to its default.
  form.m.Experiment = {};
  SetTension(form.m, 1.0);
  form.m.ProbeCell = 0;
  const std::string plain = Written();
  other.ReadSetupFrom(Saved("plain.txt", plain).string());
  EXPECT_EQ(other.m.Experiment, ExperimentOptions{});
  EXPECT_EQ(other.m.Tension0, 1.0);
  EXPECT_EQ(other.m.ProbeCell, 0);
  EXPECT_TRUE(ExperimentAtDefaults(other.m));
  EXPECT_EQ(plain.find("Experiment"), std::string::npos);
}

TEST_F(SetupExperimentTest, ARefusedBlockChangesNothingAndNamesItsLine) {
  StringModel& m = form.m;
  m.Experiment.RightEnd = EndKind::Open;
  SetTension(m, 3.0);
  m.ProbeCell = 12;
  const std::string before = Written();
  const StringSetUp setUp = CaptureSetUp(m);

  // Another set-up whose block goes wrong on its last line.
  std::string text = before;
  text.replace(text.find("\"NGridCells\",           501"), 26, "\"NGridCells\",           201");
  text.replace(text.find("502,          0"), 3, "202");
  text += "\"damping\",              -1\r\n";
  const std::string lines = std::to_string(std::count(text.begin(), text.end(), '\n'));
  form.ReadSetupFrom(Saved("bad.txt", text).string());
  ASSERT_EQ(port.messages.size(), 1u);
  EXPECT_EQ(port.messages[0].rfind("I could not read line " + lines +
                                       " of the Experiment block: "
                                       "the damping must be a number from 0 to 1e+06",
                                   0),
            0u)
      << port.messages[0];
  EXPECT_EQ(Written(), before);
  EXPECT_EQ(CaptureSetUp(m), setUp);
  EXPECT_EQ(m.Experiment.RightEnd, EndKind::Open);
  EXPECT_EQ(m.Tension0, 3.0);
  EXPECT_EQ(m.ProbeCell, 12);
}

}  // namespace
}  // namespace tonvale::test
