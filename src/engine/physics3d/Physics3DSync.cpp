/*
 * Moves state between the components and Bullet on both sides of a simulation step. A collider's
 * shape sits in Bullet either inside its host's body or in a standalone object of its own, and
 * inBody and standaloneInWorld tell which. Structural changes run in a fixed order: bodies are
 * emptied, then refilled from nextMembers, then each collider's standalone object is put in or
 * taken out. Around the step itself, pushTransforms carries moves made by code into Bullet and
 * pullTransforms carries the results back. Both sides compare transform versions with
 * syncedVersion, so a pose Bullet already has is not sent again.
 */
#include "engine/physics3d/Physics3DSync.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics3d/BulletMath.h"
#include "engine/physics3d/ColliderImpl.h"
#include "engine/physics3d/ColliderShape.h"
#include "engine/physics3d/RigidbodyImpl.h"

namespace eng::physics3d {

namespace {

void takeOutOfWorld(PhysicsWorld3D::Impl& w, Rigidbody::Impl& bi) {
    if (!bi.inWorld) return;
    w.dynamics.removeRigidBody(bi.body.get());
    bi.inWorld = false;
}

void takeOutOfWorld(PhysicsWorld3D::Impl& w, Collider::Impl& ci) {
    if (!ci.standaloneInWorld) return;
    // The standalone object is a rigid body for a solid and a plain collision object for a
    // trigger; upcast gives null for the latter and so picks the matching call.
    if (auto* rb = btRigidBody::upcast(ci.standalone.get())) w.dynamics.removeRigidBody(rb);
    else w.dynamics.removeCollisionObject(ci.standalone.get());
    ci.standaloneInWorld = false;
}

// A quaternion and its negative are the same rotation, hence the absolute value of w. As w is the
// cosine of half the angle, the tolerance lets through about 0.16 degrees of turn.
bool atOrigin(const btTransform& t) {
    constexpr btScalar kTolerance = 1e-6f;
    const btQuaternion q = t.getRotation();
    return t.getOrigin().length2() < kTolerance * kTolerance && std::fabs(std::fabs(q.w()) - 1) < kTolerance;
}

}  // namespace

void emptyBody(PhysicsWorld3D::Impl& w, Rigidbody::Impl& bi) {
    // Out of the world first, so that Bullet holds no pairs or bounds for a shape that is about to
    // change.
    takeOutOfWorld(w, bi);
    btCompoundShape& compound = *bi.compound;
    while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    // A body with a single collider may point straight at that collider's shape, so going back to
    // the compound drops that pointer too.
    bi.body->setCollisionShape(&compound);
    for (Collider* m : bi.members) m->impl()->inBody = false;
    bi.members.clear();
    bi.dirty = true;
}

void detachShape(PhysicsWorld3D::Impl& w, Collider::Impl& ci) {
    // The whole body is emptied, not just this collider's part; its other members return when the
    // dirty body is rebuilt.
    if (ci.inBody && ci.host) emptyBody(w, *ci.host->impl());
    ci.inBody = false;
    takeOutOfWorld(w, ci);
    ci.standaloneDirty = true;
}

// Expects an emptied body and a filled nextMembers: child shapes are appended, so leftovers would
// be doubled.
void rebuildBody(PhysicsWorld3D::Impl& w, Rigidbody& body) {
    Rigidbody::Impl& bi = *body.impl();
    const btTransform objectPose = worldPose(body.transform());
    const btTransform toBody = objectPose.inverse();
    const btVector3 com = toBt(body.centerOfMass());
    for (Collider* c : bi.nextMembers) {
        Collider::Impl& ci = *c->impl();
        btTransform local = toBody * worldPose(c->transform()) * ci.shapeOffset;
        // Bullet puts a body's origin at its centre of mass, so shapes shift back by com and the
        // body's pose forward by it. With com (0,1,0) and the object at (5,0,0) unrotated, a
        // collider at the object's origin gets local (0,-1,0), the body goes to (5,1,0), and the
        // shape ends up at (5,0,0).
        local.setOrigin(local.getOrigin() - com);
        // Bullet collides a plain shape faster than a compound of one.
        if (bi.nextMembers.size() == 1 && atOrigin(local)) bi.body->setCollisionShape(ci.shape.get());
        else bi.compound->addChildShape(local, ci.shape.get());
        ci.inBody = true;
        takeOutOfWorld(w, ci);
    }
    bi.members = bi.nextMembers;
    // Bullet keeps one friction and one restitution per body, so the first member's values stand
    // for all of them.
    if (!bi.members.empty()) {
        bi.body->setFriction(bi.members.front()->friction);
        bi.body->setRestitution(bi.members.front()->bounciness);
    }
    bi.configure(body, w.dynamics.getGravity());

    btTransform pose = objectPose;
    pose.setOrigin(objectPose(com));
    bi.body->setWorldTransform(pose);
    // Both poses are set alike, so a rebuilt kinematic body does not get a velocity from the jump.
    bi.body->setInterpolationWorldTransform(pose);
    bi.syncedVersion = body.transform().version();
    // The groups are given explicitly because Bullet would by default file a kinematic body as
    // static, and it would then not pair with static triggers.
    w.dynamics.addRigidBody(bi.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    bi.inWorld = true;
    bi.body->activate(true);
    bi.dirty = false;
}

void wakeTouching(PhysicsWorld3D::Impl& w, const Collider& c) {
    for (const Contact& k : w.contacts.current()) {
        // The other side of the pair, or null when the pair does not involve this collider.
        const Collider* other = k.a == &c ? k.b : k.b == &c ? k.a : nullptr;
        if (other && other->impl()->host) other->impl()->host->impl()->body->activate(true);
    }
}

// Colliders with a host come through here as well: triggers and terrain are not made members of a
// body, so they keep an object of their own.
void syncStandalone(PhysicsWorld3D::Impl& w, Collider& c) {
    Collider::Impl& ci = *c.impl();
    if (!ci.shape || ci.inBody) {
        takeOutOfWorld(w, ci);
        return;
    }
    if (ci.standaloneInWorld && !ci.standaloneDirty) return;
    takeOutOfWorld(w, ci);

    const bool trigger = c.isTrigger();
    // Equal to trigger means the wrong kind of object: a body (true) whose collider is now a
    // trigger (true), or a plain object (false) whose collider is now solid (false). Either is
    // replaced.
    const bool isBody = ci.standalone && btRigidBody::upcast(ci.standalone.get()) != nullptr;
    // Solid statics are bodies so that the solver and the vehicle's wheel rays see them.
    if (!ci.standalone || isBody == trigger) {
        if (trigger) ci.standalone = std::make_unique<btCollisionObject>();
        else ci.standalone = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, nullptr));
    }
    btCollisionObject& o = *ci.standalone;
    o.setCollisionShape(ci.shape.get());
    o.setUserPointer(&ci);
    o.setUserIndex(kUserCollider);
    o.setFriction(c.friction);
    o.setRestitution(c.bounciness);
    const btTransform pose = worldPose(c.transform()) * ci.shapeOffset;
    o.setWorldTransform(pose);
    o.setInterpolationWorldTransform(pose);
    ci.syncedVersion = c.transform().version();
    if (trigger) {
        // A trigger under a body joins the default group and so can meet static objects; one
        // without a host shares the static group, whose mask leaves out its own kind.
        const int moving = ci.host ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
        o.setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE | moving);
        // Always tested, so that a sleeping body inside a trigger still counts as inside.
        o.forceActivationState(DISABLE_DEACTIVATION);
        if (ci.host) w.dynamics.addCollisionObject(&o, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        else w.dynamics.addCollisionObject(&o, btBroadphaseProxy::StaticFilter,
                                           btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    } else {
        w.dynamics.addRigidBody(static_cast<btRigidBody*>(&o), btBroadphaseProxy::StaticFilter,
                                btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    }
    ci.standaloneInWorld = true;
    ci.standaloneDirty = false;
}

void pushTransforms(PhysicsWorld3D::Impl& w) {
    for (Rigidbody* b : w.bodies) {
        Rigidbody::Impl& bi = *b->impl();
        const Transform& t = b->transform();
        if (!bi.inWorld || t.version() == bi.syncedVersion) continue;
        btTransform pose = worldPose(t);
        pose.setOrigin(pose(toBt(b->centerOfMass())));
        bi.body->setWorldTransform(pose);
        // A kinematic body keeps its last placement here, so Bullet derives its velocity from
        // the move and pushes what it meets; a dynamic one is teleported.
        if (!b->isKinematic()) {
            bi.body->setInterpolationWorldTransform(pose);
            bi.body->activate(true);
        }
        // Bullet refreshes the bounds of active objects only, and a kinematic body is not woken
        // above, so its bounds are updated here.
        w.dynamics.updateSingleAabb(bi.body.get());
        bi.syncedVersion = t.version();
    }
    for (Collider* c : w.moved) {
        if (!c) continue;  // left since it moved
        Collider::Impl& ci = *c->impl();
        ci.queued = false;
        const Transform& t = c->transform();
        // An object that refresh has just put in already has this version and needs no second
        // placement.
        if (!ci.standaloneInWorld || t.version() == ci.syncedVersion) continue;
        const btTransform pose = worldPose(t) * ci.shapeOffset;
        ci.standalone->setWorldTransform(pose);
        ci.standalone->setInterpolationWorldTransform(pose);
        w.dynamics.updateSingleAabb(ci.standalone.get());
        ci.syncedVersion = t.version();
    }
    w.moved.clear();
}

void pullTransforms(PhysicsWorld3D::Impl& w) {
    for (Rigidbody* b : w.bodies) {
        Rigidbody::Impl& bi = *b->impl();
        if (!bi.inWorld || b->isKinematic() || !bi.body->isActive()) continue;
        const btTransform& pose = bi.body->getWorldTransform();
        Transform& t = b->transform();
        // Undoes the centre of mass shift: a body at (5,1,0) with com (0,1,0) gives back an object
        // at (5,0,0).
        t.setPositionAndRotation(toEng(pose(-toBt(b->centerOfMass()))), toEng(pose.getRotation()));
        // Read after the write, which changes the version; otherwise the next pushTransforms would
        // take Bullet's own result for a move by code and teleport the body.
        bi.syncedVersion = t.version();
    }
}

}  // namespace eng::physics3d
