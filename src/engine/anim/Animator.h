#pragma once
// Plays an animation controller on its object's transform, in game time or in real time
// (for screens that must move while the game is frozen). Switched off, it stands still and
// leaves the transform where it was; a new controller starts in its default state.

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationController.h"
#include "engine/core/Behaviour.h"

namespace eng {

enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 1 };

class Animator : public Behaviour {
public:
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    const AnimationControllerRef& controller() const { return controller_; }
    void setController(AnimationControllerRef controller);

    void setBool(const std::string& name, bool value);
    bool getBool(const std::string& name) const;
    // The state playing, or empty without a controller.
    const std::string& currentState() const { return state_; }
    // Seconds spent in the current state.
    float stateTime() const { return time_; }

    void update() override;

private:
    bool holds(const AnimationTransition& t) const;
    void pose();

    AnimationControllerRef controller_;
    std::vector<std::pair<std::string, bool>> params_;
    std::string state_;
    float time_ = 0;
};

}  // namespace eng
