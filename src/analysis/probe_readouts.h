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
// A peak is the largest bin within 3 bins of the unpadded record on either
// side: the window's main lobe reaches 2 bins out, and each of its side
// lobes is smaller than the one nearer the peak, so no side lobe counts as
// a peak of its own (two sinusoids closer than that make one peak).
// Peaks weaker than `floor` times the strongest are left out. Empty for
// fewer than 8 samples, a record that does not move, a sample that is no
// finite number, or a time step that is not a positive finite number.
std::vector<FrequencyPeak> StrongestFrequencies(const ProbeTrace& trace, int32_t most = 6,
                                                double floor = 1e-3);

// The frequencies theory gives for the string's modes 1..count of its
// present ends (see string_modes.h) at the wave speed of its tension and
// density: on the continuous string and on the grid's loaded string.
struct TheoryFrequency {
  int32_t mode = 0;
  double continuous = 0.0;
  double loaded = 0.0;
};
std::vector<TheoryFrequency> TheoryFrequencies(const StringModel& m, int32_t count);

// The time a pulse takes from probe 1 to probe 2: each probe's first
// arrival is the first maximum of |y| above half the record's largest |y|,
// refined by a parabola through it and its neighbours. The speed is the
// distance between the probes over that time. Not found when a record has
// fewer than 3 samples or does not move (or holds a sample that is no
// finite number), when the largest |y| of one record is less than a
// hundredth of the other's (the pulse never reached that probe, which saw
// only the numerical forerunners of it), or when the pulse reaches probe 2
// no later than probe 1.
struct PulseTiming {
  bool found = false;
  double arrival1 = 0.0, arrival2 = 0.0;
  double travelTime = 0.0;
  double speed = 0.0;
};
PulseTiming TimePulse(const ProbeTrace& probe1, const ProbeTrace& probe2, double distance);

// The decay rate r of the envelope, y ~ e^(-r t): a straight line fitted by
// least squares to the logarithm of the root mean square of y over each
// piece of the record one `period` long, at the middle of the piece. Over a
// whole period the harmonics add up to the same mean square whatever their
// phases, so the rate is the damping's even for a pluck, whose largest |y|
// dies away faster or slower as the damping bends its shape. Not found with
// fewer than 3 whole pieces, a period shorter than 2 samples, or when a
// piece does not move (or holds no finite number).
struct Decay {
  bool found = false;
  double rate = 0.0;
};
Decay DecayRate(const ProbeTrace& trace, double period);

}  // namespace tonvale::analysis
