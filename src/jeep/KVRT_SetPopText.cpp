/*
 * Keeps one text object hidden from the start, shows it on request, and hides it again from a
 * coroutine that waits in between.
 */
#include "jeep/KVRT_SetPopText.h"

#include "engine/core/Engine.h"

namespace N904 {

namespace {
constexpr float kShownSeconds = 5.0f;
}

void KVRT_SetPopText::start() { eng::setActive(floatingTextObject.get(), false); }

void KVRT_SetPopText::ShowFloatingText() { startSequence(showForAWhile()); }

eng::Sequence KVRT_SetPopText::showForAWhile() {
    eng::setActive(floatingTextObject.get(), true);
    co_await eng::wait(kShownSeconds);
    eng::setActive(floatingTextObject.get(), false);
}

}  // namespace N904
