#pragma once
// Registers the sword game's course classes (stages, checkpoints, characters, camera, cheats).
void registerSwordStageClasses();
