#pragma once
// The game in a window of its own for the drawing benchmarks: the engine booted as the
// application boots it, a window without vsync (frames as fast as the machine draws) and
// the renderer on it.

#include <memory>
#include <string>

#include "Boot.h"
#include "engine/core/Engine.h"
#include "engine/render/GlRenderer.h"
#include "engine/window/Window.h"

struct GameOnScreen {
    std::unique_ptr<eng::Window> window;
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<eng::GlRenderer> renderer;
    std::string error;  // why there is no renderer, when there is none

    // False, with the reason in `error`, when no window or renderer can be opened here. The
    // renderer is not yet set on the engine, so the caller can settle its scene undrawn.
    bool open() {
        eng::WindowOptions wo;
        wo.vsync = false;
        engine = startEngine();
        window = eng::Window::open(wo, engine->log());
        if (window) renderer = eng::GlRenderer::open(*engine, *window);
        if (!renderer) error = engine->log().lines().back().text;
        return renderer != nullptr;
    }

    // Draws and shows one frame, adds its figures to `sum` and gives them back.
    const eng::RenderStats& drawFrame(eng::RenderStats& sum) {
        renderer->render();
        window->present();
        const eng::RenderStats& s = renderer->stats();
        sum.drawCalls += s.drawCalls;
        sum.triangles += s.triangles;
        sum.meshCalls += s.meshCalls;
        sum.spriteCalls += s.spriteCalls;
        sum.uiCalls += s.uiCalls;
        return s;
    }
    ~GameOnScreen() {
        renderer.reset();
        engine.reset();
    }
};
