// Scheme 1 is unstable: within a default run the displacement grows past
// what a single-precision store can hold. Every plot must still draw whole,
// bounded coordinates and grey levels.

#include <gtest/gtest.h>

#include <cmath>

#include "model/run_control.h"
#include "model/string_view.h"
#include "model/time_stepping.h"
#include "plots/plot_mapping.h"
#include "plots/profile_plot.h"
#include "plots/space_time.h"
#include "support/recording_fields.h"
#include "support/recording_surface.h"

namespace tonvale {
namespace {

using test::DrawCall;
using test::DrawKind;
using test::RecordingFields;
using test::RecordingSurface;

class PausingView : public StringView {
 public:
  explicit PausingView(StringModel& m) : m_(m) {}
  void EndRun() override { m_.Paused = 1; }

 private:
  StringModel& m_;
};

TEST(BlownUpRun, PlotsStayWithinBoundedCoordinates) {
  StringModel m;
  LoadModel(m);
  m.NDifferenceScheme = 1;
  PausingView view(m);
  BeginRun(m);
  for (int32_t tick = 0; tick < 5000 && m.Paused == 0; ++tick) AdvanceTick(m, view);
  ASSERT_EQ(m.Paused, 1);
  const int32_t n = m.NGridCells;
  const int32_t last = m.NStoredStates - 1;
  ASSERT_TRUE(std::isinf(m.StoredY[last * (n + 2) + 251])) << "the run did not blow up";

  RecordingFields fields;
  RecordingSurface displacement, velocity, spaceTime;
  PaintProfilePlot(m, ProfilePlot::Displacement, displacement, fields);
  PlotAllStoredDisplacements(m, displacement, fields);
  PlotAllStoredVelocities(m, velocity, fields);
  PaintSpaceTime(m, spaceTime);

  for (const RecordingSurface* s : {&displacement, &velocity}) {
    for (const DrawCall& c : s->calls) {
      for (int32_t v : {c.a, c.b}) EXPECT_LE(std::abs(v), kFarTwips + 50);
    }
  }
  // The last stored curve is infinite at every mass: its columns all lie
  // outside the area, the curve is cut at the edges.
  const std::vector<DrawCall> lineTo = displacement.Of(DrawKind::LineTo);
  for (size_t i = lineTo.size() - 451; i < lineTo.size() - 2; ++i) {
    EXPECT_TRUE(lineTo[i].b < 0 || lineTo[i].b > 2835) << lineTo[i];
  }
  ASSERT_EQ(spaceTime.calls.size(), 503u * static_cast<size_t>(m.NStoredStates));
  for (const DrawCall& c : spaceTime.calls) {
    EXPECT_GE(c.colour.red, 0);
    EXPECT_LE(c.colour.red, 250);
  }
}

}  // namespace
}  // namespace tonvale
