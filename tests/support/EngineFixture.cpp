#include "support/EngineFixture.h"

#include "Boot.h"
#include "engine/scene/SceneManager.h"

EngineFixture::EngineFixture() {
    registerAll();
    engine = std::make_unique<eng::Engine>();
}

EngineFixture::~EngineFixture() = default;

void EngineFixture::freshEngine() {
    engine.reset();
    engine = std::make_unique<eng::Engine>();
}

void EngineFixture::frames(int n, double dt) {
    for (int i = 0; i < n; ++i) engine->frame(dt);
}

void EngineFixture::runFor(double seconds, double dt) {
    for (double t = 0; t < seconds - 1e-9; t += dt) engine->frame(dt);
}

void EngineFixture::bootGame(const BootOptions& options) {
    boot(*engine, options);
    engine->frame(kFrame);
}

void EngineFixture::openScene(const std::string& name) {
    engine->scenes().loadScene(name);
    engine->frame(kFrame);
}

bool EngineFixture::logged(const std::string& text) const { return engine->log().contains(text); }
