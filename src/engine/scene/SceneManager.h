#pragma once
// Scenes by name: a registry of builders, single and additive loads at once or in the
// background, the active scene, and signals when scenes load and the active scene changes.
//
// A load "at once" is carried out at the start of the next frame (step 2), so the code that
// asked for it finishes its hook first; a background load one frame later than that, with a
// progress that a loading screen can show.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace eng {

class Engine;

struct Scene {
    int handle = -1;
    std::string name;
    bool valid() const { return handle >= 0; }
    bool operator==(const Scene& o) const { return handle == o.handle; }
};

enum class LoadMode { Single, Additive };

// The progress of a background load; shared with whoever asked for it.
struct LoadOperation {
    std::string scene;
    float progress = 0;
    bool done = false;
};

class SceneManager {
public:
    using Builder = std::function<void()>;

    explicit SceneManager(Engine& engine);

    // A builder creates the scene's objects through the world; it runs while the scene is
    // being built, so the objects belong to it and get their hooks when it is complete.
    void add(const std::string& name, Builder builder);
    bool has(const std::string& name) const;
    std::vector<std::string> names() const;

    void loadScene(const std::string& name, LoadMode mode = LoadMode::Single);
    std::shared_ptr<LoadOperation> loadSceneAsync(const std::string& name, LoadMode mode = LoadMode::Single);
    void unloadScene(const std::string& name);

    Scene activeScene() const;
    bool setActiveScene(const std::string& name);
    std::vector<Scene> loadedScenes() const;
    std::optional<Scene> sceneByName(const std::string& name) const;
    std::string sceneName(int handle) const;
    bool loadPending() const { return !pending_.empty(); }

    Event<Scene, LoadMode> sceneLoaded;
    Event<Scene, Scene> activeSceneChanged;
    // Runs once, right after the first scene of the run has been built (before its starts).
    void afterFirstSceneLoad(std::function<void()> hook) { firstSceneHooks_.push_back(std::move(hook)); }

    // Frame step 2: carries out the loads that are due; true when it built a scene.
    bool processDue();
    // Builds a scene now, outside the frame; for tools such as --dump-scene.
    Scene buildNow(const std::string& name, LoadMode mode = LoadMode::Single);
    // Why the last scene built stopped short (a file that cannot be read, a builder that threw);
    // empty when it was built whole.
    const std::string& lastBuildFailure() const { return lastBuildFailure_; }

private:
    struct Pending {
        std::string name;
        LoadMode mode;
        unsigned long dueFrame;
        std::shared_ptr<LoadOperation> operation;
    };

    Scene build(const std::string& name, LoadMode mode);
    void setActive(const Scene& s);

    Engine& engine_;
    std::map<std::string, Builder> builders_;
    std::vector<Scene> loaded_;
    Scene active_;
    int nextHandle_ = 0;
    std::vector<Pending> pending_;
    std::vector<std::function<void()>> firstSceneHooks_;
    bool firstSceneDone_ = false;
    std::string lastBuildFailure_;
};

}  // namespace eng
