#pragma once
// A UI text split into runs of one colour: <color=#rrggbb> or <color=#rrggbbaa> … </color>
// (nested), <b> and <i> accepted and dropped. Anything else in angle brackets stays as text.

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct TextRun {
    std::string text;  // UTF-8
    Color color;
    bool operator==(const TextRun&) const = default;
};

std::vector<TextRun> parseRichText(const std::string& text, Color base, bool rich = true);

}  // namespace eng
