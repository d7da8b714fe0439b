/*
 * Builds a WAV file in memory. ToPcm16 turns samples into 16-bit values, and WavBytes writes the
 * 44-byte RIFF header followed by those values, with every field little-endian through PutU16 and
 * PutU32.
 */
#include "sound/wav.h"

#include <algorithm>
#include <cmath>

namespace tonvale::sound {
namespace {

// Writes the low 16 bits of v, low byte first; any higher bits are dropped.
void PutU16(std::string& s, uint32_t v) {
  s.push_back(static_cast<char>(v & 0xffU));
  s.push_back(static_cast<char>((v >> 8) & 0xffU));
}

// The low half and then the high half give the four bytes in little-endian order.
void PutU32(std::string& s, uint32_t v) {
  PutU16(s, v & 0xffffU);
  PutU16(s, v >> 16);
}

}  // namespace

std::vector<int16_t> ToPcm16(std::span<const double> samples) {
  std::vector<int16_t> pcm;
  pcm.reserve(samples.size());
  for (const double v : samples) {
    // NaN is mapped to silence here, because std::clamp would let it through unchanged.
    const double held = std::isnan(v) ? 0.0 : std::clamp(v, -1.0, 1.0);
    // 0.5 gives 16383.5, which rounds away from zero to 16384; -1 gives -32767, so -32768 never
    // occurs.
    pcm.push_back(static_cast<int16_t>(std::lround(held * 32767.0)));
  }
  return pcm;
}

std::string WavBytes(std::span<const int16_t> samples, int32_t rate) {
  constexpr uint32_t kChannels = 1;
  constexpr uint32_t kBytesPerSample = 2;
  const auto dataBytes = static_cast<uint32_t>(samples.size() * kBytesPerSample);
  std::string s;
  s.reserve(44 + dataBytes);
  s += "RIFF";
  // Counts everything after this field: 4 bytes for "WAVE", 24 for the whole fmt chunk and 8 for
  // the data chunk's header, then the data itself.
  PutU32(s, 36 + dataBytes);
  s += "WAVE";
  s += "fmt ";
  PutU32(s, 16);  // the size of a PCM format chunk
  PutU16(s, 1);   // PCM
  PutU16(s, kChannels);
  PutU32(s, static_cast<uint32_t>(rate));
  PutU32(s, static_cast<uint32_t>(rate) * kChannels * kBytesPerSample);  // bytes per second
  PutU16(s, kChannels * kBytesPerSample);                                // bytes per frame
  PutU16(s, 16);                                                         // bits per sample
  s += "data";
  PutU32(s, dataBytes);
  for (const int16_t v : samples) PutU16(s, static_cast<uint16_t>(v));
  return s;
}

}  // namespace tonvale::sound
