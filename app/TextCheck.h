#pragma once
// --check-texts: whether every text of the game fits where it is shown, in both languages.
//
// Every registered scene is booted and settled in Chinese and in English; then every text in
// it, shown or hidden, and every text the game puts into a box at run time (spoken lines,
// tutorial pages, objectives, the tip popup's questions, the save notice...) is laid out in
// its box. One line per problem: the scene, the object's path, the language and why:
//
//   KVRT_MainMenu Canvas/MainMenuPanel/RewardButton/Label [en]: needs 2 lines (74 px) in a box 60 px high: "Free reward"
//
// A text may overflow its box, split a word that is wider than the box (the one break that
// goes against the line-breaking rules), come within a few pixels of its button's icon, or
// run off the screen.

#include <ostream>

// Prints each problem to `out`; the exit code: 0 when there is none, 1 otherwise.
int runTextCheck(std::ostream& out);
