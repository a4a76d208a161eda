#pragma once
// A placeholder for the ad hook that levels call before a restart or a chosen level; it keeps
// one persistent copy and its video operation has no effect.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Ads_Reward : public eng::Behaviour {
public:
    static eng::Ref<Ads_Reward> Instance;
    void awake() override;
    void OpenVideo() {}
};
