// Fingers on the sword game's pads as SDL's touch events: each finger holds the pad it went
// down on, two at once walk and swing together, and a lifted finger lets go of its own pad only.

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "engine/ui/UiLayout.h"
#include "screen/SwordInWindow.h"

namespace {

class TouchTest : public SwordInWindow {
protected:
    // A finger at the middle of the pad `pad`, in the window's 0-1 touch coordinates (origin
    // top left), as SDL's touch devices report them.
    void finger(Uint32 type, SDL_FingerID id, const std::string& pad) {
        const eng::GameObject& target = at("Canvas/GameView/Controls/" + pad);
        const eng::Vec2 size = engine->input().screenSize();
        for (const eng::UiElement& e : eng::layoutUi(engine->world(), size)) {
            if (e.object != &target) continue;
            SDL_Event event{};
            event.type = type;
            event.tfinger.touchId = 1;
            event.tfinger.fingerId = id;
            event.tfinger.x = (e.screen.x + e.screen.width / 2) / size.x;
            event.tfinger.y = 1 - (e.screen.y + e.screen.height / 2) / size.y;
            event.tfinger.pressure = 1;
            ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
            return;
        }
        FAIL() << pad << " is not on screen";
    }
};

TEST_F(TouchTest, TwoFingersWalkAndSwingTogetherAndEachLetsGoOfItsOwnPad) {
    step();
    ASSERT_TRUE(shown("Canvas/GameView/Controls"));
    const float startX = player().gameObject().transform().position().x;
    finger(SDL_FINGERDOWN, 11, "MoveRightButton");
    step();
    finger(SDL_FINGERDOWN, 12, "SwordRightButton");
    step();
    EXPECT_TRUE(controls().MoveRight);
    EXPECT_TRUE(controls().SwordRight);
    step(30);
    EXPECT_GT(player().gameObject().transform().position().x, startX + 2) << "the character walked right";

    finger(SDL_FINGERUP, 11, "MoveRightButton");
    step();
    EXPECT_FALSE(controls().MoveRight);
    EXPECT_TRUE(controls().SwordRight);
    finger(SDL_FINGERUP, 12, "SwordRightButton");
    step();
    EXPECT_FALSE(controls().SwordRight);
}

}  // namespace
