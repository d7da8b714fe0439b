#include "model/traveling_wave.h"

namespace tonvale {

void SetTravelingWave(StringModel& m, StringView& view) {
  const int32_t n = m.NGridCells;
  // The reciprocal of twice the cell width, over the two neighbours.
  const double inv = 1.0 / (m.X[2] - m.X[0]);
  for (int32_t i = 1; i <= n; ++i) {
    m.VY[i] = (-m.WaveSpeed[i]) * (m.Y[i + 1] - m.Y[i - 1]) * inv;
    ExtendRange(m.VY[i], m.VYMin, m.VYMax, false);
  }
  // The string's fixed ends lie halfway between cells 0 and 1 and between
  // cells N and N+1: the odd mirror image holds the velocity at 0 there.
  m.VY[0] = -m.VY[1];
  m.VY[n + 1] = -m.VY[n];
  view.RedrawVelocityPlot();
}

}  // namespace tonvale
