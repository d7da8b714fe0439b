// A tick must not allocate: the work arrays live as long as the model.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "model/run_control.h"
#include "model/time_stepping.h"
#include "support/run_view.h"

// The replaced new and delete pair malloc with free; the compiler cannot see
// that pairing across the test library.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  if (counting.load()) ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace tonvale {
namespace {

TEST(TimeStepping, ATickDoesNotAllocate) {
  for (int32_t scheme = 1; scheme <= 5; ++scheme) {
    StringModel m;
    m.NDifferenceScheme = scheme;
    LoadModel(m);
    m.ProbeCell2 = scheme == 5 ? 0 : 100 * scheme;  // with a second probe, and without
    test::RunView view(m);
    BeginRun(m);
    view.shownSnapshots.reserve(100);
    AdvanceTick(m, view);
    allocations = 0;
    counting = true;
    for (int t = 0; t < 50; ++t) AdvanceTick(m, view);  // with snapshots among them
    counting = false;
    EXPECT_EQ(allocations.load(), 0) << "scheme " << scheme;
    EXPECT_GT(m.NStoredStates, 5);
  }
}

}  // namespace
}  // namespace tonvale
