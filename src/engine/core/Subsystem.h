#pragma once
// A part of the engine that takes part in the frame: physics worlds, tweens, audio.
// Created on first use through Engine::subsystem<T>(). The engine calls only the hooks its
// class declares (or a class between it and Subsystem does).

#include <type_traits>

namespace eng {

class Subsystem {
public:
    virtual ~Subsystem() = default;
    // One fixed step: advance the simulation by dt, then report contacts (frame step 4).
    virtual void fixedStep(float /*dt*/) {}
    // After the frame that loaded a scene has started it (end of frame step 3): the set-up
    // work the first step would otherwise do, done at load time so that play starts smoothly.
    virtual void sceneStarted() {}
    // After sequences and delayed calls (frame step 6): tweens and other timed effects.
    virtual void advance(float /*gameDt*/, float /*realDt*/) {}
    // Before a frame's objects are removed (frame step 8): drop what refers to dead objects.
    virtual void collect() {}
};

// Whether S, or a class between it and Subsystem, declares the hook (one declared private counts).
#define ENG_SUBSYSTEM_DECLARES(name, hook, type)                                          \
    template <class S>                                                                     \
    constexpr bool name() {                                                                \
        if constexpr (requires { &S::hook; }) return !std::is_same_v<decltype(&S::hook), type>; \
        else return true;                                                                  \
    }
ENG_SUBSYSTEM_DECLARES(declaresFixedStep, fixedStep, void (Subsystem::*)(float))
ENG_SUBSYSTEM_DECLARES(declaresSceneStarted, sceneStarted, void (Subsystem::*)())
ENG_SUBSYSTEM_DECLARES(declaresAdvance, advance, void (Subsystem::*)(float, float))
ENG_SUBSYSTEM_DECLARES(declaresCollect, collect, void (Subsystem::*)())
#undef ENG_SUBSYSTEM_DECLARES

// Draws the loaded scenes; absent when headless.
class FrameRenderer {
public:
    virtual ~FrameRenderer() = default;
    virtual void render() = 0;
};

}  // namespace eng
