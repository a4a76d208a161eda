// The pointer on the UI, without a window: events go through Input the way the window sends
// them, and reach the topmost element under them.

#include "engine/input/Input.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiPointer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

// The defaulted comparison covers all three counts, so one check also proves that no extra event
// arrived.
struct Counts {
    int press = 0, release = 0, click = 0;
    bool operator==(const Counts&) const = default;
};

}  // namespace

class UiPointerTest : public EngineFixture {
protected:
    UiPointerTest() : pointer(engine->uiPointer()) {
        root = &engine->world().create("Canvas");
        root->addComponent<Canvas>();
    }

    // The position is an offset from the middle of the parent, so {0, 0} centres the element on
    // it.
    GameObject& element(GameObject& parent, Vec2 position, Vec2 size) {
        GameObject& o = engine->world().create("E", &parent);
        auto& rt = o.addComponent<RectTransform>();
        rt.anchoredPosition = position;
        rt.sizeDelta = size;
        return o;
    }
    // The listeners keep a reference to the caller's counts, which must therefore live for as long
    // as the button can still receive events.
    Button& button(Counts& counts) {
        GameObject& o = element(*root, {0, 0}, {200, 100});  // centred: x 540..740, y 310..410
        o.addComponent<Image>();
        Button& b = o.addComponent<Button>();
        b.onPress.addListener([&counts] { ++counts.press; });
        b.onRelease.addListener([&counts] { ++counts.release; });
        b.onClick.addListener([&counts] { ++counts.click; });
        return b;
    }
    // Press and release each get a frame of their own and share one id, which ties them to the
    // same pointer.
    void tap(Vec2 down, Vec2 up, int id = 0) {
        engine->input().queuePointer({PointerPhase::Press, down, id});
        frames(1);
        engine->input().queuePointer({PointerPhase::Release, up, id});
        frames(1);
    }

    UiPointer& pointer;
    GameObject* root = nullptr;
};

