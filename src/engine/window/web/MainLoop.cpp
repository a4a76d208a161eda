#include "engine/window/MainLoop.h"

#include <emscripten.h>

#include <utility>

namespace eng {

namespace {

std::function<LoopStep()>& pageStep() {
    static std::function<LoopStep()> step;
    return step;
}

void runPageStep() {
    if (pageStep()() == LoopStep::Stop) emscripten_cancel_main_loop();
}

}  // namespace

void runMainLoop(Window&, bool, std::function<LoopStep()> step) {
    pageStep() = std::move(step);
    // Frame rate 0: one step per animation frame of the browser, at the display's own pace.
    // The last argument keeps the caller's stack as it is and never returns.
    emscripten_set_main_loop(&runPageStep, 0, 1);
}

}  // namespace eng
