#pragma once
// The window and the renderer on it that a screen test draws into: on the offscreen video
// driver when there is no display.

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/GlRenderer.h"
#include "engine/window/Window.h"

struct ScreenDevices {
    std::unique_ptr<eng::Window> window;
    std::unique_ptr<eng::GlRenderer> renderer;

    // False when no window can be opened here; the reason is the engine log's last line.
    bool openWindow(eng::Engine& engine) {
        const char* display = std::getenv("DISPLAY");
        if ((!display || !*display) && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
        eng::WindowOptions options;
        options.vsync = false;
        window = eng::Window::open(options, engine.log());
        return window != nullptr;
    }
    // The renderer on the window, drawing the engine's frames; false with the reason in the log.
    bool openRenderer(eng::Engine& engine) {
        renderer = eng::GlRenderer::open(engine, *window);
        if (renderer) engine.setRenderer(renderer.get());
        return renderer != nullptr;
    }
    // Saves the window as <TRAILBLADE_TEST_SHOTS>/<file>.png when that folder is given, then shows it.
    void shoot(const std::string& file) {
        if (const char* dir = std::getenv("TRAILBLADE_TEST_SHOTS"); dir && *dir) {
            std::string error;
            window->saveScreenshot(std::string(dir) + "/" + file + ".png", error);
        }
        window->present();
    }
    // Lets go of the renderer before the engine and the window after it, as the game does.
    void close(std::unique_ptr<eng::Engine>& engine) {
        if (engine) engine->setRenderer(nullptr);
        renderer.reset();
        engine.reset();
        window.reset();
    }
};

// A test fixture (one with an `engine`) drawing into a window of its own; skipped where no
// window can be opened.
template <class Fixture>
class ScreenFixture : public Fixture {
protected:
    void SetUp() override {
        if (!screen_.openWindow(*this->engine)) GTEST_SKIP() << "no window can be opened here: " << this->engine->log().lines().back().text;
        ASSERT_TRUE(screen_.openRenderer(*this->engine)) << this->engine->log().lines().back().text;
    }
    void TearDown() override { screen_.close(this->engine); }

    ScreenDevices screen_;
};
