/*
 * Shares one flag and one counter between two halves: button listeners raise the flag and hide the
 * object, and the per-frame update counts, then shows it again.
 */
#include "rewards/GameReward.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"

void GameReward::start() {
    if (!RewardProps) eng::log().error("GameReward on \"" + gameObject().path() + "\": no RewardProps to hide");
    eng::Ref<GameReward> self(this);
    for (const auto& b : btns) {
        if (!b) continue;
        b->onClick.addListener([self] {
            GameReward* g = self.get();
            if (!g) return;
            g->isShow = true;
            eng::setActive(g->RewardProps.get(), false);
        });
    }
}

void GameReward::update() {
    if (!isShow) return;
    time += eng::time().deltaTime();
    if (time < kHiddenSeconds) return;
    isShow = false;
    BtnTimeCloss();
    // Cleared only on completion, so the next press after that counts from zero.
    time = 0;
}

void GameReward::BtnTimeCloss() { eng::setActive(RewardProps.get(), true); }
