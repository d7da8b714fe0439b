#include "model/fused_step.h"

#include <limits>

namespace tonvale {

// The steps and quotients of every level, each defined in its level's object.
#define TONVALE_KERNEL_BASELINE(id, name)                    \
  bool FusedStep##id(const FusedStepArgs& a, int32_t steps); \
  void Quotients##id(const double* dividends, double b, double* quotients, int32_t count);
#define TONVALE_KERNEL_LEVEL(id, name, march, gcc, clang) TONVALE_KERNEL_BASELINE(id, name)
#include "model/kernel_levels.def"
#undef TONVALE_KERNEL_BASELINE
#undef TONVALE_KERNEL_LEVEL

namespace {

struct Level {
  KernelPath path;
  const char* name;
  FusedStepFn steps;
  QuotientsFn quotients;
  bool (*runs)();  // whether this processor runs the level, narrower ones aside
};

// The rows of kernel_levels.def. Without the wider levels compiled in (other
// processors, or a build tuned for this machine) only the baseline row is.
#define TONVALE_KERNEL_BASELINE(id, name) \
  {KernelPath::id, name, &FusedStep##id, &Quotients##id, [] { return true; }},
#if defined(TONVALE_KERNEL_LEVELS)
#define TONVALE_CPU(feature) (__builtin_cpu_supports(feature) != 0)
#if defined(__clang__)
#define TONVALE_KERNEL_LEVEL(id, name, march, gcc, clang) \
  {KernelPath::id, name, &FusedStep##id, &Quotients##id, [] { return clang; }},
#else
#define TONVALE_KERNEL_LEVEL(id, name, march, gcc, clang) \
  {KernelPath::id, name, &FusedStep##id, &Quotients##id, [] { return gcc; }},
#endif
#else
#define TONVALE_KERNEL_LEVEL(id, name, march, gcc, clang)
#endif
constexpr Level kLevels[] = {
#include "model/kernel_levels.def"
};
#undef TONVALE_KERNEL_BASELINE
#undef TONVALE_KERNEL_LEVEL
#undef TONVALE_CPU

// Every level's name, also of the levels not compiled in.
#define TONVALE_KERNEL_BASELINE(id, name) {KernelPath::id, name},
#define TONVALE_KERNEL_LEVEL(id, name, march, gcc, clang) {KernelPath::id, name},
constexpr struct {
  KernelPath path;
  const char* name;
} kNames[] = {
#include "model/kernel_levels.def"
};
#undef TONVALE_KERNEL_BASELINE
#undef TONVALE_KERNEL_LEVEL

const Level* Compiled(KernelPath path) {
  for (const Level& level : kLevels) {
    if (level.path == path) return &level;
  }
  return nullptr;
}

}  // namespace

const char* KernelPathName(KernelPath path) {
  for (const auto& row : kNames) {
    if (row.path == path) return row.name;
  }
  return "?";
}

std::vector<KernelPath> SupportedKernelPaths() {
#if defined(TONVALE_KERNEL_LEVELS)
  __builtin_cpu_init();
#endif
  std::vector<KernelPath> paths;
  for (const Level& level : kLevels) {
    if (!level.runs()) break;
    paths.push_back(level.path);
  }
  return paths;
}

FusedStepFn FusedStepFor(KernelPath path) {
  const Level* level = Compiled(path);
  return level != nullptr ? level->steps : kLevels[0].steps;
}

QuotientsFn QuotientsFor(KernelPath path) {
  const Level* level = Compiled(path);
  return level != nullptr ? level->quotients : kLevels[0].quotients;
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
