/*
 * Both functions are empty here, so calling them registers nothing.
 */
#include "jeep/JeepTypes.h"

#include "engine/scene/SceneManager.h"

void registerJeepTypes() {}

void registerJeepScenes(eng::SceneManager&) {}
