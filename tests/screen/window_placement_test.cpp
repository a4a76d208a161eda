// The window opens where the player left it: a stored place and size come back from the
// store, a place that no display shows is moved back onto one, a size beyond the display is
// shrunk to it, and a store with only part of a placement gives none.

#include <gtest/gtest.h>

#include <optional>

#include "WindowPlacementStore.h"
#include "engine/prefs/MemoryPrefs.h"
#include "screen/ScreenDevices.h"
#include "support/EngineFixture.h"

namespace {

class WindowPlacementTest : public EngineFixture {};

TEST_F(WindowPlacementTest, AStoredPlaceComesBackFittedToTheDisplay) {
    ScreenDevices probe;
    if (!probe.openWindow(*engine)) GTEST_SKIP() << "no window can be opened here";
    // The probe stays open, so SDL's video is not ended and started again before the cases:
    // a window opened right after that once failed on a busy display.
    const eng::Vec2 display = probe.window->drawableSize();
    if (display.x < 1000 || display.y < 600) GTEST_SKIP() << "the display is too small for these cases";
    struct Row {
        const char* what;
        eng::WindowPlacement stored, opened;
    };
    const int w = int(display.x), h = int(display.y);
    const Row rows[] = {
        {"kept as it was", {40, 30, 800, 450, false}, {40, 30, 800, 450, false}},
        {"off every display", {w + 3000, -4000, 800, 450, false}, {w - 800, 0, 800, 450, false}},
        {"larger than the display", {0, 0, w + 500, h + 500, false}, {0, 0, w, h, false}},
        {"smaller than the game can be played", {10, 10, 100, 50, false}, {10, 10, 640, 360, false}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        eng::MemoryPrefs prefs;
        storeWindowPlacement(prefs, r.stored);
        const std::optional<eng::WindowPlacement> back = storedWindowPlacement(prefs);
        ASSERT_TRUE(back);
        eng::WindowOptions options;
        options.vsync = false;
        options.placement = back;
        auto window = eng::Window::open(options, engine->log());
        ASSERT_NE(window, nullptr) << engine->log().lines().back().text;
        const eng::WindowPlacement p = window->placement();
        EXPECT_EQ(p.x, r.opened.x);
        EXPECT_EQ(p.y, r.opened.y);
        EXPECT_EQ(p.width, r.opened.width);
        EXPECT_EQ(p.height, r.opened.height);
        EXPECT_FALSE(p.fullscreen);
    }
}

TEST(WindowPlacementStore, APartOrANonsenseOfAPlacementIsNone) {
    eng::MemoryPrefs prefs;
    EXPECT_FALSE(storedWindowPlacement(prefs));
    storeWindowPlacement(prefs, {10, 20, 800, 600, true});
    const auto back = storedWindowPlacement(prefs);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->fullscreen);
    EXPECT_EQ(back->width, 800);
    prefs.setInt("windowHeight", 0);
    EXPECT_FALSE(storedWindowPlacement(prefs));
    prefs.deleteKey("windowHeight");
    EXPECT_FALSE(storedWindowPlacement(prefs));
}

}  // namespace
