#include "scenario/HeadlessRun.h"

#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

#include "Boot.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PrefsPath.h"
#include "engine/prefs/SqlitePrefs.h"
#include "engine/scene/SceneManager.h"
#include "scenario/SceneDump.h"
#include "scenario/ScenarioRunner.h"
#include "shared/GameTypes.h"

namespace {

volatile std::sig_atomic_t gStop = 0;

void onStopSignal(int) { gStop = 1; }

}  // namespace

int runHeadless(const CommandLine& options) {
    registerAll();
    eng::EngineOptions eo;
    eo.echoLog = true;
    eng::Engine engine(std::move(eo));
    // The engine's log reports why a store cannot be opened; the game then runs on memory.
    if (auto store = eng::SqlitePrefs::open(options.prefsPath.value_or(eng::defaultPrefsPath()), engine.log()))
        engine.setPrefs(std::move(store));
    boot(engine, BootOptions{options.dev, options.scene.value_or("")});

    gStop = 0;
    auto previousInt = std::signal(SIGINT, onStopSignal);
    auto previousTerm = std::signal(SIGTERM, onStopSignal);
    using Clock = std::chrono::steady_clock;
    const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options.frameDt));
    auto last = Clock::now();
    auto next = last;
    while (!engine.app().quitRequested() && !gStop) {
        const auto now = Clock::now();
        engine.frame(std::chrono::duration<double>(now - last).count());
        last = now;
        next += step;
        // After a stall, pace from now rather than rush to catch up.
        if (next < Clock::now()) next = Clock::now();
        std::this_thread::sleep_until(next);
    }
    std::signal(SIGINT, previousInt);
    std::signal(SIGTERM, previousTerm);
    return 0;
}

int runScenarioCommand(const CommandLine& options) {
    scenario::ScenarioOptions so;
    so.frameDt = options.frameDt;
    so.trace = options.trace;
    so.dev = options.dev;
    so.prefsPath = options.prefsPath;
    return scenario::runScenarioFile(*options.scenario, so, std::cout, std::cerr);
}

int runSceneDump(const CommandLine& options) {
    registerAll();
    eng::Engine engine;
    if (options.prefsPath) {
        auto store = eng::SqlitePrefs::open(*options.prefsPath, engine.log());
        if (!store) {
            std::cerr << "trailblade: cannot open the preference store " << *options.prefsPath << "\n";
            return 2;
        }
        engine.setPrefs(std::move(store));
    }
    registerGameScenes(engine.scenes());
    const std::string& name = *options.dumpScene;
    if (!engine.scenes().has(name)) {
        std::cerr << "trailblade: no scene \"" << name << "\"; scenes:";
        for (const std::string& n : engine.scenes().names()) std::cerr << " " << n;
        std::cerr << "\n";
        return 2;
    }
    engine.scenes().buildNow(name);
    scenario::dumpWorld(engine, std::cout);
    return 0;
}
