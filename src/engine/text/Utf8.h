#pragma once
// Well-formed UTF-8 for what reaches the screen: text from files that an editor or a player
// may have saved in another encoding.

#include <string>
#include <string_view>

namespace eng {

// `text` with each byte that does not belong to a well-formed UTF-8 sequence (a stray
// continuation, a truncated or overlong sequence, a surrogate, a code point above U+10FFFF)
// replaced by U+FFFD. `replaced` counts the bytes replaced.
std::string withValidUtf8(std::string_view text, int* replaced = nullptr);

}  // namespace eng
