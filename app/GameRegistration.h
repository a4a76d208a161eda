#pragma once
// Everything the game consists of, registered from the top: each folder registers its own
// classes, and every scene (written as data or built in code) is made known to a scene manager.

namespace eng { class Engine; }

// Registers every class of the engine and the game with the type registry; safe to call more
// than once.
void registerGameClasses();
// Registers the scenes built in code with `engine`'s scene manager.
void registerGeneratedGameScenes(eng::Engine& engine);
// Registers the scene files not already known, then the scenes built in code, which replace a
// scene file of the same name.
void registerAllGameScenes(eng::Engine& engine);
