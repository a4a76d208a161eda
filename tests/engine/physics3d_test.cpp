// 3D physics: bodies falling and resting, the kinematic switch, locked axes, teleports, and
// contacts reported to the behaviours of both objects.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneFile.h"
#include "support/ContactLines.h"
#include "support/EngineFixture.h"

using eng::Vec3;

namespace {

// Writes "label.phase:other" for every contact hook it receives.
class ContactLog : public eng::Behaviour {
public:
    ContactLog(Lines& lines, std::string label) : lines_(lines), label_(std::move(label)) {}

    // Runs inside the contact hook, right after its line is written. Left empty, it is skipped.
    std::function<void(ContactLog&, const std::string& phase)> action;
    // Runs in the frame's update and not in a contact hook, which lets a test destroy an object at
    // that other point of the frame.
    std::function<void(ContactLog&)> onUpdate;
    Vec3 lastNormal;

    void update() override {
        if (onUpdate) onUpdate(*this);
    }

    void onTriggerEnter(eng::Collider& c) override { note("triggerEnter", c.gameObject().name()); }
    void onTriggerStay(eng::Collider& c) override { note("triggerStay", c.gameObject().name()); }
    void onTriggerExit(eng::Collider& c) override { note("triggerExit", c.gameObject().name()); }
    void onCollisionEnter(const eng::Collision& c) override { collision("collisionEnter", c); }
    void onCollisionStay(const eng::Collision& c) override { collision("collisionStay", c); }
    void onCollisionExit(const eng::Collision& c) override { collision("collisionExit", c); }

private:
    void collision(const std::string& phase, const eng::Collision& c) {
        // Copied in every phase, the exit included, so a test has to read it while the contact
        // lasts.
        lastNormal = c.normal;
        note(phase, c.gameObject->name());
    }
    void note(const std::string& phase, const std::string& other) {
        // Written before the action runs: an object that destroys itself on enter still leaves its
        // enter line.
        lines_.push_back(label_ + "." + phase + ":" + other);
        if (action) action(*this, phase);
    }

    Lines& lines_;
    std::string label_;
};

// Contacts reach only the behaviours that declare a contact hook; the check sees through
// classes in between.
struct UpdatesOnly : eng::Behaviour {
    // Overriding a hook that has nothing to do with contacts must not make the class count as a
    // listener.
    void update() override {}
};
// Declares no hook itself and inherits them all, which is the case a check of the class's own
// members alone would miss.
struct HearsThroughItsBase : ContactLog {
    using ContactLog::ContactLog;
};
// Checked while compiling: a wrong answer stops the build instead of failing a test.
static_assert(eng::declares3DContacts<ContactLog>() && eng::declares3DContacts<HearsThroughItsBase>());
static_assert(!eng::declares3DContacts<UpdatesOnly>() && !eng::declares3DContacts<eng::Rigidbody>() &&
              !eng::declares3DContacts<eng::BoxCollider>());

}  // namespace

class PhysicsTest : public EngineFixture {
protected:
    // Ends the engine while `lines` still exists. Members are destroyed after this body has run,
    // and the logs in the engine hold a reference to that vector.
    ~PhysicsTest() override { engine.reset(); }

    // A static slab whose top is at height `top`.
    eng::GameObject& ground(float top = 0) {
        eng::GameObject& g = eng::createObject("Ground");
        // The slab is 1 thick and centred on the object, so the centre lies half a unit under the
        // wanted top.
        g.transform().setPosition({0, top - 0.5f, 0});
        g.addComponent<eng::BoxCollider>().size = {40, 1, 40};
        return g;
    }

    // Hands back the body, from which tests reach the object and its transform. `at` is the
    // centre: a box of the default size rests 0.5 above its support.
    eng::Rigidbody& box(const std::string& name, Vec3 at, Vec3 size = {1, 1, 1}) {
        eng::GameObject& o = eng::createObject(name);
        o.transform().setPosition(at);
        o.addComponent<eng::BoxCollider>().size = size;
        return o.addComponent<eng::Rigidbody>();
    }

    // All logs of a test write into the one `lines`, so the order between objects can be checked
    // as well as the order within one.
    ContactLog& log(eng::GameObject& o, const std::string& label) { return o.addComponent<ContactLog>(lines, label); }

    Lines lines;
};

