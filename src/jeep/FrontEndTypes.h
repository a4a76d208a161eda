#pragma once
// Registers the jeep game's screens before a level (main menu, vehicle and level selection)
// and the checkpoints and water of its levels.
void registerFrontEndTypes();
