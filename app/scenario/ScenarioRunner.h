#pragma once
// Runs a scenario: drives the real game headless, line by line, the way a player and the host
// application would, and checks what happens (docs/scenarios.md).
//
// Exit codes: 0 when every line ran and every expectation held; 1 at the first expectation
// that failed ("FILE:LINE: expected …, got …"); 2 at the first line that cannot run
// ("FILE:LINE: …"). Reports, `dump` and the results of `call` go to the output stream.

#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace eng { class Engine; }

namespace scenario {

struct ScenarioOptions {
    // Real seconds per frame; the global time scale applies on top.
    double frameDt = 1.0 / 60.0;
    // Print each line as it runs with the frame number and game time, and the log as it grows.
    bool trace = false;
    // Developer options of the game, as --dev gives them.
    bool dev = false;
    // On the android platform, the host is the scripted activity of a Java VM in this process,
    // reached across JNI, instead of the scripted host in C++.
    bool javaHost = false;
    // The same with the scripted host in JavaScript, as the WebAssembly build has it.
    bool jsHost = false;
    // A preference store file; a fresh in-memory store when absent.
    std::optional<std::string> prefsPath;
    // Runs once the engine exists, before the first line that needs it: lets a test add scenes
    // or objects of its own.
    std::function<void(eng::Engine&)> prepare;
};

int runScenario(const std::string& text, const std::string& fileName, const ScenarioOptions& options,
                std::ostream& out);

// Reads the file first; a file that cannot be read is reported on `err` with exit code 2.
int runScenarioFile(const std::string& path, const ScenarioOptions& options, std::ostream& out,
                    std::ostream& err);

}  // namespace scenario
