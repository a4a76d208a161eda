/*
 * Starts an engine for each test and advances it by explicit frame calls, so the game does not
 * move between a test's own statements.
 */
#include "support/EngineFixture.h"

#include "engine/scene/SceneManager.h"

EngineFixture::EngineFixture() { engine = startEngine(); }

EngineFixture::~EngineFixture() = default;

void EngineFixture::freshEngine(const eng::RunSwitches& switches) {
    // Assigning alone would start the new engine while the old one was still alive.
    engine.reset();
    GameStart start;
    start.switches = switches;
    engine = startEngine(start);
}

void EngineFixture::frames(int n, double dt) {
    for (int i = 0; i < n; ++i) engine->frame(dt);
}

void EngineFixture::runFor(double seconds, double dt) {
    // The small margin absorbs rounding in the repeated sum, so 0.5 s at 1/60 gives 30 frames and
    // not 31.
    for (double t = 0; t < seconds - 1e-9; t += dt) engine->frame(dt);
}

void EngineFixture::bootGame(const std::string& firstScene) {
    boot(*engine, firstScene);
    engine->frame(kFrame);
}

void EngineFixture::openScene(const std::string& name) {
    engine->scenes().loadScene(name);
    engine->frame(kFrame);
}

bool EngineFixture::logged(const std::string& text) const { return engine->log().contains(text); }
