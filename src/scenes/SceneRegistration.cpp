#include "scenes/SceneRegistration.h"

#include "scenes/JeepGameplayScene.h"
#include "scenes/SwordStageScene.h"
#include "scenes/TrialScene.h"

void registerGeneratedScenes(eng::SceneManager& scenes) {
    registerJeepGameplayScenes(scenes);
    registerSwordStageScene(scenes);
    registerTrialScenes(scenes);
}
