#include "engine/text/LineBreaks.h"

#include <linebreak.h>

#include <mutex>
#include <string>

namespace eng {

namespace {

// Han, kana and the fullwidth forms all sit at U+2E80 and above in three- and four-byte
// sequences whose lead byte is 0xE2 0xBA or higher.
bool hasChinese(std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto lead = static_cast<unsigned char>(s[i]);
        if (lead >= 0xE3 && lead <= 0xEF) return true;
        if (lead == 0xE2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) >= 0xBA) return true;
    }
    return false;
}

}  // namespace

std::vector<BreakAfter> lineBreaks(std::string_view utf8, std::string_view language) {
    static std::once_flag tables;
    std::call_once(tables, init_linebreak);
    std::vector<BreakAfter> out(utf8.size(), BreakAfter::Never);
    if (utf8.empty()) return out;
    const std::string lang(language.empty() ? (hasChinese(utf8) ? "zh" : "en") : language);
    std::vector<char> brks(utf8.size());
    set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(utf8.data()), utf8.size(), lang.c_str(), brks.data());
    for (std::size_t i = 0; i < brks.size(); ++i) {
        switch (brks[i]) {
            case LINEBREAK_MUSTBREAK: out[i] = BreakAfter::Must; break;
            case LINEBREAK_ALLOWBREAK: out[i] = BreakAfter::May; break;
            case LINEBREAK_INSIDEACHAR: out[i] = BreakAfter::InsideCharacter; break;
            default: out[i] = BreakAfter::Never; break;
        }
    }
    return out;
}

}  // namespace eng
