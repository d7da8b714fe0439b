/*
 * One atomic function pointer holds the installed lookup. Translation reads it on every call and
 * returns the English text when none is set, and FillIn replaces numbered placeholders in a single
 * pass from left to right.
 */
#include "texts/translation.h"

#include <atomic>
#include <vector>

namespace tonvale {

namespace {

// Atomic, so a thread that reads it always sees a whole pointer.
std::atomic<TextLookup> installedLookup{nullptr};

}  // namespace

void SetTextLookup(TextLookup lookup) { installedLookup.store(lookup); }

std::string Translation(const char* context, const char* text) {
  const TextLookup lookup = installedLookup.load();
  if (lookup == nullptr) return text;
  return lookup(context, text);
}

std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values) {
  const std::vector<std::string_view> value(values);
  std::string filled;
  filled.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '%' && i + 1 < pattern.size()) {
      const char next = pattern[i + 1];
      // next - '1' maps %1 to index 0; with two values, "%3" is copied as written.
      if (next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < value.size()) {
        filled += value[static_cast<std::size_t>(next - '1')];
        ++i;
        continue;
      }
    }
    filled += c;
  }
  return filled;
}

}  // namespace tonvale
