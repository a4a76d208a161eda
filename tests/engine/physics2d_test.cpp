// 2D physics: bodies resting and switching type, colliders that follow their object's scale,
// contacts reported to both sides in order (and ended when a side goes), and the hinge motor.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/HingeJoint2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "support/ContactLines.h"
#include "support/EngineFixture.h"

using eng::Vec2;
using eng::Vec3;

namespace {

// Writes "label.phase:other" for every 2D contact hook it receives.
class ContactLog2D : public eng::Behaviour {
public:
    ContactLog2D(Lines& lines, std::string label) : lines_(lines), label_(std::move(label)) {}

    // Runs inside the contact hook itself, so a test can create or destroy objects while contacts
    // are being reported. Left empty, it is skipped.
    std::function<void(ContactLog2D&, const std::string& phase)> action;
    // Taken from the latest enter or stay. An exit leaves them alone, so after a parting they
    // still describe the last touch.
    Vec2 lastNormal, lastPoint;

    void onTriggerEnter2D(eng::Collider2D& c) override { note("triggerEnter", c.gameObject().name()); }
    void onTriggerStay2D(eng::Collider2D& c) override { note("triggerStay", c.gameObject().name()); }
    void onTriggerExit2D(eng::Collider2D& c) override { note("triggerExit", c.gameObject().name()); }
    void onCollisionEnter2D(const eng::Collision2D& c) override { collision("collisionEnter", c); }
    void onCollisionStay2D(const eng::Collision2D& c) override { collision("collisionStay", c); }
    void onCollisionExit2D(const eng::Collision2D& c) override { collision("collisionExit", c); }

private:
    void collision(const std::string& phase, const eng::Collision2D& c) {
        // The comma puts both assignments under the if.
        if (phase != "collisionExit") lastNormal = c.normal, lastPoint = c.point;
        note(phase, c.gameObject->name());
    }
    // Records the line before running the action, so the line is there even when the action
    // destroys this very object.
    void note(const std::string& phase, const std::string& other) {
        lines_.push_back(label_ + "." + phase + ":" + other);
        if (action) action(*this, phase);
    }

    Lines& lines_;
    std::string label_;
};

}  // namespace

class Physics2DTest : public EngineFixture {
protected:
    ~Physics2DTest() override { engine.reset(); }

    // A static slab whose top is at height `top`.
    eng::GameObject& ground(float top = 0) {
        eng::GameObject& g = eng::createObject("Ground");
        // The collider is 1 high and centred on the object: for a top at 0 the centre goes to -0.5
        // and the slab spans -1 to 0.
        g.transform().setPosition({0, top - 0.5f, 0});
        g.addComponent<eng::BoxCollider2D>().setSize({40, 1});
        return g;
    }
    // `at` is the centre, so a box of the default size rests with its position 0.5 above whatever
    // carries it.
    eng::GameObject& box(const std::string& name, Vec3 at, Vec2 size = {1, 1}) {
        eng::GameObject& o = eng::createObject(name);
        o.transform().setPosition(at);
        o.addComponent<eng::Rigidbody2D>();
        o.addComponent<eng::BoxCollider2D>().setSize(size);
        return o;
    }
};

