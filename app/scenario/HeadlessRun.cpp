/*
 * Runs the engine without a window in three ways: paced to real time, driven by a scenario file,
 * or started only to build one scene and print its tree. The real-time run measures its own frame
 * times, while the scenario run passes its frame step on to the runner. The scene dump separates
 * its output: the tree goes to standard output, and messages go to standard error.
 */
#include "scenario/HeadlessRun.h"

#include <chrono>
#include <iostream>
#include <thread>
#include <vector>

#include "Boot.h"
#include "StopSignal.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "scenario/SceneDump.h"
#include "scenario/ScenarioRunner.h"

int runHeadless(const CommandLine& options) {
    const auto started = startEngine(playerStart(options));
    eng::Engine& engine = *started;
    boot(engine, options.scene.value_or(""));

    const StopSignal stop;
    using Clock = std::chrono::steady_clock;
    const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options.frameDt));
    auto last = Clock::now();
    auto next = last;
    while (!engine.app().quitRequested() && !stop.requested()) {
        const auto now = Clock::now();
        // The game receives the time that really passed, not the nominal step, so a late frame
        // does not slow the game down.
        engine.frame(std::chrono::duration<double>(now - last).count());
        last = now;
        // Deadlines advance from the previous deadline, not from the wake-up, so small delays do
        // not add up. With a 20 ms step, a deadline at 120 ms that is already past at 125 ms moves
        // to 125, and the next one is 145.
        next += step;
        // After a stall, pace from now rather than rush to catch up.
        if (next < Clock::now()) next = Clock::now();
        std::this_thread::sleep_until(next);
    }
    return 0;
}

int runScenarioCommand(const CommandLine& options) {
    scenario::ScenarioOptions so;
    so.frameDt = options.frameDt;
    so.trace = options.trace;
    so.javaHost = options.javaHost;
    so.jsHost = options.jsHost;
    so.dev = options.dev;
    so.prefsPath = options.prefsPath;
    return scenario::runScenarioFile(*options.scenario, so, std::cout, std::cerr);
}

int runSceneDump(const CommandLine& options) {
    GameStart start;
    start.prefsPath = options.prefsPath;
    // With the store required, the start can come back empty, so the pointer is tested before use.
    start.storeRequired = true;
    std::string error;
    const auto started = startEngine(start, error);
    if (!started) {
        std::cerr << "trailblade: cannot open the preference store " << *options.prefsPath << "\n";
        return 2;
    }
    eng::Engine& engine = *started;
    const std::string& name = *options.dumpScene;
    if (!engine.scenes().has(name)) {
        std::cerr << "trailblade: no scene \"" << name << "\"; scenes:";
        for (const std::string& n : engine.scenes().names()) std::cerr << " " << n;
        std::cerr << "\n";
        return 2;
    }
    // What the build says goes with the tree: a dump of a scene that built with errors must not
    // pass for a sound one.
    std::vector<std::string> buildErrors;
    const int listener = engine.log().addListener([&buildErrors](const std::string& text, const std::string&, eng::LogKind kind) {
        if (kind >= eng::LogKind::Error) buildErrors.push_back(std::string(eng::toString(kind)) + ": " + text);
    });
    engine.scenes().buildNow(name);
    // The listener holds a reference to the local buildErrors, so it must be gone before that
    // vector is. Removing it here also limits the list to what the build itself logged.
    engine.log().removeListener(listener);
    // An empty tree of a scene that could not be read would pass for an empty scene.
    if (!engine.scenes().lastBuildFailure().empty()) {
        std::cerr << "trailblade: scene \"" << name << "\" cannot be built: " << engine.scenes().lastBuildFailure()
                  << "\n";
        return 2;
    }
    scenario::dumpWorld(engine, std::cout);
    for (const std::string& line : buildErrors) std::cerr << "trailblade: " << line << "\n";
    // 1 means the tree was printed but the build logged errors; 2 is kept for runs that print no
    // tree.
    return buildErrors.empty() ? 0 : 1;
}
