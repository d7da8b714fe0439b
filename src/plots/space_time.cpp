#include "plots/space_time.h"

#include <algorithm>
#include <cmath>

#include "model/numbers.h"
#include "model/snapshot_store.h"
#include "plots/plot_mapping.h"

namespace tonvale {

namespace {

inline constexpr int32_t kMiddleGrey = 128;

// Snapshots the store holds, counted from 0; NStoredStates can count more
// after the store was shrunk or emptied.
int32_t HeldSnapshots(const StringModel& m) {
  int32_t held = std::min(m.NStoredStates, m.StoredTime.hi() + 1);
  const int64_t cells = int64_t{m.NGridCells} + 2;
  held = static_cast<int32_t>(std::min<int64_t>(held, m.StoreCapacity / cells));
  while (held > 0 && !SnapshotInStore(m, held - 1)) --held;
  return held;
}

double MeanOf(const float* cells, int32_t count) {
  double sum = 0.0;
  for (int32_t j = 0; j < count; ++j) sum += cells[j];
  return sum / count;
}

}  // namespace

int32_t GreyLevel(double v, double yMin, double gs) {
  const double g = RoundHalfEven((v - yMin) * gs + 5);
  if (std::isnan(g)) return kMiddleGrey;
  if (g > 250) return 250;
  if (g < 0) return 0;
  return static_cast<int32_t>(g);
}

void PaintSpaceTime(const StringModel& m, Surface& surface) {
  const int32_t states = HeldSnapshots(m);
  if (states <= 1) return;

  const int32_t n = m.NGridCells;
  const Bounded<double>& x = m.X;
  const double w = surface.InnerWidth();
  const double h = surface.InnerHeight();
  const int32_t p = surface.InnerWidthPixels();
  if (p <= 0) return;
  const int32_t b = std::max(n / p, 1);
  const double s = (x[n + 2] + x[n + 1] - x[0] - x[1]) / 2;
  if (!(s > 0)) return;
  const double xs = w / s;

  const double t = m.StoredTime[states - 1];
  if (!(t > 0) || !std::isfinite(t)) return;
  const double ys = -h / t;

  const double range = m.YMax - m.YMin;
  if (!(range > 0)) return;
  const double gs = 245 / range;
  // The infinite range of a run that blew up gives no grey scale: the strips
  // are drawn all in the middle grey, so no picture of an earlier run stays.
  const bool flat = !std::isfinite(m.YMin) || !std::isfinite(m.YMax) || !(gs > 0);
  auto grey = [&](double v) {
    const int32_t g = flat ? kMiddleGrey : GreyLevel(v, m.YMin, gs);
    return RgbColour(g, g, g);
  };
  auto timeY = [&](double time) { return NearestTwip(h + ys * time); };
  auto posX = [&](double pos) { return NearestTwip(xs * pos); };

  // The edges of the two end rectangles, the same in every strip.
  const int32_t xLeftEnd = posX(x[1]);
  const int32_t xRightEnd = NearestTwip(xs * (x[n + 1] + x[n + 2]) / 2);

  for (int32_t k = 0; k < states; ++k) {
    const double bottomTime = k == 0 ? 0.0 : (m.StoredTime[k - 1] + m.StoredTime[k]) / 2;
    const double topTime = k == states - 1 ? t : (m.StoredTime[k] + m.StoredTime[k + 1]) / 2;
    const int32_t top = timeY(topTime);
    const int32_t height = timeY(bottomTime) - top;
    const float* cells = m.StoredY.At(k * (n + 2));

    surface.FillRect(0, top, xLeftEnd, height, grey(cells[0]));
    int32_t g = 1;
    int32_t left = xLeftEnd;
    for (; g <= n - b + 1; g += b) {
      const int32_t right = posX(x[g + b]);
      surface.FillRect(left, top, right - left, height, grey(MeanOf(cells + g, b)));
      left = right;
    }
    // The cells left over, always including the fixed right end.
    surface.FillRect(left, top, xRightEnd - left, height, grey(MeanOf(cells + g, n - g + 2)));
  }
}

}  // namespace tonvale
