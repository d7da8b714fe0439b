#pragma once
// Reading a WAV file back and finding the peaks of its spectrum, for the
// sound tests.

#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

namespace tonvale::test {

// The 16-bit samples of a one-channel PCM WAV file as written by the sound
// (the data chunk right after a 16-byte format chunk), scaled to -1..1.
inline std::vector<double> WavSamples(const std::string& bytes) {
  std::vector<double> out;
  if (bytes.size() < 44 || bytes.compare(36, 4, "data") != 0) return out;
  for (std::size_t i = 44; i + 1 < bytes.size(); i += 2) {
    const auto lo = static_cast<uint16_t>(static_cast<unsigned char>(bytes[i]));
    const auto hi = static_cast<uint16_t>(static_cast<unsigned char>(bytes[i + 1]));
    const auto v = static_cast<int16_t>(static_cast<uint16_t>(lo | (hi << 8)));
    out.push_back(v / 32767.0);
  }
  return out;
}

// The magnitude of the Hann-windowed spectrum at `hz`.
inline double SpectrumAt(const std::vector<double>& x, double hz, double rate) {
  const std::size_t n = x.size();
  const std::complex<double> turn = std::polar(1.0, -2.0 * std::numbers::pi * hz / rate);
  std::complex<double> z = 1.0;
  std::complex<double> sum = 0.0;
  for (std::size_t k = 0; k < n; ++k) {
    const double w = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(k) /
                                          (static_cast<double>(n) - 1.0));
    sum += x[k] * w * z;
    z *= turn;
    if (k % 1024 == 1023)
      z = std::polar(1.0, -2.0 * std::numbers::pi * hz * (static_cast<double>(k) + 1.0) / rate);
  }
  return std::abs(sum);
}

// The frequency of the highest peak within `width` hertz of `near`: a scan
// in steps of `width`/30, then a parabola through the largest value and its
// neighbours on the log of the magnitude.
inline double PeakNear(const std::vector<double>& x, double near, double width, double rate) {
  constexpr int kSteps = 30;
  const double step = width / kSteps;
  double best = 0.0;
  int bestK = -kSteps;
  std::vector<double> mag(2 * kSteps + 1);
  const auto at = [&](int k) -> double& { return mag[static_cast<std::size_t>(k + kSteps)]; };
  for (int k = -kSteps; k <= kSteps; ++k) {
    at(k) = SpectrumAt(x, near + k * step, rate);
    if (at(k) > best) {
      best = at(k);
      bestK = k;
    }
  }
  if (bestK == -kSteps || bestK == kSteps) return near + bestK * step;
  const double a = std::log(at(bestK - 1));
  const double b = std::log(at(bestK));
  const double c = std::log(at(bestK + 1));
  const double shift = 0.5 * (a - c) / (a - 2.0 * b + c);
  return near + (bestK + shift) * step;
}

}  // namespace tonvale::test
