#include "model/float_chars.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// Emscripten's libc++ has no floating-point to_chars or from_chars.
#if defined(__EMSCRIPTEN__)
#define TONVALE_FLOAT_CHARS_FROM_C_LIBRARY 1
#endif

namespace tonvale {

namespace c_library {

namespace {

std::to_chars_result Copy(char* first, char* last, const char* text, std::size_t size) {
  if (static_cast<std::size_t>(last - first) < size) return {last, std::errc::value_too_large};
  std::memcpy(first, text, size);
  return {first + size, std::errc()};
}

// What to_chars writes for a value that is no finite number.
bool NotFinite(double value, std::string& text) {
  if (std::isnan(value)) {
    text = std::signbit(value) ? "-nan" : "nan";
  } else if (std::isinf(value)) {
    text = value < 0 ? "-inf" : "inf";
  } else {
    return false;
  }
  return true;
}

}  // namespace

std::to_chars_result DoubleToChars(char* first, char* last, double value, std::chars_format format,
                                   int precision) {
  std::string text;
  if (!NotFinite(value, text)) {
    const char* conversion = format == std::chars_format::fixed        ? "%.*f"
                             : format == std::chars_format::scientific ? "%.*e"
                                                                       : "%.*g";
    const int size = std::snprintf(nullptr, 0, conversion, precision, value);
    text.resize(static_cast<std::size_t>(size) + 1);
    std::snprintf(text.data(), text.size(), conversion, precision, value);
    text.resize(static_cast<std::size_t>(size));
  }
  return Copy(first, last, text.data(), text.size());
}

std::to_chars_result DoubleToChars(char* first, char* last, double value) {
  std::string text;
  if (NotFinite(value, text)) return Copy(first, last, text.data(), text.size());
  // The fewest significant digits that read back as the value.
  char digits[40];
  int precision = 0;
  for (; precision < 17; ++precision) {
    std::snprintf(digits, sizeof digits, "%.*e", precision, value);
    if (std::strtod(digits, nullptr) == value) break;
  }
  std::snprintf(digits, sizeof digits, "%.*e", precision, value);
  // digits is [-]d[.ddd]e(+|-)xx: the significant digits and the exponent.
  std::string mantissa;
  const char* p = digits;
  const bool negative = *p == '-';
  if (negative) ++p;
  for (; *p != 'e'; ++p) {
    if (*p != '.') mantissa += *p;
  }
  const int exponent = std::atoi(p + 1);
  // Scientific: d[.ddd]e(+|-)xx with at least two exponent digits.
  std::string scientific = mantissa.substr(0, 1);
  if (mantissa.size() > 1) scientific += "." + mantissa.substr(1);
  char e[16];
  std::snprintf(e, sizeof e, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  scientific += e;
  // Fixed: the same digits with the point moved, no trailing point.
  std::string fixed;
  const int count = static_cast<int>(mantissa.size());
  if (exponent < 0) {
    fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
  } else if (exponent + 1 >= count) {
    // A whole number: its exact digits, as printf writes them.
    char whole[400];
    std::snprintf(whole, sizeof whole, "%.0f", std::fabs(value));
    fixed = whole;
  } else {
    fixed = mantissa.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
            mantissa.substr(static_cast<std::size_t>(exponent + 1));
  }
  // The shorter of the two; fixed when they are as long.
  text = (negative ? "-" : "") + (scientific.size() < fixed.size() ? scientific : fixed);
  return Copy(first, last, text.data(), text.size());
}

std::from_chars_result DoubleFromChars(const char* first, const char* last, double& value) {
  const std::string text(first, last);
  char* end = nullptr;
  errno = 0;
  const double read = std::strtod(text.c_str(), &end);
  const auto used = end - text.c_str();
  if (used == 0) return {first, std::errc::invalid_argument};
  // Beyond the doubles, or so small that nothing is left; a subnormal value,
  // for which the C library says ERANGE too, is read.
  if (errno == ERANGE && (read == 0.0 || std::isinf(read))) {
    return {first + used, std::errc::result_out_of_range};
  }
  value = read;
  return {first + used, std::errc()};
}

}  // namespace c_library

std::to_chars_result DoubleToChars(char* first, char* last, double value) {
#if defined(TONVALE_FLOAT_CHARS_FROM_C_LIBRARY)
  return c_library::DoubleToChars(first, last, value);
#else
  return std::to_chars(first, last, value);
#endif
}

std::to_chars_result DoubleToChars(char* first, char* last, double value, std::chars_format format,
                                   int precision) {
#if defined(TONVALE_FLOAT_CHARS_FROM_C_LIBRARY)
  return c_library::DoubleToChars(first, last, value, format, precision);
#else
  return std::to_chars(first, last, value, format, precision);
#endif
}

std::from_chars_result DoubleFromChars(const char* first, const char* last, double& value) {
#if defined(TONVALE_FLOAT_CHARS_FROM_C_LIBRARY)
  return c_library::DoubleFromChars(first, last, value);
#else
  return std::from_chars(first, last, value, std::chars_format::general);
#endif
}

}  // namespace tonvale
