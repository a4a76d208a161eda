/*
 * Owns the engine's services and drives each frame through them in a fixed order, so that a stage
 * sees what earlier ones did in the same frame. Game time and real time are both set at the top of
 * the frame, and the stages read them from there. The engine built last is the current one and its
 * destructor hands that role back to the one before, so nested engines must be destroyed in
 * reverse order of creation.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/Audio.h"
#include "engine/host/HostLink.h"
#include "engine/input/Input.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiPointer.h"

namespace eng {

Engine::Engine(EngineOptions options) : previous_(current_) {
    current_ = this;
    log_.setEcho(options.echoLog);
    app_.setPlatform(options.platform);
    switches_ = options.switches;
    prefs_ = options.prefs ? std::move(options.prefs) : std::make_unique<MemoryPrefs>();
    resources_ = std::make_unique<Resources>(
        options.assetDir.empty() ? defaultAssetDir() : std::filesystem::path(options.assetDir), log_);
    input_ = std::make_unique<Input>();
    audio_ = std::make_unique<Audio>();
    host_ = std::make_unique<HostLink>(*this);
    world_ = std::make_unique<World>(*this);
    scenes_ = std::make_unique<SceneManager>(*this);
    uiPointer_ = std::make_unique<UiPointer>(*world_);
    // The screen size is passed on before each event, so the pointer is placed by the size that
    // holds at that moment.
    input_->setPointerHandler([this](const PointerEvent& e) {
        uiPointer_->setScreen(input_->screenSize());
        uiPointer_->handle(e);
    });
}

Engine::~Engine() {
    // The handler goes first because it uses uiPointer_, and uiPointer_ goes before the world it
    // refers to. current_ is restored last, so it still points to this engine while the world is
    // torn down.
    input_->setPointerHandler(nullptr);
    uiPointer_.reset();
    scenes_.reset();
    world_.reset();
    stepped_.clear();
    sceneStarters_.clear();
    advanced_.clear();
    collected_.clear();
    ordered_.clear();
    slots_.clear();
    current_ = previous_;
}

std::size_t Engine::newSubsystemSlot() {
    // One counter serves the whole process, so no two calls get the same slot, whichever engine is
    // current.
    static std::size_t next = 0;
    return next++;
}

void Engine::noEngineRunning() { throw std::logic_error("no engine is running"); }

void Engine::setPrefs(std::unique_ptr<Prefs> prefs) {
    prefs_ = prefs ? std::move(prefs) : std::make_unique<MemoryPrefs>();
}

void Engine::setSuspended(bool on) {
    if (on == suspended_) return;
    suspended_ = on;
    audio_->setSuspended(on);
    log_.info(on ? "The window went to the background: the game waits" : "The window is back: the game goes on");
}

void Engine::frame(double realSeconds) {
    // A suspended frame still runs, only with no time passing, so input and host messages are
    // still handled.
    if (realSeconds < 0 || suspended_) realSeconds = 0;
    Time& t = time_;
    t.frameCount_ += 1;
    t.unscaledDeltaTime_ = static_cast<float>(realSeconds);
    t.unscaledTime_ += realSeconds;
    // The cap comes before the scale, so a long stall adds at most kMaximumDeltaTime times
    // timeScale_ to game time. Unscaled time is not capped.
    t.deltaTime_ = std::min(static_cast<float>(realSeconds), Time::kMaximumDeltaTime) * t.timeScale_;
    t.time_ += t.deltaTime_;

    // Steps with nothing to do are not called: most frames load nothing, start nothing and have
    // no sequence or delayed call waiting.
    World& world = *world_;
    // 1. Input and host messages.
    input_->beginFrame();
    host_->deliverMessages();
    // 2. Scene loads that are due.
    const bool loaded = scenes_->loadPending() && scenes_->processDue();
    // 3. Starts.
    if (world.starts_.size() != 0) world.runStarts();
    // Comes after runStarts, so the pending starts have run by the time a part hears of the new
    // scene.
    if (loaded)
        for (std::size_t i = 0; i < sceneStarters_.size(); ++i) sceneStarters_[i]->sceneStarted();
    // 4. Fixed steps.
    t.fixedAccumulator_ += t.deltaTime_;
    // During a fixed step deltaTime_ holds the step's length, so hooks can read the same field;
    // the frame's own value returns after each step.
    const float savedDelta = t.deltaTime_;
    // Runs zero or more times and carries the rest over: if the step were 0.02 s, 0.05 s would
    // give two steps and leave 0.01 s for the next frame. The tolerance admits a sum that rounding
    // left a hair short of a step.
    while (t.fixedAccumulator_ + 1e-7 >= Time::kFixedDeltaTime) {
        t.fixedAccumulator_ -= Time::kFixedDeltaTime;
        t.inFixedStep_ = true;
        t.deltaTime_ = Time::kFixedDeltaTime;
        world.runFixedUpdates();
        // By index: a contact hook may be the first to use a part, which then joins the list.
        for (std::size_t i = 0; i < stepped_.size(); ++i) stepped_[i]->fixedStep(Time::kFixedDeltaTime);
        t.inFixedStep_ = false;
        t.deltaTime_ = savedDelta;
    }
    // A step taken through the tolerance can leave a tiny negative rest, which is dropped here.
    if (t.fixedAccumulator_ < 0) t.fixedAccumulator_ = 0;
    // 5. Updates.
    if (world.updates_.size() != 0) world.runUpdates();
    // 6. Sequences, timed effects, delayed calls.
    if (!world.sequences_.empty()) world.runSequences();
    // By index again, as the list may grow while its parts are called.
    for (std::size_t i = 0; i < advanced_.size(); ++i) advanced_[i]->advance(t.deltaTime_, t.unscaledDeltaTime_);
    if (!world.delayed_.empty()) world.runDelayedCalls();
    audio_->advance(t.unscaledDeltaTime_);
    // 7. Render.
    if (renderer_) renderer_->render();
    // 8. Remove what was destroyed.
    for (std::size_t i = 0; i < collected_.size(); ++i) collected_[i]->collect();
    if (world.garbage_) world.collectGarbage();
}

}  // namespace eng
