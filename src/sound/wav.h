#pragma once
// The bytes of a WAV file: 16-bit PCM, one channel (RIFF, little-endian).

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tonvale::sound {

// Samples from -1 to 1 as 16-bit values: each multiplied by 32767 and rounded
// to the nearest, anything beyond +-1 held there.
std::vector<int16_t> ToPcm16(std::span<const double> samples);

// A whole WAV file of one channel at `rate` samples per second: the RIFF
// header, the "fmt " chunk and the "data" chunk.
std::string WavBytes(std::span<const int16_t> samples, int32_t rate);

}  // namespace tonvale::sound
