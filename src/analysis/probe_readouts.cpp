/*
 * Turns recorded probe traces into readouts: the strongest frequencies from a Hann-windowed,
 * zero-padded FFTW spectrum, the model's theory frequencies, a pulse speed from the first arrivals
 * at two probes, and a decay rate from a line fitted to the log RMS of period-long pieces. FFTW
 * plan creation and destruction both take one shared mutex, so spectra can be computed from
 * several threads. Buffers come from FFTW's allocator and are released by custom deleters. Each
 * readout returns an empty or not-found result on records that are too short, contain non-finite
 * samples or have a non-positive step.
 */
#include "analysis/probe_readouts.h"

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <numbers>
#include <optional>
#include <type_traits>

#include "model/string_model.h"

namespace tonvale::analysis {
namespace {

// Memory from fftw_alloc_* has to be released with fftw_free, not delete.
struct FftwFree {
  void operator()(void* p) const { fftw_free(p); }
};
struct PlanDestroy {
  void operator()(fftw_plan p) const {
    // Destroying a plan is as unsafe across threads as making one.
    const std::lock_guard<std::mutex> lock(PlannerMutex());
    fftw_destroy_plan(p);
  }
  // A function-local static, so both the planning in PaddedSpectrum and every destruction lock the
  // same mutex.
  static std::mutex& PlannerMutex() {
    static std::mutex mutex;
    return mutex;
  }
};
using Plan = std::unique_ptr<std::remove_pointer_t<fftw_plan>, PlanDestroy>;

bool AllFinite(const std::vector<double>& y) {
  return std::all_of(y.begin(), y.end(), [](double v) { return std::isfinite(v); });
}

bool GoodStep(double dt) { return std::isfinite(dt) && dt > 0.0; }

// The magnitudes of bins 0..size/2 of the windowed, zero-padded record.
std::vector<double> PaddedSpectrum(const std::vector<double>& windowed, std::size_t size) {
  // Real-to-complex layout: size real inputs produce size/2+1 complex outputs.
  const std::unique_ptr<double[], FftwFree> in(fftw_alloc_real(size));
  const std::unique_ptr<fftw_complex[], FftwFree> out(fftw_alloc_complex(size / 2 + 1));
  Plan plan;
  {
    // Only the planner is shared among threads; estimating never measures,
    // so the plan is the same on every run.
    const std::lock_guard<std::mutex> lock(PlanDestroy::PlannerMutex());
    // The input is filled only after planning; FFTW_ESTIMATE planning leaves the arrays untouched.
    plan.reset(fftw_plan_dft_r2c_1d(static_cast<int>(size), in.get(), out.get(), FFTW_ESTIMATE));
  }
  std::copy(windowed.begin(), windowed.end(), in.get());
  // Zero padding beyond the record interpolates the spectrum more finely.
  std::fill(in.get() + windowed.size(), in.get() + size, 0.0);
  fftw_execute(plan.get());
  std::vector<double> magnitude(size / 2 + 1);
  for (std::size_t k = 0; k < magnitude.size(); ++k) {
    magnitude[k] = std::sqrt(out[k][0] * out[k][0] + out[k][1] * out[k][1]);
  }
  return magnitude;
}

// The first maximum of |y| above the threshold, refined by a parabola
// through it and its neighbours, as a time.
std::optional<double> FirstArrival(const ProbeTrace& trace, double threshold) {
  const std::vector<double>& y = trace.y;
  const std::size_t n = y.size();
  std::size_t i = 0;
  while (i < n && !(std::abs(y[i]) > threshold)) ++i;
  if (i == n) return std::nullopt;
  while (i + 1 < n && std::abs(y[i + 1]) >= std::abs(y[i])) ++i;
  double offset = 0.0;
  if (i > 0 && i + 1 < n) {
    const double a = std::abs(y[i - 1]), b = std::abs(y[i]), c = std::abs(y[i + 1]);
    const double curve = a - 2.0 * b + c;
    // Vertex of the parabola: with a=1, b=2, c=1.5 the curve is -1.5 and the offset is +0.167, a
    // little toward the larger neighbour.
    if (curve < 0.0) offset = 0.5 * (a - c) / curve;
  }
  return trace.t0 + (static_cast<double>(i) + offset) * trace.dt;
}

double LargestMagnitude(const std::vector<double>& y) {
  double most = 0.0;
  for (double v : y) most = std::max(most, std::abs(v));
  return most;
}

}  // namespace

std::vector<FrequencyPeak> StrongestFrequencies(const ProbeTrace& trace, int32_t most,
                                                double floor) {
  const std::size_t n = trace.y.size();
  // Fewer than 8 samples, no peaks requested, a bad step or any non-finite sample gives no peaks.
  if (n < 8 || most < 1 || !GoodStep(trace.dt) || !AllFinite(trace.y)) return {};
  // In units of the largest |y|, so that a record of a run that blew up to
  // huge numbers neither overflows nor loses its spectrum.
  const double unit = LargestMagnitude(trace.y);
  if (!(unit > 0.0)) return {};
  double mean = 0.0;
  for (double v : trace.y) mean += v / unit;
  mean /= static_cast<double>(n);
  std::vector<double> windowed(n);
  double windowSum = 0.0;
  bool moves = false;
  for (std::size_t j = 0; j < n; ++j) {
    // The Hann window; n >= 8 keeps the n-1 denominator non-zero.
    const double w = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(j) /
                                          static_cast<double>(n - 1));
    const double v = trace.y[j] / unit - mean;
    moves = moves || v != 0.0;
    windowed[j] = w * v;
    windowSum += w;
  }
  // A constant record has nothing left after the mean is removed.
  if (!moves) return {};

