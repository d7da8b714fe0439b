// The example set-ups in examples/: each is what the program's editor and
// setup writer make today, each reads back through the setup reader, and a
// read-back gives the string the example promises.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "cli/no_screen.h"
#include "example_setups.h"
#include "files/setup_file.h"
#include "model/string_model.h"
#include "model/string_modes.h"
#include "support/file_contents.h"

namespace tonvale {
namespace {

const std::filesystem::path kFolder = TONVALE_EXAMPLES_DIR;

// Reads an example from examples/ and applies it as Read Setup does.
struct ReadBack {
  std::string messages;
  cli::ScreenlessForm window{[this](const std::string& t) { messages += t; }};
  StringModel& m = window.m;

  explicit ReadBack(const std::string& file) {
    const SetupReading r = ReadSetupFile(kFolder / file);
    if (!r.Data) {
      ADD_FAILURE() << file << " refused: " << r.Message;
      return;
    }
    window.form.ApplySetup(*r.Data);
  }
};

TEST(Examples, EveryFileIsWhatTheProgramWritesAndReadsBack) {
  const auto examples = examples::BuildExampleSetups();
  ASSERT_EQ(examples.size(), 10u);
  for (const examples::ExampleSetup& e : examples) {
    SCOPED_TRACE(e.file);
    EXPECT_FALSE(e.title.empty());
    // A file that differs was edited by hand or is stale: run `make examples`.
    EXPECT_EQ(test::FileContents(kFolder / e.file), e.text);
    const SetupReading r = ReadSetupFile(kFolder / e.file);
    ASSERT_TRUE(r.Data.has_value()) << r.Message;
    StringSink again;
    ASSERT_TRUE(WriteSetup(*r.Data, again));
    EXPECT_EQ(again.text(), e.text);
    ReadBack b(e.file);
    EXPECT_EQ(b.messages, "");
  }
}

// What each example promises once read: grid, scheme, a density profile.
TEST(Examples, ReadBackGivesTheStringDescribed) {
  struct Case {
    const char* file;
    int32_t cells;
    int32_t scheme;
    int32_t denseCell;  // a cell whose density is given below (0: none)
    double density;
  };
  const Case cases[] = {
      {"density-step.txt", 501, 4, 251, 4.0},
      {"heavy-bead.txt", 501, 4, 296, 100.0},
      {"travelling-pulse.txt", 501, 4, 0, 0.0},
      {"standing-wave-mode-3.txt", 501, 4, 0, 0.0},
      {"seven-masses.txt", 7, 2, 0, 0.0},
      {"free-end-reflection.txt", 501, 2, 0, 0.0},
      {"driven-standing-wave.txt", 201, 2, 0, 0.0},
      {"damped-pluck.txt", 501, 2, 0, 0.0},
      {"open-ends.txt", 501, 2, 0, 0.0},
      {"tension-4.txt", 501, 4, 0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ReadBack b(c.file);
    EXPECT_EQ(b.m.NGridCells, c.cells);
    EXPECT_EQ(b.m.NDifferenceScheme, c.scheme);
    EXPECT_DOUBLE_EQ(b.m.Rho[1], 1.0);  // one period stays the default's
    // The start-up pluck of the middle cell does not come back.
    const int32_t middle = (c.cells + 1) / 2;
    const std::string name = c.file;
    if (name != "seven-masses.txt" && name != "standing-wave-mode-3.txt" &&
        name != "damped-pluck.txt" && name != "open-ends.txt" &&
        name != "free-end-reflection.txt") {
      EXPECT_EQ(b.m.Y[middle], 0.0);
    }
    if (c.denseCell > 0) {
      EXPECT_DOUBLE_EQ(b.m.Rho[c.denseCell], c.density);
      EXPECT_DOUBLE_EQ(b.m.Rho[c.denseCell - 2], 1.0);
    }
  }
  ReadBack step("density-step.txt");
  EXPECT_DOUBLE_EQ(step.m.Rho[250], 1.0);
  EXPECT_DOUBLE_EQ(step.m.Rho[501], 4.0);
  // A true mode: every cell on the sine, with no straight piece between
  // listed cells (whose corners lower the order a convergence run sees).
  ReadBack mode("standing-wave-mode-3.txt");
  const int32_t n = mode.m.NGridCells;
  EXPECT_EQ(mode.m.NSelected, n);
  for (int32_t i = 1; i <= n; ++i) {
    const double shape = ModeShape(ModeFamily::FixedFixed, 3, i / (n + 1.0));
    // Read Setup takes each value through the editor's box at 6 decimals.
    EXPECT_NEAR(mode.m.Y[i], 0.01 * shape, 5e-7) << "cell " << i;
    EXPECT_EQ(mode.m.VY[i], 0.0);
  }
}

// The examples of the experiment bring their options, and only theirs.
TEST(Examples, ExperimentExamplesBringTheirOptions) {
  ReadBack free("free-end-reflection.txt");
  EXPECT_EQ(free.m.Experiment.RightEnd, EndKind::Free);
  EXPECT_EQ(free.m.Experiment.LeftEnd, EndKind::Fixed);
  ReadBack driven("driven-standing-wave.txt");
  EXPECT_EQ(driven.m.Experiment.LeftEnd, EndKind::Driven);
  EXPECT_EQ(driven.m.Experiment.DriveFrequency, 1.5);
  EXPECT_EQ(driven.m.Experiment.Damping, 0.1);
  ReadBack damped("damped-pluck.txt");
  EXPECT_EQ(damped.m.Experiment.Damping, 0.5);
  ReadBack open("open-ends.txt");
  EXPECT_EQ(open.m.Experiment.LeftEnd, EndKind::Open);
  EXPECT_EQ(open.m.Experiment.RightEnd, EndKind::Open);
  ReadBack tight("tension-4.txt");
  EXPECT_EQ(tight.m.Tension0, 4.0);
  EXPECT_EQ(tight.m.WaveSpeed[1], 2.0);
  EXPECT_TRUE(tight.m.Experiment == ExperimentOptions{});
  ReadBack plain("travelling-pulse.txt");
  EXPECT_TRUE(ExperimentAtDefaults(plain.m));
}

// The pulses keep the velocity Wave gave them: the read-back string runs
// to the right, with v = -c dy/dx at every cell.
TEST(Examples, PulsesRunToTheRightAfterReading) {
  for (const char* file : {"travelling-pulse.txt", "density-step.txt", "heavy-bead.txt",
                           "free-end-reflection.txt", "tension-4.txt"}) {
    SCOPED_TRACE(file);
    ReadBack b(file);
    const StringModel& m = b.m;
    double largest = 0.0;
    for (int32_t i = 1; i <= m.NGridCells; ++i) {
      const double wave = -m.WaveSpeed[i] * (m.Y[i + 1] - m.Y[i - 1]) / (m.X[2] - m.X[0]);
      EXPECT_NEAR(m.VY[i], wave, 1e-6) << "cell " << i;
      largest = std::max(largest, std::abs(m.VY[i]));
    }
    EXPECT_GT(largest, 0.0);
  }
}

}  // namespace
}  // namespace tonvale