TEST_F(Physics2DTest, ADynamicBodyFallsAndRestsOnTheGround) {
    ground();
    eng::GameObject& b = box("Box", {0, 3, 0});
    // The underside has 2.5 units to fall, about 0.7 s at 9.81, which leaves more than a second to
    // settle.
    runFor(2.0);
    EXPECT_NEAR(b.transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(b.getComponent<eng::Rigidbody2D>()->velocity().length(), 0.0f, 0.05f);
}

TEST_F(Physics2DTest, SwitchingTheBodyTypeKeepsThePlacementAndStartsFromRest) {
    ground();
    eng::GameObject& b = box("Box", {0, 0.5f, 0});
    auto& rb = *b.getComponent<eng::Rigidbody2D>();
    // Without gravity the box does not press on the slab, so it slides along freely until the
    // switch.
    rb.setGravityScale(0);
    rb.setVelocity({5, 0});
    frames(6);
    const float x = b.transform().position().x;
    EXPECT_GT(x, 0.3f);
    rb.setKinematic(true);
    frames(30);
    // Compared without a tolerance of its own: a kinematic body at rest must not creep at all, and
    // the 5 units per second it had must be gone rather than set aside.
    EXPECT_FLOAT_EQ(b.transform().position().x, x);
    EXPECT_EQ(rb.velocity(), Vec2());
    rb.setKinematic(false);
    rb.setGravityScale(1);
    frames(30);
    // Had the old velocity come back with the dynamic type, x would have moved on by far more than
    // a thousandth in these frames.
    EXPECT_NEAR(b.transform().position().x, x, 1e-3f);
    EXPECT_NEAR(b.transform().position().y, 0.5f, 0.02f);
}

TEST_F(Physics2DTest, ABodyWithFrozenRotationDoesNotTip) {
    ground();
    // Half the height is 1, so the box starts 0.1 above the slab. At 0.2 wide and 2 tall it would
    // topple easily if it could turn.
    eng::GameObject& b = box("Tall", {0, 1.1f, 0}, {0.2f, 2.0f});
    b.getComponent<eng::Rigidbody2D>()->setFreezeRotation(true);
    // Set after the freeze on purpose: a spin asked for later must not get past it.
    b.getComponent<eng::Rigidbody2D>()->setAngularVelocity(90);
    runFor(1.0);
    EXPECT_NEAR(b.getComponent<eng::Rigidbody2D>()->rotation(), 0.0f, 1e-4f);
}

TEST_F(Physics2DTest, AChildColliderFollowsItsLocalScaleDuringPlay) {
    ground();
    // A body whose only shape is a child stick hanging down from the body's origin.
    eng::GameObject& b = eng::createObject("Body");
    b.transform().setPosition({0, 5, 0});
    auto& rb = b.addComponent<eng::Rigidbody2D>();
    rb.setFreezeRotation(true);
    eng::GameObject& stick = eng::createObject("Stick", &b);
    auto& col = stick.addComponent<eng::BoxCollider2D>();
    col.setSize({0.2f, 1.0f});
    // With a length of 1 and its centre at -0.5, the stick reaches from the body's origin down to
    // -1, so the body rests at 1.
    col.setOffset({0, -0.5f});
    runFor(1.5);
    EXPECT_NEAR(b.transform().position().y, 1.0f, 0.03f);
    stick.transform().setLocalScale({1, 3, 1});  // three times as long: the body is lifted
    runFor(1.5);
    // The scale acts on the offset as well as the size: the centre goes to -1.5 and the half
    // length to 1.5, so the lower end is 3 below the body.
    EXPECT_NEAR(b.transform().position().y, 3.0f, 0.03f);
    col.setSize({0.2f, 0.5f});  // a setter reshapes it as well: centre 1.5 down, half length 0.75
    runFor(1.5);
    // 1.5 down to the centre plus 0.75 to the end makes 2.25.
    EXPECT_NEAR(b.transform().position().y, 2.25f, 0.03f);
}

TEST_F(Physics2DTest, AStaticColliderFollowsItsObjectWhenCodeMovesIt) {
    eng::GameObject& g = ground();
    eng::GameObject& b = box("Box", {5, 3, 0});
    // At 40 wide the slab now covers x from 80 to 120, while the box falls at x = 5.
    g.transform().setPosition({100, -0.5f, 0});  // the slab leaves from under the box
    runFor(1.0);
    // On a slab left in its old place the box would have stopped at 0.5.
    EXPECT_LT(b.transform().position().y, -2.0f);
}

TEST_F(Physics2DTest, CollisionsReachBothSidesEnterStayExitInOrder) {
    Lines lines;
    eng::GameObject& g = ground();
    g.addComponent<ContactLog2D>(lines, "ground");
    eng::GameObject& b = box("Box", {0, 1.0f, 0});
    auto& log = b.addComponent<ContactLog2D>(lines, "box");
    // The box has 0.5 to fall, so one run covers the landing and a long rest. The rest gives many
    // stays, which is why the order is checked with them taken out.
    runFor(1.0);
    ASSERT_FALSE(lines.empty());
    // The ground was enabled first: it hears of each step's contact first.
    EXPECT_EQ(withoutStays(lines), (Lines{"ground.collisionEnter:Box", "box.collisionEnter:Ground"}));
    EXPECT_GT(count(lines, "box.collisionStay:Ground"), 30);
    // Each step that tells one side of the contact tells the other too, so the counts agree
    // exactly.
    EXPECT_EQ(count(lines, "box.collisionStay:Ground"), count(lines, "ground.collisionStay:Box"));
    EXPECT_NEAR(log.lastNormal.y, 1.0f, 1e-3f);  // from the ground towards the box
    lines.clear();
    // Thrown up at 20 the box would need about 4 s to come back, so 0.3 s shows the exit and no
    // second enter.
    b.getComponent<eng::Rigidbody2D>()->setVelocity({0, 20});
    runFor(0.3);
    EXPECT_EQ(withoutStays(lines), (Lines{"ground.collisionExit:Box", "box.collisionExit:Ground"}));
}

TEST_F(Physics2DTest, AStayTellsWhereTheContactIsNowToAListenerThatCameLate) {
    Lines lines;
    // Friction would slow the slide. Without it the box keeps its 3 units per second and the
    // contact point has to keep moving.
    ground().getComponent<eng::Collider2D>()->setFriction(0);
    eng::GameObject& b = box("Box", {0, 0.5f, 0});
    frames(10);  // resting, with no one to hear of it
    b.getComponent<eng::Rigidbody2D>()->setVelocity({3, 0});
    // Added when the contact already exists, so its enter has passed and the normal and point can
    // come from stays alone.
    auto& log = b.addComponent<ContactLog2D>(lines, "box");
    frames(30);  // sliding: no contact begins or ends
    EXPECT_EQ(count(lines, "box.collisionEnter:Ground"), 0);
    EXPECT_GT(count(lines, "box.collisionStay:Ground"), 20);
    EXPECT_NEAR(log.lastNormal.y, 1.0f, 1e-3f);
    EXPECT_GT(b.transform().position().x, 1.0f);
    // The point must be fresh at each stay: one kept from the start of the contact would lie near
    // x = 0, more than a unit behind the box.
    EXPECT_NEAR(log.lastPoint.x, b.transform().position().x, 0.05f);
    EXPECT_NEAR(log.lastPoint.y, 0.0f, 0.05f);
}

TEST_F(Physics2DTest, TriggersReportToBothSidesAndPushNothing) {
    Lines lines;
    eng::GameObject& zone = eng::createObject("Zone");
    zone.transform().setPosition({0, 0, 0});
    auto& area = zone.addComponent<eng::CircleCollider2D>();
    area.setRadius(1.0f);
    area.setTrigger(true);
    zone.addComponent<ContactLog2D>(lines, "zone");
    // Nothing lies below the zone, so the small box drops right through the circle, which spans -1
    // to 1 in height, and gives one enter and one exit.
    eng::GameObject& b = box("Ball", {0, 3, 0}, {0.2f, 0.2f});
    b.addComponent<ContactLog2D>(lines, "ball");
    runFor(1.5);
    EXPECT_EQ(withoutStays(lines), (Lines{"zone.triggerEnter:Ball", "ball.triggerEnter:Zone", "zone.triggerExit:Ball",
                                          "ball.triggerExit:Zone"}));
    // Free fall over 1.5 s covers about 11 units. A zone that pushed back would have held the box
    // near its upper edge.
    EXPECT_LT(b.transform().position().y, -3.0f);
}

TEST_F(Physics2DTest, ASideThatIsDisabledOrDestroyedEndsItsContacts) {
    struct Case {
        const char* what;
        std::function<void(eng::GameObject& box, eng::GameObject& foot)> leave;
        // What is heard after leave(), stays left out. The box carries no log of its own, so its
        // side of the collision never shows up here.
        Lines expected;
    };
    const std::vector<Case> cases{
        {"the trigger collider is disabled", [](eng::GameObject&, eng::GameObject& foot) {
             // The foot's log stays enabled when its collider goes, so the foot hears the exit
             // too. In the other two cases the foot leaves along with its parent, and the ground
             // is the one listener left.
             foot.getComponent<eng::Collider2D>()->setEnabled(false);
         }, {"ground.triggerExit:Foot", "foot.triggerExit:Ground"}},
        {"the body's object is deactivated", [](eng::GameObject& box, eng::GameObject&) { box.setActive(false); },
         {"ground.collisionExit:Box", "ground.triggerExit:Foot"}},
        {"the body's object is destroyed", [](eng::GameObject& box, eng::GameObject&) { eng::destroy(box); },
         {"ground.collisionExit:Box", "ground.triggerExit:Foot"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a world without the last one's ground and box, whose contacts would mix
        // with its own.
        freshEngine();
        Lines lines;
        ground().addComponent<ContactLog2D>(lines, "ground");
        eng::GameObject& b = box("Box", {0, 0.5f, 0});
        eng::GameObject& foot = eng::createObject("Foot", &b);
        // Puts the sensor's centre at the slab's top. Being 0.2 high it reaches 0.1 into the
        // ground, so it overlaps from the first step.
        foot.transform().setLocalPosition({0, -0.5f, 0});
        auto& sensor = foot.addComponent<eng::BoxCollider2D>();
        sensor.setSize({0.5f, 0.2f});
        sensor.setTrigger(true);
        foot.addComponent<ContactLog2D>(lines, "foot");
        frames(10);
        // Without a contact that has begun, the exits checked below would prove nothing.
        ASSERT_EQ(count(lines, "foot.triggerEnter:Ground"), 1);
        lines.clear();
        c.leave(b, foot);
        frames(10);
        EXPECT_EQ(withoutStays(lines), c.expected);
    }
}

TEST_F(Physics2DTest, BodiesMadeAndDestroyedFromContactHooksAreSafe) {
    Lines lines;
    ground().addComponent<ContactLog2D>(lines, "ground");
    eng::GameObject& b = box("Box", {0, 1.0f, 0});
    auto& log = b.addComponent<ContactLog2D>(lines, "box");
    int spawned = 0;
    log.action = [&](ContactLog2D& self, const std::string& phase) {
        // The exit and stay hooks pass through here as well and would otherwise spawn more boxes.
        if (phase != "collisionEnter") return;
        // On landing: a new body above, and the box itself goes.
        box("Spawn" + std::to_string(++spawned), {0, 2.0f, 0});
        eng::destroy(self.gameObject());
    };
    runFor(2.0);
    // The spawned box has no log, so its own landing does not run the action again.
    EXPECT_EQ(spawned, 1);
    EXPECT_EQ(count(lines, "ground.collisionExit:Box"), 1);
    eng::GameObject* s = eng::world().find("Spawn1");
    ASSERT_NE(s, nullptr);
    // The new body took part in the simulation: it fell from 2 and came to rest at the ground,
    // where the destroyed box no longer stands in its way.
    EXPECT_NEAR(s->transform().position().y, 0.5f, 0.02f);
}

// The three pointers name objects that belong to the engine, so a test that calls freshEngine()
// has to call build() again before it uses them.
class HingeMotorTest : public Physics2DTest {
protected:
    // A fixed post and a 2-unit arm hinged at its base: the arm's hinge is at the post's centre.
    void build(float armMass) {
        post = &eng::createObject("Post");
        // Kinematic, so neither gravity nor the push of the motor moves the post.
        post->addComponent<eng::Rigidbody2D>().setBodyType(eng::BodyType2D::Kinematic);
        // A child of the post with a body of its own: it starts at the post's position, yet turns
        // as a separate body.
        arm = &eng::createObject("Arm", post);
        auto& rb = arm->addComponent<eng::Rigidbody2D>();
        rb.setMass(armMass);
        auto& col = arm->addComponent<eng::BoxCollider2D>();
        col.setSize({0.1f, 2.0f});
        // Moves the shape up by half its length, so it reaches from the hinge to 2 above it and
        // its weight acts 1 unit out.
        col.setOffset({0, 1.0f});
        hinge = &arm->addComponent<eng::HingeJoint2D>();
        hinge->setConnectedBody(post->getComponent<eng::Rigidbody2D>());
    }
    eng::GameObject* post = nullptr;
    eng::GameObject* arm = nullptr;
    eng::HingeJoint2D* hinge = nullptr;
};

TEST_F(HingeMotorTest, TheMotorTurnsAtItsSpeedInDegreesPerSecond) {
    build(1.0f);
    hinge->setUseMotor(true);
    // Holding 1 kg at 1 unit takes at most about 10 N m, so with 1000 to spend gravity cannot hold
    // the speed down.
    hinge->setMotor({180, 1000});
    runFor(1.0);
    ASSERT_TRUE(hinge->connected());
    // The arm is the joint's first body: a positive speed turns it clockwise.
    EXPECT_NEAR(arm->getComponent<eng::Rigidbody2D>()->angularVelocity(), -180.0f, 1.0f);
    // The joint's speed has the motor's sign, the opposite of the arm's own angular velocity.
    EXPECT_NEAR(hinge->jointSpeed(), 180.0f, 1.0f);
    // The hinge holds the arm's base at the post.
    EXPECT_NEAR(arm->transform().position().x, 0.0f, 0.01f);
    EXPECT_NEAR(arm->transform().position().y, 0.0f, 0.01f);
}

TEST_F(HingeMotorTest, AMotorBeyondReasonIsRefusedWithOneLineAndTheOldOneKept) {
    build(1.0f);
    hinge->setUseMotor(true);
    hinge->setMotor({180, 1000});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each motor has one bad half, so neither a good speed nor a good torque may carry the other
    // through.
    for (const eng::JointMotor2D bad : {eng::JointMotor2D{1e30f, 1000}, eng::JointMotor2D{180, 1e30f},
                                        eng::JointMotor2D{nan, 1000}, eng::JointMotor2D{180, nan}}) {
        // Emptied each time round, so the count below is of this call alone.
        engine->log().clearLines();
        hinge->setMotor(bad);
        ASSERT_EQ(engine->log().lines().size(), 1u);
        EXPECT_NE(engine->log().lines().front().text.find("out of range"), std::string::npos);
        // Both halves keep their old values, also the one whose new value was acceptable.
        EXPECT_EQ(hinge->motor().motorSpeed, 180.0f);
        EXPECT_EQ(hinge->motor().maxMotorTorque, 1000.0f);
    }
    runFor(1.0);
    // Shows that the running joint kept the old motor too, and not just the values read back from
    // it.
    EXPECT_NEAR(hinge->jointSpeed(), 180.0f, 1.0f);
}

TEST_F(HingeMotorTest, AWeakMotorStallsUnderItsLoadAndAnOffMotorLetsTheArmSwing) {
    build(5.0f);
    arm->transform().setLocalEulerAngles({0, 0, -90});  // lying along +x: gravity pulls it round
    hinge->setUseMotor(true);
    // Holding it up needs 5 kg x 9.81 x 1 m = 49 N m.
    hinge->setMotor({90, 10});
    runFor(1.0);
    EXPECT_LT(arm->getComponent<eng::Rigidbody2D>()->angularVelocity(), -30.0f);  // falling clockwise
    freshEngine();
    build(5.0f);
    arm->transform().setLocalEulerAngles({0, 0, -90});
    hinge->setUseMotor(true);
    // A positive speed turns the arm clockwise, so lifting it from +x takes a negative one.
    hinge->setMotor({-90, 1000});  // strong: lifts it counter-clockwise at 90 degrees per second
    runFor(0.5);
    EXPECT_NEAR(arm->getComponent<eng::Rigidbody2D>()->angularVelocity(), 90.0f, 1.0f);
    // Half a second at 90 degrees per second has raised the arm to about 45 degrees. It still
    // leans towards +x, so gravity first stops it and then turns it clockwise.
    hinge->setUseMotor(false);
    runFor(0.5);
    EXPECT_LT(arm->getComponent<eng::Rigidbody2D>()->angularVelocity(), 0.0f);  // swinging back down
}

TEST_F(Physics2DTest, SceneDataBuildsBodiesCollidersAndAMotorHinge) {
    // Post and Arm have no position and share the origin. The highest shape on the ground, the
    // circle of radius 2 at -5, ends at -3, out of reach of the 1.5 long arm as it turns.
    static const char* kScene = R"({"objects": [
      {"name": "Post", "components": [{"type": "Rigidbody2D", "bodyType": 1}]},
      {"name": "Arm", "components": [
        {"type": "Rigidbody2D", "mass": 2.5, "centerOfMass": [0, 0.75], "gravityScale": 0},
        {"type": "BoxCollider2D", "size": [0.1, 1.5], "offset": [0, 0.75], "friction": 0.3},
        {"type": "HingeJoint2D", "connectedBody": "Post", "useMotor": true, "motorSpeed": -90,
         "maxMotorTorque": 100}]},
      {"name": "Ground", "position": [0, -5, 0], "components": [
        {"type": "EdgeCollider2D", "points": [[-5, 0], [0, 0], [5, 1]]},
        {"type": "PolygonCollider2D", "points": [[0, 0], [1, 0], [0, 1]], "isTrigger": true},
        {"type": "CapsuleCollider2D", "size": [0.6, 1.0]}, {"type": "CircleCollider2D", "radius": 2}]}
    ]})";
    engine->scenes().add("Hinge", [this] {
        eng::buildObjects(*engine, eng::Value::parse(kScene)["objects"], nullptr, "Hinge");
    });
    openScene("Hinge");
    runFor(0.5);
    eng::GameObject* arm = engine->world().find("Arm");
    ASSERT_NE(arm, nullptr);
    auto& rb = *arm->getComponent<eng::Rigidbody2D>();
    EXPECT_FLOAT_EQ(rb.mass(), 2.5f);
    EXPECT_EQ(rb.centerOfMass(), Vec2(0, 0.75f));
    EXPECT_FLOAT_EQ(arm->getComponent<eng::Collider2D>()->friction(), 0.3f);
    EXPECT_TRUE(engine->world().find("Post")->getComponent<eng::Rigidbody2D>()->isKinematic());
    EXPECT_TRUE(arm->getComponent<eng::HingeJoint2D>()->connected());
    // The data's motorSpeed of -90 shows up as +90 on the arm, since the arm is the joint's first
    // body.
    EXPECT_NEAR(rb.angularVelocity(), 90.0f, 1.0f);
    // front() is evaluated just when the check fails, so it is not called on an empty log.
    EXPECT_TRUE(engine->log().lines().empty()) << engine->log().lines().front().text;
}

