#pragma once
// Registers the jeep game's classes and its generated scenes.
namespace eng { class SceneManager; }
void registerJeepTypes();
void registerJeepScenes(eng::SceneManager& scenes);
