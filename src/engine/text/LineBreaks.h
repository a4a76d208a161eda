#pragma once
// Where a UTF-8 text may break onto a new line, by the Unicode line-breaking rules (UAX #14).
// Chinese breaks between most characters but never before closing punctuation ("。", "！",
// "」") nor after opening punctuation ("「", "（"); English breaks after spaces and hyphens.

#include <string_view>
#include <vector>

namespace eng {

// What may follow the character that ends at a byte.
enum class BreakAfter : unsigned char {
    Must,             // a line feed, or the end of the text
    May,              // a line may end here
    Never,            // the character belongs with the next one
    InsideCharacter,  // not the last byte of its character
};

// One entry per byte of `utf8`. `language` is "zh" or "en"; empty: Chinese when the text has
// a Chinese character in it, English otherwise (the rules differ for quotation marks).
std::vector<BreakAfter> lineBreaks(std::string_view utf8, std::string_view language = {});

}  // namespace eng
