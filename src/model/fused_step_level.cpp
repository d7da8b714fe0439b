// The fused steps of one instruction-set level. This file is compiled once
// per row of kernel_levels.def, with the row's -march and
// TONVALE_KERNEL_LEVEL_ID naming the row; it defines FusedStep<Id> and
// Quotients<Id>. It calls no inline function of any header other than the
// processor's intrinsics, which are always inlined: an inline function
// compiled here for a wider level could otherwise be picked by the linker for
// code that runs on every processor. (A test runs nm on each level's object
// and fails on any such function, tests/model/check_level_symbols.sh.)
#include <cstdint>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

#include "model/fused_step.h"

namespace tonvale {
namespace {

// A compile-time list 0, 1, ..., N-1 (for lane shuffles).
template <int32_t... I>
struct Seq {};
template <int32_t N, int32_t... I>
struct MakeSeqOf : MakeSeqOf<N - 1, N - 1, I...> {};
template <int32_t... I>
struct MakeSeqOf<0, I...> {
  using type = Seq<I...>;
};
template <int32_t N>
using MakeSeq = typename MakeSeqOf<N>::type;

// Lanes of cells side by side: as many doubles as the level's widest
// registers hold.
#if defined(__AVX512F__)
constexpr int32_t kLanes = 8;
#elif defined(__AVX__)
constexpr int32_t kLanes = 4;
#else
constexpr int32_t kLanes = 2;
#endif
using Lanes = double __attribute__((vector_size(kLanes * sizeof(double))));
using LaneBits = int64_t __attribute__((vector_size(kLanes * sizeof(double))));

// The value of one cell (V = double) or of the kLanes cells from p on
// (V = Lanes).
template <class V>
inline V Load(const double* p);

template <>
inline double Load<double>(const double* p) {
  return *p;
}

template <>
inline Lanes Load<Lanes>(const double* p) {
  Lanes v;
  __builtin_memcpy(&v, p, sizeof v);
  return v;
}

inline void StoreLanes(double* p, Lanes v) { __builtin_memcpy(p, &v, sizeof v); }

// Values smaller in magnitude than eps become 0; so does a value that is
// not a number, since the comparison fails for it. (value >= eps or
// value <= -eps, in one comparison: the same for every eps, also 0, below 0
// and not a number.)
inline double Flush(double value, double eps) { return __builtin_fabs(value) >= eps ? value : 0.0; }

inline Lanes Flush(Lanes value, double eps) {
  const Lanes magnitude = (Lanes)((LaneBits)value & 0x7FFFFFFFFFFFFFFFll);
  const LaneBits keep = magnitude >= eps;
  return (Lanes)((LaneBits)value & keep);
}

inline double SquareRoot(double x) { return __builtin_sqrt(x); }

// The square root of each lane, in one instruction where there is one (a
// loop over the lanes may be split into narrower pieces that meet again
// through memory).
inline Lanes SquareRoot(Lanes x) {
#if defined(__AVX512F__)
  // (The masked form: the plain one starts from an undefined register, which
  // GCC takes for an uninitialised value.)
  return (Lanes)_mm512_mask_sqrt_pd((__m512d)x, 0xFF, (__m512d)x);
#elif defined(__AVX__)
  return (Lanes)_mm256_sqrt_pd((__m256d)x);
#elif defined(__SSE2__)
  return (Lanes)_mm_sqrt_pd((__m128d)x);
#else
  for (int32_t l = 0; l < kLanes; ++l) x[l] = __builtin_sqrt(x[l]);
  return x;
#endif
}

// Lanes of a / b with the bits of the division, for b the cell width,
// y = 1 / b as the division rounds it and yUp a little above 1 / b. Where
// the processor has a fused multiply-add, the quotient is formed without the
// divider, which scheme 5 needs for its square root and its other division:
// q1 = a y corrected once by its remainder lies within one unit in the last
// place of a / b, so its remainder r1 = a - q1 b is exact and a / b = q1 + c
// with c = r1 / b. Rounding q1 + r1 yUp = q1 + c (1 + e), e > 0, back to q1
// shows that q1 + c itself lies strictly inside the values that round to
// q1: q1 is the rounded quotient. Where that fails for a lane (a / b a hair
// from halfway between two doubles, infinities, NaN) or a dividend is too
// close to underflow for the remainder to be exact, the lanes go to the
// divider. A dividend of 0 gives 0 of its sign: the first remainder is
// formed as -(q0 b - a) so that it carries the sign q1 needs.
#if defined(__AVX512F__)
inline Lanes QuotientLanes(Lanes a, double b, double y, double yUp) {
  const __m512d va = (__m512d)a;
  const __m512d vb = _mm512_set1_pd(b);
  const __m512d vy = _mm512_set1_pd(y);
  const __m512d q0 = _mm512_mul_pd(va, vy);
  const __m512d r0 = _mm512_xor_pd(_mm512_fmsub_pd(q0, vb, va), _mm512_set1_pd(-0.0));
  const __m512d q1 = _mm512_fmadd_pd(r0, vy, q0);
  const __m512d r1 = _mm512_fnmadd_pd(q1, vb, va);
  const __m512d back = _mm512_fmadd_pd(r1, _mm512_set1_pd(yUp), q1);
  const __mmask8 sure =
      _mm512_cmp_pd_mask(back, q1, _CMP_EQ_OQ) &
      _mm512_cmp_pd_mask(_mm512_abs_pd(va), _mm512_set1_pd(0x1p-900), _CMP_NLT_UQ);
  const __mmask8 zero = _mm512_cmp_pd_mask(va, _mm512_setzero_pd(), _CMP_EQ_OQ);
  if ((sure | zero) != 0xFF) return a / b;
  return (Lanes)q1;
}
#elif defined(__FMA__) && defined(__AVX2__)
inline Lanes QuotientLanes(Lanes a, double b, double y, double yUp) {
  const __m256d va = (__m256d)a;
  const __m256d vb = _mm256_set1_pd(b);
  const __m256d vy = _mm256_set1_pd(y);
  const __m256d q0 = _mm256_mul_pd(va, vy);
  const __m256d r0 = _mm256_xor_pd(_mm256_fmsub_pd(q0, vb, va), _mm256_set1_pd(-0.0));
  const __m256d q1 = _mm256_fmadd_pd(r0, vy, q0);
  const __m256d r1 = _mm256_fnmadd_pd(q1, vb, va);
  const __m256d back = _mm256_fmadd_pd(r1, _mm256_set1_pd(yUp), q1);
  const __m256d magnitude = _mm256_andnot_pd(_mm256_set1_pd(-0.0), va);
  const __m256d sure =
      _mm256_and_pd(_mm256_cmp_pd(back, q1, _CMP_EQ_OQ),
                    _mm256_or_pd(_mm256_cmp_pd(magnitude, _mm256_set1_pd(0x1p-900), _CMP_NLT_UQ),
                                 _mm256_cmp_pd(va, _mm256_setzero_pd(), _CMP_EQ_OQ)));
  if (_mm256_movemask_pd(sure) != 0xF) return a / b;
  return (Lanes)q1;
}
#else
inline Lanes QuotientLanes(Lanes a, double b, double /*y*/, double /*yUp*/) { return a / b; }
#endif

// A value of scheme 5 divided by the cell width: by the divider for one
// cell, without it where it can for lanes.
inline double DivideByWidth(double x, const FusedStepArgs& a) { return x / a.h; }

inline Lanes DivideByWidth(Lanes x, const FusedStepArgs& a) {
  return QuotientLanes(x, a.h, a.invH, a.invHUp);
}

// The schemes' formulas, each written once for one cell (V = double) and for
// a lane group (V = Lanes): the loops at the ends of a range and the lane
// loop form every cell by the same operations on the same values, so the
// bits are those of the plain loops either way.

// Across the right face of cell i (or of each cell of the group from i on):
// the rise of the displacement and the flux, the rise times 1/h times the
// face's squared wave speed. A cell's left face is the right face of the cell
// before.
template <class V>
struct Face {
  V rise;
  V flux;
};

template <class V>
inline Face<V> RightFace(const FusedStepArgs& a, const double* py, int32_t i) {
  const V rise = Load<V>(py + i + 1) - Load<V>(py + i);
  return {rise, (rise * a.invH) * Load<V>(a.c2 + i + 1)};
}

// The unsmoothed velocity of cell i (or the group from i on) out of the
// velocity pv and its left and right faces. Scheme 5 scales the flux by the
// stretch of the string; ((y[i] - y[i+1])^2 is the square of the rise to the
// right, bit for bit.)
template <int Scheme, class V>
inline V Unsmoothed(const FusedStepArgs& a, const double* pv, int32_t i, const Face<V>& left,
                    const Face<V>& right) {
  const V flux = right.flux - left.flux;
  if constexpr (Scheme == 5) {
    const V root = SquareRoot((right.rise * right.rise + left.rise * left.rise) / 2.0 + a.h * a.h);
    const V stretch = root / a.h;
    return Load<V>(pv + i) + DivideByWidth(a.dt * (flux * stretch), a);
  } else {
    return Load<V>(pv + i) + a.dt * flux / a.h;
  }
}

template <int Scheme, class V>
inline V UnsmoothedAt(const FusedStepArgs& a, const double* py, const double* pv, int32_t i) {
  return Unsmoothed<Scheme, V>(a, pv, i, RightFace<V>(a, py, i - 1), RightFace<V>(a, py, i));
}

// The new displacement and velocity of a cell (or lane group), flushed.
template <class V>
struct CellState {
  V y;
  V v;
};

// Which neighbour's unsmoothed velocity the smoothing asks for, K cells on.
template <int32_t K>
struct Offset {
  static constexpr int32_t value = K;
};

// The new state of cell i (or the group from i on) from the state (py, pv)
// and the unsmoothed velocity: near(Offset<k>{}) gives that of the cell (or
// group of cells) k places on.
template <int Scheme, class V, class Near>
inline CellState<V> NewState(const FusedStepArgs& a, const double* py, const double* pv, int32_t i,
                             Near near) {
  const V at = near(Offset<0>{});
  V vn;
  V yn;
  if constexpr (Scheme == 1) {
    vn = at;
    yn = Load<V>(py + i) + (Load<V>(pv + i) + vn) * a.dt / 2.0;
  } else if constexpr (Scheme == 2) {
    vn = at;
    yn = Load<V>(py + i) + a.dt * vn;
  } else if constexpr (Scheme == 3) {
    vn =
        Load<V>(a.keep + i) * at + Load<V>(a.spread + i) * (near(Offset<-1>{}) + near(Offset<1>{}));
    yn = Load<V>(py + i) + a.dt * vn;
  } else {
    vn = Load<V>(a.keep + i) * at +
         Load<V>(a.spread + i) * ((near(Offset<-1>{}) + near(Offset<1>{})) -
                                  (near(Offset<-2>{}) + near(Offset<2>{})) / 4.0);
    yn = Load<V>(py + i) + a.dt * vn;
  }
  return {Flush(yn, a.yEps), Flush(vn, a.vEps)};
}

inline void SetGhostCells(double* a, int32_t n) {
  a[0] = 0.0;
  a[n + 1] = 0.0;
  a[-1] = -a[1];
  a[n + 2] = -a[n];
  a[-2] = -a[2];
  a[n + 3] = -a[n - 1];
}

// The two ends apart, for strings of at least three cells, where the mirror
// images of one end never reach the other.
inline void SetLeftGhostCells(double* a) {
  a[0] = 0.0;
  a[-1] = -a[1];
  a[-2] = -a[2];
}

inline void SetRightGhostCells(double* a, int32_t n) {
  a[n + 1] = 0.0;
  a[n + 2] = -a[n];
  a[n + 3] = -a[n - 1];
}

// The cells of the unsmoothed velocity a scheme reads: 1..N, or -1..N+2 for
// the schemes that smooth over two neighbours.
template <int Scheme>
inline int32_t FirstUnsmoothed() {
  return Scheme >= 4 ? -1 : 1;
}

template <int Scheme>
inline int32_t LastUnsmoothed(int32_t n) {
  return Scheme >= 4 ? n + 2 : n;
}

// One step in place: the ghost cells, the unsmoothed velocity over the range
// the scheme reads, then the new state. Used for the smallest strings, whose
// ghost cells mirror the fixed ends themselves.
template <int Scheme>
void StepInPlace(const FusedStepArgs& a) {
  const int32_t n = a.n;
  double* y = a.y;
  double* v = a.v;
  double* tmp = a.tmp;
  SetGhostCells(y, n);
  SetGhostCells(v, n);
  for (int32_t i = FirstUnsmoothed<Scheme>(); i <= LastUnsmoothed<Scheme>(n); ++i) {
    tmp[i] = UnsmoothedAt<Scheme, double>(a, y, v, i);
  }
  if constexpr (Scheme == 3) {
    tmp[0] = 0.0;
    tmp[n + 1] = 0.0;
  }
  // Cell i's new state reads the old state of cell i alone.
  for (int32_t i = 1; i <= n; ++i) {
    const CellState<double> s =
        NewState<Scheme, double>(a, y, v, i, [&](auto k) { return tmp[i + decltype(k)::value]; });
    y[i] = s.y;
    v[i] = s.v;
  }
  y[0] = y[n + 1] = v[0] = v[n + 1] = 0.0;
}

// Where the cells [lo, hi) have just taken step t: the probe cells' state
// after that step, if they are among them.
inline void RecordProbe(const FusedStepArgs& a, const double* ny, const double* nv, int32_t lo,
                        int32_t hi, int32_t t) {
  if (a.probe >= lo && a.probe < hi) {
    a.probeY[t - 1] = ny[a.probe];
    a.probeV[t - 1] = nv[a.probe];
  }
  if (a.probe2 >= lo && a.probe2 < hi) {
    a.probe2Y[t - 1] = ny[a.probe2];
    a.probe2V[t - 1] = nv[a.probe2];
  }
}

// Cells [lo, hi) one step on through the unsmoothed velocity in memory:
// what the lane loop below leaves at the ends of a range.
template <int Scheme>
inline void AdvanceCellsThroughMemory(const FusedStepArgs& a, const double* __restrict py,
                                      const double* __restrict pv, double* __restrict ny,
                                      double* __restrict nv, int32_t lo, int32_t hi) {
  if (lo >= hi) return;
  constexpr int32_t reach = Scheme >= 4 ? 2 : (Scheme == 3 ? 1 : 0);
  const int32_t first = FirstUnsmoothed<Scheme>();
  const int32_t last = LastUnsmoothed<Scheme>(a.n);
  const int32_t tlo = lo - reach > first ? lo - reach : first;
  const int32_t thi = hi + reach < last + 1 ? hi + reach : last + 1;
  double* __restrict tmp = a.tmp;
  for (int32_t i = tlo; i < thi; ++i) tmp[i] = UnsmoothedAt<Scheme, double>(a, py, pv, i);
  for (int32_t i = lo; i < hi; ++i) {
    const CellState<double> s =
        NewState<Scheme, double>(a, py, pv, i, [&](auto k) { return tmp[i + decltype(k)::value]; });
    ny[i] = s.y;
    nv[i] = s.v;
  }
}

// The lanes of the cells `Shift` places further on, out of the lanes of the
// cells before, at and after.
template <int32_t Shift, int32_t... I>
inline Lanes ShiftedLanes(Lanes before, Lanes at, Lanes after, Seq<I...>) {
  if constexpr (Shift == 0) {
    return at;
  } else if constexpr (Shift < 0) {
    return __builtin_shufflevector(before, at, (kLanes + Shift + I)...);
  } else {
    return __builtin_shufflevector(at, after, (Shift + I)...);
  }
}

template <int32_t Shift>
inline Lanes Shifted(Lanes before, Lanes at, Lanes after) {
  return ShiftedLanes<Shift>(before, at, after, MakeSeq<kLanes>{});
}

// The unsmoothed velocity of the lane group from i on, out of its right
// faces and those of the group before.
template <int Scheme>
inline Lanes UnsmoothedFromFaces(const FusedStepArgs& a, const double* pv, int32_t i,
                                 const Face<Lanes>& before, const Face<Lanes>& own) {
  const Face<Lanes> left = {Shifted<-1>(before.rise, own.rise, own.rise),
                            Shifted<-1>(before.flux, own.flux, own.flux)};
  return Unsmoothed<Scheme, Lanes>(a, pv, i, left, own);
}

// Cells [lo, hi) one step on: from the state (py, pv) of one step to the
// state (ny, nv) of the next; the ghost cells of (py, pv) that these cells
// reach must be set. The inner cells go kLanes at a time, the unsmoothed
// velocity of each lane group formed once and kept in registers for the
// smoothing of its neighbours, so that the divider works while the rest of
// the processor smooths and flushes. The cells at the ends, whose smoothing
// reads the fixed values beyond the range of the unsmoothed velocity, go
// through memory.
// (Always inlined into the steps: taken apart, its loop reads the constants
// through a reference again after every store, and scheme 5 loses a tenth.)
template <int Scheme>
[[gnu::always_inline]] inline void AdvanceCells(const FusedStepArgs& a, const double* py,
                                                const double* pv, double* ny, double* nv,
                                                int32_t lo, int32_t hi) {
  const int32_t first = FirstUnsmoothed<Scheme>();
  const int32_t last = LastUnsmoothed<Scheme>(a.n);
  // Lane groups [i, i + kLanes) with their neighbour groups inside [first, last].
  // The first group starts where the new displacement's lanes fill a whole
  // register line in memory.
  int32_t start = first + kLanes > lo ? first + kLanes : lo;
  while (start < hi && (reinterpret_cast<uintptr_t>(ny + start) & (sizeof(Lanes) - 1)) != 0) {
    ++start;
  }
  if (start > hi) start = hi;
  AdvanceCellsThroughMemory<Scheme>(a, py, pv, ny, nv, lo, start);
  int32_t i = start;
  // The unsmoothed velocity runs two groups ahead of what the smoothing
  // needs, so that the long road of a group through the divider overlaps
  // the smoothing of the groups before it.
  if (i + kLanes <= hi && i + 4 * kLanes - 1 <= last) {
    Lanes before = UnsmoothedAt<Scheme, Lanes>(a, py, pv, i - kLanes);
    const Face<Lanes> facesAt = RightFace<Lanes>(a, py, i);
    Lanes at = UnsmoothedFromFaces<Scheme>(a, pv, i, RightFace<Lanes>(a, py, i - kLanes), facesAt);
    const Face<Lanes> facesAfter = RightFace<Lanes>(a, py, i + kLanes);
    Lanes after = UnsmoothedFromFaces<Scheme>(a, pv, i + kLanes, facesAt, facesAfter);
    Face<Lanes> facesAhead = RightFace<Lanes>(a, py, i + 2 * kLanes);
    Lanes ahead = UnsmoothedFromFaces<Scheme>(a, pv, i + 2 * kLanes, facesAfter, facesAhead);
    for (; i + kLanes <= hi && i + 4 * kLanes - 1 <= last; i += kLanes) {
      const Face<Lanes> facesFar = RightFace<Lanes>(a, py, i + 3 * kLanes);
      const Lanes far = UnsmoothedFromFaces<Scheme>(a, pv, i + 3 * kLanes, facesAhead, facesFar);
      facesAhead = facesFar;
      const CellState<Lanes> s = NewState<Scheme, Lanes>(
          a, py, pv, i, [&](auto k) { return Shifted<decltype(k)::value>(before, at, after); });
      StoreLanes(ny + i, s.y);
      StoreLanes(nv + i, s.v);
      before = at;
      at = after;
      after = ahead;
      ahead = far;
    }
  }
  AdvanceCellsThroughMemory<Scheme>(a, py, pv, ny, nv, i, hi);
}

// Cells a block covers per step. The cells of a block and the steps it takes
// stay in the first-level cache, so the arrays are read from further away
// once per block instead of once per step.
constexpr int32_t kBlockCells = 512;

// Several steps, taken block by block. A step's new state of a cell reads
// the old state of the cells up to `reach` away, so block b takes step t for
// the cells [s - reach*t, s + W - reach*t), s = 1 + b*W: leaning back by
// `reach` cells per step, it finds the cells to its left already at step t-1
// (done by the block before), and those to its right still at step t-1 (done
// by itself). The states of even steps live in (y, v), those of odd steps in
// (y2, v2); a block overwrites a state two steps old only where no later
// block will read it. Each cell is formed by the same operations on the same
// values as in a step of the whole string, so the bits are those of one step
// after another. The ghost cells of a state are set from cells 1, 2, N-1
// and N just before a block first reads them; those cells are at that state
// by then, and no block has yet moved them two steps further.
template <int Scheme>
bool StepsInBlocks(const FusedStepArgs& given, int32_t steps) {
  // A copy of its own, which no store into the cells can touch: the loops
  // then keep the constants in registers instead of reading them again
  // after every store.
  const FusedStepArgs a = given;
  constexpr int32_t reach = Scheme >= 4 ? 3 : (Scheme == 3 ? 2 : 1);
  static_assert(kBlockCells >= 2 * reach, "a block must cover what its neighbour reads");
  const int32_t n = a.n;
  double* const ys[2] = {a.y, a.y2};
  double* const vs[2] = {a.v, a.v2};
  if (n < 3) {
    for (int32_t k = 0; k < steps; ++k) {
      StepInPlace<Scheme>(a);
      RecordProbe(a, a.y, a.v, 1, n + 1, k + 1);
    }
    return false;
  }
  if constexpr (Scheme == 3) {
    a.tmp[0] = 0.0;
    a.tmp[n + 1] = 0.0;
  }
  for (int32_t s = 1; s - reach * steps <= n; s += kBlockCells) {
    for (int32_t t = 1; t <= steps; ++t) {
      const int32_t lo = s - reach * t > 1 ? s - reach * t : 1;
      const int32_t hi = s + kBlockCells - reach * t < n + 1 ? s + kBlockCells - reach * t : n + 1;
      if (lo >= hi) continue;
      double* py = ys[(t - 1) & 1];
      double* pv = vs[(t - 1) & 1];
      if (lo - reach <= 0) {
        SetLeftGhostCells(py);
        SetLeftGhostCells(pv);
      }
      if (hi + reach > n + 1) {
        SetRightGhostCells(py, n);
        SetRightGhostCells(pv, n);
      }
      AdvanceCells<Scheme>(a, py, pv, ys[t & 1], vs[t & 1], lo, hi);
      RecordProbe(a, ys[t & 1], vs[t & 1], lo, hi, t);
    }
  }
  const bool odd = (steps & 1) != 0;
  double* y = ys[odd ? 1 : 0];
  double* v = vs[odd ? 1 : 0];
  y[0] = y[n + 1] = v[0] = v[n + 1] = 0.0;
  return odd;
}

}  // namespace

#define TONVALE_LEVEL_FUNCTION(prefix, id) prefix##id
#define TONVALE_LEVEL_FUNCTION_OF(prefix, id) TONVALE_LEVEL_FUNCTION(prefix, id)
#define TONVALE_FUSED_STEPS TONVALE_LEVEL_FUNCTION_OF(FusedStep, TONVALE_KERNEL_LEVEL_ID)
#define TONVALE_QUOTIENTS TONVALE_LEVEL_FUNCTION_OF(Quotients, TONVALE_KERNEL_LEVEL_ID)

void TONVALE_QUOTIENTS(const double* dividends, double b, double* quotients, int32_t count) {
  const double y = 1.0 / b;
  const double yUp = ReciprocalJustAbove(b);
  int32_t i = 0;
  for (; i + kLanes <= count; i += kLanes) {
    StoreLanes(quotients + i, QuotientLanes(Load<Lanes>(dividends + i), b, y, yUp));
  }
  for (; i < count; ++i) quotients[i] = dividends[i] / b;
}

bool TONVALE_FUSED_STEPS(const FusedStepArgs& a, int32_t steps) {
  if (steps <= 0) return false;
  switch (a.scheme) {
    case 1:
      return StepsInBlocks<1>(a, steps);
    case 2:
      return StepsInBlocks<2>(a, steps);
    case 3:
      return StepsInBlocks<3>(a, steps);
    case 4:
      return StepsInBlocks<4>(a, steps);
    default:
      return StepsInBlocks<5>(a, steps);
  }
}

}  // namespace tonvale
