/*
 * Checks the number helpers on their own: FormatNumber against display patterns, TimeText and
 * IntText, ParseNumber's sorting of field text into TextKind, locale independence, and the
 * rounding functions. RoundHalfEven is compared bit for bit against std::nearbyint. The int32
 * conversions are checked for either refusing or saturating out-of-range input. The tests share no
 * state; only the locale test changes something global, and it puts it back.
 */
#include "model/numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace tonvale {
namespace {

struct FormatCase {
  double value;
  const char* pattern;
  const char* shown;
};

TEST(FormatNumber, ShowsEveryPatternInUse) {
  // In these patterns "0" marks a digit that is always shown and "#" one that may be dropped. With
  // "#0.####", 2 shows as "2." because the point stays even when every optional decimal is
  // dropped. With "#0.0####", 0.000996 rounds to five decimals, 0.00100, and the trailing zeros
  // after the single required decimal go, giving "0.001". A value that rounds to zero, such as
  // -1e-8 with four required decimals, loses its minus sign.
  const FormatCase cases[] = {
      {251, "0", "251"},
      {251, "##0", "251"},
      {251, "###0", "251"},
      {3, "0", "3"},
      {-7, "###0", "-7"},
      {2, "#0.####", "2."},
      {2.5, "#0.####", "2.5"},
      {1.23456, "#0.####", "1.2346"},
      {0, "#0.####", "0."},
      {1, "##0.0####", "1.0"},
      {0.0105, "##0.0####", "0.0105"},
      {-0.0105, "##0.0####", "-0.0105"},
      {0.95, "##0.0####", "0.95"},
      {0.000996, "#0.0####", "0.001"},
      {0.123456, "#0.0####", "0.12346"},
      {0.02, "#0.0####", "0.02"},
      {0, "#0.00####", "0.00"},
      {0.01, "#0.00####", "0.01"},
      {-0.005, "#0.00####", "-0.005"},
      {0.0123456789, "#0.00####", "0.012346"},
      {1, "0.0000##", "1.0000"},
      {0.0123456789, "0.0000##", "0.012346"},
      {2.5, "#0.0000##", "2.5000"},
      {-1.25, "#0.0000##", "-1.2500"},
      {1e-8, "#0.0000##", "0.0000"},
      {-1e-8, "#0.0000##", "0.0000"},  // rounds to zero: no sign
      {123456789.5, "##0.0####", "123456789.5"},
      {1e20, "0", "100000000000000000000"},
  };
  for (const FormatCase& c : cases) {
    EXPECT_EQ(FormatNumber(c.value, c.pattern), c.shown) << c.value << " by " << c.pattern;
  }
}

TEST(FormatNumber, NonFiniteValuesAreShownNotCrashed) {
  // Infinities and NaN come out as short words instead of digits, whatever the pattern.
  EXPECT_EQ(FormatNumber(std::numeric_limits<double>::infinity(), "##0.0####"), "inf");
  EXPECT_EQ(FormatNumber(-std::numeric_limits<double>::infinity(), "##0.0####"), "-inf");
  EXPECT_EQ(FormatNumber(std::nan(""), "0"), "nan");
  // The most negative finite double with pattern "0" is written out in full: a minus sign and 309
  // digits make 310 characters.
  EXPECT_EQ(FormatNumber(-1.7976931348623157e308, "0").size(), 310u);
}

TEST(FormatNumber, TimeIsShownAfterItsPrefix) {
  // TimeText puts "t=" before the number. Its default pattern turns 0.000996 into 0.001, as
  // "#0.0####" does above, and a second argument replaces that pattern.
  EXPECT_EQ(TimeText(0.0), "t=0.0");
  EXPECT_EQ(TimeText(0.000996), "t=0.001");
  EXPECT_EQ(TimeText(1.0, "#0.####"), "t=1.");
  EXPECT_EQ(IntText(-42), "-42");
}

struct ParseCase {
  const char* text;
  TextKind kind;
  double value;
};

TEST(ParseNumber, ReadsFieldTexts) {
  // Empty, Point and Minus sort out text that is blank, a lone point or a lone minus, each
  // allowing surrounding blanks. "-." and "+" fall to NotANumber instead. Underflow such as
  // "1e-400", or a 1 far past the last representable decimal place, reads as the number 0, while
  // overflow such as "1e309" is NotANumber. Comma decimals, inner blanks, doubled signs, nan, inf,
  // hexadecimal and non-ASCII bytes are all refused.
  const ParseCase cases[] = {
      {"", TextKind::Empty, 0},
      {"   ", TextKind::Empty, 0},
      {".", TextKind::Point, 0},
      {" . ", TextKind::Point, 0},
      {"-", TextKind::Minus, 0},
      {"501", TextKind::Number, 501},
      {" 501", TextKind::Number, 501},
      {"\t2.5  ", TextKind::Number, 2.5},
      {"2.", TextKind::Number, 2},
      {".5", TextKind::Number, 0.5},
      {"-.5", TextKind::Number, -0.5},
      {"-0", TextKind::Number, 0},
      {"+3", TextKind::Number, 3},
      {"1e3", TextKind::Number, 1000},
      {"1.5E-3", TextKind::Number, 0.0015},
      {"1e30", TextKind::Number, 1e30},
      {"1e-400", TextKind::Number, 0},
      {"0.000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "000000000000000000000000000000000000000000000000000000000000000000000000000000000001",
       TextKind::Number, 0},
      {"abc", TextKind::NotANumber, 0},
      {"-.", TextKind::NotANumber, 0},
      {"1e", TextKind::NotANumber, 0},
      {"1e+", TextKind::NotANumber, 0},
      {"1,5", TextKind::NotANumber, 0},
      {"1 5", TextKind::NotANumber, 0},
      {"--1", TextKind::NotANumber, 0},
      {"+", TextKind::NotANumber, 0},
      {"1e309", TextKind::NotANumber, 0},
      {"nan", TextKind::NotANumber, 0},
      {"inf", TextKind::NotANumber, 0},
      {"infinity", TextKind::NotANumber, 0},
      {"0x10", TextKind::NotANumber, 0},
      {"\xc3\xa9", TextKind::NotANumber, 0},
  };
  for (const ParseCase& c : cases) {
    const ParsedText p = ParseNumber(c.text);
    EXPECT_EQ(p.kind, c.kind) << '"' << c.text << '"';
    // The value is only meaningful for Number, so other kinds are checked by kind alone.
    if (c.kind == TextKind::Number) {
      EXPECT_EQ(p.value, c.value) << '"' << c.text << '"';
    }
  }
}

TEST(ParseNumber, IgnoresTheLocale) {
  // The name setlocale returns may be overwritten by the next call, so it is copied into a string
  // before the locale is changed.
  const char* old = std::setlocale(LC_ALL, nullptr);
  const std::string saved = old ? old : "C";
  // A comma-decimal German locale is tried first, with C.UTF-8 as the fallback when it is not
  // installed. Only EXPECT checks follow, so the restore at the end always runs.
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) std::setlocale(LC_ALL, "C.UTF-8");
  EXPECT_EQ(ParseNumber("2.5").value, 2.5);
  EXPECT_EQ(ParseNumber("2,5").kind, TextKind::NotANumber);
  EXPECT_EQ(FormatNumber(2.5, "#0.0####"), "2.5");
  std::setlocale(LC_ALL, saved.c_str());
}

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  const double cases[][2] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {0.5, 0},
                             {1.5, 2}, {1.4, 1}, {2.6, 3}};
  // Exact halves go to the even integer, whether positive or negative; other values go to the
  // nearer integer.
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c[0]), c[1]) << c[0];
}

