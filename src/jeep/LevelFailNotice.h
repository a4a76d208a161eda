#pragma once
// The failed-level panel's own side: while it is shown the driving controls are put away, and
// its message says why the level ended, out of time or in the water. When the panel closes
// (a respawn), the controls come back as they were.

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace N904 {

class LevelFailNotice : public eng::Behaviour {
public:
    eng::Ref<eng::Text> message;
    eng::Ref<eng::GameObject> controls;
    std::string outOfTimeKey = "level.failed.time";
    std::string inWaterKey = "level.failed.water";
    // Whether the level's clock has run out; the level's only other way to fail is the water.
    std::function<bool()> timeRanOut;

    void onEnable() override;
    void onDisable() override;

private:
    bool controlsWereShown_ = false;
};

}  // namespace N904
