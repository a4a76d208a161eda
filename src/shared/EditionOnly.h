#pragma once
// Shows its object only in the desktop edition (`desktop` true: a pad's key, say), or only
// outside it (`desktop` false: a button that has nothing to do on a desktop). Decided when
// its scene starts.

#include "engine/core/Behaviour.h"

class EditionOnly : public eng::Behaviour {
public:
    bool desktop = true;

    void start() override;
};

// True when the run plays as the desktop edition: its bridge answers off Android, out of test
// mode, through a desktop host.
bool desktopEdition();
