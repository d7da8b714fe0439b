#include "analysis/modes.h"

#include <cmath>
#include <numbers>

namespace tonvale::analysis {

std::vector<double> SineModeAmplitudes(std::span<const double> y) {
  const std::size_t n = y.size() - 2;
  const std::size_t period = 2 * (n + 1);
  // sin(pi k / (N+1)) for k modulo 2(N+1): the product m i is taken modulo
  // the period, so every sine comes from the one table, exactly.
  std::vector<double> table(period);
  for (std::size_t k = 0; k < period; ++k) {
    table[k] = std::sin(std::numbers::pi * static_cast<double>(k) / static_cast<double>(n + 1));
  }
  std::vector<double> a(n, 0.0);
  const double norm = 2.0 / static_cast<double>(n + 1);
  for (std::size_t m = 1; m <= n; ++m) {
    double sum = 0.0;
    std::size_t k = 0;
    for (std::size_t i = 1; i <= n; ++i) {
      k += m;
      if (k >= period) k -= period;
      sum += y[i] * table[k];
    }
    a[m - 1] = norm * sum;
  }
  return a;
}

}  // namespace tonvale::analysis
