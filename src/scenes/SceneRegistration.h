#pragma once
// Registers the classes of the scene builders with the type registry, and the scenes built in
// code with the scene manager (a scene file of the same name is replaced by them).
namespace eng { class SceneManager; }
void registerSceneClasses();
void registerGeneratedScenes(eng::SceneManager& scenes);
