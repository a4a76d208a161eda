#pragma once
// A normal run: the game in a window, paced to the display, until the player quits.

#include "CommandLine.h"

// Returns the process exit code.
int runWindowed(const CommandLine& options);
