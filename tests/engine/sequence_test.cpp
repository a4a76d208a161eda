// Sequences end with their object's activity, and may end themselves while they run.

#include <gtest/gtest.h>

#include "Probe.h"

namespace {

// Sets its flag when the coroutine frame that holds it is destroyed.
struct FrameGone {
    // Points to a variable outside the coroutine, which must outlive the coroutine's frame because
    // the destructor writes through it.
    bool* flag;
    ~FrameGone() { *flag = true; }
};

// Never returns by itself, so `gone` can turn true only when somebody destroys the frame. The
// first tick comes when the sequence is started, not when this function is called.
eng::Sequence countFrames(int* ticks, bool* gone) {
    FrameGone guard{gone};
    for (;;) {
        ++*ticks;
        co_await eng::nextFrame();
    }
}

using StopAction = std::function<void(Probe&)>;

struct StopCase {
    const char* name;
    StopAction stop;
};

// Four ways to end a sequence. The first two leave the object alive, the third destroys it, and
// the last destroys only the behaviour.
const StopCase kStops[] = {
    {"stopAllSequences", [](Probe& p) { p.stopAllSequences(); }},
    {"deactivate", [](Probe& p) { p.gameObject().setActive(false); }},
    {"destroyObject", [](Probe& p) { eng::destroy(p.gameObject()); }},
    {"destroyBehaviour", [](Probe& p) { p.gameObject().world().destroy(p); }},
};

// Stops itself (through `stop`) in its second step; what follows must never run.
eng::Sequence stopSelf(Probe& p, StopAction stop, int* ranAfterStop, bool* gone) {
    // `stop` is a parameter taken by value, so it is stored in the coroutine's frame like this
    // guard and is still there after a wait.
    FrameGone guard{gone};
    co_await eng::nextFrame();
    // This may destroy the behaviour that owns the running sequence. The frame has to last until
    // the next co_await, where control leaves it.
    stop(p);
    co_await eng::nextFrame();
    ++*ranAfterStop;
}

// Has no wait in it, so it runs from start to end inside the startSequence call that receives it.
eng::Sequence stopAtOnce(Probe& p, StopAction stop, bool* gone) {
    FrameGone guard{gone};
    stop(p);
    co_return;
}

// Starts an inner sequence that stops everything on the object while the outer one is still
// in the middle of its step (inside startSequence).
eng::Sequence outerStartingStopper(Probe& p, StopAction stop, int* ranAfterStop, bool* innerGone,
                                   bool* outerGone, bool* goneMidStep) {
    // The results go through pointers to the test's own variables, since the test reads them after
    // this frame is gone.
    FrameGone guard{outerGone};
    co_await eng::nextFrame();
    p.startSequence(stopAtOnce(p, stop, innerGone));
    // Still running here, so this frame must still exist.
    *goneMidStep = *outerGone;
    co_await eng::nextFrame();
    ++*ranAfterStop;
}

}  // namespace

class Sequences : public ProbeFixture {};

TEST_F(Sequences, EndForGoodWhenTheirObjectStopsBeing) {
    for (const StopCase& c : kStops) {
        SCOPED_TRACE(c.name);
        Probe& p = probe(c.name);
        // After a destroying case `p` refers to nothing valid; this Ref tells whether it may still
        // be used.
        const eng::Ref<Probe> ref = &p;
        int ticks = 0;
        bool gone = false;
        p.startSequence(countFrames(&ticks, &gone));
        frames(2);
        // One tick at once inside startSequence and one for each of the two frames: 1 + 2 = 3.
        EXPECT_EQ(ticks, 3);

        c.stop(p);
        // Checked with no frame in between: a sequence that is waiting is destroyed by the stop
        // itself.
        EXPECT_TRUE(gone);
        frames(2);
        // Coming back does not resume a stopped sequence.
        if (ref) p.gameObject().setActive(true);
        frames(2);
        EXPECT_EQ(ticks, 3);
    }
}

TEST_F(Sequences, StartedOnAnInactiveObjectNeverRun) {
    Probe& p = probe("Sleeper");
    p.gameObject().setActive(false);
    int ticks = 0;
    bool gone = false;
    // Starting on an inactive object drops the sequence rather than keeping it for later:
    // activating the object next brings no tick, not even the first.
    p.startSequence(countFrames(&ticks, &gone));
    p.gameObject().setActive(true);
    frames(2);
    EXPECT_EQ(ticks, 0);
}

TEST_F(Sequences, StoppingItselfWhileRunningIsSafe) {
    for (const StopCase& c : kStops) {
        SCOPED_TRACE(c.name);
        Probe& p = probe(std::string("Self-") + c.name);
        int ranAfterStop = 0;
        bool gone = false;
        p.startSequence(stopSelf(p, c.stop, &ranAfterStop, &gone));
        // The stop happens in the first frame; the other two give a sequence that wrongly lived on
        // the chance to raise ranAfterStop.
        frames(3);
        EXPECT_TRUE(gone);
        EXPECT_EQ(ranAfterStop, 0);
    }
}

TEST_F(Sequences, InnerSequenceStoppingItsRunningOuterIsSafe) {
    for (const StopCase& c : kStops) {
        SCOPED_TRACE(c.name);
        Probe& p = probe(std::string("Nested-") + c.name);
        int ranAfterStop = 0;
        bool innerGone = false, outerGone = false, goneMidStep = false;
        p.startSequence(outerStartingStopper(p, c.stop, &ranAfterStop, &innerGone, &outerGone, &goneMidStep));
        frames(4);
        // Copied by the outer sequence right after the inner one had stopped it: false means its
        // frame was kept while it still ran, and outerGone below that it was freed afterwards.
        EXPECT_FALSE(goneMidStep);
        EXPECT_TRUE(innerGone);
        EXPECT_TRUE(outerGone);
        EXPECT_EQ(ranAfterStop, 0);
        EXPECT_FALSE(logged("Exception"));
    }
}

TEST_F(Sequences, AndDelayedCallsSurviveWhatTheirOwnerGoesThrough) {
    struct Case {
        const char* name;
        StopAction action;
        bool sequenceGoesOn;
        bool delayedCallFires;
    };
    // Sequences and delayed calls follow different rules: deactivating the object ends the
    // sequence but lets the call fire, cancelInvokes does the reverse, disabling the behaviour
    // stops neither and destroying the object stops both.
    const Case cases[] = {
        {"behaviour disabled", [](Probe& p) { p.setEnabled(false); }, true, true},
        {"object deactivated", [](Probe& p) { p.gameObject().setActive(false); }, false, true},
        {"object destroyed", [](Probe& p) { eng::destroy(p.gameObject()); }, false, false},
        {"cancelInvokes", [](Probe& p) { p.cancelInvokes(); }, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Probe& p = probe(c.name);
        const eng::Ref<Probe> owner = &p;
        int ticks = 0;
        bool gone = false, fired = false;
        p.startSequence(countFrames(&ticks, &gone));
        p.invoke([&] { fired = true; }, 0.1f);
        frames(1);
        c.action(p);
        // Taken after the action, so the comparison sees only ticks from the 0.2 seconds that
        // follow, long enough for the call due at 0.1.
        const int ticksBefore = ticks;
        runFor(0.2);
        EXPECT_EQ(ticks > ticksBefore, c.sequenceGoesOn);
        EXPECT_EQ(fired, c.delayedCallFires);
        // A surviving sequence or call holds pointers to this round's local variables, so its
        // owner must go before they do.
        if (owner) eng::destroy(owner->gameObject());
    }
}
