// Game time, real time, the fixed step and the time scale, as waits and hooks see them.

#include <gtest/gtest.h>

#include "Probe.h"

namespace {

// The flag is written on resumption, so what `done` points to must live at least as long as the
// sequence may wait.
eng::Sequence afterGameTime(float seconds, bool* done) {
    co_await eng::wait(seconds);
    *done = true;
}

eng::Sequence afterRealTime(float seconds, bool* done) {
    co_await eng::waitReal(seconds);
    *done = true;
}

eng::Sequence afterFrame(bool* done) {
    co_await eng::nextFrame();
    *done = true;
}

// Parentheses ask for n copies of the value; braces would mean a list of two elements.
std::vector<double> repeat(int n, double seconds) { return std::vector<double>(n, seconds); }

}  // namespace

class TimeTest : public ProbeFixture {};

// One run: the frame lengths fed in, then the totals and the last frame's deltas expected after
// it.
struct FixedStepCase {
    const char* name;
    std::vector<double> frameTimes;
    float timeScale;
    int fixedSteps;
    double gameTime;
    float lastDeltaTime;
    float lastUnscaledDeltaTime;
};

TEST_F(TimeTest, FixedStepsFollowScaledTimeThroughAnAccumulator) {
    // Steps are whole multiples of 0.02 s of scaled time. The stall gives 1/3 s, so 16 steps (0.32
    // s) with 0.0133 s left; a further 1/60 s makes 0.03 s, enough for the 17th. Only game time is
    // cut: the unscaled delta stays 1 s.
    const FixedStepCase cases[] = {
        {"60 frames of 1/60 s", repeat(60, 1.0 / 60), 1, 50, 1.0, 1.0f / 60, 1.0f / 60},
        {"10 frames of 0.05 s", repeat(10, 0.05), 1, 25, 0.5, 0.05f, 0.05f},
        {"a 1 s stall is cut to 1/3 s", {1.0}, 1, 16, 1.0 / 3, 1.0f / 3, 1.0f},
        {"the stall's remainder carries over", {1.0, 1.0 / 60}, 1, 17, 1.0 / 3 + 1.0 / 60, 1.0f / 60, 1.0f / 60},
        {"half speed", repeat(60, 1.0 / 60), 0.5f, 25, 0.5, 1.0f / 120, 1.0f / 60},
        {"paused", repeat(60, 1.0 / 60), 0, 0, 0, 0, 1.0f / 60},
    };
    for (const FixedStepCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Assigning the new engine directly would build it while the old one still exists. Free
        // functions such as eng::time() name no engine, so the old one goes first.
        engine.reset();
        engine = std::make_unique<eng::Engine>();
        engine->time().setTimeScale(c.timeScale);
        int steps = 0;
        bool fixedDeltaSeen = true;
        // Inside a fixed step deltaTime() reads the step's length, not the frame's. With no steps,
        // as when paused, the flag simply stays true.
        probe("Counter", {{"fixedUpdate", [&](Probe&) {
                               ++steps;
                               fixedDeltaSeen = fixedDeltaSeen && eng::time().deltaTime() == 0.02f;
                           }}});
        double realTime = 0;
        for (double dt : c.frameTimes) {
            engine->frame(dt);
            realTime += dt;
        }
        EXPECT_EQ(steps, c.fixedSteps);
        EXPECT_TRUE(fixedDeltaSeen);
        const eng::Time& t = engine->time();
        // Game time gets a wider tolerance than real time, whose sum is repeated here in double
        // with the same frame lengths.
        EXPECT_NEAR(t.time(), c.gameTime, 1e-5);
        EXPECT_NEAR(t.unscaledTime(), realTime, 1e-9);
        EXPECT_FLOAT_EQ(t.deltaTime(), c.lastDeltaTime);
        EXPECT_FLOAT_EQ(t.unscaledDeltaTime(), c.lastUnscaledDeltaTime);
    }
}

