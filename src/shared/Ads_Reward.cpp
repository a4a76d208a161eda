#include "shared/Ads_Reward.h"

#include "engine/core/Engine.h"

eng::Ref<Ads_Reward> Ads_Reward::Instance;

void Ads_Reward::awake() {
    if (Instance && Instance.get() != this) {
        eng::destroy(gameObject());
        return;
    }
    Instance = eng::Ref<Ads_Reward>(this);
    eng::dontDestroyOnLoad(gameObject());
}
