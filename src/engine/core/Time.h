#pragma once
// Frame time: the global time scale, scaled and unscaled frame durations, the fixed step.

namespace eng {

class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    // Longer frames are cut to this for game time, so a stall does not launch the physics.
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }

    float deltaTime() const { return deltaTime_; }                // game time of this frame
    float unscaledDeltaTime() const { return unscaledDeltaTime_; } // real time of this frame
    float fixedDeltaTime() const { return kFixedDeltaTime; }
    double time() const { return time_; }                          // game time since start
    double unscaledTime() const { return unscaledTime_; }          // real time since start
    double realtimeSinceStartup() const { return unscaledTime_; }
    unsigned long frameCount() const { return frameCount_; }
    // Inside fixedUpdate, deltaTime() reads the fixed step, as game code expects.
    bool inFixedStep() const { return inFixedStep_; }

private:
    friend class Engine;
    float timeScale_ = 1.0f;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    double fixedAccumulator_ = 0;
    unsigned long frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace eng
