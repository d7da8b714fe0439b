#pragma once
// The amplitudes of the grid's sine modes in a displacement profile.

#include <span>
#include <vector>

namespace tonvale::analysis {

// Discrete sine transform of cells 1..N of a profile of cells 0..N+1:
//   a_m = 2/(N+1) sum over i = 1..N of Y_i sin(pi m i / (N+1)),  m = 1..N,
// so that Y_i = sum over m of a_m sin(pi m i / (N+1)) exactly. Element m-1
// holds a_m. O(N^2): meant for one recorded time at a time.
std::vector<double> SineModeAmplitudes(std::span<const double> y);

}  // namespace tonvale::analysis

#include <cstdint>
#include <memory>

#include "analysis/exact_solution.h"
#include "analysis/string_setup.h"

namespace tonvale::analysis {

// The exact solution of the damped string y_tt = c^2 y_xx - b y_t for a
// uniform string with fixed or free ends, from its initial profiles joined by
// straight lines between the cells: the series of the modes of its ends
// (sines for fixed-fixed, cosines for free-free, quarter waves for one of
// each), each decaying as e^(-bt/2) and oscillating at sqrt(w^2 - b^2/4)
// (or creeping, where w < b/2).
//
// The series of a profile with corners converges slowly, so it is summed in
// two parts: e^(-bt/2) times the undamped string's d'Alembert solution from
// displacement f and velocity g + b f / 2, which holds every mode with its
// undamped frequency, and for the modes where the frequencies differ enough
// to matter (the first M, M chosen for the end time), what each mode really
// does minus what that part gives it. The first part is exact at every
// point; the error is that of the modes left out, below 1e-10 of the largest
// mode over the run.
class DampedModeSolution {
 public:
  DampedModeSolution(const StringSetup& s, double endTime);

  int32_t Modes() const { return modes_; }

  // Displacement and velocity at the centres of cells 0..N+1 at time t.
  void Evaluate(double t, std::span<double> y, std::span<double> vy) const;

  // One mode's displacement and velocity at time t from displacement q0 and
  // velocity v0 at time 0, with angular frequency w and damping b.
  static void Mode(double q0, double v0, double w, double b, double t, double& q, double& v);

 private:
  int32_t n_ = 0;
  double halfB_ = 0.0;
  bool fixedLeft_ = true, fixedRight_ = true;
  int32_t modes_ = 0;
  std::unique_ptr<DAlembertSolution> undamped_;
  std::vector<double> q0_, v0_, w_;  // per mode
  std::vector<double> shapes_;       // mode m at cells 0..N+1: shapes_[m (N+2) + i]
};

}  // namespace tonvale::analysis
