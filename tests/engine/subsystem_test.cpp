// Engine parts that take part in the frame (physics, tweens): their places in it.

#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/Subsystem.h"

namespace {

// Subsystems are built from an Engine& alone, so they reach the test's journal through this
// pointer, which each fixture sets anew before its test body runs.
Journal* gJournal = nullptr;

// Hook names are written out as "Recorder.", so a derived class logs under the same name.
class Recorder : public eng::Subsystem {
public:
    explicit Recorder(eng::Engine&) {}
    void fixedStep(float) override { gJournal->add("Recorder.fixedStep"); }
    void advance(float, float) override { gJournal->add("Recorder.advance"); }
    void collect() override { gJournal->add("Recorder.collect"); }
};

// Stands for a physics world whose contact hooks run game code that first uses another part.
class Toucher : public eng::Subsystem {
public:
    explicit Toucher(eng::Engine& engine) : engine_(engine) {}
    void fixedStep(float) override {
        gJournal->add("Toucher.fixedStep");
        // The first call adds a subsystem while fixed steps are being run; later calls find that
        // same one, so it is not stepped twice.
        engine_.subsystem<Recorder>();
    }

private:
    eng::Engine& engine_;
};

// Created after Toucher, it shows that subsystems behind the one that adds another still get their
// step.
class Bystander : public eng::Subsystem {
public:
    explicit Bystander(eng::Engine&) {}
    void fixedStep(float) override { gJournal->add("Bystander.fixedStep"); }
};

// The engine calls only the hooks a class declares; hooks of a class in between count.
class RecorderKind : public Recorder {
public:
    using Recorder::Recorder;
};
static_assert(eng::declaresFixedStep<Bystander>() && !eng::declaresAdvance<Bystander>() &&
              !eng::declaresCollect<Bystander>() && !eng::declaresSceneStarted<Bystander>());
static_assert(eng::declaresFixedStep<RecorderKind>() && eng::declaresAdvance<RecorderKind>() &&
              eng::declaresCollect<RecorderKind>());

// The coroutine keeps a reference to the probe, which therefore has to outlive the wait.
eng::Sequence noteNextFrame(Probe& p) {
    co_await eng::nextFrame();
    p.note("sequence");
}

}  // namespace

using Lines = std::vector<std::string>;

class Subsystems : public ProbeFixture {
protected:
    Subsystems() { gJournal = &journal; }
};

TEST_F(Subsystems, StepAdvanceAndCollectAtTheirPlacesInTheFrame) {
    engine->subsystem<Recorder>();
    Probe& p = probe("P");
    p.startSequence(noteNextFrame(p));
    p.invoke([&p] { p.note("invoke"); }, 0);
    // Drops what the setup noted, so that the comparison holds this frame's lines alone.
    journal.take();
    // 0.02 s is exactly one fixed step, so each fixed hook appears once.
    frames(1, 0.02);
    EXPECT_EQ(journal.take(), (Lines{"P.start", "P.fixedUpdate", "Recorder.fixedStep", "P.update", "P.sequence",
                                     "Recorder.advance", "P.invoke", "Recorder.collect"}));
}

TEST_F(Subsystems, HooksDeclaredByAClassInBetweenAreCalled) {
    engine->subsystem<RecorderKind>();
    frames(1, 0.02);
    EXPECT_EQ(journal.take(), (Lines{"Recorder.fixedStep", "Recorder.advance", "Recorder.collect"}));
}

TEST_F(Subsystems, OneFirstUsedDuringAFixedStepJoinsTheFrameSafely) {
    engine->subsystem<Toucher>();
    engine->subsystem<Bystander>();
    frames(1, 0.02);
    // Recorder comes last because it was created last, yet it takes part from this very frame.
    EXPECT_EQ(journal.take(), (Lines{"Toucher.fixedStep", "Bystander.fixedStep", "Recorder.fixedStep",
                                     "Recorder.advance", "Recorder.collect"}));
    // A second frame gives the same list: Recorder was neither added again nor moved.
    frames(1, 0.02);
    EXPECT_EQ(journal.take(), (Lines{"Toucher.fixedStep", "Bystander.fixedStep", "Recorder.fixedStep",
                                     "Recorder.advance", "Recorder.collect"}));
}
