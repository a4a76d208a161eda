/*
 * Holds scene loads until the frame they fall due, then builds each scene from its registered
 * builder or, failing that, from its file. loadScene and loadSceneAsync add to pending_;
 * processDue takes out the due entries and hands them to build, which buildNow reaches directly.
 * build and unloadScene keep loaded_ in step with the world, and active_ changes together with the
 * world's default scene, followed by activeSceneChanged.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneFile.h"

namespace eng {

SceneManager::SceneManager(Engine& engine) : engine_(engine) {}

void SceneManager::add(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

bool SceneManager::has(const std::string& name) const {
    if (builders_.count(name)) return true;
    return sceneFileExists(engine_.resources(), name);
}

std::vector<std::string> SceneManager::names() const {
    std::vector<std::string> out;
    for (const auto& [name, b] : builders_) out.push_back(name);
    // A file that shares its name with a builder is skipped, so the name is listed once; build
    // prefers the builder in the same way.
    for (const std::string& n : sceneFileNames(engine_.resources()))
        if (!builders_.count(n)) out.push_back(n);
    std::sort(out.begin(), out.end());
    return out;
}

void SceneManager::loadScene(const std::string& name, LoadMode mode) {
    if (!has(name)) {
        engine_.log().error("Scene '" + name + "' couldn't be loaded: it is not in the build.");
        return;
    }
    pending_.push_back({name, mode, engine_.time().frameCount() + 1, nullptr});
}

std::shared_ptr<LoadOperation> SceneManager::loadSceneAsync(const std::string& name, LoadMode mode) {
    auto op = std::make_shared<LoadOperation>();
    op->scene = name;
    if (!has(name)) {
        engine_.log().error("Scene '" + name + "' couldn't be loaded: it is not in the build.");
        op->done = true;
        return op;
    }
    // Asked for after step 2 of frame 10, the load falls due in frame 12: processDue raises
    // progress to 0.45 in frame 11 and to 0.9 in frame 12, then to 1 once the scene is built.
    pending_.push_back({name, mode, engine_.time().frameCount() + 2, op});
    return op;
}

void SceneManager::unloadScene(const std::string& name) {
    auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](const Scene& s) { return s.name == name; });
    if (it == loaded_.end()) return;
    // A copy, because the erase below removes the element while its handle is still to be compared
    // with active_.
    const Scene gone = *it;
    engine_.world().destroyScene(gone.handle);
    loaded_.erase(it);
    // The longest loaded of the remaining scenes takes over; with none left, an invalid Scene sets
    // the world's default to kNoScene.
    if (active_ == gone) setActive(loaded_.empty() ? Scene{} : loaded_.front());
}

Scene SceneManager::activeScene() const { return active_; }

bool SceneManager::setActiveScene(const std::string& name) {
    for (const Scene& s : loaded_)
        if (s.name == name) { setActive(s); return true; }
    return false;
}

void SceneManager::setActive(const Scene& s) {
    if (s == active_) return;
    const Scene old = active_;
    active_ = s;
    engine_.world().setDefaultScene(s.valid() ? s.handle : World::kNoScene);
    activeSceneChanged.invoke(old, s);
}

std::vector<Scene> SceneManager::loadedScenes() const { return loaded_; }

std::optional<Scene> SceneManager::sceneByName(const std::string& name) const {
    for (const Scene& s : loaded_)
        if (s.name == name) return s;
    return std::nullopt;
}

std::string SceneManager::sceneName(int handle) const {
    if (handle == World::kSurvivorScene) return "DontDestroyOnLoad";
    for (const Scene& s : loaded_)
        if (s.handle == handle) return s.name;
    return "";
}

Scene SceneManager::build(const std::string& name, LoadMode mode) {
    World& world = engine_.world();
    if (mode == LoadMode::Single) {
        // active_ keeps naming the old scene until the new one is built, so that the signal below
        // can report both.
        for (const Scene& s : loaded_) world.destroyScene(s.handle);
        loaded_.clear();
    }
    const Scene scene{nextHandle_++, name};
    loaded_.push_back(scene);
    world.beginBuild(scene.handle);
    lastBuildFailure_.clear();
    // An exception ends the building but not the load: endBuild still runs, and the scene stays in
    // loaded_ and is announced.
    try {
        if (auto it = builders_.find(name); it != builders_.end()) it->second();
        else loadSceneFile(engine_, name);
    } catch (const std::exception& e) {
        lastBuildFailure_ = e.what();
        engine_.log().error("Scene '" + name + "' was built with errors: " + e.what());
    }
    if (mode == LoadMode::Single || !active_.valid()) {
        // Set before the hooks run, so objects created in awake land in the new scene.
        const Scene old = active_;
        active_ = scene;
        world.setDefaultScene(scene.handle);
        world.endBuild();
        activeSceneChanged.invoke(old, scene);
    } else {
        world.endBuild();
    }
    sceneLoaded.invoke(scene, mode);
    if (!firstSceneDone_) {
        // Set before the hooks run, so a hook that builds a scene itself does not start them
        // again.
        firstSceneDone_ = true;
        const auto hooks = std::move(firstSceneHooks_);
        firstSceneHooks_.clear();
        for (const auto& hook : hooks) hook();
    }
    return scene;
}

Scene SceneManager::buildNow(const std::string& name, LoadMode mode) { return build(name, mode); }

bool SceneManager::processDue() {
    const unsigned long frame = engine_.time().frameCount();
    for (Pending& p : pending_)
        if (p.operation && !p.operation->done) p.operation->progress = std::min(0.9f, p.operation->progress + 0.45f);
    // A load can ask for another; those wait for their own frame.
    std::vector<Pending> due;
    // Loads not yet due move to the front, and the due ones keep the order they were asked for.
    // They leave pending_ before a build starts, because code run by the build may push new
    // entries and reallocate it.
    auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                       [&](const Pending& p) { return p.dueFrame > frame; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(pending_.end()));
    pending_.erase(split, pending_.end());
    for (Pending& p : due) {
        build(p.name, p.mode);
        if (p.operation) {
            p.operation->progress = 1.0f;
            p.operation->done = true;
        }
    }
    return !due.empty();
}

}  // namespace eng
