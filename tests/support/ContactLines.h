#pragma once
// The contact hooks' calls as the physics tests record them, one "label.phase:other" line each.

#include <algorithm>
#include <string>
#include <vector>

using Lines = std::vector<std::string>;

// The lines without the stays, which repeat every step.
inline Lines withoutStays(const Lines& lines) {
    Lines out;
    for (const auto& l : lines)
        if (l.find("Stay") == std::string::npos) out.push_back(l);
    return out;
}

inline int count(const Lines& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}
