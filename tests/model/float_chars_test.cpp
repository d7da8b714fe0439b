// The C library's way of writing and reading doubles gives the same text and
// the same bits as the standard library's to_chars and from_chars.
#include "model/float_chars.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace tonvale {
namespace {

// Values returns the shared sample. It starts with hand-picked edge cases: signed zeros, the
// smallest subnormal, the smallest normal and largest finite double, both infinities, a NaN,
// powers of ten on both sides of where shortest text changes form, and fractions with long decimal
// expansions. Random values follow.
std::vector<double> Values() {
  std::vector<double> values{0.0,
                             -0.0,
                             1.0,
                             -1.0,
                             0.1,
                             0.5,
                             1e-4,
                             1e-5,
                             123456.0,
                             1234567.0,
                             1e21,
                             1e22,
                             5e-324,
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN(),
                             0.01,
                             0.015,
                             2.0 / 3.0,
                             9.95e-4,
                             100.0,
                             1e15,
                             1e16,
                             1e17};
  // A fixed seed makes every run test the same values, so a failing bit pattern printed by an
  // assertion can be replayed. Random 64-bit patterns cover every sign and exponent. Infinities
  // and NaNs from this loop are dropped because the fixed list already holds them.
  std::mt19937_64 random(20261213);
  for (int i = 0; i < 20000; ++i) {
    const double v = std::bit_cast<double>(random());
    if (std::isfinite(v)) values.push_back(v);
  }
  // Raw bit patterns spread over all exponents, so these uniform values in [-10, 10) add many of
  // everyday size.
  std::uniform_real_distribution<double> ordinary(-10.0, 10.0);
  for (int i = 0; i < 20000; ++i) values.push_back(ordinary(random));
  return values;
}

// Shortest round-trip text from std::to_chars. The string runs from the buffer's start to the
// returned end pointer, and the error code is not looked at.
std::string Std(double v) {
  char buf[64];
  return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

// The same shortest text through the C library route, built the same way so the two strings
// compare directly.
std::string C(double v) {
  char buf[64];
  return std::string(buf, c_library::DoubleToChars(buf, buf + sizeof buf, v).ptr);
}

TEST(FloatChars, ShortestTextIsTheStandardLibrarys) {
  // The message is the value's bit pattern rather than the double itself, so the exact input can
  // be recovered from a failure.
  for (double v : Values()) ASSERT_EQ(C(v), Std(v)) << std::bit_cast<uint64_t>(v);
}

TEST(FloatChars, TextWithAPrecisionIsTheStandardLibrarys) {
  struct Case {
    std::chars_format format;
    // The largest precision tried for this format.
    int most;
  };
  for (const Case c : {Case{std::chars_format::fixed, 8}, Case{std::chars_format::scientific, 17},
                       Case{std::chars_format::general, 17}}) {
    for (double v : Values()) {
      // The negated comparison is also true for NaN and both infinities. Fixed notation therefore
      // only sees finite values below 1e30 in magnitude.
      if (c.format == std::chars_format::fixed && !(std::fabs(v) < 1e30)) continue;
      // Stepping by 3 tries precisions 0, 3 and 6 for fixed, and 0 through 15 for scientific and
      // general.
      for (int precision = 0; precision <= c.most; precision += 3) {
        char a[512];
        char b[512];
        const auto ra = std::to_chars(a, a + sizeof a, v, c.format, precision);
        const auto rb = c_library::DoubleToChars(b, b + sizeof b, v, c.format, precision);
        ASSERT_EQ(std::string(b, rb.ptr), std::string(a, ra.ptr))
            << std::bit_cast<uint64_t>(v) << " precision " << precision;
      }
    }
  }
}

// Besides the shortest texts of the sample, the list holds texts at the edges of reading:
// subnormal and beyond-range exponents, a bare leading or trailing point, upper-case exponents,
// more digits than a double holds, and "12abc" with trailing letters. Whatever error code and end
// pointer the standard reader gives, the C route must give the same.
TEST(FloatChars, ReadingGivesTheStandardLibrarysBits) {
  std::vector<std::string> texts{
      "0",        "0.0",    "1",     "1.5",   "0.1", "1e-3", "1E+3",
      "2.5e-324", "1e-400", "1e400", "1e308", ".5",  "5.",   "123456789012345678901234567890",
      "12abc",    "0.015"};
  for (double v : Values()) {
    // NaN fails this comparison and is left out, while -0.0 passes it, so "-0" is read too.
    if (v >= 0) texts.push_back(Std(v));
  }
  for (const std::string& text : texts) {
    double a = -7.0;
    double b = -7.0;
    const auto ra = std::from_chars(text.data(), text.data() + text.size(), a);
    const auto rb = c_library::DoubleFromChars(text.data(), text.data() + text.size(), b);
    // The error code and the end pointer are compared first. The value is compared only on
    // success, since std::from_chars leaves the target untouched on failure.
    ASSERT_EQ(rb.ec, ra.ec) << text;
    ASSERT_EQ(rb.ptr, ra.ptr) << text;
    if (ra.ec == std::errc()) {
      // Comparing bit patterns rather than doubles tells 0.0 from -0.0.
      ASSERT_EQ(std::bit_cast<uint64_t>(b), std::bit_cast<uint64_t>(a)) << text;
    }
  }
}

}  // namespace
}  // namespace tonvale
