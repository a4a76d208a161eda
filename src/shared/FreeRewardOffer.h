#pragma once
// The free-coin and free-car offers as the game's screens ask for them. The free-reward
// service is the live one while it is loaded; a scene opened without the start-up services
// simply has no offer.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class FreeRewardOffer : public eng::Behaviour {
public:
    // The loaded offer service, or null.
    static eng::Ref<FreeRewardOffer> live;

    // Each opens its panel a second of game time after the call.
    virtual void FreeGetCoin() = 0;
    virtual void FreeGetCar() = 0;
};
