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

// Values smaller in magnitude than eps become 0; so does a value that is
// not a number, since the comparison fails for it. (value >= eps or
// value <= -eps, in one comparison: the same for every eps, also 0, below 0
// and not a number.)
inline double FlushSmall(double value, double eps) {
  return __builtin_fabs(value) >= eps ? value : 0.0;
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

// One step in place: the ghost cells, the unsmoothed velocity over the range
// the scheme reads, then the new state. Used for the smallest strings, whose
// ghost cells mirror the fixed ends themselves.
void StepInPlace(const FusedStepArgs& a) {
  const int32_t n = a.n;
  double* __restrict y = a.y;
  double* __restrict v = a.v;
  double* __restrict tmp = a.tmp;
  const double* __restrict c2f = a.c2;
  SetGhostCells(y, n);
  SetGhostCells(v, n);
  const double dt = a.dt;
  const double hh = a.h;
  const double ih = a.invH;
  const double yEps = a.yEps;
  const double vEps = a.vEps;
  const int32_t scheme = a.scheme;

  // Unsmoothed velocity over the range the scheme reads.
  const int32_t first = scheme >= 4 ? -1 : 1;
  const int32_t last = scheme >= 4 ? n + 2 : n;
  if (scheme == 5) {
    for (int32_t i = first; i <= last; ++i) {
      const double right = y[i] - y[i + 1];
      const double left = y[i] - y[i - 1];
      const double stretch = __builtin_sqrt((right * right + left * left) / 2.0 + hh * hh) / hh;
      const double flux = ((y[i + 1] - y[i]) * ih) * c2f[i + 1] - ((y[i] - y[i - 1]) * ih) * c2f[i];
      tmp[i] = v[i] + dt * (flux * stretch) / hh;
    }
  } else {
    for (int32_t i = first; i <= last; ++i) {
      const double flux = ((y[i + 1] - y[i]) * ih) * c2f[i + 1] - ((y[i] - y[i - 1]) * ih) * c2f[i];
      tmp[i] = v[i] + dt * flux / hh;
    }
  }

  switch (scheme) {
    case 1:
      for (int32_t i = 1; i <= n; ++i) {
        const double vn = tmp[i];
        const double yn = y[i] + (v[i] + vn) * dt / 2.0;
        y[i] = FlushSmall(yn, yEps);
        v[i] = FlushSmall(vn, vEps);
      }
      break;
    case 2:
      for (int32_t i = 1; i <= n; ++i) {
        const double vn = tmp[i];
        const double yn = y[i] + dt * vn;
        y[i] = FlushSmall(yn, yEps);
        v[i] = FlushSmall(vn, vEps);
      }
      break;
    case 3: {
      tmp[0] = 0.0;
      tmp[n + 1] = 0.0;
      const double* __restrict k = a.keep;
      const double* __restrict s = a.spread;
      for (int32_t i = 1; i <= n; ++i) {
        const double vn = k[i] * tmp[i] + s[i] * (tmp[i - 1] + tmp[i + 1]);
        const double yn = y[i] + dt * vn;
        y[i] = FlushSmall(yn, yEps);
        v[i] = FlushSmall(vn, vEps);
      }
      break;
    }
    default: {
      const double* __restrict k = a.keep;
      const double* __restrict s = a.spread;
      for (int32_t i = 1; i <= n; ++i) {
        const double vn =
            k[i] * tmp[i] + s[i] * ((tmp[i - 1] + tmp[i + 1]) - (tmp[i - 2] + tmp[i + 2]) / 4.0);
        const double yn = y[i] + dt * vn;
        y[i] = FlushSmall(yn, yEps);
        v[i] = FlushSmall(vn, vEps);
      }
      break;
    }
  }
  y[0] = y[n + 1] = v[0] = v[n + 1] = 0.0;
}

// The unsmoothed velocity of cells [lo, hi) from the state (py, pv).
template <int Scheme>
inline void UnsmoothedCells(const FusedStepArgs& a, const double* __restrict py,
                            const double* __restrict pv, double* __restrict tmp, int32_t lo,
                            int32_t hi) {
  const double* __restrict c2f = a.c2;
  const double dt = a.dt;
  const double hh = a.h;
  const double ih = a.invH;
  for (int32_t i = lo; i < hi; ++i) {
    const double flux =
        ((py[i + 1] - py[i]) * ih) * c2f[i + 1] - ((py[i] - py[i - 1]) * ih) * c2f[i];
    if constexpr (Scheme == 5) {
      const double right = py[i] - py[i + 1];
      const double left = py[i] - py[i - 1];
      const double stretch = __builtin_sqrt((right * right + left * left) / 2.0 + hh * hh) / hh;
      tmp[i] = pv[i] + dt * (flux * stretch) / hh;
    } else {
      tmp[i] = pv[i] + dt * flux / hh;
    }
  }
}

// The new state (ny, nv) of cells [lo, hi) from the unsmoothed velocity and
// the state (py, pv).
template <int Scheme>
inline void NewCells(const FusedStepArgs& a, const double* __restrict py,
                     const double* __restrict pv, const double* __restrict tmp,
                     double* __restrict ny, double* __restrict nv, int32_t lo, int32_t hi) {
  const double* __restrict k = a.keep;
  const double* __restrict s = a.spread;
  const double dt = a.dt;
  const double yEps = a.yEps;
  const double vEps = a.vEps;
  for (int32_t i = lo; i < hi; ++i) {
    double vn = 0.0;
    double yn = 0.0;
    if constexpr (Scheme == 1) {
      vn = tmp[i];
      yn = py[i] + (pv[i] + vn) * dt / 2.0;
    } else if constexpr (Scheme == 2) {
      vn = tmp[i];
      yn = py[i] + dt * vn;
    } else if constexpr (Scheme == 3) {
      vn = k[i] * tmp[i] + s[i] * (tmp[i - 1] + tmp[i + 1]);
      yn = py[i] + dt * vn;
    } else {
      vn = k[i] * tmp[i] + s[i] * ((tmp[i - 1] + tmp[i + 1]) - (tmp[i - 2] + tmp[i + 2]) / 4.0);
      yn = py[i] + dt * vn;
    }
    ny[i] = FlushSmall(yn, yEps);
    nv[i] = FlushSmall(vn, vEps);
  }
}

// Cells [lo, hi) one step on through the unsmoothed velocity in memory:
// what the lane loop below leaves at the ends of a range.
template <int Scheme>
inline void AdvanceCellsThroughMemory(const FusedStepArgs& a, const double* py, const double* pv,
                                      double* ny, double* nv, int32_t lo, int32_t hi) {
  if (lo >= hi) return;
  const int32_t n = a.n;
  constexpr int32_t reach = Scheme >= 4 ? 2 : (Scheme == 3 ? 1 : 0);
  const int32_t first = Scheme >= 4 ? -1 : 1;
  const int32_t last = Scheme >= 4 ? n + 2 : n;
  const int32_t tlo = lo - reach > first ? lo - reach : first;
  const int32_t thi = hi + reach < last + 1 ? hi + reach : last + 1;
  UnsmoothedCells<Scheme>(a, py, pv, a.tmp, tlo, thi);
  NewCells<Scheme>(a, py, pv, a.tmp, ny, nv, lo, hi);
}

// Lanes of cells side by side: as many doubles as the level's widest
// registers hold. Each lane forms its cell by the operations of a cell
// alone, so the bits are those of the loops above.
#if defined(__AVX512F__)
constexpr int32_t kLanes = 8;
#elif defined(__AVX__)
constexpr int32_t kLanes = 4;
#else
constexpr int32_t kLanes = 2;
#endif
typedef double Lanes __attribute__((vector_size(kLanes * sizeof(double))));
typedef int64_t LaneBits __attribute__((vector_size(kLanes * sizeof(double))));

inline Lanes LoadLanes(const double* p) {
  Lanes v;
  __builtin_memcpy(&v, p, sizeof v);
  return v;
}

inline void StoreLanes(double* p, Lanes v) { __builtin_memcpy(p, &v, sizeof v); }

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

// The square root of each lane, in one instruction where there is one (a
// loop over the lanes may be split into narrower pieces that meet again
// through memory).
inline Lanes SqrtLanes(Lanes x) {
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

inline Lanes FlushSmallLanes(Lanes value, double eps) {
  const Lanes magnitude = (Lanes)((LaneBits)value & 0x7FFFFFFFFFFFFFFFll);
  const LaneBits keep = magnitude >= eps;
  return (Lanes)((LaneBits)value & keep);
}

// The lanes of the cells `Shift` places further on, out of the lanes of the
// cells before, at and after.
template <int32_t Shift, int32_t... I>
inline Lanes ShiftedLanes(Lanes before, Lanes at, Lanes after, Seq<I...>) {
  if constexpr (Shift < 0) {
    return __builtin_shufflevector(before, at, (kLanes + Shift + I)...);
  } else {
    return __builtin_shufflevector(at, after, (Shift + I)...);
  }
}

template <int32_t Shift>
inline Lanes Shifted(Lanes before, Lanes at, Lanes after) {
  return ShiftedLanes<Shift>(before, at, after, MakeSeq<kLanes>{});
}

// The unsmoothed velocity of the kLanes cells from i on.
template <int Scheme>
inline Lanes UnsmoothedLanes(const FusedStepArgs& a, const double* py, const double* pv,
                             int32_t i) {
  const double dt = a.dt;
  const double hh = a.h;
  const double ih = a.invH;
  const Lanes yl = LoadLanes(py + i - 1);
  const Lanes yc = LoadLanes(py + i);
  const Lanes yr = LoadLanes(py + i + 1);
  const Lanes flux =
      ((yr - yc) * ih) * LoadLanes(a.c2 + i + 1) - ((yc - yl) * ih) * LoadLanes(a.c2 + i);
  if constexpr (Scheme == 5) {
    const Lanes right = yc - yr;
    const Lanes left = yc - yl;
    const Lanes root = SqrtLanes((right * right + left * left) / 2.0 + hh * hh);
    const Lanes stretch = root / hh;
    return LoadLanes(pv + i) + QuotientLanes(dt * (flux * stretch), hh, ih, a.invHUp);
  } else {
    return LoadLanes(pv + i) + dt * flux / hh;
  }
}

// What a lane group hands on to the next: across the right face of each of
// its cells, the rise of the displacement and the flux, the rise times 1/h
// times the face's squared wave speed. A cell's left face is the right face
// of the cell before, so each face is formed once.
struct RightFaces {
  Lanes rise;
  Lanes flux;
};

inline RightFaces RightFacesOf(const FusedStepArgs& a, const double* py, int32_t i) {
  const Lanes rise = LoadLanes(py + i + 1) - LoadLanes(py + i);
  return {rise, (rise * a.invH) * LoadLanes(a.c2 + i + 1)};
}

// The unsmoothed velocity of the lane group from i on, out of its right
// faces and those of the group before.
template <int Scheme>
inline Lanes UnsmoothedFromFaces(const FusedStepArgs& a, const double* pv, int32_t i,
                                 const RightFaces& before, const RightFaces& own) {
  const double dt = a.dt;
  const double hh = a.h;
  const Lanes flux = own.flux - Shifted<-1>(before.flux, own.flux, own.flux);
  if constexpr (Scheme == 5) {
    // (y[i] - y[i+1])^2 is the square of the rise to the right, bit for bit.
    const Lanes left = Shifted<-1>(before.rise, own.rise, own.rise);
    const Lanes root = SqrtLanes((own.rise * own.rise + left * left) / 2.0 + hh * hh);
    const Lanes stretch = root / hh;
    return LoadLanes(pv + i) + QuotientLanes(dt * (flux * stretch), hh, a.invH, a.invHUp);
  } else {
    return LoadLanes(pv + i) + dt * flux / hh;
  }
}

// Cells [lo, hi) one step on: from the state (py, pv) of one step to the
// state (ny, nv) of the next; the ghost cells of (py, pv) that these cells
// reach must be set. The inner cells go kLanes at a time, the unsmoothed
// velocity of each lane group formed once and kept in registers for the
// smoothing of its neighbours, so that the divider works while the rest of
// the processor smooths and flushes. The cells at the ends, whose smoothing
// reads the fixed values beyond the range of the unsmoothed velocity, go
// through memory.
template <int Scheme>
inline void AdvanceCells(const FusedStepArgs& a, const double* py, const double* pv, double* ny,
                         double* nv, int32_t lo, int32_t hi) {
  const int32_t n = a.n;
  const int32_t first = Scheme >= 4 ? -1 : 1;
  const int32_t last = Scheme >= 4 ? n + 2 : n;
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
    const double dt = a.dt;
    const double yEps = a.yEps;
    const double vEps = a.vEps;
    Lanes before = UnsmoothedLanes<Scheme>(a, py, pv, i - kLanes);
    const RightFaces facesAt = RightFacesOf(a, py, i);
    Lanes at = UnsmoothedFromFaces<Scheme>(a, pv, i, RightFacesOf(a, py, i - kLanes), facesAt);
    const RightFaces facesAfter = RightFacesOf(a, py, i + kLanes);
    Lanes after = UnsmoothedFromFaces<Scheme>(a, pv, i + kLanes, facesAt, facesAfter);
    RightFaces facesAhead = RightFacesOf(a, py, i + 2 * kLanes);
    Lanes ahead = UnsmoothedFromFaces<Scheme>(a, pv, i + 2 * kLanes, facesAfter, facesAhead);
    for (; i + kLanes <= hi && i + 4 * kLanes - 1 <= last; i += kLanes) {
      const RightFaces facesFar = RightFacesOf(a, py, i + 3 * kLanes);
      const Lanes far = UnsmoothedFromFaces<Scheme>(a, pv, i + 3 * kLanes, facesAhead, facesFar);
      facesAhead = facesFar;
      const Lanes y0 = LoadLanes(py + i);
      Lanes vn;
      Lanes yn;
      if constexpr (Scheme == 1) {
        vn = at;
        yn = y0 + (LoadLanes(pv + i) + vn) * dt / 2.0;
      } else if constexpr (Scheme == 2) {
        vn = at;
        yn = y0 + dt * vn;
      } else if constexpr (Scheme == 3) {
        vn = LoadLanes(a.keep + i) * at +
             LoadLanes(a.spread + i) *
                 (Shifted<-1>(before, at, after) + Shifted<1>(before, at, after));
        yn = y0 + dt * vn;
      } else {
        vn = LoadLanes(a.keep + i) * at +
             LoadLanes(a.spread + i) *
                 ((Shifted<-1>(before, at, after) + Shifted<1>(before, at, after)) -
                  (Shifted<-2>(before, at, after) + Shifted<2>(before, at, after)) / 4.0);
        yn = y0 + dt * vn;
      }
      StoreLanes(ny + i, FlushSmallLanes(yn, yEps));
      StoreLanes(nv + i, FlushSmallLanes(vn, vEps));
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
    StoreLanes(quotients + i, QuotientLanes(LoadLanes(dividends + i), b, y, yUp));
  }
  for (; i < count; ++i) quotients[i] = dividends[i] / b;
}

bool TONVALE_FUSED_STEPS(const FusedStepArgs& a, int32_t steps) {
  if (steps <= 0) return false;
  if (a.n < 3) {
    for (int32_t k = 0; k < steps; ++k) StepInPlace(a);
    return false;
  }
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
