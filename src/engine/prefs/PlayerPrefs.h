#pragma once
// The store a run of the game plays on.

#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"

namespace eng {

// The file store at path; when none can be had there (the reason is logged), a store in memory
// whose saveStatus says so, so that the game plays on and can tell the player that progress
// will not last.
std::unique_ptr<Prefs> openPlayerPrefs(const std::string& path, Log& log);

}  // namespace eng
