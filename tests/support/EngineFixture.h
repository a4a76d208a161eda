#pragma once
// A headless engine started as the application starts one, with an in-memory store; frames
// advance by a fixed step so that tests are repeatable.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Boot.h"
#include "engine/core/Engine.h"

class EngineFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    EngineFixture();
    ~EngineFixture() override;

    // Replaces the engine with a new one started with `switches` (the old one goes first: one
    // engine is current at a time).
    void freshEngine(const eng::RunSwitches& switches = {});
    // Runs `n` frames of `dt` real seconds each.
    void frames(int n, double dt = kFrame);
    // Runs frames until `seconds` of real time have passed.
    void runFor(double seconds, double dt = kFrame);
    // Boots the game as the application does and runs its first frame; `firstScene` as boot().
    void bootGame(const std::string& firstScene = "");
    // Loads a registered scene the way the game does and runs the frame that builds it.
    void openScene(const std::string& name);
    // True when some log line contains `text`.
    bool logged(const std::string& text) const;

    std::unique_ptr<eng::Engine> engine;
};
