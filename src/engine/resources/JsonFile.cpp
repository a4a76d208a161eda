#include "engine/resources/JsonFile.h"

#include "engine/log/Log.h"
#include "engine/reflect/ValueExcerpt.h"
#include "engine/resources/Resources.h"

namespace eng {

Value parseJson(std::string_view text, const std::string& file, Log& log, TooDeep tooDeep) {
    bool cut = false;
    // The parser itself keeps its own stack; only what it builds is limited. A container
    // refused here is skipped whole, with everything inside it.
    const Value::parser_callback_t limitDepth = [&cut](int depth, Value::parse_event_t event, Value&) {
        const bool opens = event == Value::parse_event_t::object_start || event == Value::parse_event_t::array_start;
        if (opens && depth >= kJsonMaxDepth) {
            cut = true;
            return false;
        }
        return true;
    };
    Value doc;
    try {
        doc = Value::parse(text.begin(), text.end(), limitDepth);
    } catch (const Value::exception& e) {
        throw JsonError(shortened(file + " is not valid JSON: " + e.what(), 200));
    }
    if (cut) {
        const std::string nested = " nested deeper than " + std::to_string(kJsonMaxDepth) + " levels";
        if (tooDeep == TooDeep::Refuse) throw JsonError(file + " is refused: it has values" + nested);
        log.error(file + ": values" + nested + " are left out");
    }
    return doc;
}

std::optional<Value> readJsonFile(const Resources& resources, const std::string& path, Log& log, TooDeep tooDeep) {
    const std::optional<std::string> text = resources.loadText(path);
    if (!text) return std::nullopt;
    return parseJson(*text, path, log, tooDeep);
}

}  // namespace eng
