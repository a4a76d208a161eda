// Headless cost of a jeep level: the drive bot plays a level from its objective to its
// completion at 1/60 s frames, and the run reports how much faster than real time the game
// simulates (sim_to_real: game seconds per wall-clock second) and the mean frame cost.
// A second benchmark times the load of a gameplay scene (all ten levels are built).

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

void BM_JeepGameplaySceneLoad(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    std::vector<double> loads;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        auto engine = engineWithLevel(mode, 3);
        benchmark::DoNotOptimize(engine.get());
        loads.push_back(1e3 * std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["load_ms_median"] = median(loads);
    // Both modes are measured before the line: it gives the slower one.
    static double slowest = 0;
    slowest = std::max(slowest, median(loads));
    static bool reported = false;
    if (mode == 2 && state.iterations() >= 10 && !reported) {
        reported = true;
        reportGoal("jeep_load_ms", slowest, 5);
    }
}
BENCHMARK(BM_JeepGameplaySceneLoad)->ArgName("mode")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
