#include "plots/picking.h"

#include <algorithm>
#include <cmath>

namespace tonvale {

int32_t PickCell(const StringModel& m, double xTwips, double innerWidthTwips) {
  const int32_t n = m.NGridCells;
  const Bounded<double>& x = m.X;
  const double s = x[n + 2] + x[n + 1] - x[0] - x[1];
  const double u = xTwips / (2 * innerWidthTwips / s);

  if (std::isnan(u)) return 1;

  // The largest i in 0..N+1 with X(i) <= u; X grows with i, so the cells
  // with X(i) <= u come first.
  const double* first = x.At(0);
  const double* last = first + (n + 2);
  const int32_t c = static_cast<int32_t>(std::upper_bound(first, last, u) - first) - 1;
  return std::max(1, std::min(c, n));
}

double CellPickX(const StringModel& m, int32_t c, double innerWidthTwips) {
  const int32_t n = m.NGridCells;
  const Bounded<double>& x = m.X;
  const double s = x[n + 2] + x[n + 1] - x[0] - x[1];
  const double u = 0.5 * (x[c] + x[c + 1]);
  return u * (2 * innerWidthTwips / s);
}

}  // namespace tonvale
