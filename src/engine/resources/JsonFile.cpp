#include "engine/resources/JsonFile.h"

#include "engine/log/Log.h"
#include "engine/reflect/ValueExcerpt.h"
#include "engine/resources/Resources.h"

namespace eng {

namespace {

// The parser keeps a stack of its own; only what it builds is limited. A container refused
// here is skipped whole, with everything inside it. `cut` says whether one was.
Value parseLimited(std::string_view text, const std::string& file, bool& cut) {
    cut = false;
    const Value::parser_callback_t limitDepth = [&cut](int depth, Value::parse_event_t event, Value&) {
        const bool opens = event == Value::parse_event_t::object_start || event == Value::parse_event_t::array_start;
        if (opens && depth >= kJsonMaxDepth) {
            cut = true;
            return false;
        }
        return true;
    };
    try {
        return Value::parse(text.begin(), text.end(), limitDepth);
    } catch (const Value::exception& e) {
        throw JsonError(shortened(file + " is not valid JSON: " + e.what(), 200));
    }
}

std::string nestedTooDeep() { return " nested deeper than " + std::to_string(kJsonMaxDepth) + " levels"; }

}  // namespace

Value parseJson(std::string_view text, const std::string& file) {
    bool cut = false;
    Value doc = parseLimited(text, file, cut);
    if (cut) throw JsonError(file + " is refused: it has values" + nestedTooDeep());
    return doc;
}

Value parseJsonLeavingOutTooDeep(std::string_view text, const std::string& file, Log& log) {
    bool cut = false;
    Value doc = parseLimited(text, file, cut);
    if (cut) log.error(file + ": values" + nestedTooDeep() + " are left out");
    return doc;
}

std::optional<Value> readJsonFile(const Resources& resources, const std::string& path) {
    const std::optional<std::string> text = resources.loadText(path);
    if (!text) return std::nullopt;
    return parseJson(*text, path);
}

}  // namespace eng
