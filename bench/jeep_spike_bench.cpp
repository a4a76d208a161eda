// Frames that must not stand out: the first frame of a jeep level once its scene is loaded
// (its tutorial up), and each frame in which the vehicle reaches a stop, as the drive bot plays
// the first levels of both modes. Reports this thread's processor time of the worst such frame
// and the most heap allocations made in a stop's frame (every operator new in this program is
// counted).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "../tests/jeep/JeepDriveBot.h"
#include "Boot.h"
#include "Goals.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "jeep/JeepMode.h"
#include "jeep/KVRT_StopHandlerScript.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t n) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// This operator new takes from malloc, so free is its match; the compiler cannot tell.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kLevels = 3;  // of each mode

struct Spikes {
    double firstFrameUs = 0;
    double stopFrameUs = 0;
    long stopFrameAllocations = 0;
    int stops = 0;
};

template <class Mode>
void playLevel(int level, Spikes& worst) {
    auto engine = startEngine();
    engine->prefs().setInt(Mode::levelNumberKey, level);
    engine->scenes().loadScene(Mode::gameplayScene);
    engine->frame(kFrame);  // the load
    const double firstStarted = threadCpuSeconds();
    engine->frame(kFrame);
    worst.firstFrameUs = std::max(worst.firstFrameUs, 1e6 * (threadCpuSeconds() - firstStarted));

    eng::World& world = engine->world();
    eng::GameObject* routeObject = world.findByPath("Levels/Level" + std::to_string(level + 1) + "/Route", true);
    eng::Ref<N904::KVRT_StopHandlerScript<Mode>> route(
        routeObject ? routeObject->getComponent<N904::KVRT_StopHandlerScript<Mode>>() : nullptr);
    auto step = [&](double dt) {
        auto* r = route.get();
        const int before = r ? r->currentIndex : -1;
        const long allocatedBefore = allocations.load(std::memory_order_relaxed);
        const double started = threadCpuSeconds();
        engine->frame(dt);
        const double us = 1e6 * (threadCpuSeconds() - started);
        const long allocated = allocations.load(std::memory_order_relaxed) - allocatedBefore;
        if (r && r->currentIndex != before) {
            ++worst.stops;
            worst.stopFrameUs = std::max(worst.stopFrameUs, us);
            worst.stopFrameAllocations = std::max(worst.stopFrameAllocations, allocated);
        }
    };
    JeepDriveBot::drive<Mode>(*engine, level, kFrame, step);
}

void BM_JeepFrameSpikes(benchmark::State& state) {
    Spikes worst;
    for (auto _ : state) {
        for (int level = 0; level < kLevels; ++level) {
            playLevel<N904::JeepMode1>(level, worst);
            playLevel<N904::JeepMode2>(level, worst);
        }
    }
    state.counters["first_frame_us"] = worst.firstFrameUs;
    state.counters["stop_frame_us"] = worst.stopFrameUs;
    state.counters["stop_frame_allocs"] = static_cast<double>(worst.stopFrameAllocations);
    state.counters["stops"] = worst.stops;
    reportGoal("level_first_frame_us", worst.firstFrameUs, 250);
    reportGoal("stop_frame_us", worst.stopFrameUs, 250);
    reportGoal("stop_frame_allocs", static_cast<double>(worst.stopFrameAllocations), 0);
}
BENCHMARK(BM_JeepFrameSpikes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
