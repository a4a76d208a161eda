// Headless cost of a jeep level: the drive bot plays a level from its objective to its
// completion at 1/60 s frames, and the run reports how much faster than real time the game
// simulates (sim_to_real: game seconds per wall-clock second) and the mean frame cost.
// A second benchmark times the load of a gameplay scene as a player meets it.

#include <benchmark/benchmark.h>

#include <chrono>
#include <algorithm>
#include <memory>
#include <vector>

#include "../tests/jeep/JeepDriveBot.h"
#include "Boot.h"
#include "Goals.h"
#include "PlayedRuns.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "jeep/JeepMode.h"
#include "shared/SceneNames.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

std::unique_ptr<eng::Engine> engineWithLevel(int mode, int level) {
    auto engine = startEngine();
    engine->prefs().setInt(mode == 1 ? N904::JeepMode1::levelNumberKey : N904::JeepMode2::levelNumberKey, level);
    engine->scenes().loadScene(mode == 1 ? N904::JeepMode1::gameplayScene : N904::JeepMode2::gameplayScene);
    engine->frame(kFrame);
    return engine;
}

void BM_JeepLevelDrive(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    const int level = static_cast<int>(state.range(1));
    PlayedRuns runs;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = engineWithLevel(mode, level);
        state.ResumeTiming();
        const auto started = std::chrono::steady_clock::now();
        auto step = [&](double dt) { engine->frame(dt); };
        const JeepDriveResult r = mode == 1 ? JeepDriveBot::drive<N904::JeepMode1>(*engine, level, kFrame, step)
                                            : JeepDriveBot::drive<N904::JeepMode2>(*engine, level, kFrame, step);
        runs.add(started, r.gameSeconds, r.frames, r.completed);
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    runs.report(state, "the bot did not complete the level");
}
BENCHMARK(BM_JeepLevelDrive)
    ->ArgNames({"mode", "level"})
    ->ArgsProduct({{1, 2}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The load of a gameplay scene as a player meets it: the game booted as every run boots, up
// to its front page (the start-up scene's services, the language table and the store among
// them, are up before any level is asked for), then the scene asked for and the frame that
// builds and starts it, timed on this thread's processor time (the machine is shared). Each
// run is a fresh engine, so nothing of an earlier load is at hand: this is the first level a
// player opens in a run. The runs are a fixed number, so the median is of those runs alone;
// the first run of the program, which also pages the program's code in, is reported beside it.
void BM_JeepGameplaySceneLoad(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    std::vector<double> loads;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = startEngine();
        boot(*engine, SceneNames::MainMenu);
        for (int i = 0; i < 10 && engine->scenes().activeScene().name != SceneNames::MainMenu; ++i)
            engine->frame(kFrame);
        engine->prefs().setInt(mode == 1 ? N904::JeepMode1::levelNumberKey : N904::JeepMode2::levelNumberKey, 3);
        engine->scenes().loadScene(mode == 1 ? N904::JeepMode1::gameplayScene : N904::JeepMode2::gameplayScene);
        state.ResumeTiming();
        const double started = threadCpuSeconds();
        engine->frame(kFrame);
        loads.push_back(1e3 * (threadCpuSeconds() - started));
        state.PauseTiming();
        if (engine->scenes().activeScene().name != (mode == 1 ? N904::JeepMode1::gameplayScene : N904::JeepMode2::gameplayScene))
            state.SkipWithError("the gameplay scene was not loaded");
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["load_ms_median"] = median(loads);
    state.counters["first_load_ms"] = loads.empty() ? 0 : loads.front();
    // Both modes are measured before the line: it gives the slower one.
    static double slowest = 0;
    slowest = std::max(slowest, median(loads));
    if (mode == 2) reportGoal("jeep_load_ms", slowest, 5);
}
BENCHMARK(BM_JeepGameplaySceneLoad)->ArgName("mode")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
