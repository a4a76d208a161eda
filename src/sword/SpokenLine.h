#pragma once
// The characters speak in Chinese, the game's own words; a player who reads English sees the
// English text that "My/lang" gives for the same Chinese line.

#include <string>

namespace R57 {

// `line` in the player's language: itself in Chinese, before the texts are loaded, or when
// "My/lang" has no key whose Chinese text it is.
std::string SpokenLine(const std::string& line);

}  // namespace R57
