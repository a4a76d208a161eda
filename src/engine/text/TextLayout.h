#pragma once
// A text cut into lines that fit a width: breaks fall where the line-breaking rules allow
// (LineBreaks.h), spaces at the end of a line take no room, and a word wider than the whole
// width is split between its characters, the one break that goes against the rules.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/RichText.h"

namespace eng {

struct TextPiece {
    std::string text;  // UTF-8, no line feeds
    Color color;
    int width = 0;  // pixels
};

struct TextLine {
    std::vector<TextPiece> pieces;  // consecutive runs of one colour
    int width = 0;                  // pixels, without the spaces at its end
    bool splitsAWord = false;       // ends inside a word that is wider than the whole width
};

struct TextLayout {
    std::vector<TextLine> lines;
    int width = 0;     // of the widest line
    int height = 0;    // every line's height together
    int lineSkip = 0;  // from one line to the next
    bool splitsAWord() const;
    // The lines' texts, joined by line feeds: what a reader sees where.
    std::string linesText() const;
};

// Width in pixels of a piece of text in one style.
using MeasureText = std::function<int(const std::string&)>;

// `runs` laid out in lines of at most `maxWidth` pixels (0: only line feeds break lines).
TextLayout layoutText(const std::vector<TextRun>& runs, int maxWidth, int lineSkip, const MeasureText& measure);
// The same number of lines as layoutText gives, at the narrowest width that keeps them so:
// a centred text of two lines reads as two even lines, not a full one over a word or two.
TextLayout layoutBalanced(const std::vector<TextRun>& runs, int maxWidth, int lineSkip, const MeasureText& measure);

}  // namespace eng
