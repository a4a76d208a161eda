#pragma once
// The game's window: SDL2 with an OpenGL ES 3.0 context, resizable, F11 for fullscreen.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Window;

namespace eng {

class Log;

// Pixels read back from the window: RGBA, rows top first.
struct PixelImage {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    Color at(int x, int y) const {
        const unsigned char* p = &rgba[(std::size_t(y) * width + x) * 4];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    }
};

// Where a window stands on the desktop, in window coordinates: its position and size when not
// full screen, and whether it is.
struct WindowPlacement {
    int x = 0, y = 0;
    int width = 1280, height = 720;
    bool fullscreen = false;
};

struct WindowOptions {
    std::string title = "Trailblade";
    int width = 1280;
    int height = 720;
    // Where the window opens; centred on the first display when unset. A place that no display
    // shows whole is moved back onto the display, and a size beyond the display shrunk to it.
    std::optional<WindowPlacement> placement;
    bool vsync = true;
    // Accept SDL's offscreen or dummy video driver when SDL_VIDEODRIVER does not ask for it,
    // for tools that never show the window.
    bool allowHeadlessDriver = false;
};

class Window {
public:
    // Opens the window and makes its context current; on failure returns null with the reason
    // in `log`.
    static std::unique_ptr<Window> open(const WindowOptions& options, Log& log);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The drawable size in pixels: the size of the framebuffer the renderer draws.
    Vec2 drawableSize() const;
    // Drawable pixels per window coordinate (above 1 on high-density screens).
    float pixelRatio() const;
    bool fullscreen() const { return fullscreen_; }
    // The windowed place and size (as they were before going full screen) and the full-screen state.
    WindowPlacement placement() const;
    void setFullscreen(bool on);
    void toggleFullscreen() { setFullscreen(!fullscreen_); }
    void setVsync(bool on);
    bool vsync() const { return vsync_; }
    const std::string& videoDriver() const { return driver_; }
    const std::string& glVersion() const { return glVersion_; }

    // Seconds between the display's refreshes, for pacing frames when vsync is off.
    double refreshPeriod() const;

    void present();
    // What has been drawn since the last present.
    PixelImage readPixels() const;
    // Writes what has been drawn since the last present to a PNG file.
    bool saveScreenshot(const std::string& file, std::string& error) const;

private:
    Window() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool fullscreen_ = false;
    // Kept from the moment the window went full screen, for placement().
    WindowPlacement windowed_;
    bool vsync_ = false;
    std::string driver_;
    std::string glVersion_;
};

}  // namespace eng
