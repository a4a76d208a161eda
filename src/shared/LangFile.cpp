#include "shared/LangFile.h"

#include <string_view>
#include <vector>

#include "engine/log/Log.h"
#include "engine/text/Utf8.h"

namespace {

// Lines end in LF, CR LF or a lone CR (old Mac editors), the line end not part of the line.
// As with a split at each line end, text after the last line end, even none, is a line too.
std::vector<std::string> lines(std::string_view text) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        out.emplace_back(text.substr(from, i - from));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        from = i + 1;
    }
    out.emplace_back(text.substr(from));
    return out;
}

std::vector<std::string> split(const std::string& s, char at) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (;;) {
        const std::size_t to = s.find(at, from);
        out.push_back(s.substr(from, to == std::string::npos ? std::string::npos : to - from));
        if (to == std::string::npos) return out;
        from = to + 1;
    }
}

}  // namespace

LangTables parseLangFile(const std::string& text, const std::string& where, eng::Log& log) {
    LangTables tables;
    std::map<std::string, int> firstLine;
    std::string_view body = text;
    // Editors on Windows begin a UTF-8 file with a byte-order mark: it is no part of the first key.
    if (body.substr(0, 3) == "\xEF\xBB\xBF") body.remove_prefix(3);
    const std::vector<std::string> all = lines(body);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const std::string at = where + " line " + std::to_string(number) + ": ";
        int replaced = 0;
        const std::string line = eng::withValidUtf8(all[i], &replaced);
        if (replaced > 0)
            log.warning(at + "not UTF-8: " + std::to_string(replaced) + " byte(s) shown as U+FFFD");
        if (line.empty()) {
            log.warning(at + (i > 0 && i + 1 == all.size() ? "empty line after the last line feed; skipped"
                                                  : "empty line; skipped"));
            continue;
        }
        const std::vector<std::string> fields = split(line, '=');
        if (fields.size() < 3) {
            log.warning(at + "fewer than three fields (key=Chinese=English); skipped");
            continue;
        }
        const std::string& key = fields[0];
        if (auto seen = firstLine.find(key); seen != firstLine.end()) {
            log.warning(at + "key \"" + key + "\" is already given on line " + std::to_string(seen->second) +
                        "; its first texts are kept");
            continue;
        }
        firstLine[key] = number;
        tables.chinese[key] = fields[1];
        tables.english[key] = fields[2];
    }
    return tables;
}
