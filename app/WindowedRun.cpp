#include "WindowedRun.h"

#include <chrono>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Boot.h"
#include "PageQuestions.h"
#include "StopSignal.h"
#include "WindowPlacementStore.h"
#include "engine/audio/Audio.h"
#include "engine/audio/MixerAudio.h"
#include "engine/core/Engine.h"
#include "engine/core/ReplaceFile.h"
#include "engine/host/HostLink.h"
#include "engine/host/WebHost.h"
#include "engine/prefs/PrefsPath.h"
#include "engine/render/GlRenderer.h"
#include "engine/window/EventPump.h"
#include "engine/window/MainLoop.h"
#include "engine/window/Window.h"

namespace {

// Everything the loop's step uses. In a web page the step outlives runWindowed's stack (the
// page takes the loop over and the stack's memory is reused), so it lives on the heap and the
// step holds it. Members are destroyed in reverse order: the pump and the renderer before the
// window, the window before the engine.
struct WindowedRunState {
    using Clock = std::chrono::steady_clock;
    explicit WindowedRunState(const CommandLine& given) : options(given) {}
    const CommandLine options;
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<eng::Window> window;
    std::unique_ptr<eng::GlRenderer> renderer;
    std::optional<eng::EventPump> events;
    const StopSignal stop;
    Clock::time_point last = Clock::now();
    // With --frame-times: from the start of each frame to the start of the next, in ms. In a
    // page that is the browser's whole frame, its drawing included, not only this step.
    std::vector<double> frameMs;
    int code = 0;

    eng::LoopStep step();
    void writeFrameTimes();
};

}  // namespace

int runWindowed(const CommandLine& options) {
    const bool screenshot = options.screenshot.has_value();
    if (screenshot) {
        // Said before the game runs for it: what is there and is no plain file stays as it is.
        std::string error;
        if (!eng::replaceTarget(*options.screenshot, error)) {
            std::cerr << "trailblade: the screenshot cannot be written: " << error << "\n";
            return 2;
        }
    }
    const auto run = std::make_shared<WindowedRunState>(options);
    run->engine = startEngine(playerStart(options));
    eng::Engine& engine = *run->engine;
    // A web page's host speaks the Android activity's protocol; a native program has none.
    if (auto host = eng::openPageHost(engine.host(), engine.log())) {
        engine.host().setApi(std::move(host));
        engine.app().setPlatform(eng::Platform::Web);
    }
    // The devices open alike: each is there or not, and the log (echoed) says why not.
    eng::WindowOptions wo;
    // A screenshot is taken as fast as the machine draws, with the game's time in even steps.
    wo.vsync = !screenshot;
    // A screenshot is of the game's usual window, wherever the player keeps theirs.
    if (!screenshot) wo.placement = storedWindowPlacement(engine.prefs());
    run->window = eng::Window::open(wo, engine.log());
    if (!run->window) return 3;
    eng::Window& window = *run->window;
    if (auto mixer = eng::MixerAudio::open(engine.log())) engine.audio().setBackend(std::move(mixer));
    run->renderer = eng::GlRenderer::open(engine, window);
    if (!run->renderer) return 3;
    engine.setRenderer(run->renderer.get());
    run->events.emplace(window, engine.input(), engine.app(), engine.log());
    addPageQuestions(engine, window);
    boot(engine, options.scene.value_or(""));

    run->last = WindowedRunState::Clock::now();
    eng::runMainLoop(window, !screenshot, [run] { return run->step(); });
    if (!screenshot) storeWindowPlacement(engine.prefs(), window.placement());
    engine.setRenderer(nullptr);
    return run->code;
}

eng::LoopStep WindowedRunState::step() {
    if (engine->app().quitRequested() || stop.requested()) return eng::LoopStep::Stop;
    if (!events->pump()) return eng::LoopStep::Stop;
    if (options.screenshot) {
        const auto now = Clock::now();
        if (options.frameTimes) frameMs.push_back(std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
        engine->frame(options.frameDt);
        // Counted in frame time rather than game time: a paused game (time scale 0, as
        // under a tutorial's first hint) would otherwise never be photographed.
        if (engine->time().unscaledTime() + 1e-9 >= options.after) {
            std::string error;
            if (!window->saveScreenshot(*options.screenshot, error)) {
                std::cerr << "trailblade: the screenshot could not be written: " << error << "\n";
                code = 2;
            }
            if (options.frameTimes) writeFrameTimes();
            return eng::LoopStep::Stop;
        }
        window->present();
        return eng::LoopStep::Next;
    }
    // In the background the game waits, time and sound; frames still draw, so that a window
    // uncovered meanwhile shows the game as it stands.
    engine->setSuspended(!events->inFront());
    const auto now = Clock::now();
    engine->frame(std::chrono::duration<double>(now - last).count());
    last = now;
    window->present();
    // A minimised window's swap may not wait for the display: a waiting game idles instead.
    return engine->suspended() ? eng::LoopStep::Idle : eng::LoopStep::Next;
}

void WindowedRunState::writeFrameTimes() {
    std::ofstream out(*options.frameTimes);
    for (const double ms : frameMs) out << ms << "\n";
    out.close();
    if (!out) {
        std::cerr << "trailblade: the frame times could not be written to " << *options.frameTimes << "\n";
        code = 2;
    }
}
