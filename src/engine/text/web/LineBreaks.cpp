// In a page or under Node the JavaScript engine's own Unicode line breaker (ICU's, through
// Intl.v8BreakIterator) finds the breaks: libunibreak has no source package to build it from
// for WebAssembly. The rules are the same (UAX #14); a runtime without that breaker falls back
// to breaking after spaces and hyphens and between Chinese characters, never before closing
// nor after opening punctuation.
#include "engine/text/LineBreaks.h"

#include <emscripten.h>

#include <string>

namespace {

// Writes one code per byte of `text` into `out`: 0 must break, 1 may break, 2 never, 3 inside
// a character.
// clang-format off
EM_JS(void, trailblade_line_breaks, (const char* text, int size, const char* language, unsigned char* out), {
    var s = UTF8ToString(text, size);
    var lang = UTF8ToString(language);
    var ends = new Int32Array(s.length + 1);
    var b = 0;
    for (var i = 0; i < s.length && b < size;) {
        var cp = s.codePointAt(i);
        var n = cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
        for (var k = 0; k < n && b + k < size; ++k) HEAPU8[out + b + k] = k == n - 1 ? 2 : 3;
        b += n;
        i += cp > 0xFFFF ? 2 : 1;
        ends[i] = b;
    }
    var mandatory = function(c) { return c == 10 || c == 11 || c == 12 || c == 13 || c == 0x85 || c == 0x2028 || c == 0x2029; };
    var mark = function(p) {
        var at = ends[p] - 1;
        if (at < 0 || at >= size) return;
        HEAPU8[out + at] = mandatory(s.charCodeAt(p - 1)) ? 0 : 1;
    };
    if (typeof Intl == 'object' && typeof Intl.v8BreakIterator == 'function') {
        var it = new Intl.v8BreakIterator([lang], {type: 'line'});
        it.adoptText(s);
        for (var p = it.next(); p != -1; p = it.next()) if (p > 0 && p < s.length) mark(p);
    } else {
        var closing = '，。！？；：、）」』】》〉,.!?;:)]}';
        var opening = '（「『【《〈([{';
        var han = function(c) { return c >= 0x2E80 && c <= 0x9FFF || c >= 0xF900 && c <= 0xFAFF || c >= 0xFF00 && c <= 0xFFEF; };
        for (var p = 1; p < s.length; ++p) {
            var before = s.charCodeAt(p - 1), after = s.charCodeAt(p);
            if (before >= 0xD800 && before <= 0xDBFF) continue;
            if (closing.indexOf(s[p]) >= 0 || opening.indexOf(s[p - 1]) >= 0) continue;
            if (mandatory(before) || before == 32 || before == 45 || han(before) || han(after)) mark(p);
        }
    }
    if (size > 0) HEAPU8[out + size - 1] = 0;
});
// clang-format on

}  // namespace

namespace eng {

std::vector<BreakAfter> lineBreaks(std::string_view utf8, std::string_view language) {
    std::vector<BreakAfter> out(utf8.size(), BreakAfter::Never);
    if (utf8.empty()) return out;
    const std::string text(utf8);
    const std::string lang(language.empty() ? "zh" : language);
    std::vector<unsigned char> codes(utf8.size(), 2);
    trailblade_line_breaks(text.data(), int(text.size()), lang.c_str(), codes.data());
    for (std::size_t i = 0; i < codes.size(); ++i) {
        switch (codes[i]) {
            case 0: out[i] = BreakAfter::Must; break;
            case 1: out[i] = BreakAfter::May; break;
            case 3: out[i] = BreakAfter::InsideCharacter; break;
            default: out[i] = BreakAfter::Never; break;
        }
    }
    return out;
}

}  // namespace eng
