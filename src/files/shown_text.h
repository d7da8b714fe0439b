#pragma once
// Text taken from a file (or a file's name) as a message may show it. A
// setup file handed out by someone else can hold anything, and a message
// goes to a terminal or a box: a control character there could clear the
// terminal or change its title, and a runaway element would fill the box.

#include <cstddef>
#include <string>
#include <string_view>

namespace tonvale {

// The most bytes of a file's text a message quotes.
inline constexpr std::size_t kShownTextMax = 200;

// The text with every control character (C0, DEL and the C1 range) and
// every byte that is not part of valid UTF-8 written as \xNN (the bytes of
// a C1 character each so), and everything else as it is. When the result
// would be longer than `maxBytes`, it is cut at a character and "..." added
// (std::string::npos: never cut).
std::string ShownText(std::string_view text, std::size_t maxBytes = kShownTextMax);

}  // namespace tonvale
