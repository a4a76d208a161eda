#pragma once
// The Trials screen: the numbered trials' buttons (LevelSelectBtn), each with its best time,
// and the bonus trial under its rewarded lock. When every numbered trial is open it triggers
// "ActivateObject" on the scene's hub, which shows the screen's all-open badge.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng { class Text; }

class TrialsScreen : public eng::Behaviour {
public:
    // Best-time labels of trials 1, 2, ... in order, then of the bonus trial.
    std::vector<eng::Ref<eng::Text>> bestTimes;
    eng::Ref<eng::Text> bonusBestTime;

    void start() override;
    void update() override;

private:
    void showBestTimes();
    int announcedUnlocked_ = 0;
};
