// Boxes that fit their text, measured in the game's own font without a window, and canvases
// that stand where their object is in the world.

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBox.h"
#include "engine/ui/UiLayout.h"
#include "support/EngineFixture.h"

using namespace eng;

class TextBoxTest : public EngineFixture {
protected:
    TextBoxTest() {
        GameObject& canvas = engine->world().create("Canvas");
        canvas.addComponent<Canvas>();
        GameObject& boxObject = engine->world().create("Box", &canvas);
        boxRect = &boxObject.addComponent<RectTransform>();
        boxRect->sizeDelta = {300, 80};
        GameObject& line = engine->world().create("Text", &boxObject);
        auto& rt = line.addComponent<RectTransform>();
        rt.anchorMin = {0, 0};
        rt.anchorMax = {1, 1};
        text = &line.addComponent<Text>();
        text->fontSize = 30;
        box = &boxObject.addComponent<TextBox>();
        box->text = text;
        rt.sizeDelta = box->padding * -2;
        box->minSize = {100, 50};
        box->maxWidth = 500;
    }
    Vec2 fitted(const std::string& s) {
        text->text = s;
        frames(1);
        return boxRect->sizeDelta;
    }

    RectTransform* boxRect = nullptr;
    Text* text = nullptr;
    TextBox* box = nullptr;
};

TEST_F(TextBoxTest, GrowsWithItsTextAndWrapsAtItsWidestInBothLanguages) {
    const Vec2 word = fitted("Hi");
    EXPECT_EQ(word.x, 100);  // never below its least size
    const Vec2 line = fitted("The cave is waiting");
    EXPECT_GT(line.x, 200);
    EXPECT_LT(line.x, 500);
    for (const char* longLine : {"The cave is waiting for you up ahead, past the walls and the pits",
                                 "洞穴在前方等你，越过高墙和深坑，一直向前走，别回头"}) {
        SCOPED_TRACE(longLine);
        const Vec2 wrapped = fitted(longLine);
        EXPECT_LE(wrapped.x, 500);
        EXPECT_GT(wrapped.y, line.y * 1.5f);  // two lines or more
    }
    // A height limit holds even when the text needs more.
    box->maxHeight = 70;
    EXPECT_EQ(fitted("The cave is waiting for you up ahead, past the walls and the pits").y, 70);
}

TEST_F(TextBoxTest, ShrinksItsFontToFitAFixedBoxAndGrowsItBackForAShortText) {
    box->shrinkToFit = true;
    box->minFontSize = 12;
    const Vec2 size = fitted("The cave is waiting for you up ahead, past the walls, the pits and the flags");
    EXPECT_EQ(size.x, 300);  // the box keeps its size
    EXPECT_LT(text->fontSize, 30);
    EXPECT_GE(text->fontSize, 12);
    fitted("Short");
    EXPECT_EQ(text->fontSize, 30);
}

// A bubble over a character near the screen's edge stays whole on the screen.
TEST_F(TextBoxTest, AWorldAnchoredCanvasStandsOnItsPointAndIsKeptOnTheScreen) {
    GameObject& o = engine->world().create("Bubble");
    o.addComponent<Canvas>().worldAnchored = true;
    auto& rt = o.addComponent<RectTransform>();
    rt.pivot = {0.5f, 0};
    rt.sizeDelta = {200, 60};
    struct Case { Vec2 point; Rect expected; };
    const Case cases[] = {
        {{640, 300}, {540, 300, 200, 60}},
        {{30, 300}, {0, 300, 200, 60}},
        {{1270, 700}, {1080, 660, 200, 60}},
    };
    for (const Case& c : cases) {
        const Rect r = worldAnchoredRect(o, c.point, {1280, 720});
        EXPECT_EQ(r.x, c.expected.x);
        EXPECT_EQ(r.y, c.expected.y);
        EXPECT_EQ(r.width, c.expected.width);
    }
    // Without a camera to place it, it is left out of the layout rather than put anywhere.
    bool listed = false;
    for (const UiElement& e : layoutUi(engine->world(), {1280, 720})) listed = listed || e.object == &o;
    EXPECT_FALSE(listed);
}
