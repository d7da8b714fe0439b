#pragma once
// Reading numbers from field texts and showing them by display patterns.
// Both are independent of the locale: the decimal point is always a period.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tonvale {

// What a field's text holds. Empty, "." and "-" are the partial texts met
// while a number is being typed; handlers ignore them.
enum class TextKind { Number, Empty, Point, Minus, NotANumber };

struct ParsedText {
  TextKind kind = TextKind::NotANumber;
  double value = 0.0;  // meaningful only for TextKind::Number
  bool IsNumber() const { return kind == TextKind::Number; }
};

// Blanks around numbers and elements in texts and files: space and tab.
bool IsBlank(char c);

// The text without its leading and trailing blanks.
std::string_view TrimBlanks(std::string_view s);

// Reads a decimal number: optional blanks, optional sign, digits with an
// optional period, optional exponent ("1.5e-3"), optional blanks.
// "inf", "nan" and numbers too large for a double are not numbers; numbers
// too small to be represented read as zero.
ParsedText ParseNumber(std::string_view text);

// The number in the text, or nothing when the text holds no number.
std::optional<double> ReadNumber(std::string_view text);

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4);
// the sign of a value that rounds to zero is kept, as std::nearbyint does.
// Inline and without a library call, since the plots map every vertex and
// every marker through it: adding and taking away 2^52 leaves a magnitude
// below 2^52 rounded to a whole number by the processor's own rounding to
// nearest, halves to even. Larger magnitudes, infinities and NaNs are whole
// or unroundable already.
inline double RoundHalfEven(double v) {
  constexpr double kWhole = 4503599627370496.0;  // 2^52
  if (!(std::fabs(v) < kWhole)) return v;
  const double shift = std::copysign(kWhole, v);
  return std::copysign((v + shift) - shift, v);
}

// Nearest 32-bit integer (halves to even), or nothing when the value is not
// finite or its nearest integer lies outside the 32-bit range.
std::optional<int32_t> NearestInt32(double v);

// Nearest 32-bit integer (halves to even), saturated at the ends of the
// 32-bit range; a NaN gives 0.
int32_t NearestInt32Saturated(double v);

// Shows a number by a display pattern such as "##0.0####": "0" is a digit
// always shown, "#" a digit shown only when significant, "." the decimal
// point. Rounded to the last place shown; no exponent, no separators.
std::string FormatNumber(double value, std::string_view pattern);

// Plain decimal digits of an integer, with a leading "-" when negative.
std::string IntText(int64_t value);

// The time as the program shows it: "t=" followed by the time in a pattern.
std::string TimeText(double time, std::string_view pattern = "#0.0####");

}  // namespace tonvale
