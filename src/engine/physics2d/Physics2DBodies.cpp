/*
 * Creates and destroys the Box2D objects behind bodies, colliders and hinges, and keeps their
 * pointers in the components' Impl structs. Bodies come first: a collider whose host has no body
 * gets a static one, and a hinge lacking either body gets no joint. Adding or removing fixtures
 * marks the host's mass dirty, and applyMass settles it afterwards from the fixtures then present.
 */
#include "engine/physics2d/Physics2DBodies.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics2d/Box2DMath.h"
#include "engine/physics2d/Collider2DImpl.h"
#include "engine/physics2d/HingeJoint2DImpl.h"
#include "engine/physics2d/Physics2DShapes.h"
#include "engine/physics2d/Rigidbody2DImpl.h"

namespace eng::physics2d {

namespace {

b2BodyType b2TypeOf(BodyType2D t) {
    switch (t) {
        case BodyType2D::Dynamic: return b2_dynamicBody;
        case BodyType2D::Kinematic: return b2_kinematicBody;
        case BodyType2D::Static: return b2_staticBody;
    }
    return b2_dynamicBody;
}

// Null also when the component exists but has no Box2D body at the moment.
Rigidbody2D* ownBodyOf(const HingeJoint2D& j) {
    Rigidbody2D* b = j.gameObject().getComponent<Rigidbody2D>();
    return b && b->impl().body ? b : nullptr;
}

}  // namespace

void applyMass(Rigidbody2D& rb) {
    Rigidbody2D::Impl& bi = rb.impl();
    bi.massDirty = false;
    b2Body* b = bi.body;
    if (!b || b->GetType() != b2_dynamicBody) return;
    // Recomputes mass data from the fixtures, so the values read next describe the colliders and
    // not the mass set by an earlier call.
    b->ResetMassData();
    b2MassData shape;
    b->GetMassData(&shape);
    const bool hasArea = b->GetFixtureList() && shape.mass > 0;
    const float m = rb.mass();
    b2MassData md;
    md.mass = m;
    md.center = toB2(rb.centerOfMass());
    // Inertia about the centroid, scaled to the mass, then moved to the chosen centre.
    const float centroidInertia = hasArea ? (shape.I - shape.mass * b2Dot(shape.center, shape.center)) * (m / shape.mass)
                                          : m * 0.02f;
    // SetMassData expects inertia about the body's origin and subtracts the centre's share again;
    // the floor keeps the remainder positive. With fixtures of mass 2, centre (1, 0) and I 3, the
    // centroid inertia is 3 - 2 = 1. A set mass of 4 doubles it to 2, and a chosen centre of (0.5,
    // 0) adds 4 * 0.25, giving 3.
    md.I = std::max(centroidInertia, 1e-6f) + m * b2Dot(md.center, md.center);
    b->SetMassData(&md);
}

void createBody(PhysicsWorld2D::Impl& w, Rigidbody2D& rb) {
    Rigidbody2D::Impl& bi = rb.impl();
    b2BodyDef def;
    def.type = b2TypeOf(rb.bodyType());
    def.position = toB2(planarPosition(rb.transform()));
    def.angle = planarAngle(rb.transform());
    // The velocity kept in Impl lets a new body start out moving.
    def.linearVelocity = toB2(bi.velocity);
    def.angularVelocity = bi.angularVelocity;
    def.gravityScale = rb.gravityScale();
    def.fixedRotation = rb.freezeRotation();
    def.linearDamping = rb.linearDrag();
    def.angularDamping = rb.angularDrag();
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    bi.body = w.world.CreateBody(&def);
    bi.syncedVersion = rb.transform().version();
    bi.massDirty = true;
}

void destroyJoint(PhysicsWorld2D::Impl& w, HingeJoint2D& j) {
    // Has to run before either body is destroyed, since Box2D frees a body's joints with it and
    // this pointer would dangle.
    if (!j.impl().joint) return;
    w.world.DestroyJoint(j.impl().joint);
    j.impl().joint = nullptr;
}

void destroyFixtures(PhysicsWorld2D::Impl& w, Collider2D& c) {
    Collider2D::Impl& ci = c.impl();
    // The body must still exist here, as destroying it frees its fixtures too.
    for (b2Fixture* f : ci.fixtures) f->GetBody()->DestroyFixture(f);
    ci.fixtures.clear();
    if (ci.ownBody) {
        w.world.DestroyBody(ci.ownBody);
        ci.ownBody = nullptr;
    }
    if (ci.host) ci.host->impl().massDirty = true;
    ci.shapeDirty = true;
}

void buildCollider(PhysicsWorld2D::Impl& w, Collider2D& c) {
    Collider2D::Impl& ci = c.impl();
    // Comes before the flag is cleared, because destroyFixtures sets shapeDirty again.
    destroyFixtures(w, c);
    ci.shapeDirty = false;
    ci.built = placementOf(c);
    ci.syncedVersion = c.transform().version();
    b2Body* body = ci.host ? ci.host->impl().body : nullptr;
    if (!body) {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = toB2(planarPosition(c.transform()));
        def.angle = planarAngle(c.transform());
        ci.ownBody = w.world.CreateBody(&def);
        body = ci.ownBody;
    }
    buildFixtures(c, *body, ShapeFrame{ci.built});
    if (ci.host) ci.host->impl().massDirty = true;
}

void createJoint(PhysicsWorld2D::Impl& w, HingeJoint2D& j) {
    Rigidbody2D* own = ownBodyOf(j);
    Rigidbody2D* other = j.connectedBody();
    // Leaves impl().joint as it was. A joint already held must be destroyed first, or its pointer
    // would be overwritten while Box2D keeps the joint.
    if (!own || !other || other == own || !other->impl().body) return;
    b2RevoluteJointDef def;
    const Vec3 anchor = j.transform().transformPoint({j.anchor().x, j.anchor().y, 0});
    // The anchor is in world space and is converted using the bodies' current poses, so these must
    // be up to date. The order of the bodies decides the direction of the motor.
    def.Initialize(own->impl().body, other->impl().body, b2Vec2(anchor.x, anchor.y));
    def.collideConnected = false;
    def.enableMotor = j.useMotor();
    def.motorSpeed = j.motor().motorSpeed * kDegToRad;
    def.maxMotorTorque = std::fabs(j.motor().maxMotorTorque);
    j.impl().joint = static_cast<b2RevoluteJoint*>(w.world.CreateJoint(&def));
}
}  // namespace eng::physics2d
