// The WAV writer: the header's fields, the samples' values, and a file that
// Python's wave module and sox read back.

#include "sound/wav.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "sound/sound.h"
#include "spectrum.h"
#include "support/temp_folder.h"

namespace tonvale::sound {
namespace {

uint32_t U32At(const std::string& s, std::size_t at) {
  uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    v |= static_cast<uint32_t>(static_cast<unsigned char>(s[at + i])) << (8 * i);
  }
  return v;
}

uint16_t U16At(const std::string& s, std::size_t at) {
  return static_cast<uint16_t>(static_cast<unsigned char>(s[at]) |
                               (static_cast<unsigned char>(s[at + 1]) << 8));
}

std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// What a command prints on its standard output, and whether it succeeded.
std::pair<std::string, bool> Output(const std::string& command) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return {out, false};
  std::array<char, 256> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) out += buffer.data();
  return {out, ::pclose(pipe) == 0};
}

TEST(Wav, HeaderAndSamplesAreLittleEndianPcm) {
  const std::vector<int16_t> pcm = {0, 1, -1, 32767, -32768, 0x1234};
  const std::string w = WavBytes(pcm, 44100);
  ASSERT_EQ(w.size(), 44u + 2 * pcm.size());
  EXPECT_EQ(w.substr(0, 4), "RIFF");
  EXPECT_EQ(U32At(w, 4), w.size() - 8);
  EXPECT_EQ(w.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(U32At(w, 16), 16u);     // format chunk size
  EXPECT_EQ(U16At(w, 20), 1u);      // PCM
  EXPECT_EQ(U16At(w, 22), 1u);      // one channel
  EXPECT_EQ(U32At(w, 24), 44100u);  // rate
  EXPECT_EQ(U32At(w, 28), 88200u);  // bytes per second
  EXPECT_EQ(U16At(w, 32), 2u);      // bytes per frame
  EXPECT_EQ(U16At(w, 34), 16u);     // bits
  EXPECT_EQ(w.substr(36, 4), "data");
  EXPECT_EQ(U32At(w, 40), 2 * pcm.size());
  EXPECT_EQ(U16At(w, 44 + 2 * 5), 0x1234u);
  EXPECT_EQ(U16At(w, 44 + 2 * 4), 0x8000u);
}

TEST(Wav, SamplesAreRoundedAndHeldAtFullScale) {
  const std::vector<double> x = {0.0, 1.0, -1.0, 2.0, -7.0, 0.5, 1.0 / 65534.0, std::nan("")};
  const std::vector<int16_t> pcm = ToPcm16(x);
  const std::vector<int16_t> want = {0, 32767, -32767, 32767, -32767, 16384, 1, 0};
  EXPECT_EQ(pcm, want);
}

// A made sound saved through the safe save, read back by Python's wave module
// and by sox: one channel, 16 bits, 44.1 kHz, the length asked for, and no
// sample at full scale.
TEST(Wav, SavedSoundReadsBackWithPythonAndSox) {
  test::TempFolder folder("sound");
  std::vector<double> tone(static_cast<std::size_t>(kSampleRate) / 2);
  for (std::size_t i = 0; i < tone.size(); ++i) {
    tone[i] = 3.0 * std::sin(2.0 * std::numbers::pi * 440.0 * static_cast<double>(i) / kSampleRate);
  }
  FinishSound(tone);
  Sound s;
  s.samples = tone;
  const auto path = folder / "tone.wav";
  ASSERT_TRUE(SaveWav(path, s).Saved);

  const std::vector<double> back = test::WavSamples(ReadFile(path));
  ASSERT_EQ(back.size(), tone.size());
  double peak = 0.0;
  for (const double v : back) peak = std::max(peak, std::fabs(v));
  EXPECT_NEAR(peak, kPeakLevel, 1e-4);
  EXPECT_LT(peak, 1.0);

  const auto [python, pythonOk] = Output(
      "python3 -c \"import wave,sys,array; w=wave.open(sys.argv[1]); "
      "a=array.array('h', w.readframes(w.getnframes())); "
      "print(w.getnchannels(), w.getsampwidth(), w.getframerate(), w.getnframes(), "
      "max(abs(v) for v in a))\" '" +
      path.string() + "'");
  ASSERT_TRUE(pythonOk) << python;
  EXPECT_EQ(python, "1 2 44100 22050 " + std::to_string(std::lround(kPeakLevel * 32767)) + "\n");

  const auto [sox, soxOk] = Output("sox --i '" + path.string() + "'");
  ASSERT_TRUE(soxOk) << sox;
  EXPECT_NE(sox.find("Channels       : 1"), std::string::npos) << sox;
  EXPECT_NE(sox.find("Sample Rate    : 44100"), std::string::npos) << sox;
  EXPECT_NE(sox.find("Precision      : 16-bit"), std::string::npos) << sox;
  EXPECT_NE(sox.find("22050 samples"), std::string::npos) << sox;
  EXPECT_NE(sox.find("16-bit Signed Integer PCM"), std::string::npos) << sox;
}

}  // namespace
}  // namespace tonvale::sound
