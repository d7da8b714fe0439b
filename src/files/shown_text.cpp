#include "files/shown_text.h"

#include <cstdint>

namespace tonvale {
namespace {

// The length of the valid UTF-8 sequence at the start of `s`, or 0 when the
// first byte starts none (a stray continuation byte, an overlong form, a
// surrogate, a value beyond U+10FFFF, a cut sequence).
std::size_t Utf8Length(std::string_view s) {
  const auto byte = [&s](std::size_t i) { return static_cast<std::uint8_t>(s[i]); };
  const std::uint8_t b0 = byte(0);
  if (b0 < 0x80) return 1;
  std::size_t length = 0;
  std::uint8_t low = 0x80;
  std::uint8_t high = 0xBF;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    if (b0 == 0xE0) low = 0xA0;   // no overlong forms
    if (b0 == 0xED) high = 0x9F;  // no surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    if (b0 == 0xF0) low = 0x90;   // no overlong forms
    if (b0 == 0xF4) high = 0x8F;  // nothing beyond U+10FFFF
  } else {
    return 0;
  }
  if (s.size() < length) return 0;
  if (byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

bool IsControl(std::string_view character) {
  const auto b0 = static_cast<std::uint8_t>(character[0]);
  if (character.size() == 1) return b0 < 0x20 || b0 == 0x7F;
  // U+0080..U+009F: C2 80..C2 9F.
  return character.size() == 2 && b0 == 0xC2 && static_cast<std::uint8_t>(character[1]) <= 0x9F;
}

std::string Escaped(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (char c : bytes) {
    const auto b = static_cast<std::uint8_t>(c);
    out += "\\x";
    out += kHex[b >> 4];
    out += kHex[b & 0xF];
  }
  return out;
}

}  // namespace

std::string ShownText(std::string_view text, std::size_t maxBytes) {
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = Utf8Length(text.substr(at));
    const std::string_view character = text.substr(at, length == 0 ? 1 : length);
    const std::string piece =
        (length == 0 || IsControl(character)) ? Escaped(character) : std::string(character);
    if (out.size() + piece.size() > maxBytes) return out + "...";
    out += piece;
    at += character.size();
  }
  return out;
}

}  // namespace tonvale
