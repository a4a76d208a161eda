#include "Boot.h"

#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "shared/GameTypes.h"
#include "shared/Health.h"
#include "shared/RewardNode.h"

namespace {
BootOptions gOptions;
}

void registerAll() {
    static bool done = false;
    if (done) return;
    done = true;
    registerGameTypes();
}

const BootOptions& bootOptions() { return gOptions; }

void boot(eng::Engine& engine, const BootOptions& options) {
    gOptions = options;
    registerAll();
    eng::SceneManager& scenes = engine.scenes();
    // Scenes written as data first; a scene built in code with the same name replaces it.
    for (const std::string& name : eng::sceneFileNames(engine.resources()))
        if (!scenes.has(name)) scenes.add(name, [&engine, name] { eng::loadSceneFile(engine, name); });
    registerGameScenes(scenes);
    RewardNode::storeResetKeyEnabled = options.dev;
    if (options.dev) engine.log().info("Developer options on: the Delete key deletes the whole preference store");
    if (options.firstScene.empty()) {
        scenes.afterFirstSceneLoad(&Health::Initialize);
    } else {
        // Straight to the chosen scene: the start-up services are up, the notice is skipped.
        const std::string first = options.firstScene;
        scenes.afterFirstSceneLoad([&scenes, first] { scenes.loadScene(first); });
    }
    scenes.loadScene(kStartupScene);
}
