/*
 * Measures one string state held as cells 0..N+1, taking the cell width h = 1/(N+1) from the span
 * length. EnergyOf sums kinetic and potential energy, and its end-aware overload adds half-cell
 * kinetic terms at free ends. EnergyFlowOf gives the rates at which energy enters or leaves, and
 * AddFlows integrates those rates over one step from the previous state's sums. SetBalanceDrift
 * compares the total with the start energy plus those accumulated sums, so AddFlows has to run on
 * each new state first; SetDrift is the plain ratio to the start energy.
 */
#include "analysis/measures.h"

#include <algorithm>
#include <cmath>

namespace tonvale::analysis {

ErrorNorms ErrorAgainst(std::span<const double> y, std::span<const double> truth, double scale) {
  // Only cells 1..N count, so the spans need at least the two end points.
  const std::size_t n = y.size() - 2;
  double largest = 0.0;
  double sumSq = 0.0;
  for (std::size_t i = 1; i <= n; ++i) {
    const double d = std::fabs(y[i] - truth[i]);
    largest = std::max(largest, d);
    sumSq += d * d;
  }
  // A non-positive scale falls back to 1, leaving the differences unscaled.
  const double s = scale > 0.0 ? scale : 1.0;
  ErrorNorms e;
  e.max = largest / s;
  // With no interior cells the rms is 0 rather than 0/0.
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
  // Faces run over 1..N+1, so the end points' displacements enter the potential even though their
  // velocities never enter the kinetic sum.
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

Energy EnergyOf(std::span<const double> y, std::span<const double> vy, std::span<const double> rho,
                double tension, EndKind left, EndKind right) {
  Energy e = EnergyOf(y, vy, rho, tension);
  const std::size_t far = y.size() - 1;
  // far is N+1, so this h matches the one EnergyOf used.
  const double h = 1.0 / static_cast<double>(far);
  // A half-width cell's 1/2 m v^2 gives the factor 1/4.
  if (left == EndKind::Free) e.kinetic += 0.25 * rho[0] * vy[0] * vy[0] * h;
  if (right == EndKind::Free) e.kinetic += 0.25 * rho[far] * vy[far] * vy[far] * h;
  e.total = e.kinetic + e.potential;
  return e;
}

EnergyFlow EnergyFlowOf(std::span<const double> y, std::span<const double> vy,
                        std::span<const double> rho, double tension, const ExperimentOptions& o) {
  EnergyFlow f;
  const std::size_t far = y.size() - 1;
  const double h = 1.0 / static_cast<double>(far);
  // The tension's pull across the first and the last face.
  const double leftPull = tension * (y[1] - y[0]) / h;
  const double rightPull = tension * (y[far] - y[far - 1]) / h;
  // Power is force times velocity; the driver pulls against the string's tension, hence the minus
  // sign.
  if (o.LeftEnd == EndKind::Driven) f.driver = -leftPull * vy[0];
  if (o.LeftEnd == EndKind::Open) f.out += leftPull * vy[0];
  // At the right end the face points the other way, so the sign flips relative to the left.
  if (o.RightEnd == EndKind::Open) f.out -= rightPull * vy[far];
  if (o.Damping != 0.0) {
    const Energy e = EnergyOf(y, vy, rho, tension, o.LeftEnd, o.RightEnd);
    // Damping takes b v^2 per unit mass, which is b times twice the kinetic energy, end points
    // included.
    f.damping = 2.0 * o.Damping * e.kinetic;
  }
  return f;
}

void AddFlows(Energy& e, const Energy& before, const EnergyFlow& from, const EnergyFlow& to,
              double dt) {
  // Trapezoid rule: driver powers 2 and 4 over dt = 0.1 add 0.3 to the running work.
  e.driverWork = before.driverWork + 0.5 * (from.driver + to.driver) * dt;
  e.out = before.out + 0.5 * (from.out + to.out) * dt;
  e.damped = before.damped + 0.5 * (from.damping + to.damping) * dt;
}

void SetBalanceDrift(Energy& e, double startTotal) {
  // Zero when every change in total energy is covered by driver work, outflow and damping.
  const double balance = e.total - startTotal - e.driverWork + e.out + e.damped;
  // Against all the energy the string was given: at the start and by the driver.
  const double base = startTotal + std::fabs(e.driverWork);
  e.drift = base > 0.0 ? balance / base : 0.0;
}

void SetDrift(Energy& e, double startTotal) {
  // With no starting energy the ratio is undefined, so the drift stays 0.
  e.drift = startTotal > 0.0 ? e.total / startTotal - 1.0 : 0.0;
}

double StaggeredEnergy(std::span<const double> y, std::span<const double> vy,
                       std::span<const double> rho, std::span<const double> waveSpeedSq,
                       double dt) {
  const std::size_t n = y.size() - 2;
  if (n < 1) return 0.0;
  const double h = 1.0 / static_cast<double>(n + 1);
  double density = 0.0;
  for (std::size_t i = 1; i <= n; ++i) density += rho[i];
  // One mean density stands for every cell, matching what the scheme conserves.
  density /= static_cast<double>(n);
  double kinetic = 0.0;
  for (std::size_t i = 1; i <= n; ++i) kinetic += vy[i] * vy[i];
  // The end points take their neighbours' wave speed.
  auto speedSq = [&](std::size_t i) { return waveSpeedSq[std::clamp<std::size_t>(i, 1, n)]; };
  // Steps the position back by one dt to recover the state before the step.
  auto before = [&](std::size_t i) { return y[i] - dt * vy[i]; };
  double potential = 0.0;
  for (std::size_t f = 1; f <= n + 1; ++f) {
    const double face = (speedSq(f - 1) + speedSq(f)) * 0.5;
    const double now = (y[f] - y[f - 1]) / h;
    const double then = (before(f) - before(f - 1)) / h;
    // A product of the current and previous slopes, not a square, so a face can contribute a
    // negative amount.
    potential += face * now * then;
  }
  return 0.5 * density * kinetic * h + 0.5 * density * potential * h;
}

}  // namespace tonvale::analysis
