#pragma once
// Registers the jeep game's classes: its menus, levels, checkpoints and their helpers.
void registerJeepClasses();
