#pragma once
// Starting the game as the application does: every class and scene registered, then the
// start-up scene, which holds the services that live for the whole run.

#include <string>

namespace eng { class Engine; }

inline constexpr const char* kStartupScene = "Startup";

struct BootOptions {
    // Developer options such as the Delete-key reset of the whole store.
    bool dev = false;
    // When set, this scene is opened once the start-up scene's services are up, instead of
    // the start-up scene's own successor.
    std::string firstScene;
};

// Registers every class and scene file; safe to call more than once.
void registerAll();
// The options of the current run, for the components that honour them.
const BootOptions& bootOptions();
// Registers the scenes with `engine` and asks for the start-up scene (built next frame).
void boot(eng::Engine& engine, const BootOptions& options);
