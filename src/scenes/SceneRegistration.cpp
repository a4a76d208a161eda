#include "scenes/SceneRegistration.h"

#include "scenes/JeepGameplayScene.h"
#include "scenes/SwordStageScene.h"

void registerGeneratedScenes(eng::SceneManager& scenes) {
    registerJeepGameplayScenes(scenes);
    registerSwordStageScene(scenes);
}
