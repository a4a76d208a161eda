#pragma once
// Registers the jeep game's screens before a level: main menu, vehicle and level selection.
void registerFrontEndTypes();
