/*
 * Keeps a window placement as five integer preferences, with full screen as 1 or 0. Both functions
 * must use the same five keys, because a load takes all of them or nothing.
 */
#include "WindowPlacementStore.h"

#include "engine/prefs/Prefs.h"
#include "shared/PrefKeys.h"

std::optional<eng::WindowPlacement> storedWindowPlacement(eng::Prefs& prefs) {
    using namespace PrefKeys;
    // One missing key rejects the whole placement, so the 0 defaults below never stand in for a
    // missing value.
    for (const char* key : {windowX, windowY, windowWidth, windowHeight, windowFullscreen})
        if (!prefs.hasKey(key)) return std::nullopt;
    eng::WindowPlacement p;
    p.x = prefs.getInt(windowX, 0);
    p.y = prefs.getInt(windowY, 0);
    p.width = prefs.getInt(windowWidth, 0);
    p.height = prefs.getInt(windowHeight, 0);
    p.fullscreen = prefs.getInt(windowFullscreen, 0) == 1;
    // The window fits the place to the displays; a size of nothing is no place at all.
    if (p.width <= 0 || p.height <= 0) return std::nullopt;
    return p;
}

void storeWindowPlacement(eng::Prefs& prefs, const eng::WindowPlacement& p) {
    using namespace PrefKeys;
    prefs.setInt(windowX, p.x);
    prefs.setInt(windowY, p.y);
    prefs.setInt(windowWidth, p.width);
    prefs.setInt(windowHeight, p.height);
    prefs.setInt(windowFullscreen, p.fullscreen ? 1 : 0);
}
