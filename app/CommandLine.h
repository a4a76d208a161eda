#pragma once
// The program's command line.

#include <optional>
#include <string>

struct CommandLine {
    bool help = false;
    bool headless = false;
    bool dev = false;
    bool trace = false;
    bool javaHost = false;                  // --java-host: a scenario's device host across JNI
    bool checkTexts = false;                // --check-texts: every text in its box, both languages
    bool checkContent = false;              // --check-content: every scene built clean, both languages
    bool dumpTypes = false;                 // --dump-types: the type registry as JSON
    bool jsHost = false;                    // --js-host: a scenario's device host in JavaScript
    std::optional<std::string> scenario;    // --scenario FILE
    std::optional<std::string> dumpScene;   // --dump-scene NAME
    std::optional<std::string> prefsPath;   // --prefs PATH
    std::optional<std::string> scene;       // --scene NAME: open the game on this scene
    std::optional<std::string> screenshot;  // --screenshot FILE: render, write a PNG, exit
    double after = 1.0;                     // --after SECONDS: running time before the screenshot
    std::optional<std::string> frameTimes;  // --frame-times FILE: with --screenshot, each frame's length
    double frameDt = 1.0 / 60.0;            // --frame-dt SECONDS: headless frame length
};

// Parses argv; on a bad option returns nothing and fills `error`.
std::optional<CommandLine> parseCommandLine(int argc, char** argv, std::string& error);
std::string usageText();
