// The blacksmith's speech bubble on screen in each language, as a player sees it back on the
// sword game's menu: whole, over the menu's hint banner, with its line inside it.
// TRAILBLADE_TEST_SHOTS=DIR keeps each picture as a PNG for a look.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../sword/SwordCourseFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "screen/ScreenDevices.h"
#include "sword/BlackSmith.h"

namespace {

class SpeechBubbleScreen : public ScreenFixture<SwordCourseFixture>, public testing::WithParamInterface<const char*> {
protected:
    // Where the sword game's camera puts a world point, in pixels from the bottom left.
    eng::Vec2 onScreen(eng::Vec3 world) {
        const eng::Camera* cam = engine->world().findObjectOfType<eng::Camera>();
        const eng::Vec3 c = cam->transform().position();
        const eng::Vec2 size = screen_.window->drawableSize();
        const float perUnit = size.y / (2 * cam->orthographicSize);
        return {size.x / 2 + (world.x - c.x) * perUnit, size.y / 2 + (world.y - c.y) * perUnit};
    }
    // The share of the rectangle's pixels (bottom-left origin) close to `colour`.
    static float share(const eng::PixelImage& img, const eng::Rect& r, eng::Color colour) {
        int near = 0, all = 0;
        for (int y = int(r.y); y < int(r.y + r.height); ++y)
            for (int x = int(r.x); x < int(r.x + r.width); ++x) {
                const eng::Color c = img.at(x, img.height - 1 - y);
                ++all;
                near += std::fabs(c.r - colour.r) + std::fabs(c.g - colour.g) + std::fabs(c.b - colour.b) < 0.15f;
            }
        return all ? float(near) / float(all) : 0;
    }
};

TEST_P(SpeechBubbleScreen, TheBlacksmithsLineIsWholeInItsBubbleOverTheHintBanner) {
    engine->prefs().setString("lang", GetParam());
    openGame(1);
    click("Start");
    runFor(0.5);
    click("Home");
    runFor(0.6);
    R57::BlackSmith* smith = R57::BlackSmith::Instance.get();
    ASSERT_TRUE(smith && smith->obj_Dialog && smith->obj_Dialog->activeInHierarchy()) << "the blacksmith speaks";
    ASSERT_FALSE(smith->text_Dialog->text.empty());

    engine->frame(kFrame);
    const eng::PixelImage img = screen_.window->readPixels();
    screen_.shoot(std::string("bubble.") + GetParam());
    // The window is the canvas's reference size, so reference pixels are window pixels.
    const eng::GameObject& bubble = *smith->obj_Dialog;
    const eng::Rect box = eng::worldAnchoredRect(bubble, onScreen(bubble.transform().position()), {1280, 720});
    const eng::Rect hint = eng::worldRect(*engine->world().findByPath("Canvas/MenuView/HintPlate"), {1280, 720});
    const float x0 = std::max(box.x, hint.x) + 24, x1 = std::min(box.x + box.width, hint.x + hint.width) - 24;
    const float y0 = std::max(box.y, hint.y) + 8, y1 = std::min(box.y + box.height, hint.y + hint.height) - 8;
    ASSERT_LT(x0, x1) << "the bubble stands over the banner";
    ASSERT_LT(y0, y1) << "the bubble stands over the banner";

    // Cream where the two overlap: the bubble is drawn over the banner, not behind it.
    const eng::Color cream{1.0f, 0.99f, 0.96f, 1};
    const float margin = 10;
    const eng::Rect corners[] = {{box.x + margin, box.y + margin, 6, 6},
                                 {box.x + box.width - margin - 6, box.y + box.height - margin - 6, 6, 6}};
    for (const eng::Rect& corner : corners) EXPECT_GT(share(img, corner, cream), 0.9f) << "the bubble's back";
    // Its line is inside it: dark ink within the text's box, and nothing of it on the rim's outside.
    // Measured apart from the screen, a world-anchored canvas stands at the middle: moved to the box.
    const eng::Rect measured = eng::worldRect(bubble, {1280, 720});
    eng::Rect line = eng::worldRect(smith->text_Dialog->gameObject(), {1280, 720});
    line.x += box.x - measured.x;
    line.y += box.y - measured.y;
    const eng::Color ink = smith->text_Dialog->color;
    EXPECT_GT(share(img, line, ink), 0.03f) << "\"" << smith->text_Dialog->text << "\" is drawn in its bubble";
    EXPECT_GE(line.x, box.x);
    EXPECT_LE(line.x + line.width, box.x + box.width);
    EXPECT_GE(box.x, 0);
    EXPECT_LE(box.x + box.width, 1280);
}

INSTANTIATE_TEST_SUITE_P(Languages, SpeechBubbleScreen, testing::Values("zh", "en"));

}  // namespace
