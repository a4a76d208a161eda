/*
 * Feeds marked-up strings to parseRichText and compares the runs it returns, each a piece of text
 * in one colour, with the expected ones.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"

using namespace eng;

TEST(RichText, ColourTagsSplitRunsAndOtherTextStays) {
    const Color w = Color::white(), red{1, 0, 0, 1}, green{0, 1, 0, 1};
    struct Case { const char* text; bool rich; std::vector<TextRun> runs; };
    // A closing colour tag returns to the colour around it, so z is red again after the green y.
    // Bold and italic tags vanish without splitting the run, while a size tag or a named colour
    // stays as text.
    const Case cases[] = {
        {"plain 文字", true, {{"plain 文字", w}}},
        {"a<color=#ff0000>红</color>b", true, {{"a", w}, {"红", red}, {"b", w}}},
        {"<color=#FF0000>x<color=#00ff00>y</color>z</color>", true, {{"x", red}, {"y", green}, {"z", red}}},
        {"<color=#ff000080>half</color>", true, {{"half", {1, 0, 0, 128 / 255.0f}}}},
        {"<b>bold</b> <i>it</i>", true, {{"bold it", w}}},
        {"1 < 2 and <size=3>", true, {{"1 < 2 and <size=3>", w}}},
        {"<color=red>x</color>", true, {{"<color=red>x", w}}},
        {"<color=#ff0000>x</color>", false, {{"<color=#ff0000>x</color>", w}}},
        {"</color>stray", true, {{"stray", w}}},
    };
    for (const Case& c : cases) {
        const auto runs = parseRichText(c.text, w, c.rich);
        // A wrong count must end the test here, because the loop indexes both lists together.
        ASSERT_EQ(runs.size(), c.runs.size()) << c.text;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].text) << c.text;
            EXPECT_NEAR(runs[i].color.r, c.runs[i].color.r, 1e-3f) << c.text;
            EXPECT_NEAR(runs[i].color.g, c.runs[i].color.g, 1e-3f) << c.text;
            EXPECT_NEAR(runs[i].color.a, c.runs[i].color.a, 1e-3f) << c.text;
        }
    }
}
