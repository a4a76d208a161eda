// Every jeep level in play, drawn from its chase camera into a 1280x720 window a moment after
// the start: each level is a place of its own, not the level before in other colours. The
// pictures are kept as PNGs in TRAILBLADE_TEST_SHOTS=DIR (jeep.mode1.level01.png …) for a
// reviewer to look at.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/window/Window.h"
#include "screen/ScreenDevices.h"
#include "support/EngineFixture.h"

namespace {

// A coarse picture of a shot: the mean colour of each cell of a 16 x 9 grid.
using Thumb = std::array<eng::Color, 16 * 9>;

Thumb thumbOf(const eng::PixelImage& img) {
    Thumb t{};
    std::array<int, 16 * 9> n{};
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const int cell = (y * 9 / img.height) * 16 + x * 16 / img.width;
            const eng::Color c = img.at(x, y);
            t[cell].r += c.r, t[cell].g += c.g, t[cell].b += c.b;
            ++n[cell];
        }
    for (std::size_t i = 0; i < t.size(); ++i)
        if (n[i]) t[i] = {t[i].r / n[i], t[i].g / n[i], t[i].b / n[i], 1};
    return t;
}

// 0 for the same picture; about 0.1 and up for pictures of different places.
float difference(const Thumb& a, const Thumb& b) {
    float d = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        d += std::fabs(a[i].r - b[i].r) + std::fabs(a[i].g - b[i].g) + std::fabs(a[i].b - b[i].b);
    return d / static_cast<float>(a.size());
}

class JeepLevelScreens : public EngineFixture, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        if (!screen_.openWindow(*engine)) GTEST_SKIP() << "no window can be opened here: " << engine->log().lines().back().text;
        ASSERT_TRUE(screen_.openRenderer(*engine)) << engine->log().lines().back().text;
    }
    void TearDown() override {
        if (engine) engine->setRenderer(nullptr);
        screen_.renderer.reset();
        engine.reset();
        screen_.window.reset();
    }
    bool click(const std::string& path) {
        eng::GameObject* o = engine->world().find(path);
        auto* b = o ? o->getComponent<eng::Button>() : nullptr;
        return b && b->click();
    }
    // Level `level` (0-based) of `mode`, two seconds into the drive with the gas held.
    eng::PixelImage shootLevel(int mode, int level) {
        // A new engine for each level, drawing into the same window.
        engine->setRenderer(nullptr);
        screen_.renderer.reset();
        freshEngine();
        if (!screen_.openRenderer(*engine)) return {};
        engine->prefs().setInt("CurrentLevelNumberJeep" + std::to_string(mode), level);
        bootGame("KVRT_GameplayJeep" + std::to_string(mode));
        runFor(0.5);
        for (int page = 0; page < 8 && click("Canvas/TutorialDialogue/NextButton"); ++page) frames(1);
        click("Canvas/ObjectiveDialogue/OkButton");
        engine->input().queueKey(eng::Key::Up, true);
        runFor(2.0);
        engine->input().queueKey(eng::Key::Up, false);
        engine->frame(kFrame);
        eng::PixelImage img = screen_.window->readPixels();
        char name[64];
        std::snprintf(name, sizeof name, "jeep.mode%d.level%02d", mode, level + 1);
        screen_.shoot(name);
        return img;
    }

    ScreenDevices screen_;
};

TEST_P(JeepLevelScreens, EveryLevelLooksLikeAPlaceOfItsOwn) {
    const int mode = GetParam();
    std::vector<Thumb> thumbs;
    for (int level = 0; level < 10; ++level) {
        const eng::PixelImage img = shootLevel(mode, level);
        ASSERT_GT(img.width, 0) << "level " << level + 1;
        thumbs.push_back(thumbOf(img));
    }
    // Each level against the one before it, and the four a player meets a third of the way
    // apart against each other.
    for (int level = 1; level < 10; ++level)
        EXPECT_GT(difference(thumbs[level], thumbs[level - 1]), 0.06f) << "levels " << level << " and " << level + 1;
    const int apart[] = {0, 3, 6, 9};
    for (int a : apart)
        for (int b : apart)
            if (a < b) {
                EXPECT_GT(difference(thumbs[a], thumbs[b]), 0.08f) << "levels " << a + 1 << " and " << b + 1;
            }
}

INSTANTIATE_TEST_SUITE_P(Modes, JeepLevelScreens, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& info) { return "Mode" + std::to_string(info.param); });

}  // namespace
