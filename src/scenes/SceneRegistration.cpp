#include "scenes/SceneRegistration.h"

#include "scenes/JeepGameplayScene.h"

void registerGeneratedScenes(eng::SceneManager& scenes) { registerJeepGameplayScenes(scenes); }
