#include "shared/GameTypes.h"

#include "engine/reflect/EngineTypes.h"
#include "engine/scene/SceneManager.h"
#include "jeep/JeepTypes.h"

void registerGameTypes() {
    eng::registerEngineTypes();
    registerJeepTypes();
}

void registerGameScenes(eng::SceneManager& scenes) {
    registerJeepScenes(scenes);
}