// Each round builds a fresh button, changes one thing about it and taps the middle of the screen.
TEST_F(UiPointerTest, ButtonsTakePressReleaseAndClickUnlessHiddenDisabledOrCovered) {
    enum class Setup { Plain, ReleasedOutside, NotInteractable, Hidden, Covered, CoveredByNonTarget, IconInside, Touch };
    struct Case { Setup setup; Counts expected; };
    const Case cases[] = {
        {Setup::Plain, {1, 1, 1}},           {Setup::ReleasedOutside, {1, 1, 0}},
        {Setup::NotInteractable, {0, 0, 0}}, {Setup::Hidden, {0, 0, 0}},
        {Setup::Covered, {0, 0, 0}},         {Setup::CoveredByNonTarget, {1, 1, 1}},
        {Setup::IconInside, {1, 1, 1}},      {Setup::Touch, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        // The child list is copied first, since destroying objects may change the one being
        // walked. The frame then runs before the new button is built, so that nothing from the
        // last round can cover it.
        const auto previous = root->transform().children();
        for (Transform* t : previous) engine->world().destroy(t->gameObject());
        frames(1);
        Counts counts;
        Button& b = button(counts);
        Vec2 up{640, 360};
        int id = 0;
        switch (c.setup) {
        case Setup::Plain: break;
        // This point lies outside the button's x 540..740: the button that took the press still
        // gets the release, but no click.
        case Setup::ReleasedOutside: up = {100, 100}; break;
        case Setup::NotInteractable: b.interactable = false; break;
        case Setup::Hidden: b.gameObject().setActive(false); break;
        // Added after the button under the same parent, this image lies on top and spans x
        // 440..840, y 210..510, so it takes the tap.
        case Setup::Covered: element(*root, {0, 0}, {400, 300}).addComponent<Image>(); break;
        case Setup::CoveredByNonTarget: element(*root, {0, 0}, {400, 300}).addComponent<Image>().raycastTarget = false; break;
        // The icon covers the tapped point, but as a child of the button it must let the button
        // have the events.
        case Setup::IconInside: element(b.gameObject(), {0, 0}, {60, 60}).addComponent<Image>(); break;
        case Setup::Touch: id = 3; break;
        }
        tap({640, 360}, up, id);
        EXPECT_EQ(counts, c.expected) << "case " << int(c.setup) << ": " << counts.press << counts.release << counts.click;
    }
}

// Frames without new events neither end the hold nor repeat the press, so the press count stays at
// 1 after three frames.
TEST_F(UiPointerTest, HoldButtonStaysPressedUntilRelease) {
    Counts counts;
    Button& b = button(counts);
    engine->input().queuePointer({PointerPhase::Press, {600, 350}, 0});
    frames(3);
    EXPECT_TRUE(b.pressed());
    EXPECT_EQ(counts, (Counts{1, 0, 0}));
    engine->input().queuePointer({PointerPhase::Release, {600, 350}, 0});
    frames(1);
    EXPECT_FALSE(b.pressed());
    EXPECT_EQ(counts, (Counts{1, 1, 1}));
}

// Both elements lie under the tapped point, and the canvas with the higher sorting order gets it.
// The lower button must not see even a press, hence the comparison with empty counts.
TEST_F(UiPointerTest, TopmostCanvasWins) {
    Counts under, over;
    button(under);
    GameObject& top = engine->world().create("Top");
    top.addComponent<Canvas>().sortingOrder = 5;
    GameObject& o = element(top, {0, 0}, {100, 100});
    o.addComponent<Image>();
    Button& b = o.addComponent<Button>();
    b.onClick.addListener([&over] { ++over.click; });
    tap({640, 360}, {640, 360});
    EXPECT_EQ(over.click, 1);
    EXPECT_EQ(under, Counts{});
}

TEST_F(UiPointerTest, SliderFollowsThePointer) {
    GameObject& o = element(*root, {0, 0}, {400, 40});  // x 440..840
    Slider& s = o.addComponent<Slider>();
    s.minValue = 0;
    s.maxValue = 10;
    // The press alone sets the value: (540 - 440) / 400 = 0.25 of the range 0..10, so 2.5.
    engine->input().queuePointer({PointerPhase::Press, {540, 360}, 0});
    frames(1);
    EXPECT_NEAR(s.value, 2.5f, 1e-3f);
    // This point is past the right end and above the slider. The held slider still follows it, and
    // the value stops at the maximum.
    engine->input().queuePointer({PointerPhase::Move, {1200, 200}, 0});
    frames(1);
    EXPECT_NEAR(s.value, 10.0f, 1e-3f);
    // The release position counts too: (740 - 440) / 400 = 0.75, so 7.5.
    engine->input().queuePointer({PointerPhase::Release, {740, 360}, 0});
    frames(1);
    EXPECT_NEAR(s.value, 7.5f, 1e-3f);
    s.interactable = false;
    // A tap on the left end would set 0 if the slider still reacted.
    tap({440, 360}, {440, 360});
    EXPECT_NEAR(s.value, 7.5f, 1e-3f);
}

// Match 0 takes the width ratio and 1 the height ratio, measured against 1280x720. Between them
// the blend is geometric: 2560x720 has ratios 2 and 1, and at 0.5 gives the square root of 2, not
// 1.5. With equal ratios, as at 640x360, the match makes no difference.
TEST(CanvasScale, BlendsWidthAndHeightMatches) {
    struct Case { Vec2 screen; float match; float scale; };
    const Case cases[] = {
        {{1280, 720}, 0.5f, 1},   {{2560, 1440}, 0.5f, 2}, {{2560, 720}, 0, 2},
        {{2560, 720}, 1, 1},      {{2560, 720}, 0.5f, 1.41421f}, {{640, 360}, 0.3f, 0.5f},
    };
    for (const Case& c : cases) {
        Canvas canvas;
        canvas.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvasScale(canvas, c.screen), c.scale, 1e-4f) << c.screen.x << "x" << c.screen.y << " m " << c.match;
    }
}
