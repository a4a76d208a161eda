/*
 * Cycles one to three dots behind the localized loading line, in an endless coroutine that
 * onEnable starts once a text element is known to be set.
 */
#include "shared/LoadingAnimation.h"

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "shared/LangKeys.h"
#include "shared/LocalizationManager.h"

void LoadingAnimation::onEnable() {
    if (!loadingText) {
        eng::log().error("LoadingAnimation on \"" + gameObject().path() + "\": no text to animate");
        return;
    }
    startSequence(animate());
}

eng::Sequence LoadingAnimation::animate() {
    for (;;) {
        for (const char* dots : {".", "..", "..."}) {
            // Looked up each step so that a language chosen while the panel shows is followed.
            const std::string line =
                LocalizationManager::GetInstance().GetValue(LangKeys::loadingEntering).value_or("正在进入场景");
            // The reference is asked again after each wait, so a text element destroyed meanwhile
            // is skipped instead of written to.
            if (eng::Text* t = loadingText.get()) t->text = line + dots;
            co_await eng::waitReal(animationSpeed);
        }
    }
}
