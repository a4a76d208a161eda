/*
 * Turns a GameStart into an engine and then opens its first scene. startEngine registers the
 * classes, builds the engine and attaches its log listener and preference store; boot needs that
 * engine, registers the scene files and asks for the start-up scene. A caller can change the
 * engine between the two, as the content check does when it stores a language.
 */
#include "Boot.h"

#include <stdexcept>

#include "GameRegistration.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsPath.h"
#include "engine/prefs/SqlitePrefs.h"
#include "engine/scene/SceneManager.h"
#include "shared/DesktopHost.h"
#include "shared/Health.h"

GameStart playerStart(const CommandLine& options) {
    GameStart start;
    start.echoLog = true;
    start.switches.developer = options.dev;
    start.desktopEdition = true;
    start.locales = environmentLocales();
    start.prefsPath = options.prefsPath.value_or(eng::defaultPrefsPath());
    return start;
}

std::unique_ptr<eng::Engine> startEngine(const GameStart& start, std::string& error) {
    registerGameClasses();
    eng::EngineOptions eo;
    eo.platform = start.platform;
    eo.echoLog = start.echoLog;
    eo.switches = start.switches;
    if (start.desktopEdition && !eo.switches.testMode) eo.switches.testMode = false;
    auto engine = std::make_unique<eng::Engine>(std::move(eo));
    if (start.desktopEdition) DesktopHost::install(start.locales);
    // Comes before the store is opened, or the listener would miss what opening it logs.
    if (start.logListener) engine->log().addListener(start.logListener);
    if (start.prefsPath && start.storeRequired) {
        auto store = eng::SqlitePrefs::open(*start.prefsPath, engine->log());
        if (!store) {
            // The last log line is taken as the store's reason and copied out, because the engine
            // and its log are gone once this returns null.
            const auto& lines = engine->log().lines();
            error = lines.empty() ? "" : lines.back().text;
            return nullptr;
        }
        engine->setPrefs(std::move(store));
    } else if (start.prefsPath) {
        // The store logs why it cannot be opened; the game then plays on memory and says so.
        engine->setPrefs(eng::openPlayerPrefs(*start.prefsPath, engine->log()));
    }
    return engine;
}

std::unique_ptr<eng::Engine> startEngine(const GameStart& start) {
    std::string error;
    auto engine = startEngine(start, error);
    // prefsPath holds a value here: the one null return sits in the branch that tested it.
    if (!engine) throw std::runtime_error("cannot open the preference store " + *start.prefsPath + ": " + error);
    return engine;
}

void boot(eng::Engine& engine, const std::string& firstScene) {
    registerAllGameScenes(engine);
    eng::SceneManager& scenes = engine.scenes();
    if (engine.switches().developer)
        engine.log().info(
            "Developer options on: the Delete key deletes the whole preference store, F12 opens the log console");
    // Checked once the scene files are registered and before anything loads, so a wrong name stops
    // the run here.
    if (!firstScene.empty() && !scenes.has(firstScene)) {
        std::string known;
        for (const std::string& name : scenes.names()) known += " " + name;
        throw std::runtime_error("no scene \"" + firstScene + "\"; scenes:" + known);
    }
    // The callback is handed over before loadScene is asked for the start-up scene. firstScene is
    // copied into it, as the caller's string need not live until it runs.
    if (firstScene.empty()) {
        scenes.afterFirstSceneLoad(&Health::Initialize);
    } else {
        // Straight to the chosen scene: the start-up services are up, the notice is skipped.
        scenes.afterFirstSceneLoad([&scenes, firstScene] { scenes.loadScene(firstScene); });
    }
    scenes.loadScene(kStartupScene);
}
