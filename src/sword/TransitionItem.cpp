/*
 * Chains delayed alpha fades of one mask image into a cover-and-uncover or an uncover-only
 * transition, running the caller's callbacks between the steps.
 */
#include "sword/TransitionItem.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace R57 {

void TransitionItem::fade(float to, float delay, std::function<void()> then) {
    if (!mask) {
        eng::log().error("TransitionItem: no mask image on \"" + gameObject().name() + "\"");
        // Without a mask the next step still runs, at once, so the chain reaches its last
        // callback.
        if (then) then();
        return;
    }
    eng::fadeAlpha(*mask, to, kFadeTime, delay, std::move(then));
}

void TransitionItem::Show(std::function<void()> call_Middle, std::function<void()> call_Complete) {
    if (mask) mask->color.a = 0;
    gameObject().setActive(true);
    // A callback may destroy this object, so the lambdas hold a Ref and test it after the call. If
    // the object is gone after call_Middle, the second fade and call_Complete are dropped.
    eng::Ref<TransitionItem> self(this);
    fade(1, 0, [self, call_Middle = std::move(call_Middle), call_Complete = std::move(call_Complete)]() mutable {
        if (call_Middle) call_Middle();
        if (!self) return;
        self->fade(0, kHoldTime, [self, call_Complete = std::move(call_Complete)] {
            if (call_Complete) call_Complete();
            if (self) self->gameObject().setActive(false);
        });
    });
}

void TransitionItem::Hide(std::function<void()> callback) {
    if (mask) mask->color.a = 1;
    gameObject().setActive(true);
    eng::Ref<TransitionItem> self(this);
    fade(0, kHoldTime, [self, callback = std::move(callback)] {
        if (callback) callback();
        if (self) self->gameObject().setActive(false);
    });
}

}  // namespace R57
