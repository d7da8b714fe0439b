/*
 * Builds the 2 x 2 amplification matrices of the difference schemes for a sine mode on a uniform
 * string, and reduces each to its spectral radius and phase-speed ratio. AmplificationMatrix gives
 * G from the Courant number and kh. Eigenvalues and RowOf turn G into a row. Amplification scans
 * kh over (0, pi], and StabilityLimitFromAmplification bisects the Courant number on top of that
 * scan. ClosedForm reaches the same values from trace and determinant, while MeasureAmplification
 * builds G from single steps of the model's own stepping code, so the routes can be checked
 * against each other.
 */
#include "analysis/amplification.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "model/numbers.h"
#include "model/string_view.h"
#include "model/time_stepping.h"

namespace tonvale::analysis {

Matrix2 AmplificationMatrix(int32_t scheme, double nu, double kh) {
  const double half = std::sin(kh * 0.5);
  // Example: nu = 1 and kh = pi give half = 1 and a = 4.
  const double a = nu * nu * 4.0 * half * half;  // nu^2 S
  // New velocity (times Dt) = sigma (u - a y); new Y follows from it.
  double sigma = 1.0;
  // Any scheme other than 3, 4 or 5 keeps sigma = 1, which is the plain unsmoothed velocity.
  // Example for scheme 3 with nu = 1 and kh = pi: q = 0.25, so sigma = 0.75 - 0.25 = 0.5.
  if (scheme == 3) {
    const double q = 0.25 * nu;
    sigma = (1.0 - q) + q * std::cos(kh);
  } else if (scheme == 4 || scheme == 5) {
    const double q = 0.15 * nu;
    sigma = (1.0 - q) + (2.0 / 3.0) * q * (2.0 * std::cos(kh) - std::cos(2.0 * kh) / 2.0);
  }
  const double v1 = -sigma * a;  // new u from y
  const double v2 = sigma;       // new u from u
  // u_new = v1 y + v2 u, so averaging it with u gives g11 = 1 + v1/2 and g12 = 1/2 + v2/2.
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

AmplificationRow RowOf(const Matrix2& g, double nu, double kh) {
  AmplificationRow row;
  row.kh = kh;
  row.g = g;
  const Eigen2 e = Eigenvalues(row.g);
  const double r0 = std::hypot(e.re[0], e.im[0]);
  const double r1 = std::hypot(e.re[1], e.im[1]);
  // On a tie in magnitude the first eigenvalue is used for the phase; the phase taken is the
  // absolute angle.
  const int top = r1 > r0 ? 1 : 0;
  row.spectralRadius = std::max(r0, r1);
  const double phase = std::fabs(std::atan2(e.im[top], e.re[top]));
  const double exact = nu * kh;
  row.phaseSpeed = exact > 0.0 ? phase / exact : 0.0;
  return row;
}

AmplificationRow RowAt(int32_t scheme, double nu, double kh) {
  return RowOf(AmplificationMatrix(scheme, nu, kh), nu, kh);
}

}  // namespace

AmplificationTable Amplification(int32_t scheme, double nu, int32_t wavenumbers) {
  AmplificationTable t;
  t.scheme = scheme;
  t.courantNumber = nu;
  t.rows.reserve(static_cast<std::size_t>(std::max(wavenumbers, 0)));
  for (int32_t j = 1; j <= wavenumbers; ++j) {
    // kh runs from pi / wavenumbers up to pi and never reaches 0. With wavenumbers <= 0 there are
    // no rows, maxRadius stays 0 and the table counts as stable.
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
    // Example: growth peaking at kh = pi gives a wavelength of 2 cells.
    t.fastestWavelengthCells = 2.0 * std::numbers::pi / t.maxRadiusKh;
    t.growthPerStep = t.maxRadius;
  }
  return t;
}

double CourantNumberOf(const StringModel& m, double courantFactor) {
  const double c = std::sqrt(m.WaveSpeedSq[1]);
  // c and the time step come from cell 1 alone, and h is the distance between the midpoints of
  // cells 0..1 and 1..2.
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
  // If no step up to upTo is unstable, upTo itself is returned. If the very first step is
  // unstable, lo stays 0 and the bisection closes in between 0 and upTo / 200.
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
  // lo is always a Courant number found stable, never the unstable edge.
  return lo;
}

ClosedFormAmplification ClosedForm(int32_t scheme, double nu, double kh) {
  const double half = std::sin(kh * 0.5);
  const double a = nu * nu * 4.0 * half * half;
  double det = 0.0;
  double tr = 0.0;
  if (scheme == 1) {
    det = 1.0 + a * 0.5;
    tr = 2.0 - a * 0.5;
  } else {
    double sigma = 1.0;
    if (scheme == 3) {
      sigma = 1.0 - nu * half * half * 0.5;
    } else if (scheme == 4 || scheme == 5) {
      const double s = half * half;
      sigma = 1.0 - 0.4 * nu * s * s;
    }
    det = sigma;
    tr = 1.0 + sigma * (1.0 - a);
  }
  ClosedFormAmplification out;
  const double exact = nu * kh;
  double phase = 0.0;
  // On the complex branch, the clamp keeps the acos argument within [-1, 1] despite rounding. On
  // the real branch, a negative trace means the larger root is negative, so the mode flips sign
  // each step, giving a phase of pi.
  if (tr * tr < 4.0 * det) {
    const double root = std::sqrt(det);
    out.radius = root;
    phase = std::acos(std::clamp(tr / (2.0 * root), -1.0, 1.0));
  } else {
    out.radius = std::fabs(tr) * 0.5 + std::sqrt(tr * tr * 0.25 - det);
    phase = tr < 0.0 ? std::numbers::pi : 0.0;
  }
  out.phaseSpeed = exact > 0.0 ? phase / exact : 0.0;
  return out;
}

namespace {

// The mode's coordinate: sum of f_i s_i over sum of s_i^2, cells 1..N.
double Project(const double* f, const std::vector<double>& mode, double norm) {
  double sum = 0.0;
  // Only cells 1..N are summed: index 0 and index N+1 are the end points, where the mode is zero.
  for (std::size_t i = 1; i + 1 < mode.size(); ++i) sum += f[i] * mode[i];
  return sum / norm;
}

}  // namespace

MeasuredAmplification MeasureAmplification(int32_t scheme, double courantFactor,
                                           int32_t nGridCells) {
  MeasuredAmplification out;
  out.scheme = scheme;
  out.courantFactor = courantFactor;
  StringModel m;
  m.NGridCells = nGridCells;
  LoadModel(m);
  m.NDifferenceScheme = scheme;
  m.TEnd = std::numeric_limits<double>::max();
  // Zeroing the flush thresholds keeps the tiny scheme-5 modes from being wiped out.
  m.YEpsilon = 0.0;
  m.VYEpsilon = 0.0;
  const int32_t n = m.NGridCells;
  const double amplitude = scheme == 5 ? 1e-8 : 1.0;
  StringView quiet;
  std::vector<double> mode(static_cast<std::size_t>(n) + 2, 0.0);
  // One step from the state amplitude * (y, v) times the mode; the new
  // state's coordinates, Y and Dt VY.
  auto step = [&](double y, double v) {
    for (int32_t i = 0; i <= n + 1; ++i) {
      m.Y[i] = amplitude * y * mode[static_cast<std::size_t>(i)];
      m.VY[i] = amplitude * v * mode[static_cast<std::size_t>(i)];
    }
    // Resetting the clock before each single step makes both steps start from the same time, so
    // both take the same Dt.
    m.Time = 0.0;
    m.TPlotNext = m.DtPlot;
    AdvanceSteps(m, quiet, 1, courantFactor);
  };
  out.rows.reserve(static_cast<std::size_t>(n));
  for (int32_t j = 1; j <= n; ++j) {
    double norm = 0.0;
    for (int32_t i = 1; i <= n; ++i) {
      const double s = std::sin(std::numbers::pi * j * i / (n + 1.0));
      mode[static_cast<std::size_t>(i)] = s;
      norm += s * s;
    }
    // The first step, from the mode in Y alone, gives the first column (g11, g21). The second step
    // sets Dt VY to the mode, giving the second column. Both use the Dt of the first step.
    step(1.0, 0.0);
    const double dt = m.Dt;
    const double g11 = Project(m.Y.At(0), mode, norm) / amplitude;
    const double g21 = dt * Project(m.VY.At(0), mode, norm) / amplitude;
    step(0.0, 1.0 / dt);
    const double g12 = Project(m.Y.At(0), mode, norm) / amplitude;
    const double g22 = dt * Project(m.VY.At(0), mode, norm) / amplitude;
    // The reported Courant number is the one at face 1 in the last step taken.
    out.courantNumber = m.Work.FaceCourant[1];
    out.rows.push_back(
        RowOf({g11, g12, g21, g22}, out.courantNumber, std::numbers::pi * j / (n + 1.0)));
  }
  return out;
}

std::optional<double> TheoreticalCourantLimit(int32_t scheme) {
  switch (scheme) {
    case 2:
      return 1.0;
    case 3: {
      // Example: ((1 + 1.4142) / 2)^2 is about 1.457.
      const double root = (1.0 + std::sqrt(2.0)) / 2.0;
      return root * root;
    }
    case 4:
    case 5: {
      // The least value of f over s in [0, 1]: at the cubic's turning point
      // when it lies inside, else at an end (f(0) = 4).
      auto least = [](double nu) {
        auto f = [nu](double s) {
          return 2.0 + (1.0 - 0.4 * nu * s * s) * (2.0 - 4.0 * nu * nu * s);
        };
        const double turn = (2.0 + std::sqrt(4.0 + 120.0 * nu * nu * nu)) / (12.0 * nu * nu);
        double v = std::min(f(0.0), f(1.0));
        if (turn > 0.0 && turn < 1.0) v = std::min(v, f(turn));
        return v;
      };
      // Stable at 1, unstable at 1.5; halve down to the last bit.
      double lo = 1.0;
      double hi = 1.5;
      // The loop stops once mid can no longer differ from lo or hi, meaning the two are adjacent
      // doubles.
      for (int k = 0; k < 200 && hi - lo > 0.0; ++k) {
        const double mid = 0.5 * (lo + hi);
        if (mid == lo || mid == hi) break;
        (least(mid) >= 0.0 ? lo : hi) = mid;
      }
      return lo;
    }
    default:
      // Scheme 1 and any unknown scheme number have no limit.
      return std::nullopt;
  }
}

std::string CourantLimitText(int32_t scheme) {
  const std::optional<double> limit = TheoreticalCourantLimit(scheme);
  if (!limit) return "none (unstable at every Courant number)";
  return FormatNumber(*limit, "0.0######");
}

}  // namespace tonvale::analysis
