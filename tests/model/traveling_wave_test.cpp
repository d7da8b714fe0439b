/*
 * Checks that setting a travelling wave turns the loaded plucked profile into per-mass velocities
 * scaled by the local wave speed, widens only the velocity limits, and reports only VY to the
 * view. Each test starts from a freshly loaded default model.
 */
#include "model/traveling_wave.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/string_model.h"
#include "support/recording_view.h"

namespace tonvale {
namespace {

using test::RecordingView;

class TravelingWaveTest : public ::testing::Test {
 protected:
  void SetUp() override { LoadModel(m); }
  StringModel m;
  RecordingView view;
};

TEST_F(TravelingWaveTest, PluckedStringRunsToTheRight) {
  const StringModel before = m;
  SetTravelingWave(m, view);

  for (int32_t i = 1; i <= 250; ++i) EXPECT_NEAR(m.VY[i], -0.02, 1e-15) << i;
  EXPECT_NEAR(m.VY[251], 0.0, 1e-15);
  for (int32_t i = 252; i <= 501; ++i) EXPECT_NEAR(m.VY[i], 0.02, 1e-15) << i;
  EXPECT_EQ(m.VY[0], -m.VY[1]);
  EXPECT_EQ(m.VY[502], -m.VY[501]);

  // Widened at cell 1 (the minimum) and at cell 252 (the maximum, from the
  // minimum just set), with the 5 % margin and no floor.
  EXPECT_EQ(m.VYMin, 1.05 * m.VY[1] - 0.05 * 0.01);
  EXPECT_EQ(m.VYMax, 1.05 * m.VY[252] - 0.05 * m.VYMin);
  // Worked: 1.05 × -0.02 - 0.05 × 0.01 = -0.0215, then 1.05 × 0.02 - 0.05 × -0.0215 = 0.022075.
  EXPECT_NEAR(m.VYMin, -0.0215, 1e-15);
  EXPECT_NEAR(m.VYMax, 0.022075, 1e-15);

  EXPECT_EQ(view.Names(), std::vector<std::string>{"VY"});
  for (int32_t i = 0; i <= 502; ++i) {
    EXPECT_EQ(m.Y[i], before.Y[i]);
    EXPECT_EQ(m.Rho[i], before.Rho[i]);
    EXPECT_EQ(m.WaveSpeedSq[i], before.WaveSpeedSq[i]);
  }
  EXPECT_EQ(m.SelectedVY[1], 0.0);
  EXPECT_EQ(m.YMin, before.YMin);
  EXPECT_EQ(m.YMax, before.YMax);
}

TEST_F(TravelingWaveTest, FlatStringComesToRest) {
  for (int32_t i = 0; i <= 502; ++i) m.Y[i] = 0.0;
  m.VY[100] = 0.005;
  SetTravelingWave(m, view);
  for (int32_t i = 0; i <= 502; ++i) EXPECT_EQ(m.VY[i], 0.0) << i;
  // Zero velocity lies inside the loaded limits -0.01..0.01, so neither limit moves.
  EXPECT_EQ(m.VYMin, -0.01);
  EXPECT_EQ(m.VYMax, 0.01);
}

TEST_F(TravelingWaveTest, VelocityFollowsTheLocalWaveSpeed) {
  StringModel slow = m;
  slow.WaveSpeed[100] = 0.5;
  SetTravelingWave(m, view);
  SetTravelingWave(slow, view);
  // Halving one cell's speed halves only that cell's velocity; its neighbour is untouched.
  EXPECT_EQ(slow.VY[100], 0.5 * m.VY[100]);
  EXPECT_EQ(slow.VY[99], m.VY[99]);
}

TEST_F(TravelingWaveTest, PressingWaveTwiceChangesNothingMore) {
  SetTravelingWave(m, view);
  const StringModel once = m;
  // The velocities already fit the widened limits, so a repeat call grows nothing.
  SetTravelingWave(m, view);
  for (int32_t i = 0; i <= 502; ++i) EXPECT_EQ(m.VY[i], once.VY[i]) << i;
  EXPECT_EQ(m.VYMin, once.VYMin);
  EXPECT_EQ(m.VYMax, once.VYMax);
}

}  // namespace
}  // namespace tonvale
