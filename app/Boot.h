#pragma once
// The one way a run starts, for the window, the headless run, the scenario runner, the scene
// dump and the tests: every class registered, an engine with the run's switches and store,
// the scenes built in code registered; then, at boot, the scene files and the start-up scene,
// which holds the services that live for the whole run.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "shared/SceneNames.h"

inline constexpr const char* kStartupScene = SceneNames::Startup;

struct GameStart {
    eng::Platform platform = eng::Platform::Desktop;
    // Log lines also go to standard error.
    bool echoLog = false;
    eng::RunSwitches switches;
    // The preference store's file; a fresh in-memory store when unset.
    std::optional<std::string> prefsPath;
    // A store that cannot be opened stops the start (true) instead of leaving the game on an
    // in-memory store with the reason in the log (false).
    bool storeRequired = false;
    // Receives every log line from the first one on, what opening the store says included.
    eng::Log::Listener logListener;
    // Plays as the released desktop game: the host bridge out of test mode (unless the switches
    // say otherwise), answered by a desktop host with these preferred locales.
    bool desktopEdition = false;
    std::vector<std::string> locales;
};

// A player's run from the command line (window or headless): the desktop edition with the
// system's locales, the log echoed, the store at --prefs or its usual place (memory when it
// cannot be opened), the --dev switch.
GameStart playerStart(const CommandLine& options);

// Registers every class, makes the engine (now the current one) with its store and registers
// the scenes built in code. Null when a required store cannot be opened; `error` then holds
// the store's reason.
std::unique_ptr<eng::Engine> startEngine(const GameStart& start, std::string& error);
// The same for starts whose store cannot fail: an in-memory one, or one that may fall back.
std::unique_ptr<eng::Engine> startEngine(const GameStart& start = {});

// Registers the scene files and asks for the start-up scene (built next frame). When
// `firstScene` is given, it is opened once the start-up scene's services are up, instead of
// the start-up scene's own successor; a `firstScene` that is not registered throws, naming the
// scenes there are.
void boot(eng::Engine& engine, const std::string& firstScene = "");
