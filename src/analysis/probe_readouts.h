#pragma once
// What a probe's record tells: its strongest frequencies, the time a pulse
// takes from one probe to another, and how fast the swing dies away; each
// beside what theory gives for the string.

#include <cstdint>
#include <span>
#include <vector>

#include "model/string_modes.h"

namespace tonvale::analysis {

// A record of one probe: its samples at equal steps of time.
struct ProbeTrace {
  double t0 = 0.0;  // time of the first sample
  double dt = 0.0;  // time between samples (> 0)
  std::vector<double> y;
};

struct FrequencyPeak {
  double frequency = 0.0;  // cycles per unit of time, refined between bins
  double amplitude = 0.0;  // of the sinusoid it stands for
};

// The strongest peaks of the record's spectrum, strongest first: the mean
// taken off, a Hann window, a fast Fourier transform (zero-padded to a
// power of two of at least 4 times the samples), each local maximum refined
// by a parabola through the logarithms of its bin and its two neighbours.
// Peaks weaker than `floor` times the strongest are left out. Empty for
// fewer than 8 samples or a record that does not move.
std::vector<FrequencyPeak> StrongestFrequencies(const ProbeTrace& trace, int32_t most = 6,
                                                double floor = 1e-3);

// The frequencies theory gives for the string's modes 1..count: on the
// continuous string and on the grid's loaded string.
struct TheoryFrequency {
  int32_t mode = 0;
  double continuous = 0.0;
  double loaded = 0.0;
};
std::vector<TheoryFrequency> TheoryFrequencies(const StringModel& m, int32_t count);

// The time a pulse takes from probe 1 to probe 2: each probe's first
// arrival is the first maximum of |y| above half the record's largest |y|,
// refined by a parabola through it and its neighbours. The speed is the
// distance between the probes over that time.
struct PulseTiming {
  bool found = false;
  double arrival1 = 0.0, arrival2 = 0.0;
  double travelTime = 0.0;
  double speed = 0.0;
};
PulseTiming TimePulse(const ProbeTrace& probe1, const ProbeTrace& probe2, double distance);

// The decay rate r of the envelope, y ~ e^(-r t): a straight line fitted by
// least squares to the logarithm of the largest |y| in each piece of the
// record one `period` long. Not found with fewer than 3 whole pieces, or
// when a piece's largest |y| is 0.
struct Decay {
  bool found = false;
  double rate = 0.0;
};
Decay DecayRate(const ProbeTrace& trace, double period);

}  // namespace tonvale::analysis
