#pragma once
// The time trials' scenes: "1" to "5" and "Bonus", each a short course of the jeep level
// generator with one route of stops against the clock, its screen from
// assets/scenes/parts/Trial.json.

namespace eng { class SceneManager; }

void registerTrialScenes(eng::SceneManager& scenes);
