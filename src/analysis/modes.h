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
