#pragma once
// Everything the game consists of, registered from the top: each folder registers its own
// classes, and every scene file is made known to a scene manager.

namespace eng { class Engine; }

// Registers every class of the engine and the game with the type registry; safe to call more
// than once.
void registerGameClasses();
// Registers every scene file not already known with `engine`'s scene manager.
void registerAllGameScenes(eng::Engine& engine);
