/*
 * Creates the SDL window with its OpenGL ES context and looks after its placement, fullscreen
 * state, vsync and screenshots. Opening goes in a fixed order: video subsystem, GL attributes,
 * window, context, then the settings that need a current context. If a step after the first fails,
 * the half-built object is destroyed and its destructor undoes what was done. Screenshots read the
 * framebuffer back, flip it, encode it as PNG in memory and hand the bytes to replaceFile.
 */
#include "engine/window/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/log/Log.h"
#include "engine/core/ReplaceFile.h"

namespace eng {

namespace {

bool headlessDriver(const std::string& d) { return d == "offscreen" || d == "dummy" || d == "evdev"; }

constexpr int kMinimumWidth = 640, kMinimumHeight = 360;

// A stored place fitted to the displays there are now: a window that would open off every
// display (one that was unplugged since) is centred, and one larger than its display shrinks.
WindowPlacement fitted(WindowPlacement p) {
    // The first display with readable bounds is the fallback; the loop goes on looking for one
    // that shows enough of the window.
    SDL_Rect area{0, 0, 0, 0};
    int chosen = -1;
    const SDL_Rect wanted{p.x, p.y, p.width, p.height};
    for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
        SDL_Rect bounds, overlap;
        if (SDL_GetDisplayUsableBounds(d, &bounds) != 0) continue;
        if (chosen < 0) area = bounds, chosen = d;
        // Enough means an overlap of at least 320 by 180, so a sliver at a display's edge does not
        // count.
        if (SDL_IntersectRect(&wanted, &bounds, &overlap) && overlap.w >= kMinimumWidth / 2 && overlap.h >= kMinimumHeight / 2) {
            area = bounds;
            chosen = d;
            break;
        }
    }
    // With no readable display there is nothing to fit to, and the stored place is returned
    // unchanged.
    if (chosen < 0) return p;
    // The inner max keeps the upper limit from falling below the lower one on a display smaller
    // than the minimum size, which std::clamp does not allow.
    p.width = std::clamp(p.width, kMinimumWidth, std::max(kMinimumWidth, area.w));
    p.height = std::clamp(p.height, kMinimumHeight, std::max(kMinimumHeight, area.h));
    // Moves the window by the least that brings it inside. On a lone 1920 by 1040 area at the
    // origin, a 1280 by 720 window stored at (3000, 100) moves to (640, 100), against the right
    // edge. If it is larger than the area, it is pinned to the area's left edge.
    p.x = std::clamp(p.x, area.x, std::max(area.x, area.x + area.w - p.width));
    p.y = std::clamp(p.y, area.y, std::max(area.y, area.y + area.h - p.height));
    return p;
}

}  // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& options, Log& log) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log.error(std::string("no display: ") + SDL_GetError());
        return nullptr;
    }
    // The object exists only once the subsystem has started, so its destructor's SDL_QuitSubSystem
    // matches a successful start.
    std::unique_ptr<Window> w(new Window);
    w->driver_ = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // Without a display SDL falls back to its offscreen driver: a normal run would then show
    // nothing, so that only counts when it was asked for.
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (headlessDriver(w->driver_) && !options.allowHeadlessDriver && !(asked && *asked)) {
        log.error("no display (set DISPLAY, run under xvfb-run, or set SDL_VIDEODRIVER=offscreen)");
        return nullptr;  // the destructor ends the video subsystem
    }
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Stops SDL from inventing mouse events for touches and the reverse; otherwise one finger
    // would reach the event pump both as the mouse and as a touch.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED, width = options.width, height = options.height;
    if (options.placement) {
        const WindowPlacement p = fitted(*options.placement);
        x = p.x, y = p.y, width = p.width, height = p.height;
    }
    w->window_ = SDL_CreateWindow(options.title.c_str(), x, y, width, height,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) {
        log.error(std::string("the window could not be opened: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w->window_, kMinimumWidth, kMinimumHeight);
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        log.error(std::string("no OpenGL ES 3.0 context: ") + SDL_GetError());
        return nullptr;  // the destructor closes the window
    }
    SDL_GL_MakeCurrent(w->window_, static_cast<SDL_GLContext>(w->context_));
    // Needs the current context, and glGetString may return null, in which case the version stays
    // empty.
    if (const auto* v = reinterpret_cast<const char*>(glGetString(GL_VERSION))) w->glVersion_ = v;
    w->setVsync(options.vsync);
    // The window opens in its windowed place first, so that setFullscreen can remember that place
    // for later.
    if (options.placement && options.placement->fullscreen) w->setFullscreen(true);
    return w;
}

Window::~Window() {
    // Context, window, subsystem: the reverse of opening. The null checks let this run on a window
    // whose opening stopped halfway.
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Window::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {float(w), float(h)};
}

float Window::pixelRatio() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // A drawable 2560 wide in a window 1280 wide gives 2; a window without width gives 1 instead
    // of dividing by zero.
    return w > 0 ? drawableSize().x / float(w) : 1.0f;
}

void Window::setFullscreen(bool on) {
    // The place must be saved before the switch, while placement() still reads the live window. A
    // second call with `on` leaves the saved place alone.
    if (on && !fullscreen_) windowed_ = placement();
    // The flag changes only if SDL made the switch, so it keeps matching the window after a
    // failure.
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullscreen_ = on;
}

WindowPlacement Window::placement() const {
    if (fullscreen_) {
        WindowPlacement p = windowed_;
        p.fullscreen = true;
        return p;
    }
    WindowPlacement p;
    SDL_GetWindowPosition(window_, &p.x, &p.y);
    SDL_GetWindowSize(window_, &p.width, &p.height);
    return p;
}

// The swap interval belongs to the current GL context, so one must be current. If neither kind of
// sync is accepted, vsync() reports false.
void Window::setVsync(bool on) {
    // Adaptive sync first where the driver has it, then plain vsync.
    vsync_ = on ? (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0) : false;
    if (!on) SDL_GL_SetSwapInterval(0);
}

double Window::refreshPeriod() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window_);
    // An unknown display falls back to the first one, and a refresh rate of 0, SDL's way of saying
    // unspecified, falls back to 60 Hz.
    if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate > 0)
        return 1.0 / mode.refresh_rate;
    return 1.0 / 60.0;
}

void Window::present() { SDL_GL_SwapWindow(window_); }

PixelImage Window::readPixels() const {
    const Vec2 size = drawableSize();
    PixelImage img;
    img.width = int(size.x);
    img.height = int(size.y);
    std::vector<unsigned char> raw(std::size_t(img.width) * img.height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, img.width, img.height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    // GL rows run bottom up. The picture is opaque whatever the alpha channel says.
    img.rgba.resize(raw.size());
    const std::size_t row = std::size_t(img.width) * 4;
    for (int y = 0; y < img.height; ++y) {
        // At a height of 720, picture row 0 comes from raw row 719.
        std::memcpy(&img.rgba[std::size_t(y) * row], &raw[std::size_t(img.height - 1 - y) * row], row);
        for (int x = 0; x < img.width; ++x) img.rgba[std::size_t(y) * row + std::size_t(x) * 4 + 3] = 255;
    }
    return img;
}

bool Window::saveScreenshot(const std::string& file, std::string& error) const {
    PixelImage img = readPixels();
    // The surface borrows the pixels without copying them, so `img` has to outlive it.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(img.rgba.data(), img.width, img.height, 32, img.width * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        error = SDL_GetError();
        return false;
    }
    // Encoded in memory, then written whole: a failed write must leave no truncated picture.
    std::string png;
    // A stream whose writes append to `png`; it holds a pointer to that string, which must stay in
    // place until encoding ends.
    SDL_RWops* sink = SDL_AllocRW();
    sink->type = SDL_RWOPS_UNKNOWN;
    sink->hidden.unknown.data1 = &png;
    sink->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(rw->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of objects written, not the number of bytes.
        return count;
    };
    sink->close = [](SDL_RWops* rw) {
        SDL_FreeRW(rw);
        return 0;
    };
    // The last argument makes SDL_image close the sink, which frees it through the close callback
    // above; freeing it here as well would be a double free.
    const bool encoded = IMG_SavePNG_RW(s, sink, 1) == 0;
    SDL_FreeSurface(s);
    if (!encoded) {
        error = IMG_GetError();
        return false;
    }
    return replaceFile(file, png, error);
}

}  // namespace eng
