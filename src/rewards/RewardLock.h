#pragma once
// An overlay over one level button that a rewarded video opens. Pressing it asks through the
// scene's tip popup whether to watch a video; once one has been watched the covered button
// becomes usable, the overlay goes, and the choice is kept under the key
// "<active scene>_<overlay's object name>", so the level stays open in later runs.
//
// The key is taken when the overlay is pressed: a player who leaves the screen while the video
// plays still gets the level, and the interface is touched only while it still exists.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng { class Button; }

class RewardLock : public eng::Behaviour {
public:
    static constexpr float kOpenDelay = 0.1f;  // game seconds before a stored lock opens

    eng::Ref<eng::Button> button;  // the covered level button

    void start() override;
    void onEnable() override;

    void RewardTip();
    void unlocklevel();

    // This overlay's key in the active scene.
    std::string lockKey() const;

private:
    eng::Sequence Lock();
};
