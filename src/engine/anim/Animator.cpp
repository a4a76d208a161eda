/*
 * Runs a small state machine and writes its pose to the transform. An update takes at most one
 * transition, the first in the controller's order that holds, then advances the state's clock and
 * samples its tracks at that time.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace eng {

void Animator::setController(AnimationControllerRef controller) {
    controller_ = std::move(controller);
    // The parameters are not reset, so the new controller's transitions read values set before it
    // came.
    state_ = controller_ ? controller_->defaultState : std::string();
    time_ = 0;
}

void Animator::setBool(const std::string& name, bool value) {
    for (auto& [n, v] : params_)
        if (n == name) {
            v = value;
            return;
        }
    params_.emplace_back(name, value);
}

bool Animator::getBool(const std::string& name) const {
    for (const auto& [n, v] : params_)
        if (n == name) return v;
    return false;
}

// An empty from matches whichever state is playing, and a transition into the playing state is
// refused, so it cannot restart itself. All conditions must agree: "!run" holds while run is
// false, and a parameter never set reads as false.
bool Animator::holds(const AnimationTransition& t) const {
    if (!t.from.empty() && t.from != state_) return false;
    if (t.to == state_) return false;
    for (const std::string& c : t.when) {
        const bool negated = !c.empty() && c.front() == '!';
        if (getBool(negated ? c.substr(1) : c) == negated) return false;
    }
    return true;
}

void Animator::update() {
    if (!controller_) return;
    for (const AnimationTransition& t : controller_->transitions)
        if (holds(t)) {
            state_ = t.to;
            time_ = 0;
            break;
        }
    // Added after the reset, so a state entered in this frame is already posed one frame in.
    time_ += updateMode == AnimatorUpdateMode::UnscaledTime ? eng::time().unscaledDeltaTime() : eng::time().deltaTime();
    pose();
}

void Animator::pose() {
    const AnimationState* s = controller_->state(state_);
    if (!s) return;
    // With length 2, a time of 5 gives 1 when looping and 2, the last pose, when not.
    const float t = s->loop ? std::fmod(time_, s->length) : std::min(time_, s->length);
    Transform& tr = transform();
    if (auto v = sampleTrack(s->scale, t)) tr.setLocalScale(*v);
    if (auto v = sampleTrack(s->position, t)) tr.setLocalPosition(*v);
    if (auto v = sampleTrack(s->rotation, t)) tr.setLocalEulerAngles(*v);
}

}  // namespace eng
