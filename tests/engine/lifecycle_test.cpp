// The lifecycle of behaviours: which hooks run, when, and in which order.

#include <gtest/gtest.h>

#include "Probe.h"

using Lines = std::vector<std::string>;

class Lifecycle : public ProbeFixture {};

TEST_F(Lifecycle, HooksRunInBehaviourCreationOrderAndStartComesFirst) {
    Probe& a = probe("A");
    probe("B");
    // A second behaviour on A's object is younger than B, so it runs after B.
    a.gameObject().addComponent<Probe>(journal, "A2");
    EXPECT_EQ(journal.take(), (Lines{"A.awake", "A.onEnable", "B.awake", "B.onEnable", "A2.awake", "A2.onEnable"}));

    // 1/60 s is less than one fixed step: the first frame has no fixedUpdate.
    frames(1);
    EXPECT_EQ(journal.take(), (Lines{"A.start", "B.start", "A2.start", "A.update", "B.update", "A2.update"}));
    frames(1);
    EXPECT_EQ(journal.take(), (Lines{"A.fixedUpdate", "B.fixedUpdate", "A2.fixedUpdate", "A.update", "B.update",
                                     "A2.update"}));
}

TEST_F(Lifecycle, ObjectCreatedDuringUpdateWakesAtOnceAndStartsNextFrame) {
    probe("A", {{"update", once([&](Probe&) { probe("Late"); })}});
    frames(1);
    EXPECT_EQ(journal.take(), (Lines{"A.awake", "A.onEnable", "A.start", "A.update", "Late.awake", "Late.onEnable"}));
    frames(1);
    EXPECT_EQ(journal.take(), (Lines{"Late.start", "A.fixedUpdate", "Late.fixedUpdate", "A.update", "Late.update"}));
}

TEST_F(Lifecycle, InactiveObjectsWakeWhenFirstActivated) {
    eng::GameObject& parent = eng::createObject("Parent");
    parent.setActive(false);
    eng::GameObject& child = eng::createObject("Child", &parent);
    child.addComponent<Probe>(journal, "Child");
    parent.addComponent<Probe>(journal, "Parent");
    frames(3);
    EXPECT_TRUE(journal.take().empty());

    // Activation walks the hierarchy from the top; the frame's hooks go by creation order.
    parent.setActive(true);
    EXPECT_EQ(journal.take(), (Lines{"Parent.awake", "Parent.onEnable", "Child.awake", "Child.onEnable"}));
    frames(1);
    EXPECT_EQ(journal.take(), (Lines{"Child.start", "Parent.start", "Child.fixedUpdate", "Parent.fixedUpdate",
                                     "Child.update", "Parent.update"}));

    // Later activations only enable: awake and start run once in a behaviour's life.
    parent.setActive(false);
    EXPECT_EQ(journal.take(), (Lines{"Parent.onDisable", "Child.onDisable"}));
    frames(2);
    EXPECT_TRUE(journal.take().empty());
    parent.setActive(true);
    frames(1);
    EXPECT_EQ(journal.take(), (Lines{"Parent.onEnable", "Child.onEnable", "Child.update", "Parent.update"}));
}

TEST_F(Lifecycle, ObjectDestroyedInAwakeNeverStartsOrUpdates) {
    probe("Doomed", {{"awake", [](Probe& self) { eng::destroy(self.gameObject()); }}});
    frames(3);
    EXPECT_EQ(journal.take(), (Lines{"Doomed.awake", "Doomed.onDestroy", "Doomed.freed"}));
}

eng::Sequence tickEveryFrame(Probe& p) {
    for (;;) {
        p.note("tick");
        co_await eng::nextFrame();
    }
}

TEST_F(Lifecycle, DestroyEndsHooksAndHandlesAtOnceAndFreesAtFrameEnd) {
    eng::Ref<Probe> victim;
    eng::Ref<eng::GameObject> victimObject;
    bool refNullAtOnce = false;
    probe("Killer", {{"start", [](Probe& self) { self.startSequence(tickEveryFrame(self)); }},
                     {"update", [&](Probe&) {
                          if (engine->time().frameCount() != 2) return;
                          eng::destroy(victim->gameObject());
                          refNullAtOnce = !victim && !victimObject;
                      }}});
    Probe& v = probe("Victim");
    eng::createObject("VictimChild", &v.gameObject()).addComponent<Probe>(journal, "VictimChild");
    victim = &v;
    victimObject = &v.gameObject();
    frames(1);
    journal.take();

    frames(1);
    EXPECT_TRUE(refNullAtOnce);
    // The victim was due to update after the killer in this very frame, yet does not; its
    // memory goes at step 8, after this frame's sequences.
    EXPECT_EQ(journal.take(), (Lines{"Killer.fixedUpdate", "Victim.fixedUpdate", "VictimChild.fixedUpdate",
                                     "Killer.update", "Victim.onDisable", "Victim.onDestroy",
                                     "VictimChild.onDisable", "VictimChild.onDestroy", "Killer.tick",
                                     "Victim.freed", "VictimChild.freed"}));
    EXPECT_EQ(engine->world().find("VictimChild"), nullptr);
    frames(2);
    EXPECT_EQ(journal.take(), (Lines{"Killer.fixedUpdate", "Killer.update", "Killer.tick", "Killer.fixedUpdate",
                                     "Killer.update", "Killer.tick"}));
}

