// An exception thrown from game code in any hook is logged with its object, and the frame goes on.

#include <gtest/gtest.h>

#include <stdexcept>

#include "Probe.h"

namespace {

// Waits a frame before throwing, so the exception comes up when the sequence is resumed and is
// logged as "sequence", not under the start hook that launched it.
eng::Sequence throwNextFrame() {
    co_await eng::nextFrame();
    throw std::runtime_error("boom");
}

[[noreturn]] void boom(Probe&) { throw std::runtime_error("boom"); }

struct ThrowCase {
    const char* hook;  // as the log line names it
    std::map<std::string, Probe::Action> actions;
};

}  // namespace

using Lines = std::vector<std::string>;

class HookExceptions : public ProbeFixture {};

TEST_F(HookExceptions, AreLoggedWithTheObjectAndTheFrameGoesOn) {
    const ThrowCase cases[] = {
        {"awake", {{"awake", once(boom)}}},
        {"onEnable", {{"onEnable", once(boom)}}},
        {"start", {{"start", once(boom)}}},
        {"update", {{"update", once(boom)}}},
        {"fixedUpdate", {{"fixedUpdate", once(boom)}}},
        {"sequence", {{"start", [](Probe& p) { p.startSequence(throwNextFrame()); }}}},
        {"invoke", {{"start", [](Probe& p) { p.invoke([] { throw std::runtime_error("boom"); }, 0); }}}},
    };
    for (const ThrowCase& c : cases) {
        SCOPED_TRACE(c.hook);
        // Cleared before the probe exists, because awake runs, and may throw, while the component
        // is being added.
        engine->log().clearLines();
        Probe& faulty = probe("Faulty", c.actions);
        eng::createObject("Child", &faulty.gameObject()).addComponent<Probe>(journal, "Child");
        probe("Witness");
        journal.take();
        frames(3);

        const auto& lines = engine->log().lines();
        // once() keeps this at one line: without it the update case would throw in each of the
        // three frames.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].kind, eng::LogKind::Exception);
        EXPECT_EQ(lines[0].text, std::string("Exception in \"Faulty\" (Probe.") + c.hook + "): boom");
        EXPECT_EQ(lines[0].stackTrace, std::string("Faulty Probe.") + c.hook);
        // Everyone, the faulty behaviour included, goes on with every frame.
        const Lines seen = journal.take();
        // A probe notes a hook before it runs the action, so the update that throws is counted
        // too.
        for (const char* who : {"Faulty", "Child", "Witness"})
            EXPECT_EQ(std::count(seen.begin(), seen.end(), std::string(who) + ".update"), 3) << who;
        // The cases share one engine. A Witness left over would write under the same label and
        // make the next count 6 instead of 3.
        eng::destroy(faulty.gameObject());
        eng::destroy(*engine->world().find("Witness"));
    }
}
