#pragma once
// The window's place, size and full-screen state, kept in the preference store from one run
// to the next.

#include <optional>

#include "engine/window/Window.h"

namespace eng { class Prefs; }

// None on a first run, or when what is stored is not a whole, sensible placement.
std::optional<eng::WindowPlacement> storedWindowPlacement(eng::Prefs& prefs);
void storeWindowPlacement(eng::Prefs& prefs, const eng::WindowPlacement& placement);
