#include "engine/resources/JsonFile.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/log/Log.h"
#include "engine/reflect/ValueExcerpt.h"
#include "engine/resources/Resources.h"

namespace eng {

namespace {

// Nesting this deep goes to nlohmann's parser, which leaves out or refuses what passes the limit.
constexpr int kFastDepth = kJsonMaxDepth - 8;

// A reader for files as the game's tools write them: it builds the very value nlohmann's parser
// builds (the same kinds of number, the last of two equal keys, UTF-8 checked as strictly), a
// few times faster, as scenes and levels are read while the player waits. Anything it does not
// read exactly as nlohmann does (a fault of any kind, a number past 64 bits, nesting near the
// limit, a byte-order mark) it gives up on, and the text goes to nlohmann's parser, which
// then gives the value or the error.
class FastReader {
public:
    explicit FastReader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    bool read(Value& out) {
        if (p_ != end_ && static_cast<unsigned char>(*p_) == 0xEF) return false;
        space();
        if (!value(out, 0)) return false;
        space();
        return p_ == end_;
    }

private:
    void space() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }
    bool take(char c) {
        if (p_ == end_ || *p_ != c) return false;
        ++p_;
        return true;
    }
    bool word(std::string_view w) {
        if (static_cast<std::size_t>(end_ - p_) < w.size() || std::string_view(p_, w.size()) != w) return false;
        p_ += w.size();
        return true;
    }

    bool value(Value& out, int depth) {
        if (p_ == end_) return false;
        switch (*p_) {
            case '{': return object(out, depth + 1);
            case '[': return array(out, depth + 1);
            case '"': {
                std::string text;
                if (!string(text)) return false;
                out = std::move(text);
                return true;
            }
            case 't': out = true; return word("true");
            case 'f': out = false; return word("false");
            case 'n': out = nullptr; return word("null");
            default: return number(out);
        }
    }

    bool object(Value& out, int depth) {
        if (depth > kFastDepth) return false;
        ++p_;
        out = Value::object();
        auto& members = out.get_ref<Value::object_t&>();
        space();
        if (take('}')) return true;
        for (;;) {
            std::string key;
            if (!string(key)) return false;
            space();
            if (!take(':')) return false;
            space();
            auto [at, fresh] = members.try_emplace(std::move(key));
            if (!fresh) at->second = Value();  // the later of two equal keys wins
            if (!value(at->second, depth)) return false;
            space();
            if (take('}')) return true;
            if (!take(',')) return false;
            space();
        }
    }

    bool array(Value& out, int depth) {
        if (depth > kFastDepth) return false;
        ++p_;
        out = Value::array();
        auto& items = out.get_ref<Value::array_t&>();
        space();
        if (take(']')) return true;
        for (;;) {
            items.emplace_back();
            if (!value(items.back(), depth)) return false;
            space();
            if (take(']')) return true;
            if (!take(',')) return false;
            space();
        }
    }

