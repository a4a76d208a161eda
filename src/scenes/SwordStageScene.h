#pragma once
// The sword game's stage content, loaded on top of its screen: the course, the character with
// its hinged sword and the controller that plays it, and the camera that follows it.

namespace eng { class SceneManager; }

// Registers the scene "Stage".
void registerSwordStageScene(eng::SceneManager& scenes);
