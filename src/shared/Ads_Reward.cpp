/*
 * Lets only the copy that claims the shared slot outlive scene loads.
 */
#include "shared/Ads_Reward.h"

#include "engine/core/Engine.h"
#include "shared/SingleInstance.h"

eng::Ref<Ads_Reward> Ads_Reward::Instance;

void Ads_Reward::awake() {
    if (claimSingleInstance(Instance, *this)) eng::dontDestroyOnLoad(gameObject());
}
