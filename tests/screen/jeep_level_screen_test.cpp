// Jeep levels in play, drawn from the chase camera into a 1280x720 window a moment after the
// start: the first two, and four a third of the way apart, each a place of its own rather than
// the level before in other colours. The pictures are kept as PNGs in TRAILBLADE_TEST_SHOTS=DIR
// (jeep.mode1.level01.png …) for a reviewer to look at.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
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

class JeepLevelScreens : public ScreenFixture<EngineFixture>, public testing::WithParamInterface<int> {
protected:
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
        runFor(2.0, 1.0 / 20.0);
        engine->input().queueKey(eng::Key::Up, false);
        engine->frame(kFrame);
        eng::PixelImage img = screen_.window->readPixels();
        char name[64];
        std::snprintf(name, sizeof name, "jeep.mode%d.level%02d", mode, level + 1);
        screen_.shoot(name);
        return img;
    }
};

TEST_P(JeepLevelScreens, LevelsLookLikePlacesOfTheirOwn) {
    const int mode = GetParam();
    const int shown[] = {0, 1, 3, 6, 9};
    std::vector<Thumb> thumbs;
    for (int level : shown) {
        const eng::PixelImage img = shootLevel(mode, level);
        ASSERT_GT(img.width, 0) << "level " << level + 1;
        thumbs.push_back(thumbOf(img));
    }
    for (std::size_t a = 0; a < thumbs.size(); ++a)
        for (std::size_t b = a + 1; b < thumbs.size(); ++b) {
            const float d = difference(thumbs[a], thumbs[b]);
            std::printf("[ looks    ] mode %d levels %d and %d differ by %.3f\n", mode, shown[a] + 1, shown[b] + 1, d);
            EXPECT_GT(d, 0.15f) << "levels " << shown[a] + 1 << " and " << shown[b] + 1;
        }
}

// The guidance with the stop ahead, beside and behind the vehicle: the arrow shows a good part
// of its outline every way, and the pointer stands at the screen's edge exactly while the stop
// is out of view.
TEST_P(JeepLevelScreens, TheArrowAndTheEdgePointerReadInEveryDirection) {
    const int mode = GetParam();
    shootLevel(mode, 1);
    eng::World& world = engine->world();
    eng::GameObject* vehicle = world.find(mode == 1 ? "05_Jeep" : "04_Hammer");
    eng::GameObject* target = world.find("ArrowTarget");
    eng::GameObject* arrowLook = world.find((mode == 1 ? std::string("05_Jeep") : std::string("04_Hammer")) + "/Arrow/ArrowMesh");
    eng::GameObject* pointer = world.findByPath("Canvas/StopPointer", true);
    ASSERT_TRUE(vehicle && target && arrowLook && pointer);
    struct Case {
        const char* name;
        float yaw;  // the vehicle's heading from the way to the stop, degrees
        bool stopInView;
    };
    const Case cases[] = {{"ahead", 0, true}, {"right", -90, false}, {"left", 90, false}, {"behind", 180, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const eng::Vec3 at = vehicle->transform().position(), to = target->transform().position();
        const float toStop = std::atan2(to.x - at.x, to.z - at.z) * eng::kRadToDeg;
        auto* body = vehicle->getComponent<eng::Rigidbody>();
        body->setKinematic(true);
        vehicle->transform().setRotation(eng::Quat::euler({0, toStop + c.yaw, 0}));
        if (auto* lens = world.findObjectOfType<eng::Camera>()) lens->snapToTarget();
        runFor(0.3, 1.0 / 20.0);
        engine->frame(kFrame);
        const eng::PixelImage with = screen_.window->readPixels();
        screen_.shoot(std::string("jeep.mode") + std::to_string(mode) + ".guide." + c.name);
        arrowLook->getComponent<eng::MeshRenderer>()->setEnabled(false);
        engine->frame(kFrame);
        const eng::PixelImage without = screen_.window->readPixels();
        arrowLook->getComponent<eng::MeshRenderer>()->setEnabled(true);
        int changed = 0;
        for (int y = 0; y < with.height; y += 2)
            for (int x = 0; x < with.width; x += 2) {
                const eng::Color a = with.at(x, y), b = without.at(x, y);
                if (std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) > 0.1f) ++changed;
            }
        // At least a third of what it covers seen from straight above behind it.
        EXPECT_GT(changed * 4, 2500) << "the arrow covers " << changed * 4 << " pixels";
        EXPECT_EQ(pointer->activeInHierarchy(), !c.stopInView);
        body->setKinematic(false);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, JeepLevelScreens, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& info) { return "Mode" + std::to_string(info.param); });

}  // namespace