// Freed objects' places are taken by the next ones made: a handle to the old object must not
// come to point at the new.
TEST_F(Lifecycle, HandlesToADestroyedObjectStayNullWhenNewObjectsTakeItsPlace) {
    Probe& old = probe("Old");
    eng::GameObject* oldObject = &old.gameObject();
    const eng::Ref<Probe> oldProbe = &old;
    const eng::Ref<eng::GameObject> oldHandle = oldObject;
    eng::destroy(*oldObject);
    // Taken after the destruction, before the memory goes: null as well.
    EXPECT_FALSE(eng::Ref<eng::GameObject>(oldObject));
    frames(1);

    std::vector<eng::Ref<Probe>> fresh;
    for (int i = 0; i < 8; ++i) fresh.push_back(&probe("New" + std::to_string(i)));
    EXPECT_FALSE(oldProbe);
    EXPECT_FALSE(oldHandle);
    EXPECT_EQ(oldHandle, nullptr);
    for (const auto& r : fresh) EXPECT_TRUE(r);
}

TEST_F(Lifecycle, DestroyCalledAgainFromTheHooksOfADestroyRunsEachHookOnce) {
    using Make = std::function<eng::GameObject&()>;
    struct Case {
        const char* name;
        Make make;  // returns the object the test destroys
        Lines expected;
    };
    auto destroyObject = [](Probe& p) { eng::destroy(p.gameObject()); };
    auto destroyParent = [](Probe& p) { eng::destroy(*p.gameObject().parent()); };
    auto destroyItself = [](Probe& p) { p.gameObject().world().destroy(p); };
    auto parentAndChild = [this](Probe::Action childOnDestroy) -> Probe& {
        Probe& parent = probe("P");
        return eng::createObject("C", &parent.gameObject())
            .addComponent<Probe>(journal, "C", std::map<std::string, Probe::Action>{{"onDestroy", childOnDestroy}});
    };
    const Case cases[] = {
        {"onDisable destroys its object", [&]() -> eng::GameObject& {
             return probe("A", {{"onDisable", destroyObject}}).gameObject();
         }, {"A.onDisable", "A.onDestroy"}},
        {"onDestroy destroys its object", [&]() -> eng::GameObject& {
             return probe("A", {{"onDestroy", destroyObject}}).gameObject();
         }, {"A.onDisable", "A.onDestroy"}},
        {"onDestroy destroys its behaviour", [&]() -> eng::GameObject& {
             return probe("A", {{"onDestroy", destroyItself}}).gameObject();
         }, {"A.onDisable", "A.onDestroy"}},
        {"a child's onDestroy destroys the parent being destroyed", [&]() -> eng::GameObject& {
             return *parentAndChild(destroyParent).gameObject().parent();
         }, {"P.onDisable", "P.onDestroy", "C.onDisable", "C.onDestroy"}},
        {"a destroyed child's onDestroy destroys its parent", [&]() -> eng::GameObject& {
             return parentAndChild(destroyParent).gameObject();
         }, {"C.onDisable", "C.onDestroy", "P.onDisable", "P.onDestroy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::GameObject& doomed = c.make();
        frames(1);
        journal.take();
        eng::destroy(doomed);
        EXPECT_EQ(journal.take(), c.expected);
        frames(1);
        EXPECT_TRUE(engine->world().objects().empty());
        journal.take();
    }
}

TEST_F(Lifecycle, SwitchesDuringAPassTakeEffectForTheBehavioursNotYetCalled) {
    // Old is created before the switcher, Young after it; both are started and then switched
    // off. In one update the switcher turns both on: Young (still ahead) updates at once, Old
    // (already passed) from the next frame. Switching off works the same way round.
    Probe& old = probe("Old");
    Probe& switcher = probe("Switcher");
    Probe& young = probe("Young");
    frames(1);
    old.gameObject().setActive(false);
    young.setEnabled(false);
    frames(1);
    journal.take();

    switcher.on("update", once([&](Probe&) {
        old.gameObject().setActive(true);
        young.setEnabled(true);
    }));
    frames(1, 0);
    EXPECT_EQ(journal.take(), (Lines{"Switcher.update", "Old.onEnable", "Young.onEnable", "Young.update"}));
    frames(1, 0);
    EXPECT_EQ(journal.take(), (Lines{"Old.update", "Switcher.update", "Young.update"}));

    switcher.on("update", once([&](Probe&) {
        old.setEnabled(false);
        young.gameObject().setActive(false);
    }));
    frames(1, 0);
    EXPECT_EQ(journal.take(), (Lines{"Old.update", "Switcher.update", "Old.onDisable", "Young.onDisable"}));
}

TEST_F(Lifecycle, LeavingAndComingBackInOnePassKeepsEachBehavioursTurn) {
    // The pass keeps a leaver's place until it ends: one that comes back before its turn is
    // called once, one already called is not called again, and so many leaving at once (a
    // level of them destroyed) leave the others their turns.
    Probe& old = probe("Old");
    Probe& switcher = probe("Switcher");
    Probe& young = probe("Young");
    std::vector<Probe*> crowd;
    for (int i = 0; i < 40; ++i) crowd.push_back(&probe("Crowd" + std::to_string(i)));
    Probe& last = probe("Last");
    frames(1);
    journal.take();

    switcher.on("update", once([&](Probe&) {
        old.setEnabled(false);
        old.setEnabled(true);
        young.setEnabled(false);
        young.setEnabled(true);
        for (Probe* p : crowd) eng::destroy(p->gameObject());
    }));
    frames(1, 0);
    Lines expected{"Old.update", "Switcher.update", "Old.onDisable", "Old.onEnable", "Young.onDisable", "Young.onEnable"};
    for (int i = 0; i < 40; ++i)
        for (const char* hook : {".onDisable", ".onDestroy"}) expected.push_back("Crowd" + std::to_string(i) + hook);
    expected.insert(expected.end(), {"Young.update", "Last.update"});
    for (int i = 0; i < 40; ++i) expected.push_back("Crowd" + std::to_string(i) + ".freed");
    EXPECT_EQ(journal.take(), expected);
    frames(1, 0);
    EXPECT_EQ(journal.take(), (Lines{"Old.update", "Switcher.update", "Young.update", "Last.update"}));
    (void)last;
}

TEST_F(Lifecycle, ReparentingUnderAnInactiveParentPausesTheFrameHooksWithoutDisabling) {
    eng::GameObject& shelf = eng::createObject("Shelf");
    shelf.setActive(false);
    Probe& item = probe("Item");
    frames(2);
    journal.take();

    item.transform().setParent(&shelf.transform());
    EXPECT_FALSE(item.gameObject().activeInHierarchy());
    EXPECT_FALSE(item.isActiveAndEnabled());
    frames(2);
    EXPECT_TRUE(journal.take().empty());

    item.transform().setParent(nullptr);
    EXPECT_TRUE(item.isActiveAndEnabled());
    frames(1, 0);
    EXPECT_EQ(journal.take(), (Lines{"Item.update"}));

    // A child created under the inactive object is asleep until the shelf is switched on.
    item.transform().setParent(&shelf.transform());
    eng::createObject("Inner", &item.gameObject()).addComponent<Probe>(journal, "Inner");
    frames(1, 0);
    EXPECT_TRUE(journal.take().empty());
    shelf.setActive(true);
    frames(1, 0);
    EXPECT_EQ(journal.take(), (Lines{"Inner.awake", "Inner.onEnable", "Inner.start", "Item.update", "Inner.update"}));
}

namespace {
// Only start: never in the update passes, yet started like any other.
struct StartsOnly : eng::Behaviour {
    explicit StartsOnly(Journal& j) : journal(j) {}
    void start() override { journal.add("StartsOnly.start"); }
    Journal& journal;
};
// Inherits its update from a class between it and Behaviour.
struct InheritsUpdate : Probe {
    using Probe::Probe;
};
static_assert(!eng::declaresUpdate<StartsOnly>() && !eng::declaresFixedUpdate<StartsOnly>());
static_assert(eng::declaresUpdate<InheritsUpdate>() && eng::declaresFixedUpdate<InheritsUpdate>());
}  // namespace

TEST_F(Lifecycle, BehavioursWithoutFrameHooksStillStartAndInheritedHooksRun) {
    eng::createObject("S").addComponent<StartsOnly>(journal);
    eng::createObject("I").addComponent<InheritsUpdate>(journal, "I");
    journal.take();
    frames(2);
    EXPECT_EQ(journal.take(), (Lines{"StartsOnly.start", "I.start", "I.update", "I.fixedUpdate", "I.update"}));
}
