/*
 * Cuts coloured runs into lines. The runs are joined into one string first, so breaks are found
 * across colour changes, and LineMaker turns byte ranges of it back into coloured, measured
 * pieces. layoutText makes one greedy pass, ending a line at the last allowed break that fits, and
 * layoutBalanced repeats that pass at trial widths.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

#include "engine/text/LineBreaks.h"

namespace eng {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The text of all runs with the run each byte belongs to.
struct Joined {
    std::string text;
    std::vector<std::size_t> run;
};

Joined join(const std::vector<TextRun>& runs) {
    Joined j;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        j.text += runs[r].text;
        // Only the bytes just added get the value r: runs "ab" and "c" give 0, 0, 1.
        j.run.resize(j.text.size(), r);
    }
    return j;
}

// Keeps references only, so the runs, the joined text and the measuring function must outlive it.
class LineMaker {
public:
    LineMaker(const std::vector<TextRun>& runs, const Joined& joined, const MeasureText& measure)
        : runs_(runs), joined_(joined), measure_(measure) {}

    // The bytes [begin, end) less the spaces at their end.
    std::size_t visibleEnd(std::size_t begin, std::size_t end) const {
        while (end > begin && isSpace(joined_.text[end - 1])) --end;
        return end;
    }

    // [begin, end) as pieces of one colour each, line feeds dropped.
    std::vector<TextPiece> pieces(std::size_t begin, std::size_t end) const {
        std::vector<TextPiece> out;
        for (std::size_t i = begin; i < end;) {
            std::size_t j = i;
            while (j < end && joined_.run[j] == joined_.run[i]) ++j;
            std::string s;
            for (std::size_t k = i; k < j; ++k)
                if (joined_.text[k] != '\n' && joined_.text[k] != '\r') s += joined_.text[k];
            if (!s.empty()) out.push_back({s, runs_[joined_.run[i]].color, measure_(s)});
            i = j;
        }
        return out;
    }

    // Adds up pieces measured one by one, just as line does, so the test for fitting and the
    // stored width agree.
    int width(std::size_t begin, std::size_t end) const {
        int w = 0;
        for (const TextPiece& p : pieces(begin, end)) w += p.width;
        return w;
    }

    TextLine line(std::size_t begin, std::size_t end, bool splitsAWord) const {
        TextLine l;
        l.pieces = pieces(begin, visibleEnd(begin, end));
        for (const TextPiece& p : l.pieces) l.width += p.width;
        l.splitsAWord = splitsAWord;
        return l;
    }

private:
    const std::vector<TextRun>& runs_;
    const Joined& joined_;
    const MeasureText& measure_;
};

}  // namespace

bool TextLayout::splitsAWord() const {
    return std::any_of(lines.begin(), lines.end(), [](const TextLine& l) { return l.splitsAWord; });
}

std::string TextLayout::linesText() const {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) out += '\n';
        for (const TextPiece& p : lines[i].pieces) out += p.text;
    }
    return out;
}

TextLayout layoutText(const std::vector<TextRun>& runs, int maxWidth, int lineSkip, const MeasureText& measure) {
    const Joined joined = join(runs);
    const std::string& s = joined.text;
    const std::vector<BreakAfter> breaks = lineBreaks(s);
    const LineMaker maker(runs, joined, measure);
    TextLayout out;
    out.lineSkip = lineSkip;

    std::size_t lineBegin = 0;  // the current line's first byte
    std::size_t fitEnd = 0;     // the end of its last segment that fits
    auto fits = [&](std::size_t begin, std::size_t end) {
        // Spaces at the end are left out, so a space past the edge does not push its word to the
        // next line.
        return maxWidth <= 0 || maker.width(begin, maker.visibleEnd(begin, end)) <= maxWidth;
    };
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (breaks[i] != BreakAfter::Must && breaks[i] != BreakAfter::May) continue;
        const std::size_t segmentEnd = i + 1;
        // With 10 pixels a character and a width of 50, "aa bb cc" has segments ending at 3, 6 and
        // 8. The first two fit, since "aa bb" is 50 wide; the third makes 80, so bytes 0 to 6
        // become a line and the next begins at 6.
        if (!fits(lineBegin, segmentEnd)) {
            if (fitEnd > lineBegin) {
                // The segment goes to the next line.
                out.lines.push_back(maker.line(lineBegin, fitEnd, false));
                lineBegin = fitEnd;
            }
            // A word wider than the whole width: as many of its characters as fit, at least one.
            while (!fits(lineBegin, segmentEnd)) {
                std::size_t cut = lineBegin;
                for (std::size_t k = lineBegin; k < segmentEnd; ++k) {
                    if (breaks[k] == BreakAfter::InsideCharacter) continue;
                    // The first character is taken even when it is too wide, so each cut moves
                    // forward.
                    if (cut > lineBegin && !fits(lineBegin, k + 1)) break;
                    cut = k + 1;
                }
                // Reached when a single character is wider than the width: it stays whole, and the
                // loop ends instead of adding an empty line after it.
                if (cut >= maker.visibleEnd(lineBegin, segmentEnd)) break;
                out.lines.push_back(maker.line(lineBegin, cut, true));
                lineBegin = cut;
            }
        }
        fitEnd = segmentEnd;
        // A carriage return before a line feed is passed over, so the pair ends one line, not two.
        const bool lineFeed = s[i] == '\n' || (s[i] == '\r' && (i + 1 == s.size() || s[i + 1] != '\n'));
        if (lineFeed) {
            out.lines.push_back(maker.line(lineBegin, segmentEnd, false));
            lineBegin = segmentEnd;
        }
    }
    // What follows the last line feed: empty when the text ends with one.
    out.lines.push_back(maker.line(lineBegin, s.size(), false));
    for (const TextLine& l : out.lines) out.width = std::max(out.width, l.width);
    // Empty text still has one line, so the height is at least one lineSkip.
    out.height = lineSkip * int(out.lines.size());
    return out;
}

TextLayout layoutBalanced(const std::vector<TextRun>& runs, int maxWidth, int lineSkip, const MeasureText& measure) {
    TextLayout full = layoutText(runs, maxWidth, lineSkip, measure);
    // One line has nothing to even out, and a split word already needs more than the full width.
    if (maxWidth <= 0 || full.lines.size() < 2 || full.splitsAWord()) return full;
    const auto keepsTheLines = [&](const TextLayout& l) { return l.lines.size() == full.lines.size() && !l.splitsAWord(); };
    // Binary search for the narrowest width that passes. It starts at 1 because 0 would mean no
    // limit, and full.width is known to pass. With 10 pixels a character and a width of 80, "aa bb
    // cc dd" first gives lines of 80 and 20; the search ends at 50 with "aa bb" and "cc dd", as 49
    // would need four lines.
    int low = 1, high = full.width;
    TextLayout best = full;
    while (low < high) {
        const int mid = low + (high - low) / 2;
        TextLayout l = layoutText(runs, mid, lineSkip, measure);
        if (keepsTheLines(l)) {
            high = mid;
            // best belongs to the width in high, so it is the answer once low meets high.
            best = std::move(l);
        } else {
            low = mid + 1;
        }
    }
    return best;
}

}  // namespace eng
