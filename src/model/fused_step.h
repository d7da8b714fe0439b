#pragma once
// One step of the fused kernel, compiled for several x86-64 instruction-set
// levels with the choice made at run time. Every level forms the same values
// by the same operations in the same order, so all give the same bits; the
// wider levels only do more cells at once.

#include <cstdint>
#include <vector>

namespace tonvale {

// What one step reads and writes: raw pointers to cell 0 of the work arrays,
// which cover the cells each loop reaches (checked once, before the steps).
struct FusedStepArgs {
  int32_t n = 0;       // NGridCells
  int32_t scheme = 0;  // 1..5
  double h = 0.0;      // cell width
  double invH = 0.0;   // its reciprocal, formed first
  double dt = 0.0;
  double yEps = 0.0;
  double vEps = 0.0;
  const double* c2 = nullptr;      // face squared wave speeds, faces -1..N+3
  const double* keep = nullptr;    // 1 - q of cells 1..N
  const double* spread = nullptr;  // q/2 or (2/3) q of cells 1..N
  double* y = nullptr;             // displacement, cells -2..N+3
  double* v = nullptr;             // velocity, cells -2..N+3
  double* tmp = nullptr;           // unsmoothed velocity, cells -1..N+2
};

using FusedStepFn = void (*)(const FusedStepArgs&);

// The instruction-set levels a step is compiled for. Baseline is what any
// x86-64 (or any other processor) runs.
enum class KernelPath { Baseline, V2, V3, V4 };

const char* KernelPathName(KernelPath path);

// The levels compiled into this program that this processor can run,
// Baseline first.
std::vector<KernelPath> SupportedKernelPaths();

// The step for a level; Baseline when the level is not compiled in.
FusedStepFn FusedStepFor(KernelPath path);

// The widest level this processor runs, chosen once.
KernelPath BestKernelPath();

}  // namespace tonvale
