#pragma once
// The game's main loop: `step` runs once per displayed frame until it says Stop.
//
// On a native system the loop is this program's own: it blocks until the end and, when `paced`,
// waits out the display's refresh period after each step if the window has no vsync (an
// unpaced loop, for a screenshot, runs as fast as the machine draws). A step that says Idle
// (a game waiting in the background) is followed by a short sleep instead, since a minimised
// window's swap may not wait for the display. In a web page the browser's animation frames
// drive it (and slow down a hidden page themselves): runMainLoop hands `step` to the page and
// never returns. The caller's stack does NOT survive that hand-over (its memory is reused), so
// `step` must own what it uses (capture heap objects by value), not refer to the caller's locals.

#include <functional>

namespace eng {

class Window;

enum class LoopStep { Next, Idle, Stop };

void runMainLoop(Window& window, bool paced, std::function<LoopStep()> step);

}  // namespace eng
