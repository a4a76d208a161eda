#include "shared/GameTypes.h"

#include "engine/reflect/EngineTypes.h"
#include "engine/scene/SceneManager.h"
#include "jeep/JeepTypes.h"
#include "shared/SharedTypes.h"

void registerGameTypes() {
    eng::registerEngineTypes();
    registerSharedTypes();
    registerJeepTypes();
}

void registerGameScenes(eng::SceneManager& scenes) {
    registerJeepScenes(scenes);
}
