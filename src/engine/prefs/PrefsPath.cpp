#include "engine/prefs/PrefsPath.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace eng {

namespace {

std::filesystem::path homeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    // Services and some launchers start the game without HOME; the password entry still knows.
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir) return entry->pw_dir;
    return ".";
}

}  // namespace

std::string defaultPrefsPath() {
    std::filesystem::path base;
    // A relative XDG_DATA_HOME is invalid and must be ignored, or the prefs would follow the
    // working directory around.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) base = xdg;
    else base = homeDirectory() / ".local" / "share";
    return (base / "trailblade" / "prefs.db").string();
}

}  // namespace eng
