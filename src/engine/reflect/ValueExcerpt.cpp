/*
 * Builds a bounded JSON quote in two stages: a recursive writer appends to one string and stops
 * soon after passing the limit, then the result is cut and marked. The overshoot is needed,
 * because the cut adds its dots only to text longer than the limit.
 */
#include "engine/reflect/ValueExcerpt.h"

namespace eng {

namespace {

// Writes `value` until `out` holds more than `limit` bytes; each level written adds at least
// one byte, so the walk goes no deeper than the limit.
void write(const Value& value, std::string& out, std::size_t limit) {
    if (out.size() > limit) return;
    const auto quoted = [&](std::string_view text) {
        // Taking limit + 1 bytes avoids copying a huge string whole, yet still overshoots. The
        // slice may split a UTF-8 character, which the replace handler substitutes instead of
        // throwing.
        out += Value(std::string(text.substr(0, limit + 1))).dump(-1, ' ', false, Value::error_handler_t::replace);
    };
    if (value.is_object()) {
        out += '{';
        bool first = true;
        for (const auto& [key, item] : value.items()) {
            if (out.size() > limit) return;
            if (!first) out += ", ";
            first = false;
            quoted(key);
            out += ": ";
            write(item, out, limit);
        }
        out += '}';
    } else if (value.is_array()) {
        out += '[';
        bool first = true;
        for (const Value& item : value) {
            if (out.size() > limit) return;
            if (!first) out += ", ";
            first = false;
            write(item, out, limit);
        }
        out += ']';
    } else if (value.is_string()) {
        quoted(value.get_ref<const std::string&>());
    } else {
        out += value.dump();
    }
}

}  // namespace

std::string shortened(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return std::string(text);
    // With limit 60 the cut starts at byte 57, leaving room for the dots, then steps back over
    // UTF-8 continuation bytes.
    std::size_t cut = limit > 3 ? limit - 3 : 0;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "...";
}

std::string excerptOf(const Value& value, std::size_t limit) {
    std::string out;
    write(value, out, limit);
    return shortened(out, limit);
}

}  // namespace eng