    static int hex(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }
    bool codeUnit(unsigned& unit) {
        if (end_ - p_ < 4) return false;
        unit = 0;
        for (int i = 0; i < 4; ++i) {
            const int h = hex(p_[i]);
            if (h < 0) return false;
            unit = unit << 4 | static_cast<unsigned>(h);
        }
        p_ += 4;
        return true;
    }
    static void appendUtf8(std::string& out, unsigned cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | cp >> 6);
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | cp >> 12);
            out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | cp >> 18);
            out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
            out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    // One well-formed UTF-8 sequence of two to four bytes (Unicode's table 3-7), copied.
    bool utf8(std::string& out) {
        const auto b = [this](std::ptrdiff_t i) { return static_cast<unsigned char>(p_[i]); };
        const unsigned char lead = b(0);
        int length = 0;
        unsigned char lo = 0x80, hi = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) length = 2;
        else if (lead == 0xE0) length = 3, lo = 0xA0;
        else if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) length = 3;
        else if (lead == 0xED) length = 3, hi = 0x9F;
        else if (lead == 0xF0) length = 4, lo = 0x90;
        else if (lead >= 0xF1 && lead <= 0xF3) length = 4;
        else if (lead == 0xF4) length = 4, hi = 0x8F;
        else return false;
        if (end_ - p_ < length) return false;
        if (b(1) < lo || b(1) > hi) return false;
        for (int i = 2; i < length; ++i)
            if (b(i) < 0x80 || b(i) > 0xBF) return false;
        out.append(p_, static_cast<std::size_t>(length));
        p_ += length;
        return true;
    }

    bool string(std::string& out) {
        if (!take('"')) return false;
        for (;;) {
            const char* run = p_;
            while (p_ != end_) {
                const auto c = static_cast<unsigned char>(*p_);
                if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
                ++p_;
            }
            out.append(run, static_cast<std::size_t>(p_ - run));
            if (p_ == end_) return false;
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                ++p_;
                return true;
            }
            if (c < 0x20) return false;  // a control character must be escaped
            if (c >= 0x80) {
                if (!utf8(out)) return false;
                continue;
            }
            ++p_;  // the backslash
            if (p_ == end_) return false;
            const char e = *p_++;
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    unsigned cp = 0;
                    if (!codeUnit(cp)) return false;
                    if (cp >= 0xDC00 && cp <= 0xDFFF) return false;  // a second half alone
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        unsigned low = 0;
                        if (!take('\\') || !take('u') || !codeUnit(low) || low < 0xDC00 || low > 0xDFFF) return false;
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    }
                    appendUtf8(out, cp);
                    break;
                }
                default: return false;
            }
        }
    }

    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)? : a whole number is signed when negative and
    // unsigned otherwise, as nlohmann makes it; one past 64 bits is left to nlohmann.
    bool number(Value& out) {
        const char* start = p_;
        const bool negative = take('-');
        const auto digit = [this] { return p_ != end_ && *p_ >= '0' && *p_ <= '9'; };
        if (!digit()) return false;
        if (*p_ == '0') ++p_;
        else
            while (digit()) ++p_;
        bool whole = true;
        if (p_ != end_ && *p_ == '.') {
            whole = false;
            ++p_;
            if (!digit()) return false;
            while (digit()) ++p_;
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            whole = false;
            ++p_;
            if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (!digit()) return false;
            while (digit()) ++p_;
        }
        if (whole) {
            std::uint64_t magnitude = 0;
            for (const char* d = start + (negative ? 1 : 0); d != p_; ++d) {
                const auto v = static_cast<std::uint64_t>(*d - '0');
                if (magnitude > (UINT64_MAX - v) / 10) return false;
                magnitude = magnitude * 10 + v;
            }
            if (!negative) {
                out = static_cast<Value::number_unsigned_t>(magnitude);
                return true;
            }
            if (magnitude > static_cast<std::uint64_t>(INT64_MAX) + 1) return false;
            out = magnitude == static_cast<std::uint64_t>(INT64_MAX) + 1
                      ? INT64_MIN
                      : -static_cast<Value::number_integer_t>(magnitude);
            return true;
        }
        // strtod, as nlohmann reads them; a number it cannot read whole here (out of range, a
        // decimal comma in the C library's locale) is left to nlohmann.
        char token[64];
        const auto length = static_cast<std::size_t>(p_ - start);
        if (length >= sizeof token) return false;
        std::memcpy(token, start, length);
        token[length] = '\0';
        char* end = nullptr;
        errno = 0;
        const double d = std::strtod(token, &end);
        if (errno != 0 || end != token + length) return false;
        out = d;
        return true;
    }

    const char* p_;
    const char* end_;
};

// The parser keeps a stack of its own; only what it builds is limited. A container refused
// here is skipped whole, with everything inside it. `cut` says whether one was.
Value parseLimited(std::string_view text, const std::string& file, bool& cut) {
    cut = false;
    if (Value fast; FastReader(text).read(fast)) return fast;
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