TEST_F(PhysicsTest, BodiesFallAndRestOnStaticGroundAtTheirHeight) {
    struct Case {
        const char* what;
        std::function<void(eng::GameObject&)> shape;
        // Height of the object's position at rest, which is the shape's centre unless the collider
        // has an offset.
        float restHeight;
    };
    const Case cases[] = {
        {"box", [](eng::GameObject& o) { o.addComponent<eng::BoxCollider>().size = {1, 2, 1}; }, 1.0f},
        {"sphere", [](eng::GameObject& o) { o.addComponent<eng::SphereCollider>().radius = 0.3f; }, 0.3f},
        {"capsule",
         [](eng::GameObject& o) {
             auto& c = o.addComponent<eng::CapsuleCollider>();
             // The height includes the round ends: standing on the ground, the centre is at 3 / 2
             // = 1.5.
             c.height = 3;
             c.radius = 0.4f;
         },
         1.5f},
        {"offset box",
         [](eng::GameObject& o) {
             auto& c = o.addComponent<eng::BoxCollider>();
             // The shape sits 1 above the object and reaches 0.5 down from there. Its underside is
             // thus 0.5 above the position, which rests at -0.5.
             c.center = {0, 1, 0};
         },
         -0.5f},
        {"scaled box",
         [](eng::GameObject& o) {
             // The default box is 1 high, so doubled it has a half height of 1.
             o.transform().setLocalScale({2, 2, 2});
             o.addComponent<eng::BoxCollider>();
         },
         1.0f},
    };
    ground(0);
    // Steps of 6 put the five bodies at x = -15 to 9, all on the 40 wide slab and too far apart to
    // touch.
    float x = -15;
    std::vector<eng::Rigidbody*> bodies;
    for (const Case& c : cases) {
        eng::GameObject& o = eng::createObject(c.what);
        o.transform().setPosition({x, 4, 0});
        c.shape(o);
        eng::Rigidbody& rb = o.addComponent<eng::Rigidbody>();
        rb.setFreezeRotation(true);  // a capsule would topple
        bodies.push_back(&rb);
        x += 6;
    }
    runFor(3);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_NEAR(bodies[i]->transform().position().y, cases[i].restHeight, 0.03f);
        // Being at the right height is not enough, since a body could be passing through it.
        EXPECT_NEAR(bodies[i]->velocity().length(), 0, 0.05f);
    }
}

TEST_F(PhysicsTest, TerrainHoldsBodiesAtItsHeightsWhereverTheyFall) {
    // 7 columns along x, 3 rows along z, 5 apart, centred on the object: a plateau of height 2
    // in the middle and one of height 4 in the east.
    eng::GameObject& t = eng::createObject("Terrain");
    t.transform().setPosition({0, 1, 0});
    auto& terrain = t.addComponent<eng::TerrainCollider>();
    terrain.columns = 7;
    terrain.rows = 3;
    terrain.cellSize = 5;
    // One row after another, seven heights each: 3 x 7 = 21 values, as many as the grid has
    // points.
    for (int row = 0; row < 3; ++row) terrain.heights.insert(terrain.heights.end(), {0, 0, 2, 2, 2, 4, 4});

    // The columns lie at x = -15, -10 and so on to 15. x = 0 is in the middle of the heights 2,
    // and 12.5 is between the last two columns, both 4 high.
    eng::Rigidbody& middle = box("Middle", {0, 8, 0});
    eng::Rigidbody& east = box("East", {12.5f, 10, 3});
    for (eng::Rigidbody* b : {&middle, &east}) b->setFreezeRotation(true);
    runFor(3);
    EXPECT_NEAR(middle.transform().position().y, 1 + 2 + 0.5f, 0.03f);
    EXPECT_NEAR(east.transform().position().y, 1 + 4 + 0.5f, 0.03f);
}

TEST_F(PhysicsTest, BadTerrainGridIsLoggedAndHoldsNothing) {
    auto& terrain = eng::createObject("Terrain").addComponent<eng::TerrainCollider>();
    terrain.columns = 4;
    terrain.rows = 4;
    // A 4 x 4 grid needs 16 heights and gets three.
    terrain.heights = {0, 0, 0};
    eng::Rigidbody& b = box("Box", {0, 2, 0});
    runFor(1);
    EXPECT_TRUE(logged("do not fill a 4 x 4 grid"));
    // There is no other ground, so the box has to fall past the height where the terrain would
    // have been.
    EXPECT_LT(b.transform().position().y, 0);
}

