#pragma once
// The one way the game reads a JSON file (scenes, screens, animation controllers, settings,
// level data): nesting is limited, so a damaged or hostile file can never exhaust the stack
// of whatever walks, copies or prints the value later, and what is said of a bad file is one
// short line that names it.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/reflect/Value.h"

namespace eng {

class Log;
class Resources;

// Far deeper than any file of the game needs (an object tree of 64 levels takes about 130),
// and far from what the stack can take.
inline constexpr int kJsonMaxDepth = 256;

// Text that is not JSON. what() names the file and quotes at most a short excerpt.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads `text`, the contents of `file` (a name for messages, such as "levels/jeep/1.json").
// Throws JsonError when the text is not JSON or nests deeper than kJsonMaxDepth.
Value parseJson(std::string_view text, const std::string& file);

// As parseJson, but the arrays and objects past the limit are left out, with everything inside
// them, and one error line naming the file says so; the rest is read (a scene builds what it
// can). Throws JsonError when the text is not JSON.
Value parseJsonLeavingOutTooDeep(std::string_view text, const std::string& file, Log& log);

// Reads assets/PATH as parseJson does: none when the file is missing (or lies outside assets/).
std::optional<Value> readJsonFile(const Resources& resources, const std::string& path);

}  // namespace eng
