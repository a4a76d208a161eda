#pragma once
// The program's runs without a window: the game in real time, a scenario, a scene's tree.
// Each returns the process exit code.

#include "CommandLine.h"

// Boots the game and runs frames at real-time pace until it quits (or the process is told to
// stop by SIGINT or SIGTERM).
int runHeadless(const CommandLine& options);
// --scenario FILE: 0, 1 or 2 as the scenario runner reports.
int runScenarioCommand(const CommandLine& options);
// --dump-scene NAME: 0, or 2 for an unknown scene or one that cannot be built.
int runSceneDump(const CommandLine& options);