TEST(Rounding, AgreesBitForBitWithTheLibrary) {
  // The edges of the shortcut (2^52 and its neighbours, halves just below
  // it), signed zeros, infinities, NaN, and values of every magnitude.
  const double inf = std::numeric_limits<double>::infinity();
  // 0.49999999999999994 is the largest double below 0.5, and adding 0.5 to it in double arithmetic
  // gives exactly 1.0. 4503599627370495.5 is 2^52 - 0.5, the largest half; from 2^52 =
  // 4503599627370496 up, every double is an integer. The literal 9007199254740993.0 is stored as
  // 2^53.
  std::vector<double> values = {0.0,
                                -0.0,
                                0.49999999999999994,
                                -0.49999999999999994,
                                0.5,
                                -0.5,
                                4503599627370495.5,
                                -4503599627370495.5,
                                4503599627370496.0,
                                4503599627370497.0,
                                9007199254740993.0,
                                1e300,
                                -1e300,
                                inf,
                                -inf,
                                std::numeric_limits<double>::denorm_min(),
                                -std::numeric_limits<double>::min()};
  std::mt19937_64 random(20);
  for (int i = 0; i < 200000; ++i) {
    // The magnitude is 2^(k-10) for k from 0 to 69, that is 2^-10 up to 2^59, so values fall on
    // both sides of 2^52.
    const double magnitude = std::ldexp(1.0, int(random() % 70) - 10);
    values.push_back(std::uniform_real_distribution<double>(-magnitude, magnitude)(random));
    // Rounding twice the value to an integer and halving it gives the nearest multiple of 0.5, so
    // about half the inputs are exact halves or integers.
    values.push_back(std::round(values.back() * 2) / 2);  // a half
  }
  for (const double v : values) {
    // nearbyint rounds in the current mode, which by default is round-half-to-even. memcmp
    // compares bits, so the sign of a zero result counts: -0.49999999999999994 must give -0.0.
    const double expected = std::nearbyint(v);
    const double got = RoundHalfEven(v);
    ASSERT_EQ(std::memcmp(&expected, &got, sizeof got), 0) << v;
  }
  // NaN is not among the values above; here it only has to stay NaN, whatever its bits.
  EXPECT_TRUE(std::isnan(RoundHalfEven(std::nan(""))));
}

TEST(Rounding, Int32ConversionNeverOverflows) {
  // Halves go to even here too, so -3.5 gives -4.
  EXPECT_EQ(NearestInt32(2.5), 2);
  EXPECT_EQ(NearestInt32(-3.5), -4);
  EXPECT_EQ(NearestInt32(2147483647.0), 2147483647);
  // Half-even rounding sends 2147483647.5 to 2147483648, one past the int32 maximum, so it is
  // refused rather than wrapped.
  EXPECT_FALSE(NearestInt32(2147483647.5).has_value());  // rounds to 2^31
  EXPECT_FALSE(NearestInt32(1e30).has_value());
  EXPECT_FALSE(NearestInt32(-1e30).has_value());
  EXPECT_FALSE(NearestInt32(std::nan("")).has_value());
  EXPECT_FALSE(NearestInt32(std::numeric_limits<double>::infinity()).has_value());
  // The saturating form clamps to the int32 limits instead of refusing, and maps NaN to 0.
  EXPECT_EQ(NearestInt32Saturated(1e30), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(NearestInt32Saturated(-1e30), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(NearestInt32Saturated(std::nan("")), 0);
  EXPECT_EQ(NearestInt32Saturated(99999999999.0), std::numeric_limits<int32_t>::max());
}

}  // namespace
}  // namespace tonvale
