#pragma once
// Arrays with inclusive bounds, possibly negative (cells -4..N+7).

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

namespace tonvale {

// Puts every array on a cache-line boundary, so that the cells of the work
// arrays that share a lower bound share their place within a line too, and
// the time step can store whole lines.
template <class T>
struct CacheLineAllocator {
  using value_type = T;
  static constexpr std::align_val_t kAlignment{64};
  CacheLineAllocator() = default;
  template <class U>
  explicit CacheLineAllocator(const CacheLineAllocator<U>& /*other*/) {}
  T* allocate(std::size_t n) { return static_cast<T*>(::operator new(n * sizeof(T), kAlignment)); }
  void deallocate(T* p, std::size_t /*n*/) { ::operator delete(p, kAlignment); }
  friend bool operator==(const CacheLineAllocator&, const CacheLineAllocator&) { return true; }
};

#if defined(TONVALE_CHECKED)
[[noreturn]] inline void BoundsFault(int i, int lo, int hi) {
  std::fprintf(stderr, "index %d outside %d..%d\n", i, lo, hi);
  std::abort();
}
#define TONVALE_CHECK_INDEX(i, lo, hi)                                     \
  do {                                                                     \
    if ((i) < (lo) || (i) > (hi)) ::tonvale::BoundsFault((i), (lo), (hi)); \
  } while (0)
#else
#define TONVALE_CHECK_INDEX(i, lo, hi) ((void)0)
#endif

template <class T>
class Bounded {
 public:
  Bounded() = default;
  Bounded(int lo, int hi) { Redim(lo, hi); }

  int lo() const { return lo_; }
  int hi() const { return hi_; }
  int size() const { return hi_ - lo_ + 1; }
  bool Contains(int i) const { return i >= lo_ && i <= hi_; }
  // Whether every element lo..hi is there (for loops on raw pointers).
  bool Covers(int lo, int hi) const { return lo_ <= lo && hi_ >= hi; }

  T& operator[](int i) {
    TONVALE_CHECK_INDEX(i, lo_, hi_);
    return data_[static_cast<std::size_t>(i - lo_)];
  }
  const T& operator[](int i) const {
    TONVALE_CHECK_INDEX(i, lo_, hi_);
    return data_[static_cast<std::size_t>(i - lo_)];
  }

  // Pointer to element i for hot loops; the caller checks the range it walks.
  T* At(int i) {
    TONVALE_CHECK_INDEX(i, lo_, hi_);
    return data_.data() + (i - lo_);
  }
  const T* At(int i) const {
    TONVALE_CHECK_INDEX(i, lo_, hi_);
    return data_.data() + (i - lo_);
  }

  // New bounds, every element zero.
  void Redim(int lo, int hi) {
    lo_ = lo;
    hi_ = std::max(hi, lo - 1);
    const int count = hi_ - lo_ + 1;
    data_.assign(static_cast<std::size_t>(count), T{});
  }

  // New bounds, keeping the elements whose index lies in both the old and the new bounds.
  void RedimPreserve(int lo, int hi) {
    hi = std::max(hi, lo - 1);
    const int count = hi - lo + 1;
    Storage next(static_cast<std::size_t>(count), T{});
    const int from = std::max(lo, lo_);
    const int to = std::min(hi, hi_);
    for (int i = from; i <= to; ++i) {
      next[static_cast<std::size_t>(i - lo)] = data_[static_cast<std::size_t>(i - lo_)];
    }
    data_.swap(next);
    lo_ = lo;
    hi_ = hi;
  }

  void Fill(const T& v) { std::fill(data_.begin(), data_.end(), v); }

 private:
  using Storage = std::vector<T, CacheLineAllocator<T>>;
  Storage data_;
  int lo_ = 0;
  int hi_ = -1;
};

}  // namespace tonvale
