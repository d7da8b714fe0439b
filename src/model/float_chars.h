#pragma once
// Doubles to text and back, as std::to_chars and std::from_chars write and
// read them. Every place that turns a double into text or back goes through
// here: a standard library without the floating-point forms of to_chars and
// from_chars (the browser edition's) gets the same text from the C library's
// printf and strtod, which follow the same rules.

#include <charconv>
#include <system_error>

namespace tonvale {

// The shortest text that reads back as `value` (std::to_chars(first, last,
// value)).
std::to_chars_result DoubleToChars(char* first, char* last, double value);

// `value` in `format` with `precision` digits (std::to_chars(first, last,
// value, format, precision)); format is fixed, scientific or general.
std::to_chars_result DoubleToChars(char* first, char* last, double value, std::chars_format format,
                                   int precision);

// Reads a double in general format (std::from_chars(first, last, value)).
std::from_chars_result DoubleFromChars(const char* first, const char* last, double& value);

// The same through the C library alone, whatever the standard library has:
// what the browser edition uses, kept here so that the tests compare it with
// the standard library's on every build.
namespace c_library {
std::to_chars_result DoubleToChars(char* first, char* last, double value);
std::to_chars_result DoubleToChars(char* first, char* last, double value, std::chars_format format,
                                   int precision);
std::from_chars_result DoubleFromChars(const char* first, const char* last, double& value);
}  // namespace c_library

}  // namespace tonvale
