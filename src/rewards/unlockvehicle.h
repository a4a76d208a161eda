#pragma once
// The bonus vehicle on the vehicle selection screen: locked until a rewarded video has been
// watched. While locked the selection arrows are hidden and an unlock button is shown; its
// dialog counts down from 5 and asks for the video by itself when the count runs out.

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Button;
class Text;
class GameObject;
}  // namespace eng

class unlockvehicle : public eng::Behaviour {
public:
    static eng::Ref<unlockvehicle> Instance;

    eng::Ref<eng::Button> left;
    eng::Ref<eng::Button> right;
    eng::Ref<eng::Button> unlockbutton;
    eng::Ref<eng::Text> countdownText;
    eng::Ref<eng::GameObject> getrewordpanel;

    void awake() override;
    void start() override;
    void update() override;

    void oppanel();
    void canelreward();
    void Showbutton();
    void UpdateCountdownText();
    void StopCountdown();

    // The bonus-vehicle video from anywhere (the selection screen or the free-car panel): the
    // grant stores the unlock, updates the selection screen when one is loaded, then runs
    // `afterGrant`.
    static void requestBonusVehicle(std::function<void()> afterGrant = {});

    float countdownSeconds() const { return countdownTime; }
    bool countingDown() const { return isCountingDown; }

private:
    static constexpr float kCountdownSeconds = 5.0f;
    void showUnlocked(bool unlocked);

    float countdownTime = kCountdownSeconds;
    bool isCountingDown = false;
};
