#pragma once
// Steps of the fused kernel, compiled for several x86-64 instruction-set
// levels with the choice made at run time. Every level forms the same values
// by the same operations in the same order, so all give the same bits; the
// wider levels only do more cells at once.

#include <cstdint>
#include <vector>

namespace tonvale {

// What one step reads and writes: raw pointers to cell 0 of the work arrays,
// which cover the cells each loop reaches (checked once, before the steps).
struct FusedStepArgs {
  int32_t n = 0;        // NGridCells
  int32_t scheme = 0;   // 1..5
  double h = 0.0;       // cell width
  double invH = 0.0;    // its reciprocal, formed first
  double invHUp = 0.0;  // a little above 1/h, for dividing by h without the divider
  double dt = 0.0;
  double yEps = 0.0;
  double vEps = 0.0;
  const double* c2 = nullptr;      // face squared wave speeds, faces -1..N+3
  const double* keep = nullptr;    // 1 - q of cells 1..N
  const double* spread = nullptr;  // q/2 or (2/3) q of cells 1..N
  double* y = nullptr;             // displacement, cells -2..N+3
  double* v = nullptr;             // velocity, cells -2..N+3
  double* y2 = nullptr;            // second displacement array, cells -2..N+3
  double* v2 = nullptr;            // second velocity array, cells -2..N+3
  double* tmp = nullptr;           // unsmoothed velocity, cells -1..N+2
  // The probe: after step k the state of cell `probe` goes to probeY[k-1]
  // and probeV[k-1] when it is one of the cells 1..N (none when -1).
  int32_t probe = -1;
  double* probeY = nullptr;
  double* probeV = nullptr;
  // The second probe, the same way into probe2Y and probe2V.
  int32_t probe2 = -1;
  double* probe2Y = nullptr;
  double* probe2V = nullptr;
};

// Takes the given number of steps from the state in (y, v). Returns whether
// the new state ended in (y2, v2) instead; what is left in the other pair is
// scratch.
using FusedStepFn = bool (*)(const FusedStepArgs&, int32_t steps);

// The instruction-set levels a step is compiled for (kernel_levels.def).
// Baseline is what any x86-64 (or any other processor) runs.
enum class KernelPath {
#define TONVALE_KERNEL_BASELINE(id, name) id,
#define TONVALE_KERNEL_LEVEL(id, name, march, gcc, clang) id,
#include "model/kernel_levels.def"
#undef TONVALE_KERNEL_BASELINE
#undef TONVALE_KERNEL_LEVEL
};

const char* KernelPathName(KernelPath path);

// The levels compiled into this program that this processor can run,
// Baseline first.
std::vector<KernelPath> SupportedKernelPaths();

// The steps for a level; Baseline when the level is not compiled in.
FusedStepFn FusedStepFor(KernelPath path);

// 1/h a little too large, (1/h)(1 + 2^-20), with which the steps check a
// quotient by the cell width h formed without the divider; NaN (never
// checks) for widths near underflow or overflow.
double ReciprocalJustAbove(double h);

// How the steps of a level divide by the cell width b where they may do it
// without the divider: quotients[i] = dividends[i] / b, with the bits of the
// division. For tests.
using QuotientsFn = void (*)(const double* dividends, double b, double* quotients, int32_t count);
QuotientsFn QuotientsFor(KernelPath path);

// The widest level this processor runs, chosen once.
KernelPath BestKernelPath();

}  // namespace tonvale