TEST_F(TimeTest, TimeScaleZeroFreezesGameTimeButNotRealTime) {
    bool gameWaitDone = false, realWaitDone = false, invoked = false;
    int updates = 0, fixedUpdates = 0;
    // All three waits begin in the first frame, when the scale is already zero, so none of them
    // gains any game time before the freeze.
    probe("Clock", {{"start", [&](Probe& p) {
                         p.startSequence(afterGameTime(0.5f, &gameWaitDone));
                         p.startSequence(afterRealTime(0.5f, &realWaitDone));
                         p.invoke([&] { invoked = true; }, 0.5f);
                     }},
                    {"update", [&](Probe&) { ++updates; }},
                    {"fixedUpdate", [&](Probe&) { ++fixedUpdates; }}});
    engine->time().setTimeScale(0);
    runFor(1.0);
    EXPECT_TRUE(realWaitDone);
    EXPECT_FALSE(gameWaitDone);
    EXPECT_FALSE(invoked);
    EXPECT_EQ(fixedUpdates, 0);
    // Updates go on at scale zero, one for each of the 60 frames in a second.
    EXPECT_EQ(updates, 60);

    engine->time().setTimeScale(1);
    // The frozen second counted for nothing: 0.45 s of game time is still short of 0.5 s, and the
    // next 0.1 s brings it to 0.55 s.
    runFor(0.45);
    EXPECT_FALSE(gameWaitDone);
    EXPECT_FALSE(invoked);
    runFor(0.1);
    EXPECT_TRUE(gameWaitDone);
    EXPECT_TRUE(invoked);
}

// `begin` starts one kind of wait and sets the flag when it ends; `framesLater` counts from the
// frame in which it was begun.
struct WaitCase {
    const char* name;
    std::function<void(Probe&, bool*)> begin;
    int framesLater;
    double frameTime = 1.0 / 60;
};

TEST_F(TimeTest, EveryWaitLastsAtLeastOneFrame) {
    // At 1/60 s a frame, 0.02 s is not reached after one frame (0.0167 s) but is after two (0.033
    // s), and 0.05 s takes exactly three.
    const WaitCase cases[] = {
        {"wait(0)", [](Probe& p, bool* d) { p.startSequence(afterGameTime(0, d)); }, 1},
        {"waitReal(0)", [](Probe& p, bool* d) { p.startSequence(afterRealTime(0, d)); }, 1},
        {"nextFrame", [](Probe& p, bool* d) { p.startSequence(afterFrame(d)); }, 1},
        {"invoke after 0 s", [](Probe& p, bool* d) { p.invoke([d] { *d = true; }, 0); }, 1},
        {"wait(0.02)", [](Probe& p, bool* d) { p.startSequence(afterGameTime(0.02f, d)); }, 2},
        {"wait(0.05)", [](Probe& p, bool* d) { p.startSequence(afterGameTime(0.05f, d)); }, 3},
        // Five float frames of 0.02 s add up to a hair under 0.1; they still count as 0.1.
        {"wait(0.1) at 0.02 s frames", [](Probe& p, bool* d) { p.startSequence(afterGameTime(0.1f, d)); }, 5, 0.02},
        {"waitReal(0.05)", [](Probe& p, bool* d) { p.startSequence(afterRealTime(0.05f, d)); }, 3},
        {"invoke after 0.05 s", [](Probe& p, bool* d) { p.invoke([d] { *d = true; }, 0.05f); }, 3},
    };
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(c.name);
        bool done = false;
        unsigned long doneAt = 0;
        // Without once() every update would begin another wait, and the flag could be set by a
        // later one.
        Probe& p = probe(c.name, {{"update", once([&](Probe& self) { c.begin(self, &done); })}});
        frames(1, c.frameTime);
        // The frame just run held the update that began the wait, so its number is the zero point.
        const unsigned long begunAt = engine->time().frameCount();
        EXPECT_FALSE(done);
        // Ten frames are twice the longest wait listed; a wait that never ends fails the check
        // below instead of hanging the test.
        for (int i = 0; i < 10 && !done; ++i) {
            frames(1, c.frameTime);
            doneAt = engine->time().frameCount();
        }
        EXPECT_TRUE(done);
        EXPECT_EQ(doneAt - begunAt, static_cast<unsigned long>(c.framesLater));
        // The probe's hooks and waits point to this round's locals, so it is not kept for the next
        // case.
        eng::destroy(p.gameObject());
    }
}
