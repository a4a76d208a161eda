// Headless cost of 3D physics: a car driving circles on a height grid among static blocks, with
// a few loose crates and trigger zones, at 1/60 s frames. Reports the mean frame cost.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>

#include "Boot.h"
#include "engine/core/Engine.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/vehicle/VehicleController.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Objects go in through `eng::createObject`, which is given no engine, so the caller starts one
// first. Nothing here is random: the same `blocks` always gives the same layout, which keeps runs
// comparable.
void buildWorld(int blocks) {
    eng::GameObject& ground = eng::createObject("Ground");
    auto& terrain = ground.addComponent<eng::TerrainCollider>();
    terrain.columns = 65;
    terrain.rows = 65;
    terrain.cellSize = 4;
    // Heights are appended row by row, so the point at (r, c) is entry r * 65 + c; they stay
    // within 0.6 of zero.
    for (int r = 0; r < terrain.rows; ++r)
        for (int c = 0; c < terrain.columns; ++c)
            terrain.heights.push_back(0.6f * std::sin(0.3f * static_cast<float>(c)) * std::cos(0.25f * static_cast<float>(r)));

    // Blocks are strewn around the origin, 0.37 radians apart, with x and z scaled separately:
    // block 8 takes 48 for x and 67 for z.
    for (int i = 0; i < blocks; ++i) {
        eng::GameObject& b = eng::createObject("Block");
        const float a = 0.37f * static_cast<float>(i);
        b.transform().setPosition({std::cos(a) * (40.0f + static_cast<float>(i % 7) * 8), 1, std::sin(a) * (40.0f + static_cast<float>(i % 5) * 9)});
        b.addComponent<eng::BoxCollider>().size = {2, 2, 2};
        // Every tenth block also carries a trigger sphere wider than its box: 5 zones among 50
        // blocks, 40 among 400.
        if (i % 10 == 0) {
            auto& zone = b.addComponent<eng::SphereCollider>();
            zone.radius = 4;
            zone.setTrigger(true);
        }
    }
    // Four layers of five: crate 7 stands at x = -5, y = 4.
    for (int i = 0; i < 20; ++i) {
        eng::GameObject& crate = eng::createObject("Crate");
        crate.transform().setPosition({-10.0f + static_cast<float>(i % 5) * 2.5f, 3.0f + static_cast<float>(i / 5), 20});
        crate.addComponent<eng::BoxCollider>();
        crate.addComponent<eng::Rigidbody>().setMass(20);
    }

    eng::GameObject& car = eng::createObject("Car");
    car.transform().setPosition({0, 2, 0});
    auto& rb = car.addComponent<eng::Rigidbody>();
    rb.setMass(1200);
    // Mass below the car's origin makes it harder to tip over in its constant turn.
    rb.setCenterOfMass({0, -0.6f, 0});
    car.addComponent<eng::BoxCollider>().size = {1.8f, 0.8f, 4};
    auto& drive = car.addComponent<eng::VehicleController>();
    drive.controlEnabled = true;
    // Set once; the frame loop gives no further input.
    drive.setTouchInput(1, 0.4f, 0);
}

void BM_PhysicsFrame(benchmark::State& state) {
    const int blocks = static_cast<int>(state.range(0));
    double wallSeconds = 0;
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = startEngine();
        buildWorld(blocks);
        // One untimed frame first, so that what the new objects do only once stays out of the
        // figure.
        engine->frame(kFrame);
        state.ResumeTiming();
        const auto started = std::chrono::steady_clock::now();
        // 1200 frames are 20 s of game time.
        for (int i = 0; i < 1200; ++i) engine->frame(kFrame);
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        frames += 1200;
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    // Mean over all iterations: 0.6 s for 1200 frames would give 500. The benchmark's own time is
    // for a whole 1200-frame run instead.
    state.counters["frame_us"] = frames > 0 ? 1e6 * wallSeconds / static_cast<double>(frames) : 0;
}
BENCHMARK(BM_PhysicsFrame)->ArgName("blocks")->Arg(50)->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace
