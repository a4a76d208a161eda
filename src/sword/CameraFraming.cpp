/*
 * Steers the camera rig by rewriting its vertical bounds and follow target each physics step.
 * fixedUpdate picks one of two framings; both turn the heights to be shown into a span of rig
 * heights and store it through setVerticalBounds.
 */
#include "sword/CameraFraming.h"

#include <algorithm>

#include "sword/CameraController.h"
#include "sword/Dragon.h"
#include "sword/PlayerController.h"

namespace R57 {

namespace {

bool verdictRuns() {
    const PlayerController* pc = PlayerController::Instance.get();
    return pc && pc->verdictHoldsControl() && Dragon::Instance;
}

}  // namespace

void CameraFraming::start() {
    if (!rig) return;
    // Kept aside because setVerticalBounds overwrites the rig's own values from the first step on.
    baseMinY_ = rig->minBounds.y;
    baseMaxY_ = rig->maxBounds.y;
}

CameraFraming::Span CameraFraming::rigSpanShowing(float low, float high, float clearBelow) const {
    // With the default sizes and the character at y 0, low is -0.5 and high 0.5: the rig may stand
    // from 0.5 + 1.6 - 5 = -2.9 up to -0.5 - 2.8 + 5 = 1.7.
    const float lowest = high + clear_Above - view_HalfHeight;
    const float highest = low - clearBelow + view_HalfHeight;
    return {std::min(lowest, highest), highest};
}

[[gnu::hot]] void CameraFraming::fixedUpdate() {
    if (!rig || !character) return;
    const eng::Vec3 at = character->transform().position();
    if (verdictRuns()) frameVerdict(at, Dragon::Instance->transform().position());
    else frameCharacter(at);
}

[[gnu::hot]] void CameraFraming::frameCharacter(const eng::Vec3& at) {
    if (rig->follow_Target.get() != character.get()) rig->follow_Target = character.get();
    // The scene's box where the character allows it; where the two disagree, the character.
    const Span hero = rigSpanShowing(at.y - character_HalfHeight, at.y + character_HalfHeight, clear_Below);
    // min is settled first and then serves as the floor for max, so the range cannot turn inside
    // out.
    const float min = std::clamp(baseMinY_ + rig->minBounds_Offset.y, hero.min, hero.max);
    const float max = std::clamp(baseMaxY_, min, hero.max);
    setVerticalBounds({min, max});
}

void CameraFraming::frameVerdict(const eng::Vec3& at, const eng::Vec3& dragon) {
    if (!focus) return;
    const float low = std::min(at.y - character_HalfHeight, dragon.y);
    const float high = std::max(at.y + character_HalfHeight, dragon.y + verdict_Top);
    const Span span = rigSpanShowing(low, high, verdict_ClearBelow);
    setVerticalBounds(span);
    // Half way between the two; the rig adds its look-ahead along the focus's right (+x).
    const float midX = 0.5f * (at.x + dragon.x);
    // Taking lookAhead off here cancels what the rig adds, leaving the view centred on midX.
    focus->transform().setPosition({midX - rig->lookAhead, 0.5f * (span.min + span.max), at.z});
    if (rig->follow_Target.get() != focus.get()) rig->follow_Target = focus.get();
}

void CameraFraming::setVerticalBounds(Span span) {
    // The rig adds minBounds_Offset back when it clamps, so it is taken off here.
    rig->minBounds.y = span.min - rig->minBounds_Offset.y;
    rig->maxBounds.y = span.max;
}

}  // namespace R57
