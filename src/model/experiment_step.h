#pragma once
// The step of a string with experiment options: ends that are free, open or
// driven, damping, and the physical equation of a string whose density
// varies. Each of the five schemes takes them in the form of its own
// formula; with every option at its default the designed step runs instead
// (NeedsExperimentStep).

#include <cstdint>

#include "model/string_model.h"

namespace tonvale {

// What stays the same over the steps of one tick: the face and cell factors
// of the chosen equation, the damping factors, the smoothing weights and the
// factors of open ends. Needs the face wave speeds of the tick and m.Dt.
void PrepareExperimentTick(StringModel& m, int32_t scheme);

// Where the steps write a probe cell's state: after step k the displacement
// and velocity of `cell` (0..N+1) go to y[k-1] and v[k-1]; nowhere when y
// is null.
struct ProbeOutput {
  int32_t cell = 0;
  double* y = nullptr;
  double* v = nullptr;
};

// Takes `steps` steps of the scheme from the state in the work arrays
// (YWork, VYWork; cells 0..N+1 live), leaving the new state there. The time
// of each new step is m.Time plus the time step, added up as the tick adds
// it. After each step the probe cells' states go to their outputs.
void ExperimentSteps(StringModel& m, int32_t scheme, int32_t steps, const ProbeOutput& probe,
                     const ProbeOutput& probe2);

}  // namespace tonvale
