#pragma once
// The developer's cheat panel of the sword game, built only for developer runs (--dev): a
// small toggle at the screen's left edge, and a panel that the cheat manager fills with one
// button per entry when the scene starts.

namespace R57 { class CheatMgr; }

namespace scenes {

// Builds the panel into the scene being built when the run has its developer switch on;
// returns the manager, or null in a release run (no panel, no toggle).
R57::CheatMgr* buildSwordCheatPanel();

}  // namespace scenes
