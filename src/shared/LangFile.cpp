#include "shared/LangFile.h"

#include <vector>

#include "engine/log/Log.h"

namespace {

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
    const std::vector<std::string> lines = split(text, '\n');
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        std::string line = lines[i];
        // Files saved on Windows end their lines in CR LF: the CR is part of the line end.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string at = where + " line " + std::to_string(number) + ": ";
        if (line.empty()) {
            log.warning(at + (i > 0 && i + 1 == lines.size() ? "empty line after the last line feed; skipped"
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
