#include "shared/GameTypes.h"

#include "engine/reflect/EngineTypes.h"
#include "engine/scene/SceneManager.h"

void registerGameTypes() {
    eng::registerEngineTypes();
}

void registerGameScenes(eng::SceneManager&) {}
