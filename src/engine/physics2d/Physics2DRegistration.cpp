/*
 * Fills the type registry with the 2D physics classes, so that code which knows only names can
 * read and write their properties. Each property ties a name to a getter lambda and, where it can
 * be written, to a setter lambda that calls the class's own setter, so a write by name takes the
 * same path as a write from C++. The registrations are chained calls, and a range given by
 * within() belongs to the property declared just before it. Collider2D goes in ahead of the shapes
 * that name it as their base.
 */
#include "engine/physics2d/Physics2DRegistration.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/HingeJoint2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/reflect/Reflect.h"

namespace eng {

// Long by nature: one registration per class of the folder, read top to bottom; split, it
// would only be scattered.
void registerPhysics2DClasses() {
    TypeRegistry& t = types();
    using RB = Rigidbody2D;
    // Position and rotation are given a getter alone, so they can be read by name but not written;
    // a body is placed through its transform, which the physics world reads at the next refresh.
    // The ranges bound what is accepted under these names, and signed quantities such as
    // gravityScale get a range on both sides of zero.
    t.add(REFLECTED_TYPE(Rigidbody2D))
        .property("bodyType", [](const RB& r) { return r.bodyType(); }, [](RB& r, BodyType2D v) { r.setBodyType(v); })
        .property("isKinematic", [](const RB& r) { return r.isKinematic(); }, [](RB& r, bool v) { r.setKinematic(v); })
        .property("mass", [](const RB& r) { return r.mass(); }, [](RB& r, float v) { r.setMass(v); })
        .within(0, 1e6)
        .property("centerOfMass", [](const RB& r) { return r.centerOfMass(); },
                  [](RB& r, Vec2 v) { r.setCenterOfMass(v); })
        .within(-1e4, 1e4)
        .property("gravityScale", [](const RB& r) { return r.gravityScale(); },
                  [](RB& r, float v) { r.setGravityScale(v); })
        .within(-100, 100)
        .property("freezeRotation", [](const RB& r) { return r.freezeRotation(); },
                  [](RB& r, bool v) { r.setFreezeRotation(v); })
        .property("linearDrag", [](const RB& r) { return r.linearDrag(); }, [](RB& r, float v) { r.setLinearDrag(v); })
        .within(0, 1e4)
        .property("angularDrag", [](const RB& r) { return r.angularDrag(); },
                  [](RB& r, float v) { r.setAngularDrag(v); })
        .within(0, 1e4)
        .property("velocity", [](const RB& r) { return r.velocity(); }, [](RB& r, Vec2 v) { r.setVelocity(v); })
        .within(-1e5, 1e5)
        .property("angularVelocity", [](const RB& r) { return r.angularVelocity(); },
                  [](RB& r, float v) { r.setAngularVelocity(v); })
        .within(-1e5, 1e5)
        .property("position", [](const RB& r) { return r.position(); })
        .property("rotation", [](const RB& r) { return r.rotation(); })
        .op(REFLECTED(RB, addForce))
        .op(REFLECTED(RB, addTorque));

    // Holds what the shapes have in common, so each shape below adds its own dimensions and
    // nothing else. Bounciness ends up as Box2D's restitution, hence its range of 0 to 1, while
    // friction may go above 1.
    t.add(REFLECTED_TYPE(Collider2D))
        .property("isTrigger", [](const Collider2D& c) { return c.isTrigger(); },
                  [](Collider2D& c, bool v) { c.setTrigger(v); })
        .property("friction", [](const Collider2D& c) { return c.friction(); },
                  [](Collider2D& c, float v) { c.setFriction(v); })
        .within(0, 100)
        .property("bounciness", [](const Collider2D& c) { return c.bounciness(); },
                  [](Collider2D& c, float v) { c.setBounciness(v); })
        .within(0, 1)
        .property("offset", [](const Collider2D& c) { return c.offset(); }, [](Collider2D& c, Vec2 v) { c.setOffset(v); })
        .within(-1e5, 1e5);
    t.add(REFLECTED_TYPE(BoxCollider2D))
        .inherits<Collider2D>()
        .property("size", [](const BoxCollider2D& c) { return c.size(); }, [](BoxCollider2D& c, Vec2 v) { c.setSize(v); })
        .within(0, 1e5);
    t.add(REFLECTED_TYPE(CircleCollider2D))
        .inherits<Collider2D>()
        .property("radius", [](const CircleCollider2D& c) { return c.radius(); },
                  [](CircleCollider2D& c, float v) { c.setRadius(v); })
        .within(0, 1e5);
    // The size is the full width and height, round ends included, as for the box; buildFixtures
    // takes the radius from the shorter side.
    t.add(REFLECTED_TYPE(CapsuleCollider2D))
        .inherits<Collider2D>()
        .property("size", [](const CapsuleCollider2D& c) { return c.size(); },
                  [](CapsuleCollider2D& c, Vec2 v) { c.setSize(v); })
        .within(0, 1e5);
    // The getter lambda has no declared return type, so it returns the points by value: changing
    // the list that was read does nothing until it is written back whole. The setter takes its
    // list by value too and moves it on, which saves a second copy.
    t.add(REFLECTED_TYPE(PolygonCollider2D))
        .inherits<Collider2D>()
        .property("points", [](const PolygonCollider2D& c) { return c.points(); },
                  [](PolygonCollider2D& c, std::vector<Vec2> v) { c.setPoints(std::move(v)); })
        .within(-1e5, 1e5);
    t.add(REFLECTED_TYPE(EdgeCollider2D))
        .inherits<Collider2D>()
        .property("points", [](const EdgeCollider2D& c) { return c.points(); },
                  [](EdgeCollider2D& c, std::vector<Vec2> v) { c.setPoints(std::move(v)); })
        .within(-1e5, 1e5);

    using HJ = HingeJoint2D;
    // Motor speed and torque are two names for one motor value. Each setter passes the new number
    // along with the current other one, so writing one never resets the other: with speed 90 and
    // torque 10, writing motorSpeed 45 calls setMotor({45, 10}). The angle, the speed and the
    // connected flag are results of the simulation and have no setter.
    t.add(REFLECTED_TYPE(HingeJoint2D))
        .property("connectedBody", [](const HJ& j) { return Ref<Rigidbody2D>(j.connectedBody()); },
                  [](HJ& j, Ref<Rigidbody2D> b) { j.setConnectedBody(b.get()); })
        .property("anchor", [](const HJ& j) { return j.anchor(); }, [](HJ& j, Vec2 v) { j.setAnchor(v); })
        .within(-1e5, 1e5)
        .property("useMotor", [](const HJ& j) { return j.useMotor(); }, [](HJ& j, bool v) { j.setUseMotor(v); })
        .property("motorSpeed", [](const HJ& j) { return j.motor().motorSpeed; },
                  [](HJ& j, float v) { j.setMotor({v, j.motor().maxMotorTorque}); })
        .within(-HJ::kMaxMotorSpeed, HJ::kMaxMotorSpeed)
        .property("maxMotorTorque", [](const HJ& j) { return j.motor().maxMotorTorque; },
                  [](HJ& j, float v) { j.setMotor({j.motor().motorSpeed, v}); })
        .within(0, HJ::kMaxMotorTorque)
        .property("jointAngle", [](const HJ& j) { return j.jointAngle(); })
        .property("jointSpeed", [](const HJ& j) { return j.jointSpeed(); })
        .property("connected", [](const HJ& j) { return j.connected(); });
}

}  // namespace eng
