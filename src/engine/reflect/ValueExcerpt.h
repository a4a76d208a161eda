#pragma once
// What an error line quotes of a bad value: a short excerpt, however big or deep the value
// is, so that a damaged file never turns into a huge log line or a deep walk.

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/reflect/Value.h"

namespace eng {

inline constexpr std::size_t kExcerptLength = 60;

// The value as JSON, cut to at most `limit` bytes (ending in "..." when cut). Reads only as
// much of the value as it quotes.
std::string excerptOf(const Value& value, std::size_t limit = kExcerptLength);
// The text cut to at most `limit` bytes on a character boundary (ending in "..." when cut).
std::string shortened(std::string_view text, std::size_t limit = kExcerptLength);

}  // namespace eng
