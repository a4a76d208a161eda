/*
 * Forwards the name unchanged to the engine's scene manager, checking nothing here.
 */
#include "shared/SceneLoader.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"

void SceneLoader::LoadScene(const std::string& name) { eng::scenes().loadScene(name); }
