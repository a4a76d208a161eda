/*
 * Runs the step again and again on the calling thread until it returns Stop, and holds it to the
 * window's refresh period when pacing is asked for and vsync is off.
 */
#include "engine/window/MainLoop.h"

#include <chrono>
#include <thread>

#include "engine/window/Window.h"

namespace eng {

void runMainLoop(Window& window, bool paced, std::function<LoopStep()> step) {
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(window.refreshPeriod()));
    auto next = Clock::now() + period;
    for (LoopStep s = step(); s != LoopStep::Stop; s = step()) {
        if (s == LoopStep::Idle) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            continue;
        }
        if (!paced || window.vsync()) continue;
        // After a stall, pace from now rather than rush to catch up.
        if (next < Clock::now()) next = Clock::now();
        std::this_thread::sleep_until(next);
        // The deadline moves by whole periods, so a 5 ms step in a 20 ms period sleeps about 15
        // ms.
        next += period;
    }
}

}  // namespace eng