TEST_F(PhysicsTest, ChildCollidersJoinTheParentBody) {
    ground(0);
    // A bar resting on two feet far apart: a single foot would let it tip over.
    eng::GameObject& bar = eng::createObject("Bar");
    bar.transform().setPosition({0, 3, 0});
    for (float x : {-2.0f, 2.0f}) {
        eng::GameObject& foot = eng::createObject("Foot", &bar);
        foot.transform().setLocalPosition({x, 0, 0});
        foot.addComponent<eng::BoxCollider>().size = {0.5f, 1, 0.5f};
    }
    eng::Rigidbody& rb = bar.addComponent<eng::Rigidbody>();
    // Off centre but still between the feet at -2 and 2. With either foot missing the weight would
    // hang beside the other, which is half a unit wide, and the bar would tip.
    rb.setCenterOfMass({1.5f, 0, 0});
    runFor(3);
    EXPECT_NEAR(bar.transform().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(bar.transform().up().y, 1, 1e-3f);
    EXPECT_NEAR(bar.transform().position().x, 0, 1e-3f);
}

// Colliders leaving and coming back, several in one frame and again after steps: the body is
// made of exactly the feet still enabled, and each foot's contacts are its own.
TEST_F(PhysicsTest, FeetLeavingAndComingBackLeaveTheBodyMadeOfTheRest) {
    ground(0);
    eng::GameObject& bar = eng::createObject("Bar");
    bar.transform().setPosition({0, 1, 0});
    std::vector<eng::BoxCollider*> feet;
    for (int i = 0; i < 5; ++i) {
        eng::GameObject& foot = eng::createObject("Foot" + std::to_string(i), &bar);
        // The feet stand at x = -4, -2, 0, 2 and 4 and reach from the bar's origin to 1 below it,
        // so at height 1 the bar starts with all five on the ground.
        foot.transform().setLocalPosition({-4.0f + 2.0f * static_cast<float>(i), -0.5f, 0});
        feet.push_back(&foot.addComponent<eng::BoxCollider>());
        feet.back()->size = {0.5f, 1, 0.5f};
        log(foot, "foot" + std::to_string(i));
    }
    // Some of the later sets, such as feet 2 and 4, do not balance the bar. Kept from turning, it
    // holds each remaining foot at the ground.
    bar.addComponent<eng::Rigidbody>().setFreezeRotation(true);
    // Which feet touch the ground over the next few frames.
    auto standingOn = [&] {
        // Lets the change take effect first, and clears away what was heard until then. Stays are
        // counted because a foot that never left the ground has no new enter to show.
        frames(2);
        lines.clear();
        frames(3);
        std::vector<int> out;
        for (int i = 0; i < 5; ++i)
            if (count(lines, "foot" + std::to_string(i) + ".collisionStay:Ground") > 0) out.push_back(i);
        return out;
    };
    runFor(1);
    EXPECT_EQ(standingOn(), (std::vector<int>{0, 1, 2, 3, 4}));
    // Three shapes go before the next step, from both ends and the middle of the list, so a mix-up
    // of which shape belongs to which foot would show.
    for (int i : {0, 2, 3}) feet[i]->setEnabled(false);
    EXPECT_EQ(standingOn(), (std::vector<int>{1, 4}));
    // One foot leaves and another returns within the same frame.
    feet[1]->setEnabled(false);
    feet[2]->setEnabled(true);
    EXPECT_EQ(standingOn(), (std::vector<int>{2, 4}));
    // Still resting on what is left, at the feet's height.
    EXPECT_NEAR(bar.transform().position().y, 1, 0.03f);
    // Takes the whole object away and not just the collider. feet[4] is not to be used after this.
    eng::destroy(feet[4]->gameObject());
    feet[0]->setEnabled(true);
    EXPECT_EQ(standingOn(), (std::vector<int>{0, 2}));
}

TEST_F(PhysicsTest, KinematicSwitchHoldsTheBodyAndSwitchingBackResumes) {
    eng::Rigidbody& b = box("Box", {0, 10, 0});
    runFor(0.5);
    b.setKinematic(true);
    // Read straight after the switch, while the body was still falling, so any fall carried on
    // would show in the exact comparison.
    const Vec3 held = b.transform().position();
    runFor(1);
    EXPECT_EQ(b.transform().position(), held);

    // A kinematic body goes where code puts it and stays there.
    b.transform().setPosition({3, 8, 0});
    runFor(0.5);
    EXPECT_EQ(b.transform().position(), Vec3(3, 8, 0));

    b.setKinematic(false);
    runFor(0.5);
    EXPECT_LT(b.transform().position().y, 8 - 0.5f);
    // The fall starts afresh from rest. Without gravity back on the body, this speed could not be
    // reached in half a second.
    EXPECT_LT(b.velocity().y, -3);
}

TEST_F(PhysicsTest, KinematicBodyMovedByCodePushesDynamicOnes) {
    ground(0);
    eng::Rigidbody& target = box("Target", {0, 0.5f, 0});
    eng::Rigidbody& pusher = box("Pusher", {-3, 0.5f, 0});
    pusher.setKinematic(true);
    // Both boxes settle before the push, with 2 units between their facing sides.
    runFor(0.5);
    for (int i = 0; i < 60; ++i) {
        // Moves a little before each frame, 60 times 0.06 = 3.6 in all, so the pusher ends at -3 +
        // 3.6 = 0.6. One jump would not be a push.
        pusher.transform().translate({0.06f, 0, 0}, eng::Space::World);
        frames(1);
    }
    EXPECT_NEAR(pusher.transform().position().x, 0.6f, 1e-4f);
    // With the pusher's centre at 0.6, two boxes 1 wide can stand side by side from 1.6 on. The
    // lower bound leaves room for a slight overlap.
    EXPECT_GT(target.transform().position().x, 1.4f);
}

TEST_F(PhysicsTest, LockedAxesHold) {
    struct Case {
        const char* what;
        int constraints;
        // A second way to lock all turning, beside the constraint bits. Each is tried with the
        // other left off.
        bool freezeRotation;
        Vec3 velocity, spin;
        // Whether the body is expected to have gone more than 0.5 along x or y, and to have
        // turned, after one second.
        bool movesX, movesY, turns;
    };
    const Case cases[] = {
        {"position y", eng::FreezePositionY, false, {2, 0, 0}, {}, true, false, false},
        {"position x", eng::FreezePositionX, false, {2, 0, 0}, {}, false, true, false},
        {"all rotation", eng::FreezeRotation, false, {}, {3, 3, 3}, false, true, false},
        {"freezeRotation", eng::None, true, {}, {3, 3, 3}, false, true, false},
        {"rotation y only", eng::FreezeRotationY, false, {}, {0, 3, 0}, false, true, false},
        {"rotation y, spun about x", eng::FreezeRotationY, false, {}, {3, 0, 0}, false, true, true},
    };
    float z = 0;
    std::vector<eng::Rigidbody*> bodies;
    for (const Case& c : cases) {
        eng::Rigidbody& b = box(c.what, {0, 0, z});
        b.setConstraints(c.constraints);
        // Called with false after the "all rotation" constraints are set, which must not release
        // them.
        b.setFreezeRotation(c.freezeRotation);
        b.setVelocity(c.velocity);
        b.setAngularVelocity(c.spin);
        bodies.push_back(&b);
        // Lanes 5 apart keep the bodies from touching, so whatever moves or turns does so by
        // itself.
        z += 5;
    }
    runFor(1);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        const eng::Transform& t = bodies[i]->transform();
        EXPECT_EQ(std::fabs(t.position().x) > 0.5f, c.movesX);
        // There is no ground here, so each body falls unless its y position is locked.
        EXPECT_EQ(std::fabs(t.position().y) > 0.5f, c.movesY);
        EXPECT_NEAR(t.position().z, 5.0f * static_cast<float>(i), 1e-4f);
        // w is the cosine of half the angle turned: below 0.999 means more than about 5 degrees.
        EXPECT_EQ(std::fabs(t.rotation().w) < 0.999f, c.turns);
    }
}

