/*
 * Hides the controls and sets the message when enabled, then brings the controls back when
 * disabled, but only if controlsWereShown_ recorded them as showing.
 */
#include "jeep/LevelFailNotice.h"

#include "shared/LocalizationText.h"

namespace N904 {

void LevelFailNotice::onEnable() {
    eng::GameObject* pads = controls.get();
    controlsWereShown_ = pads && pads->activeSelf();
    if (pads) pads->setActive(false);
    // Without a timeRanOut callback the message is the water one.
    if (eng::Text* t = message.get()) LocalizationText::bind(*t, timeRanOut && timeRanOut() ? outOfTimeKey : inWaterKey);
}

void LevelFailNotice::onDisable() {
    if (!controlsWereShown_) return;
    controlsWereShown_ = false;
    if (eng::GameObject* pads = controls.get()) pads->setActive(true);
}

}  // namespace N904
