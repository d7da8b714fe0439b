#include "analysis/amplification.h"

#include <cmath>
#include <numbers>

namespace tonvale::analysis {

Matrix2 AmplificationMatrix(int32_t scheme, double nu, double kh) {
  const double half = std::sin(kh * 0.5);
  const double a = nu * nu * 4.0 * half * half;  // nu^2 S
  // New velocity (times Dt) = sigma (u - a y); new Y follows from it.
  double sigma = 1.0;
  if (scheme == 3) {
    const double q = 0.25 * nu;
    sigma = (1.0 - q) + q * std::cos(kh);
  } else if (scheme == 4 || scheme == 5) {
    const double q = 0.15 * nu;
    sigma = (1.0 - q) + (2.0 / 3.0) * q * (2.0 * std::cos(kh) - std::cos(2.0 * kh) / 2.0);
  }
  const double v1 = -sigma * a;  // new u from y
  const double v2 = sigma;       // new u from u
  if (scheme == 1) {
    // y + (u + u_new) / 2
    return {1.0 + v1 * 0.5, 1.0 * 0.5 + v2 * 0.5, v1, v2};
  }
  // y + u_new
  return {1.0 + v1, v2, v1, v2};
}

Eigen2 Eigenvalues(const Matrix2& g) {
  const double tr = g[0] + g[3];
  const double det = g[0] * g[3] - g[1] * g[2];
  const double disc = tr * tr * 0.25 - det;
  Eigen2 e{};
  if (disc >= 0.0) {
    const double r = std::sqrt(disc);
    // The root with no cancellation first; the other from the product.
    const double big = tr * 0.5 + (tr >= 0.0 ? r : -r);
    e.re[0] = big;
    e.re[1] = big != 0.0 ? det / big : 0.0;
  } else {
    e.re[0] = e.re[1] = tr * 0.5;
    e.im[0] = std::sqrt(-disc);
    e.im[1] = -e.im[0];
  }
  return e;
}

namespace {

AmplificationRow RowAt(int32_t scheme, double nu, double kh) {
  AmplificationRow row;
  row.kh = kh;
  row.g = AmplificationMatrix(scheme, nu, kh);
  const Eigen2 e = Eigenvalues(row.g);
  const double r0 = std::hypot(e.re[0], e.im[0]);
  const double r1 = std::hypot(e.re[1], e.im[1]);
  const int top = r1 > r0 ? 1 : 0;
  row.spectralRadius = std::max(r0, r1);
  const double phase = std::fabs(std::atan2(e.im[top], e.re[top]));
  const double exact = nu * kh;
  row.phaseSpeed = exact > 0.0 ? phase / exact : 0.0;
  return row;
}

}  // namespace

AmplificationTable Amplification(int32_t scheme, double nu, int32_t wavenumbers) {
  AmplificationTable t;
  t.scheme = scheme;
  t.courantNumber = nu;
  t.rows.reserve(static_cast<std::size_t>(std::max(wavenumbers, 0)));
  for (int32_t j = 1; j <= wavenumbers; ++j) {
    const double kh = std::numbers::pi * j / wavenumbers;
    t.rows.push_back(RowAt(scheme, nu, kh));
    const AmplificationRow& row = t.rows.back();
    if (row.spectralRadius > t.maxRadius) {
      t.maxRadius = row.spectralRadius;
      t.maxRadiusKh = kh;
    }
  }
  t.stable = t.maxRadius <= 1.0 + kStabilityTolerance;
  if (!t.stable) {
    t.fastestWavelengthCells = 2.0 * std::numbers::pi / t.maxRadiusKh;
    t.growthPerStep = t.maxRadius;
  }
  return t;
}

double CourantNumberOf(const StringModel& m, double courantFactor) {
  const double c = std::sqrt(m.WaveSpeedSq[1]);
  double dt = ((m.X[2] - m.X[1]) * courantFactor) / c;
  if (dt > m.DtPlot) dt = m.DtPlot;
  const double h = (m.X[1] + m.X[2]) * 0.5 - (m.X[0] + m.X[1]) * 0.5;
  return (dt * (1.0 / h)) * c;
}

double StabilityLimitFromAmplification(int32_t scheme, double upTo, int32_t wavenumbers) {
  auto stable = [&](double nu) { return Amplification(scheme, nu, wavenumbers).stable; };
  // Scan for the first unstable Courant number, then close in on the edge.
  const int32_t steps = 200;
  double lo = 0.0;
  double hi = -1.0;
  for (int32_t k = 1; k <= steps; ++k) {
    const double nu = upTo * k / steps;
    if (!stable(nu)) {
      hi = nu;
      break;
    }
    lo = nu;
  }
  if (hi < 0.0) return upTo;
  while (hi - lo > 1e-9) {
    const double mid = 0.5 * (lo + hi);
    (stable(mid) ? lo : hi) = mid;
  }
  return lo;
}

}  // namespace tonvale::analysis
