// The sword game drawn at 1280x720: each of the five stages with the character standing in
// its middle, the course fully grown (all five stages), and the draw calls and triangles of a
// frame there. Sprites that share a texture page draw in one call, so a stage's calls stay few
// however much scenery it has. Needs a display or SDL_VIDEODRIVER=offscreen.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "Boot.h"
#include "GameOnScreen.h"
#include "Goals.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/GlRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/window/Window.h"
#include "scenes/SwordStripLayout.h"
#include "sword/DataMgr.h"
#include "sword/MainUI.h"
#include "sword/PlayerActor.h"
#include "sword/PlayerController.h"
#include "sword/StageMgr.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kStages = 5;

struct SwordOnScreen : GameOnScreen {
    scenes::SwordStripLayout strip;

    SwordOnScreen() {
        if (!open()) return;
        R57::DataMgr::GameStage = kStages;
        boot(*engine, "Main");
        for (int i = 0; i < 10; ++i) engine->frame(kFrame);
        R57::MainUI::Instance->Button_Clicked("Start");
        for (int i = 0; i < 60; ++i) engine->frame(kFrame);
        strip = scenes::loadSwordStrip(engine->resources(), engine->log());
        engine->setRenderer(renderer.get());
    }
    ~SwordOnScreen() {
        renderer.reset();
        engine.reset();
        R57::DataMgr::GameStage = 1;
    }

    // The character in the middle of stage `stage` (0-based), the camera caught up with it.
    void standIn(int stage) {
        engine->setRenderer(nullptr);
        R57::PlayerActor& player = *R57::PlayerController::Instance->player;
        const float x = strip.blockWidth * (static_cast<float>(stage) + 0.5f);
        player.transform().setPosition({x, 6, 0});
        player.rigidBody->setVelocity({0, 0});
        // The camera keeps within the stage in play.
        R57::StageMgr::Instance->Set_Stage(stage + 1);
        for (int i = 0; i < 120; ++i) engine->frame(kFrame);
        engine->setRenderer(renderer.get());
    }
};

SwordOnScreen& game() {
    static SwordOnScreen g;
    return g;
}

int mostCalls = 0;
bool reported = false;

void BM_SwordStageDrawing(benchmark::State& state) {
    SwordOnScreen& g = game();
    if (!g.renderer) {
        state.SkipWithError(("no window: " + g.error).c_str());
        return;
    }
    const int stage = static_cast<int>(state.range(0));
    g.standIn(stage);
    eng::RenderStats sum;
    g.renderer->render();
    // TRAILBLADE_BENCH_SHOTS=DIR keeps a picture of each stage as drawn here.
    if (const char* dir = std::getenv("TRAILBLADE_BENCH_SHOTS"); dir && *dir) {
        std::string error;
        g.window->saveScreenshot(std::string(dir) + "/sword_stage" + std::to_string(stage + 1) + ".png", error);
    }
    for (auto _ : state) mostCalls = std::max(mostCalls, g.drawFrame(sum).drawCalls);
    const double n = double(state.iterations());
    state.counters["drawCalls"] = benchmark::Counter(double(sum.drawCalls) / n);
    state.counters["triangles"] = benchmark::Counter(double(sum.triangles) / n);
    state.counters["spriteCalls"] = benchmark::Counter(double(sum.spriteCalls) / n);
    state.counters["uiCalls"] = benchmark::Counter(double(sum.uiCalls) / n);
    if (stage == kStages - 1 && !reported) {
        reported = true;
        reportGoal("sword_draw_calls_max", mostCalls, 20);
    }
}

}  // namespace

BENCHMARK(BM_SwordStageDrawing)->ArgName("stage")->DenseRange(0, kStages - 1)->Unit(benchmark::kMillisecond);
