/*
 * Turns field texts into numbers and numbers into display texts, both with a period as the decimal
 * point. ParseNumber first trims blanks and sorts out the partial texts. It then checks the
 * number's shape and converts the unsigned part, putting the sign back afterwards. When the
 * conversion overflows, OrderOfMagnitude decides whether the text is a tiny number that reads as
 * zero or a huge one that is no number. FormatNumber prints in fixed notation to the pattern's
 * last place, then trims the fraction back to its shown digits. The integer helpers round halves
 * to even through RoundHalfEven before checking the 32-bit range.
 */
#include "model/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "model/float_chars.h"

namespace tonvale {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Decimal order of magnitude of a well-formed number text that overflowed or
// underflowed, from its digits and exponent; negative means below 1.
long long OrderOfMagnitude(std::string_view s) {
  // Zeros before the first nonzero digit are not counted, so "00012e3" gives 5 integer digits less
  // the leading zeros, that is 3, and order 2 + 3 = 5.
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
  long long intDigits = 0;
  bool significant = false;
  for (; i < s.size() && IsDigit(s[i]); ++i) {
    if (s[i] != '0') significant = true;
    if (significant) ++intDigits;
  }
  long long leadingFractionZeros = 0;
  if (i < s.size() && s[i] == '.') {
    ++i;
    for (; i < s.size() && IsDigit(s[i]); ++i) {
      // Only zeros before the first significant digit matter here. In "0.00012e5" three zeros are
      // counted, so the mantissa order is -4 and the result is -4 + 5 = 1, as for 12.
      if (intDigits == 0 && !significant) {
        if (s[i] == '0') {
          ++leadingFractionZeros;
        } else {
          significant = true;
        }
      }
    }
  }
  long long exponent = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    for (; i < s.size() && IsDigit(s[i]); ++i) {
      // The exponent stops growing at about 10^9, so a very long exponent cannot overflow a long
      // long while keeping its sign and size class.
      if (exponent < 1000000000LL) exponent = exponent * 10 + (s[i] - '0');
    }
    if (negative) exponent = -exponent;
  }
  // A mantissa of all zeros falls here with intDigits 0, but such text converts to 0 and never
  // overflows.
  const long long mantissaOrder = intDigits > 0 ? intDigits - 1 : -(leadingFractionZeros + 1);
  return mantissaOrder + exponent;
}

// True when s is [sign] digits [. digits] [e [sign] digits] with at least
// one mantissa digit.
bool IsWellFormedNumber(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
  std::size_t mantissaDigits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++mantissaDigits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++mantissaDigits;
  }
  if (mantissaDigits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    std::size_t exponentDigits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return false;
  }
  return i == s.size();
}

}  // namespace

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

ParsedText ParseNumber(std::string_view text) {
  const std::string_view s = TrimBlanks(text);
  if (s.empty()) return {TextKind::Empty, 0.0};
  if (s == ".") return {TextKind::Point, 0.0};
  if (s == "-") return {TextKind::Minus, 0.0};
  if (!IsWellFormedNumber(s)) return {TextKind::NotANumber, 0.0};

  const bool negative = s.front() == '-';
  std::string_view digits = s;
  // The converter only sees digits, point and exponent. The sign is applied after the conversion,
  // so "+1" and "-1" read alike apart from sign.
  if (digits.front() == '+' || digits.front() == '-') digits.remove_prefix(1);
  double value = 0.0;
  const auto [end, ec] = DoubleFromChars(digits.data(), digits.data() + digits.size(), value);
  if (ec == std::errc::result_out_of_range) {
    // Out of range with a negative order, as in "1e-400", is an underflow and reads as a zero that
    // keeps its sign. Too large, as in "1e400", is no number.
    if (OrderOfMagnitude(s) < 0) return {TextKind::Number, negative ? -0.0 : 0.0};
    return {TextKind::NotANumber, 0.0};
  }
  // The whole text must be consumed, and the result must be finite.
  if (ec != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) {
    return {TextKind::NotANumber, 0.0};
  }
  return {TextKind::Number, negative ? -value : value};
}

std::optional<double> ReadNumber(std::string_view text) {
  const ParsedText p = ParseNumber(text);
  if (!p.IsNumber()) return std::nullopt;
  return p.value;
}

std::optional<int32_t> NearestInt32(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  const double r = RoundHalfEven(v);
  // The range is checked after rounding, so 2147483647.4 is taken and 2147483647.6 is refused.
  if (r < -2147483648.0 || r > 2147483647.0) return std::nullopt;
  return static_cast<int32_t>(r);
}

int32_t NearestInt32Saturated(double v) {
  if (std::isnan(v)) return 0;
  const double r = RoundHalfEven(v);
  if (r <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  if (r >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(r);
}

std::string FormatNumber(double value, std::string_view pattern) {
  const std::size_t point = pattern.find('.');
  const bool hasPoint = point != std::string_view::npos;
  const std::string_view decimals = hasPoint ? pattern.substr(point + 1) : std::string_view{};
  int minDecimals = 0;
  // Every "0" after the point counts as a shown digit. With "##0.0####" that gives minDecimals 1
  // and maxDecimals 5.
  for (char c : decimals) {
    if (c == '0') ++minDecimals;
  }
  const int maxDecimals = static_cast<int>(decimals.size());

  if (!std::isfinite(value)) {
    return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
  }

  // Fixed notation rounded to the last place the pattern shows. 309 integer
  // digits at most for a finite double, plus sign, point and decimals.
  char buf[512];
  const auto [end, ec] =
      DoubleToChars(buf, buf + sizeof buf, value, std::chars_format::fixed, maxDecimals);
  if (ec != std::errc()) return "?";
  std::string text(buf, end);

  const std::size_t dot = text.find('.');
  std::string integer = dot == std::string::npos ? text : text.substr(0, dot);
  std::string fraction = dot == std::string::npos ? std::string{} : text.substr(dot + 1);
  // For example, 2.5 prints as "2.50000" and trims to "2.5", while 3 prints as "3.00000" and keeps
  // one zero: "3.0". Digits before the point come out as printed, whatever the pattern has there.
  while (static_cast<int>(fraction.size()) > minDecimals && fraction.back() == '0') {
    fraction.pop_back();
  }

  bool negative = false;
  if (!integer.empty() && integer.front() == '-') {
    negative = true;
    integer.erase(0, 1);
  }
  // A value that rounds to zero is shown without a sign.
  if (negative && integer.find_first_not_of('0') == std::string::npos &&
      fraction.find_first_not_of('0') == std::string::npos) {
    negative = false;
  }

  std::string out = negative ? "-" : "";
  out += integer;
  // A pattern without a point has maxDecimals 0, so the output is the rounded integer alone.
  if (hasPoint) {
    out += '.';
    out += fraction;
  }
  return out;
}

std::string IntText(int64_t value) {
  char buf[32];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  // A failed conversion gives an empty string.
  return std::string(buf, ec == std::errc() ? end : buf);
}

std::string TimeText(double time, std::string_view pattern) {
  return "t=" + FormatNumber(time, pattern);
}

}  // namespace tonvale
