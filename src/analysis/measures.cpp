#include "analysis/measures.h"

#include <algorithm>
#include <cmath>

namespace tonvale::analysis {

ErrorNorms ErrorAgainst(std::span<const double> y, std::span<const double> truth, double scale) {
  const std::size_t n = y.size() - 2;
  double largest = 0.0;
  double sumSq = 0.0;
  for (std::size_t i = 1; i <= n; ++i) {
    const double d = std::fabs(y[i] - truth[i]);
    largest = std::max(largest, d);
    sumSq += d * d;
  }
  const double s = scale > 0.0 ? scale : 1.0;
  ErrorNorms e;
  e.max = largest / s;
  e.rms = n > 0 ? std::sqrt(sumSq / static_cast<double>(n)) / s : 0.0;
  return e;
}

Energy EnergyOf(std::span<const double> y, std::span<const double> vy, std::span<const double> rho,
                double tension) {
  const std::size_t n = y.size() - 2;
  const double h = 1.0 / static_cast<double>(n + 1);
  double kinetic = 0.0;
  for (std::size_t i = 1; i <= n; ++i) kinetic += rho[i] * vy[i] * vy[i];
  double potential = 0.0;
  for (std::size_t i = 1; i <= n + 1; ++i) {
    const double slope = (y[i] - y[i - 1]) / h;
    potential += slope * slope;
  }
  Energy e;
  e.kinetic = 0.5 * kinetic * h;
  e.potential = 0.5 * tension * potential * h;
  e.total = e.kinetic + e.potential;
  return e;
}

void SetDrift(Energy& e, double startTotal) {
  e.drift = startTotal > 0.0 ? e.total / startTotal - 1.0 : 0.0;
}

}  // namespace tonvale::analysis
