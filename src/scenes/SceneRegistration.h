#pragma once
// Registers the scenes built in code with the scene manager (a scene file of the same name is
// replaced by them).
namespace eng { class SceneManager; }
void registerGeneratedScenes(eng::SceneManager& scenes);
