#pragma once
// The engine: its services and the frame. One engine is current at a time; game code reaches
// its services through the shortcuts at the end of this header.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Subsystem.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"

namespace eng {

class SceneManager;
class Input;
class Prefs;
class Resources;
class Audio;
class HostLink;
class UiPointer;

// Switches of one run that game components honour; given once, when the engine is made.
struct RunSwitches {
    // Developer shortcuts, such as the key that wipes the preference store.
    bool developer = false;
    // When set, the host bridge runs in this test mode (answering locally) whatever its own
    // setting says.
    std::optional<bool> testMode;
};

struct EngineOptions {
    // The preference store; an in-memory one when none is given.
    std::unique_ptr<Prefs> prefs;
    // Root of the game's resources; TRAILBLADE_ASSETS or the source tree's assets/ when empty.
    std::string assetDir;
    Platform platform = Platform::Desktop;
    bool echoLog = false;
    RunSwitches switches;
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Asked for by nearly every hook (eng::time(), eng::world() ...): inline.
    static Engine& current() {
        if (!current_) [[unlikely]] noEngineRunning();
        return *current_;
    }
    static bool hasCurrent() { return current_ != nullptr; }

    Time& time() { return time_; }
    Log& log() { return log_; }
    World& world() { return *world_; }
    SceneManager& scenes() { return *scenes_; }
    Input& input() { return *input_; }
    Prefs& prefs() { return *prefs_; }
    void setPrefs(std::unique_ptr<Prefs> prefs);
    Resources& resources() { return *resources_; }
    Audio& audio() { return *audio_; }
    HostLink& host() { return *host_; }
    // Where pointer events go: the UI's elements, laid out on the input's screen size.
    UiPointer& uiPointer() { return *uiPointer_; }
    Application& app() { return app_; }
    const RunSwitches& switches() const { return switches_; }

    template <class S>
    S& subsystem() {
        const std::size_t slot = subsystemSlot<S>();
        if (slot < slots_.size() && slots_[slot]) return *static_cast<S*>(slots_[slot]);
        auto owned = std::make_unique<S>(*this);
        S& ref = *owned;
        // After the constructor, which may ask for other subsystems.
        if (slot >= slots_.size()) slots_.resize(slot + 1, nullptr);
        slots_[slot] = &ref;
        ordered_.push_back(std::move(owned));
        if constexpr (declaresFixedStep<S>()) stepped_.push_back(&ref);
        if constexpr (declaresSceneStarted<S>()) sceneStarters_.push_back(&ref);
        if constexpr (declaresAdvance<S>()) advanced_.push_back(&ref);
        if constexpr (declaresCollect<S>()) collected_.push_back(&ref);
        return ref;
    }
    template <class S>
    S* findSubsystem() {
        const std::size_t slot = subsystemSlot<S>();
        return slot < slots_.size() ? static_cast<S*>(slots_[slot]) : nullptr;
    }

    void setRenderer(FrameRenderer* renderer) { renderer_ = renderer; }
    FrameRenderer* renderer() const { return renderer_; }

    // Runs one frame that lasted `realSeconds` of real time (docs/frame.md).
    void frame(double realSeconds);

    // A suspended run (its window in the background) stands still: frames pass no time, game
    // or real, and the sound is paused; resuming gives both back as they were.
    bool suspended() const { return suspended_; }
    void setSuspended(bool on);

private:
    [[noreturn]] static void noEngineRunning();
    static inline Engine* current_ = nullptr;  // the innermost engine alive
    // Each kind of subsystem gets a slot the first time it is asked for, so that finding one
    // (game code does it every frame) is an index rather than a hash of its type's name.
    static std::size_t newSubsystemSlot();
    template <class S>
    static std::size_t subsystemSlot() {
        static const std::size_t slot = newSubsystemSlot();
        return slot;
    }

    Engine* previous_;
    Time time_;
    Log log_;
    Application app_;
    RunSwitches switches_;
    std::unique_ptr<Prefs> prefs_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<HostLink> host_;
    std::vector<Subsystem*> slots_;  // by subsystemSlot, null where none was made
    std::vector<std::unique_ptr<Subsystem>> ordered_;
    // The subsystems whose class declares each frame hook, in the order they were made.
    std::vector<Subsystem*> stepped_, sceneStarters_, advanced_, collected_;
    std::unique_ptr<World> world_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<UiPointer> uiPointer_;
    FrameRenderer* renderer_ = nullptr;
    bool suspended_ = false;
};

inline Time& time() { return Engine::current().time(); }
inline Log& log() { return Engine::current().log(); }
inline World& world() { return Engine::current().world(); }
inline SceneManager& scenes() { return Engine::current().scenes(); }
inline Input& input() { return Engine::current().input(); }
inline Prefs& prefs() { return Engine::current().prefs(); }
inline Resources& resources() { return Engine::current().resources(); }
inline Audio& audio() { return Engine::current().audio(); }
inline HostLink& host() { return Engine::current().host(); }
inline Application& app() { return Engine::current().app(); }
inline const RunSwitches& switches() { return Engine::current().switches(); }

// Object helpers in the style game code expects.
inline GameObject& createObject(std::string name, GameObject* parent = nullptr) {
    return world().create(std::move(name), parent);
}
inline void destroy(GameObject& o) { world().destroy(o); }
inline void dontDestroyOnLoad(GameObject& o) { world().dontDestroyOnLoad(o); }
inline void setActive(GameObject* o, bool active) { if (o) o->setActive(active); }

}  // namespace eng
