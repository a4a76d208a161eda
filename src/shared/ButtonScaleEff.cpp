/*
 * Pulses a button by splitting the work in two: a sequence moves the scale in the direction of a
 * shared flag, and the physics step flips that flag at the limits. The scale can therefore pass a
 * limit slightly before it turns.
 */
#include "shared/ButtonScaleEff.h"

#include "engine/anim/AnimationController.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {
// From 1.0 to 1.4 takes about 40 steps, at least 0.6 game seconds with the default wait of 0.015.
constexpr float kStep = 0.01f;
}

void ButtonScaleEff::onEnable() {
    animator = gameObject().getComponent<eng::Animator>();
    if (animator) {
        animator->updateMode = eng::AnimatorUpdateMode::UnscaledTime;
        if (eng::AnimationControllerRef c = eng::loadAnimationController(eng::resources(), kController, eng::log()))
            animator->setController(std::move(c));
        else
            eng::log().error(std::string("ButtonScaleEff: the animation controller ") + kController +
                             " was not found among the resources");
        // Kept off while the sequence drives the scale, so that the two do not both write it.
        animator->setEnabled(false);
    } else {
        eng::log().error("ButtonScaleEff on \"" + gameObject().path() +
                         "\" has no animation component; the button pulses only at normal speed");
    }
    // The negated test also catches equal limits and NaN, which would leave no range to swing in.
    if (!(scaleStartValue < scaleEndValue)) {
        eng::log().error("缩放参数错误，请重新设置");
        scaleStartValue = 1.0f;
        scaleEndValue = 1.4f;
    }
    startSequence(pulse());
}

eng::Sequence ButtonScaleEff::pulse() {
    for (;;) {
        if (eng::time().timeScale() != 1.0f) {
            if (animator) animator->setEnabled(true);
            co_return;
        }
        const float d = isAdd ? kStep : -kStep;
        transform().setLocalScale(transform().localScale() + eng::Vec3{d, d, d});
        co_await eng::wait(scaleCD);
    }
}

void ButtonScaleEff::fixedUpdate() {
    const float x = transform().localScale().x;
    if (x >= scaleEndValue && isAdd) isAdd = false;
    else if (x <= scaleStartValue && !isAdd) isAdd = true;
}
