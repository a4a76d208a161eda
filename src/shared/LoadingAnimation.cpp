#include "shared/LoadingAnimation.h"

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

void LoadingAnimation::onEnable() {
    if (!loadingText) {
        eng::log().error("LoadingAnimation on \"" + gameObject().path() + "\": no text to animate");
        return;
    }
    startSequence(animate());
}

eng::Sequence LoadingAnimation::animate() {
    static const char* const kFrames[] = {"正在进入场景.", "正在进入场景..", "正在进入场景..."};
    for (;;) {
        for (const char* frame : kFrames) {
            if (eng::Text* t = loadingText.get()) t->text = frame;
            co_await eng::waitReal(animationSpeed);
        }
    }
}
