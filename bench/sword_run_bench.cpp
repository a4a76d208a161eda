// Headless cost of a whole run of the sword game: the run bot plays from "Start" to the result
// popup through all five stages at 1/60 s frames, and the run reports how much faster than
// real time the game simulates (sim_to_real: game seconds per wall-clock second), the mean
// frame cost and the game time the run took.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "../tests/sword/SwordRunBot.h"
#include "Boot.h"
#include "PlayedRuns.h"
#include "engine/core/Engine.h"
#include "sword/DataMgr.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

void BM_SwordWholeRun(benchmark::State& state) {
    PlayedRuns runs;
    for (auto _ : state) {
        state.PauseTiming();
        R57::DataMgr::GameStage = 1;
        auto engine = startEngine();
        boot(*engine, "Main");
        for (int i = 0; i < 8; ++i) engine->frame(kFrame);
        state.ResumeTiming();
        const auto started = std::chrono::steady_clock::now();
        const SwordRunResult r = SwordRunBot::play(*engine, [&] { engine->frame(kFrame); });
        runs.add(started, r.gameSeconds, r.frames, r.finished);
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    runs.report(state, "the bot did not finish the run");
}
BENCHMARK(BM_SwordWholeRun)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