TEST_F(PhysicsTest, TeleportMovesTheBodyAndZeroedVelocityStays) {
    ground(0);
    eng::Rigidbody& b = box("Box", {0, 20, 0});
    // Gives the body sideways speed, and a second of falling adds downward speed, so there is
    // something for the teleport to leave behind.
    b.setVelocity({5, 0, 0});
    runFor(1);
    b.transform().setPosition({-10, 3, 4});
    b.transform().setRotation(eng::Quat::euler({0, 90, 0}));
    b.setVelocity({});
    b.setAngularVelocity({});
    frames(2);  // one physics step
    EXPECT_NEAR(b.transform().position().x, -10, 1e-4f);
    EXPECT_NEAR(b.transform().position().z, 4, 1e-4f);
    // A drop of at most 0.02 in the first step means that the speed gained in the second of
    // falling is really gone.
    EXPECT_NEAR(b.transform().position().y, 3, 0.02f);
    runFor(2);
    // Any part of the old 5 units per second still stored would have carried the box off over
    // these two seconds.
    EXPECT_NEAR(b.transform().position().x, -10, 1e-3f);
    EXPECT_NEAR(b.transform().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(b.transform().eulerAngles().y, 90, 0.1f);
}

TEST_F(PhysicsTest, TriggerContactsReachBehavioursOnBothSidesOnceEachInOrder) {
    eng::GameObject& zone = eng::createObject("Zone");
    auto& box = zone.addComponent<eng::BoxCollider>();
    box.size = {2, 2, 2};
    box.setTrigger(true);
    log(zone, "zone");

    // The ball's collider is on a child; the body's object hears the contacts too.
    eng::GameObject& ball = eng::createObject("Ball");
    // The ball's front is at -3.5 and the zone begins at -1. At 4 units per second the 2.5 between
    // them take 0.625 s: nothing at 0.4 s, an enter by 0.7 s.
    ball.transform().setPosition({-4, 0, 0});
    eng::GameObject& shell = eng::createObject("Shell", &ball);
    shell.addComponent<eng::SphereCollider>().radius = 0.5f;
    log(shell, "shell");
    auto& rb = ball.addComponent<eng::Rigidbody>();
    log(ball, "ball");
    rb.setUseGravity(false);
    rb.setVelocity({4, 0, 0});

    runFor(0.4);
    EXPECT_TRUE(lines.empty());
    runFor(0.3);  // the ball reaches into the zone
    // The zone is told once, and of the child that holds the collider. On the other side both the
    // child and the body's object hear of it, once each.
    EXPECT_EQ(withoutStays(lines), (Lines{"zone.triggerEnter:Shell", "shell.triggerEnter:Zone", "ball.triggerEnter:Zone"}));
    // The ball is clear of the zone when its centre passes 1.5, about 1.4 s after the start, so
    // the exits fall within this run.
    runFor(2);
    EXPECT_GT(count(lines, "zone.triggerStay:Shell"), 10);
    EXPECT_EQ(count(lines, "zone.triggerStay:Shell"), count(lines, "ball.triggerStay:Zone"));
    EXPECT_EQ(withoutStays(lines), (Lines{"zone.triggerEnter:Shell", "shell.triggerEnter:Zone", "ball.triggerEnter:Zone",
                                          "zone.triggerExit:Shell", "shell.triggerExit:Zone", "ball.triggerExit:Zone"}));
    // The trigger pushed nothing.
    EXPECT_NEAR(rb.velocity().x, 4, 1e-4f);
}

TEST_F(PhysicsTest, SolidContactsReportNormalsPointingAwayFromTheOther) {
    eng::GameObject& g = ground(0);
    log(g, "ground");
    eng::Rigidbody& b = box("Box", {0, 2, 0});
    ContactLog& boxLog = log(b.gameObject(), "box");
    runFor(2);
    EXPECT_EQ(withoutStays(lines), (Lines{"ground.collisionEnter:Box", "box.collisionEnter:Ground"}));
    // Up from the ground towards the box, as the box itself hears it, and read while it rests
    // there.
    EXPECT_NEAR(boxLog.lastNormal.y, 1, 1e-3f);

    lines.clear();
    // With gravity on, a box sent up at 3 would land again within the second and add a second
    // enter.
    b.setUseGravity(false);
    b.setVelocity({0, 3, 0});
    runFor(1);
    EXPECT_EQ(withoutStays(lines), (Lines{"ground.collisionExit:Box", "box.collisionExit:Ground"}));
}

TEST_F(PhysicsTest, LeavingTheWorldEndsContactsForTheSideStillThere) {
    // How the ball leaves the zone it rests in: before the first step (inside its own enter hook)
    // or after a few steps; and whether it can come back.
    using Leave = std::function<void(eng::GameObject& ball, ContactLog& ballLog)>;
    struct Case {
        const char* what;
        // `before` runs ahead of the first step and `after` once contacts have begun. An empty one
        // is skipped.
        Leave before, after;
        bool comesBack;
        Lines expected;
    };
    // The ball's own exit line is absent: by then its log is destroyed or inactive, and the zone
    // is the one side left to tell.
    const Lines zoneExitOnly{"zone.triggerEnter:Ball", "ball.triggerEnter:Zone", "zone.triggerExit:Ball"};
    const Case cases[] = {
        {"destroyed between frames", {}, [](eng::GameObject& ball, ContactLog&) { eng::destroy(ball); }, false,
         zoneExitOnly},
        // After the frame's steps: the exit has to come before the frame frees the ball.
        {"destroyed in update", {},
         [](eng::GameObject&, ContactLog& ballLog) {
             ballLog.onUpdate = [](ContactLog& l) { eng::destroy(l.gameObject()); };
         },
         false, zoneExitOnly},
        {"destroys itself on enter",
         [](eng::GameObject&, ContactLog& ballLog) {
             // The ball's enter line is expected all the same, because the log writes it before it
             // calls the action.
             ballLog.action = [](ContactLog& l, const std::string& phase) {
                 if (phase == "triggerEnter") eng::destroy(l.gameObject());
             };
         },
         {}, false, zoneExitOnly},
        {"deactivated", {}, [](eng::GameObject& ball, ContactLog&) { ball.setActive(false); }, true, zoneExitOnly},
        // The ball's own behaviours are still active and hear the exit too.
        {"collider disabled", {},
         [](eng::GameObject& ball, ContactLog&) { ball.getComponent<eng::SphereCollider>()->setEnabled(false); }, true,
         {"zone.triggerEnter:Ball", "ball.triggerEnter:Zone", "zone.triggerExit:Ball", "ball.triggerExit:Zone"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one engine, so lines left by the clean-up of the last case have to go.
        lines.clear();
        eng::GameObject& zone = eng::createObject("Zone");
        auto& trigger = zone.addComponent<eng::SphereCollider>();
        trigger.radius = 2;
        trigger.setTrigger(true);
        log(zone, "zone");
        // The ball stays at the origin, in the centre of the zone, so the two overlap from the
        // first step and nothing has to move.
        eng::GameObject& ball = eng::createObject("Ball");
        ball.addComponent<eng::SphereCollider>();
        ball.addComponent<eng::Rigidbody>().setUseGravity(false);
        ContactLog& ballLog = log(ball, "ball");
        if (c.before) c.before(ball, ballLog);
        frames(3);
        if (c.after) c.after(ball, ballLog);
        frames(3);
        EXPECT_EQ(withoutStays(lines), c.expected);
        if (c.comesBack) {
            lines.clear();
            // Undoes either way of leaving. For each case one of the two calls changes nothing.
            ball.setActive(true);
            ball.getComponent<eng::SphereCollider>()->setEnabled(true);
            frames(3);
            EXPECT_EQ(withoutStays(lines), (Lines{"zone.triggerEnter:Ball", "ball.triggerEnter:Zone"}));
            // In the cases that do not come back, the ball has been destroyed already.
            eng::destroy(ball);
        }
        eng::destroy(zone);
        // Lets the destroyed objects leave the world before the next case puts its own Zone and
        // Ball in the same place.
        frames(2);
    }
}

TEST_F(PhysicsTest, SceneFieldsShapeTheCollider) {
    const auto objects = nlohmann::json::parse(R"([
        {"name": "Zone", "components": [{"type": "BoxCollider", "size": [2, 1, 4], "isTrigger": true}]},
        {"name": "Ball", "position": [0, 0, 1.8], "components": [
            {"type": "SphereCollider", "radius": 0.1},
            {"type": "Rigidbody", "useGravity": false, "mass": 3, "constraints": 126}]}
    ])");
    eng::buildObjects(*engine, objects, nullptr, "test");
    eng::GameObject* zone = engine->world().find("Zone");
    ASSERT_NE(zone, nullptr);
    log(*zone, "zone");
    frames(3);
    // Only a 4-long box reaches the ball at z = 1.8.
    EXPECT_EQ(withoutStays(lines), (Lines{"zone.triggerEnter:Ball"}));
    EXPECT_EQ(engine->world().find("Ball")->getComponent<eng::Rigidbody>()->mass(), 3.0f);
}

TEST_F(PhysicsTest, SameFramesGiveTheSameSimulation) {
    auto run = [this] {
        // Drops the old engine before the new one is made. Assigning alone would build the second
        // while the first still lived.
        engine.reset();
        engine = std::make_unique<eng::Engine>();
        ground(0);
        std::vector<eng::Rigidbody*> pile;
        for (int i = 0; i < 8; ++i) {
            // The boxes are 1 high and start 1.1 apart, each a little to the side of the one
            // before, and they spin. They topple into many contacts, where any difference in order
            // would spread.
            eng::Rigidbody& b = box("Box" + std::to_string(i), {0.3f * static_cast<float>(i % 3), 1.0f + 1.1f * static_cast<float>(i), 0});
            b.setAngularVelocity({0.5f, 1.0f * static_cast<float>(i), 0});
            pile.push_back(&b);
        }
        runFor(3);
        std::vector<float> out;
        for (eng::Rigidbody* b : pile) {
            const Vec3 p = b->transform().position();
            const eng::Quat q = b->transform().rotation();
            // Copies seven numbers per body, since the bodies themselves go with the engine on the
            // next run.
            out.insert(out.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
        }
        return out;
    };
    const std::vector<float> first = run();
    // Equal to the last bit for all 56 numbers, with no tolerance.
    EXPECT_EQ(run(), first);
}

TEST_F(PhysicsTest, ReshapedCollidersHoldBodiesAtTheirNewShape) {
    struct NoRefs : eng::RefResolver {
        // The size field names no object, so there is nothing to look up and null will do.
        eng::GameObject* resolve(const std::string&) const override { return nullptr; }
    };
    struct Case {
        const char* what;
        std::function<void(eng::GameObject& floor)> make;   // a floor with its top at 1
        std::function<void(eng::GameObject& floor)> lower;  // its top to 0
    };
    auto slab = [](eng::GameObject& f) {
        f.transform().setPosition({0, -0.5f, 0});
        // Centred at -0.5 and 3 high, the slab spans -2 to 1. At a height of 1 it spans -1 to 0,
        // so its top drops without the object moving.
        f.addComponent<eng::BoxCollider>().size = {40, 3, 40};
    };
    const Case cases[] = {
        {"a box's size, then reshape()", slab,
         [](eng::GameObject& f) {
             auto& box = *f.getComponent<eng::BoxCollider>();
             box.size = {40, 1, 40};
             // The size is a plain field, so writing it tells physics nothing. This call passes
             // the new shape on.
             box.reshape();
         }},
        {"a box's size set as a scene sets it", slab,
         [](eng::GameObject& f) {
             const eng::FieldInfo* size = eng::types().find("BoxCollider")->field("size");
             // No reshape() follows: a field set through its reflected description has to reach
             // the physics shape by itself.
             size->set(f.getComponent<eng::BoxCollider>(), eng::ValueCodec<Vec3>::encode({40, 1, 40}), NoRefs());
         }},
        {"a height grid's heights, then reshape()",
         [](eng::GameObject& f) {
             auto& grid = f.addComponent<eng::TerrainCollider>();
             // Three by three points, 10 apart, need the nine heights assigned below and cover -10
             // to 10 around the box.
             grid.columns = grid.rows = 3;
             grid.cellSize = 10;
             grid.heights.assign(9, 1.0f);
         },
         [](eng::GameObject& f) {
             auto& grid = *f.getComponent<eng::TerrainCollider>();
             grid.heights.assign(9, 0.0f);
             grid.reshape();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshEngine();
        eng::GameObject& floor = eng::createObject("Floor");
        c.make(floor);
        eng::Rigidbody& b = box("Box", {0, 2, 0});
        b.setFreezeRotation(true);
        runFor(2);
        // Long enough for the box to fall asleep: the change has to wake it.
        runFor(3);
        // Confirms the first shape, a top at 1 plus half the box, so the later drop is known to
        // come from the change.
        EXPECT_NEAR(b.transform().position().y, 1.5f, 0.03f);
        // Nothing touches the box itself. If it slept on, it would hang at 1.5 over the lowered
        // floor.
        c.lower(floor);
        runFor(2);
        EXPECT_NEAR(b.transform().position().y, 0.5f, 0.03f);
    }
}
