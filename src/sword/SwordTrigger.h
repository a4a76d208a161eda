#pragma once
// A goal of the dragon's room: the first thing that enters it while it is armed and no other
// stage end runs plays the stage's end sequence. It stays disarmed until the dragon re-arms it
// at a new game.
//
// The end sequence, in game time from the contact: at 0.5 s the dragon says the trigger's line
// with its eye sprite and the player loses control; at 1.5 s the last stage ends the game, any
// other stage lights the fire; at 3.0 s a transition starts, at whose middle (3.35 s) the
// character respawns at the start with a longer sword and one more block; at its end (3.9 s)
// control is back and the stage guard clears.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Sequence.h"

namespace R57 {

class SwordTrigger : public eng::Behaviour {
public:
    bool activaed = true;                // armed
    int eyeScale = 1;                    // the dragon's eye sprite when this trigger fires
    std::string dialog = "对话内容";      // the dragon's line when this trigger fires

    void onTriggerEnter2D(eng::Collider2D& other) override;

    // Starts the timed end sequence of this trigger.
    void DoEndSequence();

private:
    eng::Sequence EndSequence();
};

}  // namespace R57
