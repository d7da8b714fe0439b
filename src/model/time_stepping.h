#pragma once
// The numeric work of one timer tick: boundary and ghost cells, the time
// step, StepsPerTick steps of the chosen difference scheme, snapshots and
// the end of the run.

#include <cstdint>

#include "model/fused_step.h"
#include "model/string_model.h"
#include "model/string_view.h"

namespace tonvale {

// How a step is computed. Both give the same bits; the plain loops follow
// the formulas one array at a time and serve as the reference that the fused
// loops are tested against.
enum class StepKernel { Fused, Plain };

// Steps per tick: NGridCells div 100, at least 1.
int32_t StepsPerTick(int32_t nGridCells);

// Whether a scheme number names one of the five difference schemes.
bool IsKnownScheme(int32_t scheme);

// The window's time step is half the time a wave takes to cross a cell at the
// fastest face speed. The scheme lab varies that fraction to find where each
// scheme stops being stable; the window always runs at this one.
inline constexpr double kWindowCourantFactor = 0.5;

// The most time steps a run may take to its end time. A run that needs more
// is refused before it starts: it would go on for days, and its time would
// stop advancing long before the steps ran out of count.
inline constexpr double kMostStepsOfARun = 2147483647.0;

// How many steps a run of `m` from t = 0 takes at most to reach `endTime`
// (the run ends at the first snapshot at or after it). Every step is at
// least as long as the one the fastest cell allows, which this counts by.
double StepsToEndTime(const StringModel& m, double endTime,
                      double courantFactor = kWindowCourantFactor);

// The latest end time a run of `m` reaches within kMostStepsOfARun steps by
// that count.
double LatestEndTime(const StringModel& m, double courantFactor = kWindowCourantFactor);

// One timer tick. The fused kernel runs the widest instruction-set level this
// processor supports.
void AdvanceTick(StringModel& m, StringView& view, StepKernel kernel = StepKernel::Fused,
                 double courantFactor = kWindowCourantFactor);

// A tick of the given number of steps instead of StepsPerTick, for runs
// without a window (the sound's): the same steps, times, snapshots and
// probe record as that many steps of ticks, with the tick's own work (the
// copies, the face speeds) done once for all of them. The lab takes single
// steps at other Courant factors.
void AdvanceSteps(StringModel& m, StringView& view, int32_t steps,
                  double courantFactor = kWindowCourantFactor);

// One tick with the fused kernel compiled for the given level; the level
// must be one of SupportedKernelPaths().
void AdvanceTickOnPath(StringModel& m, StringView& view, KernelPath path);

}  // namespace tonvale