  std::size_t size = 1;
  while (size < 4 * n) size *= 2;
  const std::vector<double> magnitude = PaddedSpectrum(windowed, size);
  const std::size_t last = magnitude.size() - 1;  // the Nyquist bin
  // Three unpadded bins' width in padded bins: size 512 and n = 100 give ceil(15.36) = 16.
  const auto reach =
      static_cast<std::size_t>(std::ceil(3.0 * static_cast<double>(size) / static_cast<double>(n)));

  double strongest = 0.0;
  // DC and Nyquist are excluded from the strongest bin and from the peaks.
  for (std::size_t k = 1; k < last; ++k) strongest = std::max(strongest, magnitude[k]);
  if (!(strongest > 0.0)) return {};
  // The refinement moves a peak's height by a few per cent at most: bins
  // well below the floor need no closer look.
  const double candidate = 0.5 * floor * strongest;

  std::vector<FrequencyPeak> peaks;
  for (std::size_t k = 1; k < last; ++k) {
    const double m = magnitude[k];
    if (!(m > candidate) || !(m > magnitude[k - 1]) || m < magnitude[k + 1]) continue;
    const std::size_t lo = k > reach ? k - reach : 0;
    const std::size_t hi = std::min(last, k + reach);
    bool largest = true;
    for (std::size_t j = lo; j <= hi && largest; ++j) {
      // An earlier equal bin disqualifies k but a later equal one does not, so a flat top is
      // counted only once.
      largest = j < k ? magnitude[j] < m : magnitude[j] <= m;
    }
    if (!largest) continue;
    double offset = 0.0;
    // A parabola through the log magnitudes fits a Gaussian peak; its vertex moves both the bin
    // position and the height.
    double logPeak = std::log(m);
    if (magnitude[k - 1] > 0.0 && magnitude[k + 1] > 0.0) {
      const double a = std::log(magnitude[k - 1]), c = std::log(magnitude[k + 1]);
      const double curve = a - 2.0 * logPeak + c;
      if (curve < 0.0) {
        offset = 0.5 * (a - c) / curve;
        logPeak -= 0.25 * (a - c) * offset;
      }
    }
    // Bin k sits at k/(size dt). Dividing by the window sum and doubling turns the peak back into
    // the sine's amplitude, and unit restores the record's scale.
    peaks.push_back({(static_cast<double>(k) + offset) / (static_cast<double>(size) * trace.dt),
                     2.0 * std::exp(logPeak) / windowSum * unit});
  }
  std::sort(peaks.begin(), peaks.end(), [](const FrequencyPeak& a, const FrequencyPeak& b) {
    return a.amplitude > b.amplitude;
  });
  if (!peaks.empty()) {
    // The floor is relative to the strongest refined peak, not to the raw bin used for candidates.
    const double weakest = floor * peaks.front().amplitude;
    std::erase_if(peaks, [&](const FrequencyPeak& p) { return p.amplitude < weakest; });
  }
  if (peaks.size() > static_cast<std::size_t>(most)) peaks.resize(static_cast<std::size_t>(most));
  return peaks;
}

