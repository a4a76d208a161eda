#pragma once
// Registers every game class with the type registry, and every scene with the scene manager.
namespace eng { class SceneManager; }
void registerGameTypes();
void registerGameScenes(eng::SceneManager& scenes);
