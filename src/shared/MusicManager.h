#pragma once
// The sound switch: keeps the global volume and the two indicators in line with the stored
// "music" (1 on, 0 off; any other value changes nothing), every frame.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class MusicManager : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> music_on;   // shown while sound is on
    eng::Ref<eng::GameObject> music_off;  // shown while sound is off

    void awake() override;
    void update() override;

    // Bound to the switch's buttons; the next frame applies it.
    void setMusic(int num);
};
