#pragma once
// The two gameplay scenes of the jeep game, "KVRT_GameplayJeep1" and "KVRT_GameplayJeep2":
// every level of the mode (ground, obstacles, route), the vehicle, the HUD, the dialogs and
// panels, the sound player and the host bridge, all wired as the level controller expects.

namespace eng { class SceneManager; }

void registerJeepGameplayScenes(eng::SceneManager& scenes);