std::vector<TheoryFrequency> TheoryFrequencies(const StringModel& m, int32_t count) {
  const ModeFamily family = ModeFamilyOf(m.Experiment);
  const double c = TheoryWaveSpeed(m);
  std::vector<TheoryFrequency> out;
  for (int32_t n = 1; n <= count; ++n) {
    out.push_back(
        {n, ModeFrequency(family, n, c), LoadedModeFrequency(family, n, c, m.NGridCells)});
  }
  return out;
}

PulseTiming TimePulse(const ProbeTrace& probe1, const ProbeTrace& probe2, double distance) {
  PulseTiming t;
  for (const ProbeTrace* p : {&probe1, &probe2}) {
    // Each probe needs at least 3 finite samples and a good step.
    if (p->y.size() < 3 || !GoodStep(p->dt) || !AllFinite(p->y)) return t;
  }
  const double largest1 = LargestMagnitude(probe1.y);
  const double largest2 = LargestMagnitude(probe2.y);
  if (!(largest1 > 0.0) || !(largest2 > 0.0)) return t;
  // A probe that saw under 1% of the other's largest swing counts as not having seen the pulse.
  if (largest1 < 0.01 * largest2 || largest2 < 0.01 * largest1) return t;
  // Each arrival is judged against half of that probe's own largest magnitude.
  const std::optional<double> first = FirstArrival(probe1, 0.5 * largest1);
  const std::optional<double> second = FirstArrival(probe2, 0.5 * largest2);
  // A second arrival at or before the first gives no timing and no speed.
  if (!first || !second || !(*second > *first)) return t;
  t.found = true;
  t.arrival1 = *first;
  t.arrival2 = *second;
  t.travelTime = *second - *first;
  t.speed = distance / t.travelTime;
  return t;
}

Decay DecayRate(const ProbeTrace& trace, double period) {
  Decay d;
  const std::size_t n = trace.y.size();
  // A period shorter than two samples cannot be split into meaningful pieces.
  if (!GoodStep(trace.dt) || !std::isfinite(period) || !(period >= 2.0 * trace.dt)) return d;
  const double perPiece = period / trace.dt;
  // The middle times of the pieces and the logarithms of their root mean
  // square displacements.
  std::vector<double> times, logs;
  for (int64_t j = 0;; ++j) {
    // Rounding boundaries up keeps pieces one period long on average: perPiece 2.5 gives [0,3),
    // [3,5), [5,8).
    const auto begin = static_cast<std::size_t>(std::ceil(static_cast<double>(j) * perPiece));
    const auto end = static_cast<std::size_t>(std::ceil(static_cast<double>(j + 1) * perPiece));
    // A partial last piece is dropped.
    if (end > n) break;
    double sum = 0.0;
    for (std::size_t i = begin; i < end; ++i) sum += trace.y[i] * trace.y[i];
    const double rms = std::sqrt(sum / static_cast<double>(end - begin));
    // Any silent or overflowing piece means there is no log to fit, so no rate is found.
    if (!(rms > 0.0) || !std::isfinite(rms)) return d;
    times.push_back(trace.t0 + 0.5 * static_cast<double>(begin + end - 1) * trace.dt);
    logs.push_back(std::log(rms));
  }
  // At least three points are needed for a meaningful line fit.
  if (times.size() < 3) return d;
  const double count = static_cast<double>(times.size());
  double tMean = 0.0, lMean = 0.0;
  for (std::size_t j = 0; j < times.size(); ++j) {
    tMean += times[j];
    lMean += logs[j];
  }
  tMean /= count;
  lMean /= count;
  double tl = 0.0, tt = 0.0;
  for (std::size_t j = 0; j < times.size(); ++j) {
    tl += (times[j] - tMean) * (logs[j] - lMean);
    tt += (times[j] - tMean) * (times[j] - tMean);
  }
  if (!(tt > 0.0)) return d;
  d.found = true;
  // The negated least-squares slope of log RMS against time, positive for a decaying record.
  d.rate = -tl / tt;
  return d;
}

}  // namespace tonvale::analysis
