#pragma once

#include <string>

namespace eng {

// Where the player's preferences live: $XDG_DATA_HOME/trailblade/prefs.db when XDG_DATA_HOME is
// an absolute path, else $HOME/.local/share/trailblade/prefs.db.
std::string defaultPrefsPath();

}  // namespace eng
