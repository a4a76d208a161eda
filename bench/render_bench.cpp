// The windowed frame at 1280x720, in three parts: the game's update (a frame with time
// stopped, so no fixed steps), the physics (the fixed steps a frame of 1/60 s adds to that)
// and the drawing (the renderer plus the buffer swap), with its draw calls by pass and its
// triangles. Runs on the first jeep level when it is registered, else on a stand-in of the
// same size. Needs a display or SDL_VIDEODRIVER=offscreen.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "Boot.h"
#include "GameOnScreen.h"
#include "Goals.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/window/Window.h"

namespace {

constexpr const char* kLevel = "KVRT_GameplayJeep1";
constexpr double kFrame = 1.0 / 60.0;

// A level-sized stand-in: terrain, a hundred props, a HUD of buttons and texts.
void buildStandIn(eng::Engine& engine) {
    eng::World& w = engine.world();
    eng::GameObject& cam = w.create("Camera");
    cam.transform().setPosition({0, 12, -40});
    cam.transform().setEulerAngles({15, 0, 0});
    cam.addComponent<eng::Camera>();
    w.create("Sun").addComponent<eng::Light>();
    w.find("Sun")->transform().setEulerAngles({50, 30, 0});
    auto& grid = w.create("Terrain").addComponent<eng::MeshRenderer>();
    grid.primitive = eng::Primitive::HeightGrid;
    grid.columns = grid.rows = 129;
    grid.cellSize = 2;
    for (int r = 0; r < 129; ++r)
        for (int c = 0; c < 129; ++c) grid.heights.push_back(2.0f * std::sin(c * 0.2f) * std::cos(r * 0.15f));
    for (int i = 0; i < 100; ++i) {
        eng::GameObject& o = w.create("Prop");
        o.transform().setPosition({float(i % 10) * 8 - 40, 2, float(i / 10) * 8});
        auto& m = o.addComponent<eng::MeshRenderer>();
        m.primitive = i % 3 == 0 ? eng::Primitive::Cylinder : eng::Primitive::Box;
        m.color = {0.6f, 0.4f, 0.3f, 1};
    }
    eng::GameObject& canvas = w.create("Canvas");
    canvas.addComponent<eng::Canvas>();
    for (int i = 0; i < 12; ++i) {
        eng::GameObject& b = w.create("Button", &canvas);
        auto& rt = b.addComponent<eng::RectTransform>();
        rt.anchorMin = rt.anchorMax = {float(i % 4) / 4 + 0.125f, i < 4 ? 0.1f : i < 8 ? 0.9f : 0.5f};
        rt.sizeDelta = {200, 70};
        b.addComponent<eng::Image>().sprite = engine.resources().loadSprite("sprites/ui/button_primary");
        b.addComponent<eng::Button>();
        b.addComponent<eng::Text>().text = "按钮 Button " + std::to_string(i);
    }
}

struct WindowedGame : GameOnScreen {
    WindowedGame() {
        if (!open()) return;
        boot(*engine);
        engine->frame(kFrame);
        if (!openLevel(LevelShows::InPlay)) buildStandIn(*engine);
        engine->setRenderer(renderer.get());
    }

    enum class LevelShows { Tutorial, InPlay, Failed };
    // Loads the level afresh, with its tutorial up or past it and its objective, or played
    // until its time runs out (the failed-level panel with the free-car offer over it); false
    // when the level is not registered.
    bool openLevel(LevelShows shows) {
        if (!engine->scenes().has(kLevel)) return false;
        engine->setRenderer(nullptr);
        engine->scenes().loadScene(kLevel);
        for (int i = 0; i < 30; ++i) engine->frame(kFrame);
        if (shows != LevelShows::Tutorial) {
            for (const char* path : {"Canvas/TutorialDialogue/SkipButton", "Canvas/ObjectiveDialogue/OkButton"}) {
                if (eng::GameObject* o = engine->world().findByPath(path))
                    if (auto* b = o->getComponent<eng::Button>()) b->click();
                for (int i = 0; i < 5; ++i) engine->frame(kFrame);
            }
        }
        if (shows == LevelShows::Failed) {
            // The level stops the clock when it fails.
            for (int i = 0; i < 60 * 60 * 10 && engine->time().timeScale() > 0; ++i) engine->frame(kFrame);
            for (int i = 0; i < 30; ++i) engine->frame(kFrame);
        }
        engine->setRenderer(renderer.get());
        return true;
    }
};

WindowedGame& game() {
    static WindowedGame g;
    return g;
}

bool ready(benchmark::State& state) {
    if (game().renderer) return true;
    state.SkipWithError(("no window: " + game().error).c_str());
    return false;
}

void BM_FrameUpdate(benchmark::State& state) {
    if (!ready(state)) return;
    eng::Engine& e = *game().engine;
    e.setRenderer(nullptr);
    const float scale = e.time().timeScale();
    e.time().setTimeScale(0);
    for (auto _ : state) e.frame(kFrame);
    e.time().setTimeScale(scale);
}

void BM_FrameUpdateAndPhysics(benchmark::State& state) {
    if (!ready(state)) return;
    eng::Engine& e = *game().engine;
    e.setRenderer(nullptr);
    e.time().setTimeScale(1);
    for (auto _ : state) e.frame(kFrame);
}

// A level as it is played, with its tutorial over it, and failed with the free-car offer over
// it; each loaded afresh.
void BM_FrameDrawing(benchmark::State& state) {
    if (!ready(state)) return;
    WindowedGame& g = game();
    const WindowedGame::LevelShows shows[] = {WindowedGame::LevelShows::InPlay, WindowedGame::LevelShows::Tutorial,
                                              WindowedGame::LevelShows::Failed};
    g.openLevel(shows[state.range(0)]);
    eng::RenderStats sum;
    for (auto _ : state) g.drawFrame(sum);
    const double n = double(state.iterations());
    static int mostCalls = 0;
    mostCalls = std::max(mostCalls, int(std::lround(double(sum.drawCalls) / n)));
    static bool reported = false;
    if (state.range(0) == 2 && !reported) {
        reported = true;
        reportGoal("jeep_draw_calls_max", mostCalls, 25);
    }
    state.counters["drawCalls"] = benchmark::Counter(double(sum.drawCalls) / n);
    state.counters["triangles"] = benchmark::Counter(double(sum.triangles) / n);
    state.counters["meshCalls"] = benchmark::Counter(double(sum.meshCalls) / n);
    state.counters["spriteCalls"] = benchmark::Counter(double(sum.spriteCalls) / n);
    state.counters["uiCalls"] = benchmark::Counter(double(sum.uiCalls) / n);
}

}  // namespace

// Drawing first: the update benchmarks run the level's clock out, and the panels of a failed
// level outlive a reload.
BENCHMARK(BM_FrameDrawing)->ArgName("shows")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameUpdateAndPhysics)->Unit(benchmark::kMicrosecond);
