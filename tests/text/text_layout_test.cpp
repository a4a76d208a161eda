// Where texts break into lines, with every character 10 pixels wide so that a width reads as
// a number of characters.

#include <gtest/gtest.h>

#include "engine/text/TextLayout.h"

using namespace eng;

namespace {

int tenPerCharacter(const std::string& s) {
    int n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n * 10;
}

TextLayout lay(const std::string& text, int characters) {
    return layoutText(parseRichText(text, Color::white()), characters * 10, 20, tenPerCharacter);
}

}  // namespace

TEST(TextLayout, BreaksWhereEachLanguageAllows) {
    struct Case {
        const char* text;
        int width;  // characters; 0: only line feeds break
        const char* lines;
    };
    const Case cases[] = {
        // English: at spaces (which take no room at a line's end) and after hyphens.
        {"Drive to the next stop", 12, "Drive to the\nnext stop"},
        {"a well-known road", 9, "a well-\nknown\nroad"},
        {"Sound: on", 20, "Sound: on"},
        {"one\ntwo", 0, "one\ntwo"},
        {"one\r\ntwo\n", 0, "one\ntwo\n"},
        // Chinese: between characters, but closing punctuation stays with what it closes...
        {"到达所有停靠点。", 7, "到达所有停靠\n点。"},
        {"小心水坑！", 4, "小心水\n坑！"},
        {"前方，注意", 2, "前\n方，\n注意"},
        // ...and opening punctuation with what it opens.
        {"他说「走吧」", 3, "他说\n「走\n吧」"},
        {"按（左）键", 3, "按\n（左）\n键"},
        // Both in one line: Latin words inside Chinese stay whole.
        {"点击Play开始", 4, "点击\nPlay\n开始"},
        // Colour tags change nothing of where lines break.
        {"<color=#ffcc00>10</color> seconds left", 10, "10 seconds\nleft"},
    };
    for (const Case& c : cases) {
        const TextLayout layout = lay(c.text, c.width);
        EXPECT_EQ(layout.linesText(), c.lines) << c.text;
        EXPECT_FALSE(layout.splitsAWord()) << c.text;
        EXPECT_EQ(layout.height, 20 * int(layout.lines.size())) << c.text;
        for (const TextLine& line : layout.lines) EXPECT_LE(line.width, c.width > 0 ? c.width * 10 : 1000) << c.text;
    }
}

// The one break against the rules: a word wider than the whole line is cut where it must be,
// and the layout says so.
TEST(TextLayout, AWordWiderThanTheLineIsSplitAndSaysSo) {
    const TextLayout layout = lay("Teleport now", 4);
    EXPECT_EQ(layout.linesText(), "Tele\nport\nnow");
    EXPECT_TRUE(layout.lines[0].splitsAWord);
    EXPECT_FALSE(layout.lines[1].splitsAWord);
    EXPECT_EQ(layout.width, 40);
}

// A centred text keeps as few lines, each as even as the words allow.
TEST(TextLayout, BalancedLinesAreEvenAndAsFew) {
    const auto balanced = [](const std::string& text, int characters) {
        return layoutBalanced(parseRichText(text, Color::white()), characters * 10, 20, tenPerCharacter).linesText();
    };
    EXPECT_EQ(balanced("aaa bbb ccc ddd", 12), "aaa bbb\nccc ddd");
    EXPECT_EQ(balanced("欢迎你车手要按顺序开到站点。", 12), "欢迎你车手要按\n顺序开到站点。");
    EXPECT_EQ(balanced("one line", 12), "one line");
}

TEST(TextLayout, PiecesKeepTheirColours) {
    const TextLayout layout = lay("<color=#ff0000>red</color> and plain", 20);
    ASSERT_EQ(layout.lines.size(), 1u);
    ASSERT_EQ(layout.lines[0].pieces.size(), 2u);
    EXPECT_EQ(layout.lines[0].pieces[0].text, "red");
    EXPECT_EQ(layout.lines[0].pieces[0].color.g, 0.0f);
    EXPECT_EQ(layout.lines[0].pieces[1].text, " and plain");
    EXPECT_EQ(layout.lines[0].width, 130);
}