TEST_F(HingeMotorTest, TheHingeComesBackWithItsBodiesAndGoesWithADestroyedOne) {
    build(1.0f);
    hinge->setUseMotor(true);
    hinge->setMotor({90, 1000});
    frames(3);
    ASSERT_TRUE(hinge->connected());
    arm->getComponent<eng::Rigidbody2D>()->setEnabled(false);
    // No frame runs in between: losing a body has to end the joint at once.
    EXPECT_FALSE(hinge->connected());
    arm->getComponent<eng::Rigidbody2D>()->setEnabled(true);
    runFor(0.5);
    EXPECT_TRUE(hinge->connected());
    // The motor came back with the joint, though nobody set it again.
    EXPECT_NEAR(arm->getComponent<eng::Rigidbody2D>()->angularVelocity(), -90.0f, 1.0f);
    // A connected body that is destroyed takes the hinge with it, and the free body falls.
    eng::GameObject& free = eng::createObject("Free");
    free.addComponent<eng::Rigidbody2D>();
    free.addComponent<eng::CircleCollider2D>();
    auto& loose = free.addComponent<eng::HingeJoint2D>();
    eng::GameObject& other = eng::createObject("Other");
    other.addComponent<eng::Rigidbody2D>().setBodyType(eng::BodyType2D::Static);
    loose.setConnectedBody(other.getComponent<eng::Rigidbody2D>());
    // Gives the joint time to be made, so that the later loss is a real change.
    frames(2);
    ASSERT_TRUE(loose.connected());
    eng::destroy(other);
    frames(2);
    EXPECT_FALSE(loose.connected());
    // The hinge must forget the body as well as the joint, or it would go on pointing at a
    // destroyed component.
    EXPECT_EQ(loose.connectedBody(), nullptr);
    runFor(0.5);
    // The static body had held it at 0, so falling shows that no constraint is left behind.
    EXPECT_LT(free.transform().position().y, -0.5f);  // falling free
}
