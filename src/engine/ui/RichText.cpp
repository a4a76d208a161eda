/*
 * Scans the text once, buffering characters while a stack holds the open colours, its top being
 * the current one. A recognised colour tag turns the buffer into a run before it changes the
 * stack, so text ahead of the tag keeps its colour. The last flush saves what follows the final
 * tag.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <cstdlib>

namespace eng {

namespace {

bool parseHex(const std::string& s, Color base, Color& out) {
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    for (std::size_t i = 1; i < s.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
    auto byte = [&](std::size_t at) { return float(std::strtol(s.substr(at, 2).c_str(), nullptr, 16)) / 255.0f; };
    // The tag's alpha multiplies the base's, so fading the whole text fades its coloured parts: 80
    // over a base alpha of 0.5 gives about 0.25.
    out = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) * base.a : base.a};
    return true;
}

}  // namespace

std::vector<TextRun> parseRichText(const std::string& text, Color base, bool rich) {
    std::vector<TextRun> runs;
    std::vector<Color> stack{base};
    std::string current;
    auto flush = [&] {
        if (current.empty()) return;
        if (!runs.empty() && runs.back().color == stack.back()) runs.back().text += current;
        else runs.push_back({current, stack.back()});
        current.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (rich && text[i] == '<') {
            const std::size_t close = text.find('>', i);
            if (close != std::string::npos) {
                const std::string tag = text.substr(i + 1, close - i - 1);
                Color c;
                if (tag.rfind("color=", 0) == 0 && parseHex(tag.substr(6), base, c)) {
                    flush();
                    stack.push_back(c);
                    i = close + 1;
                    continue;
                }
                if (tag == "/color") {
                    flush();
                    // The base colour never leaves the stack, so a stray closing tag is dropped
                    // and back() stays valid.
                    if (stack.size() > 1) stack.pop_back();
                    i = close + 1;
                    continue;
                }
                if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i") {
                    i = close + 1;
                    continue;
                }
            }
        }
        // An unknown or unclosed tag loses only its '<' here, so a later tag is still found:
        // "<<b>" yields "<".
        current += text[i++];
    }
    flush();
    return runs;
}

}  // namespace eng
