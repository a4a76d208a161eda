/*
 * Gathers the registration of classes and scenes in one place. Classes are registered once per
 * process, scenes once per engine.
 */
#include "GameRegistration.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/reflect/EngineRegistration.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "jeep/JeepRegistration.h"
#include "rewards/RewardRegistration.h"
#include "scenes/SceneRegistration.h"
#include "shared/SharedRegistration.h"
#include "sword/SwordRegistration.h"

void registerGameClasses() {
    static bool done = false;
    if (done) return;
    done = true;
    eng::registerEngineClasses();
    registerSharedClasses();
    registerRewardClasses();
    registerJeepClasses();
    registerSwordClasses();
    registerSceneClasses();
}

void registerAllGameScenes(eng::Engine& engine) {
    eng::SceneManager& scenes = engine.scenes();
    // Skipping known names lets this run twice on one engine. Only a loader is stored; it refers
    // to the engine, which has to outlive it.
    for (const std::string& name : eng::sceneFileNames(engine.resources()))
        if (!scenes.has(name)) scenes.add(name, [&engine, name] { eng::loadSceneFile(engine, name); });
}
