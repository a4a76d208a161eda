/*
 * Gathers the type registrations of the engine and the game's parts, engine first; the scenes come
 * from registerJeepScenes.
 */
#include "shared/GameTypes.h"

#include "engine/reflect/EngineTypes.h"
#include "engine/scene/SceneManager.h"
#include "jeep/FrontEndTypes.h"
#include "jeep/JeepTypes.h"
#include "rewards/RewardTypes.h"
#include "shared/SharedTypes.h"

void registerGameTypes() {
    eng::registerEngineTypes();
    registerSharedTypes();
    registerRewardTypes();
    registerJeepTypes();
    registerFrontEndTypes();
}

void registerGameScenes(eng::SceneManager& scenes) {
    registerJeepScenes(scenes);
}
