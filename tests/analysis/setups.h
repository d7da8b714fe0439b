#pragma once
// Set-ups the analysis tests start from, made by the model's own operations.

#include <cmath>
#include <cstdint>
#include <numbers>

#include "model/shape_editor.h"
#include "model/string_model.h"
#include "model/string_view.h"

namespace tonvale::test {

// The model as the window has it after start-up, for n cells.
inline StringModel Loaded(int32_t n) {
  StringModel m;
  m.NGridCells = n;
  LoadModel(m);
  return m;
}

// A heavier stretch of string, selected through the editor: densities 1 at
// both ends rising to 4 at cell 2n/3, with the default pluck on top.
inline StringModel Uneven(int32_t n) {
  StringModel m = Loaded(n);
  StringView quiet;
  SelectCell(m, quiet, (2 * n) / 3, m.Y[(2 * n) / 3], 4.0, 0.0);
  return m;
}

// A single sine mode of the grid in the displacement (or the velocity).
inline void SetSineMode(StringModel& m, int32_t mode, double y, double vy) {
  const int32_t n = m.NGridCells;
  for (int32_t i = 0; i <= n + 1; ++i) {
    const double s = std::sin(std::numbers::pi * mode * i / (n + 1.0));
    m.Y[i] = y * s;
    m.VY[i] = vy * s;
  }
  m.Y[0] = m.Y[n + 1] = m.VY[0] = m.VY[n + 1] = 0.0;
}

// Every cell's density and wave speed set, uniform.
inline void SetDensity(StringModel& m, double rho) {
  for (int32_t i = 0; i <= m.NGridCells + 1; ++i) {
    m.Rho[i] = rho;
    m.WaveSpeedSq[i] = m.Tension0 / rho;
    m.WaveSpeed[i] = std::sqrt(m.WaveSpeedSq[i]);
  }
  RecomputeRunTiming(m);
}

}  // namespace tonvale::test
