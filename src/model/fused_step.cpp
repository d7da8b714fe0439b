#include "model/fused_step.h"

#include <limits>

namespace tonvale {

bool FusedStepBaseline(const FusedStepArgs& a, int32_t steps);
void QuotientsBaseline(const double* dividends, double b, double* quotients, int32_t count);
#if defined(TONVALE_KERNEL_LEVELS)
bool FusedStepV2(const FusedStepArgs& a, int32_t steps);
bool FusedStepV3(const FusedStepArgs& a, int32_t steps);
bool FusedStepV4(const FusedStepArgs& a, int32_t steps);
void QuotientsV2(const double* dividends, double b, double* quotients, int32_t count);
void QuotientsV3(const double* dividends, double b, double* quotients, int32_t count);
void QuotientsV4(const double* dividends, double b, double* quotients, int32_t count);
#endif

namespace {

#if defined(TONVALE_KERNEL_LEVELS) && !defined(__clang__)
// GCC names the x86-64 levels themselves.
bool Runs(KernelPath path) {
  switch (path) {
    case KernelPath::Baseline:
      return true;
    case KernelPath::V2:
      return __builtin_cpu_supports("x86-64-v2") != 0;
    case KernelPath::V3:
      return __builtin_cpu_supports("x86-64-v3") != 0;
    case KernelPath::V4:
      return __builtin_cpu_supports("x86-64-v4") != 0;
  }
  return false;
}
#elif defined(TONVALE_KERNEL_LEVELS)
// Clang knows the features only: the ones that make each level.
bool Runs(KernelPath path) {
  const bool v2 = __builtin_cpu_supports("sse4.2") && __builtin_cpu_supports("popcnt") &&
                  __builtin_cpu_supports("ssse3");
  const bool v3 = v2 && __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma") &&
                  __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2");
  const bool v4 = v3 && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                  __builtin_cpu_supports("avx512dq") && __builtin_cpu_supports("avx512vl") &&
                  __builtin_cpu_supports("avx512cd");
  switch (path) {
    case KernelPath::Baseline:
      return true;
    case KernelPath::V2:
      return v2;
    case KernelPath::V3:
      return v3;
    case KernelPath::V4:
      return v4;
  }
  return false;
}
#endif

bool ProcessorRuns(KernelPath path) {
#if defined(TONVALE_KERNEL_LEVELS)
  __builtin_cpu_init();
  return Runs(path);
#else
  return path == KernelPath::Baseline;
#endif
}

}  // namespace

const char* KernelPathName(KernelPath path) {
  switch (path) {
    case KernelPath::Baseline:
      return "baseline";
    case KernelPath::V2:
      return "x86-64-v2";
    case KernelPath::V3:
      return "x86-64-v3";
    case KernelPath::V4:
      return "x86-64-v4";
  }
  return "?";
}

std::vector<KernelPath> SupportedKernelPaths() {
  std::vector<KernelPath> paths;
  for (KernelPath p : {KernelPath::Baseline, KernelPath::V2, KernelPath::V3, KernelPath::V4}) {
    if (ProcessorRuns(p)) paths.push_back(p);
  }
  return paths;
}

FusedStepFn FusedStepFor(KernelPath path) {
#if defined(TONVALE_KERNEL_LEVELS)
  switch (path) {
    case KernelPath::Baseline:
      return &FusedStepBaseline;
    case KernelPath::V2:
      return &FusedStepV2;
    case KernelPath::V3:
      return &FusedStepV3;
    case KernelPath::V4:
      return &FusedStepV4;
  }
#endif
  (void)path;
  return &FusedStepBaseline;
}

QuotientsFn QuotientsFor(KernelPath path) {
#if defined(TONVALE_KERNEL_LEVELS)
  switch (path) {
    case KernelPath::Baseline:
      return &QuotientsBaseline;
    case KernelPath::V2:
      return &QuotientsV2;
    case KernelPath::V3:
      return &QuotientsV3;
    case KernelPath::V4:
      return &QuotientsV4;
  }
#endif
  (void)path;
  return &QuotientsBaseline;
}

double ReciprocalJustAbove(double h) {
  if (!(h >= 0x1p-60 && h <= 0x1p60)) return std::numeric_limits<double>::quiet_NaN();
  return (1.0 / h) * (1.0 + 0x1p-20);
}

KernelPath BestKernelPath() {
  static const KernelPath best = SupportedKernelPaths().back();
  return best;
}

}  // namespace tonvale
