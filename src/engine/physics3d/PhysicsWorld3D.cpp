#include "engine/physics3d/PhysicsWorld3D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics3d/BulletMath.h"
#include "engine/physics3d/ColliderImpl.h"
#include "engine/physics3d/ColliderShape.h"
#include "engine/physics3d/Physics3DContacts.h"
#include "engine/physics3d/Physics3DSync.h"
#include "engine/physics3d/PhysicsWorld3DImpl.h"
#include "engine/physics3d/RigidbodyImpl.h"

namespace eng {

using namespace physics3d;

namespace {

constexpr float kGravity = -9.81f;

// The nearest enabled Rigidbody on the collider's object or above it.
Rigidbody* hostOf(const Collider& c) {
    for (const GameObject* o = &c.gameObject(); o; o = o->parent())
        for (const auto& comp : o->components())
            if (auto* b = dynamic_cast<Rigidbody*>(comp.get()); b && b->impl()->registered) return b;
    return nullptr;
}

}  // namespace

PhysicsWorld3D::Impl::Impl(Engine& e) : engine(e) {
    dynamics.setGravity(btVector3(0, kGravity, 0));
    // Only what moves gets its bounds refreshed; the world moves static objects itself.
    dynamics.setForceUpdateAllAabbs(false);
    // Room for the pairs a level ends at once, so that leaving one does not grow the lists.
    ended.reserve(32);
    flushing.reserve(32);
}

PhysicsWorld3D::PhysicsWorld3D(Engine& engine) : impl_(std::make_unique<Impl>(engine)) {}

PhysicsWorld3D::~PhysicsWorld3D() {
    // Components normally go first (the engine frees objects before subsystems); any left
    // keep their Bullet objects but no longer point here.
    Impl& w = *impl_;
    w.closeColliderGaps();
    for (Collider* c : w.colliders) {
        Collider::Impl& ci = *c->impl();
        if (ci.standaloneInWorld) w.dynamics.removeCollisionObject(ci.standalone.get());
        ci.standaloneInWorld = false;
        c->transform().unwatch(ci);
        ci.queued = false;
        ci.registered = false;
        ci.world = nullptr;
        ci.host = nullptr;
        ci.inBody = false;
    }
    for (Rigidbody* b : w.bodies) {
        Rigidbody::Impl& bi = *b->impl();
        if (bi.inWorld) w.dynamics.removeRigidBody(bi.body.get());
        bi.inWorld = false;
        bi.registered = false;
        bi.world = nullptr;
    }
}

Vec3 PhysicsWorld3D::gravity() const { return toEng(impl_->dynamics.getGravity()); }

void PhysicsWorld3D::setGravity(Vec3 g) {
    Impl& w = *impl_;
    w.dynamics.setGravity(toBt(g));
    for (Rigidbody* b : w.bodies) {
        b->impl()->configure(*b, w.dynamics.getGravity());
        b->impl()->body->activate(true);
    }
}

// ---- Registration ---------------------------------------------------------------------------

void PhysicsWorld3D::add(Rigidbody& body) {
    Impl& w = *impl_;
    Rigidbody::Impl& bi = *body.impl();
    if (bi.registered) return;
    bi.registered = true;
    bi.world = this;
    bi.dirty = true;
    w.bodies.push_back(&body);
    w.structureDirty = true;
}
void PhysicsWorld3D::remove(Rigidbody& body) {
    Impl& w = *impl_;
    Rigidbody::Impl& bi = *body.impl();
    if (!bi.registered) return;
    emptyBody(w, bi);
    for (Collider* c : w.colliders) {
        if (!c) continue;
        Collider::Impl& ci = *c->impl();
        if (ci.host == &body) {
            ci.host = nullptr;
            ci.standaloneDirty = true;
        }
    }
    bi.registered = false;
    std::erase(w.bodies, &body);
    w.structureDirty = true;
}

void PhysicsWorld3D::add(Collider& collider) {
    Impl& w = *impl_;
    Collider::Impl& ci = *collider.impl();
    if (ci.registered) return;
    ci.registered = true;
    ci.world = this;
    if (ci.serial == 0) {
        ci.serial = w.nextSerial++;
        ci.kind = shapeKindOf(collider);
    }
    ci.standaloneDirty = true;
    ci.slot = w.colliders.size();
    w.colliders.push_back(&collider);
    collider.transform().watch(ci);
    w.structureDirty = true;
}

void PhysicsWorld3D::remove(Collider& collider) {
    Impl& w = *impl_;
    Collider::Impl& ci = *collider.impl();
    if (!ci.registered) return;
    detachShape(w, ci);
    ci.host = nullptr;
    ci.registered = false;
    w.colliders[ci.slot] = nullptr;
    ++w.colliderGaps;
    collider.transform().unwatch(ci);
    if (ci.queued) {
        w.moved[ci.movedSlot] = nullptr;
        ci.queued = false;
    }
    w.structureDirty = true;
    w.sweepNeeded = true;
}

void PhysicsWorld3D::forget(Collider& collider) {
    Impl& w = *impl_;
    remove(collider);
    w.contacts.forget(&collider);
    auto has = [&collider](const Contact& x) { return x.a == &collider || x.b == &collider; };
    std::erase_if(w.ended, has);
    std::erase_if(w.flushing, has);
    collider.impl()->world = nullptr;
}

void PhysicsWorld3D::forget(Rigidbody& body) {
    remove(body);
    body.impl()->world = nullptr;
}

void PhysicsWorld3D::markDirty() { impl_->structureDirty = true; }

void PhysicsWorld3D::reconfigure(Rigidbody& body) {
    Impl& w = *impl_;
    Rigidbody::Impl& bi = *body.impl();
    if (!bi.inWorld) {
        bi.configure(body, w.dynamics.getGravity());
        return;
    }
    // Bullet sorts bodies into static and moving lists when they are added.
    w.dynamics.removeRigidBody(bi.body.get());
    bi.configure(body, w.dynamics.getGravity());
    w.dynamics.addRigidBody(bi.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    bi.body->activate(true);
}

// ---- Bringing Bullet up to date -------------------------------------------------------------
// Only a collider that is an object of its own in Bullet is placed from its transform; one that is
// part of a body moves with it, and one not yet in Bullet is placed when it goes in.
void Collider::Impl::transformChanged() {
    if (!registered || queued || !standaloneInWorld) return;
    queued = true;
    std::vector<Collider*>& moved = world->impl().moved;
    movedSlot = moved.size();
    moved.push_back(&owner);
}

void PhysicsWorld3D::Impl::closeColliderGaps() {
    if (colliderGaps == 0) return;
    std::erase(colliders, nullptr);
    for (std::size_t i = 0; i < colliders.size(); ++i) colliders[i]->impl()->slot = i;
    colliderGaps = 0;
}

void PhysicsWorld3D::refresh() {
    Impl& w = *impl_;
    w.closeColliderGaps();
    // Shapes change only with the structure (reshape marks it) or a move (a static rescaled).
    for (Collider* c : w.structureDirty ? w.colliders : w.moved) {
        if (!c) continue;  // left since it moved
        Collider::Impl& ci = *c->impl();
        // A moved static or trigger may also have been rescaled.
        if (!ci.shapeDirty && ci.standaloneInWorld && c->transform().version() != ci.syncedVersion &&
            !(c->transform().lossyScale() == ci.builtScale))
            ci.shapeDirty = true;
        if (ci.shapeDirty) {
            wakeTouching(w, *c);
            detachShape(w, ci);
            buildShape(*c);
            w.structureDirty = true;
        }
    }
    if (!w.structureDirty) return;
    w.structureDirty = false;

    for (Rigidbody* b : w.bodies) b->impl()->nextMembers.clear();
    for (Collider* c : w.colliders) {
        Collider::Impl& ci = *c->impl();
        Rigidbody* host = hostOf(*c);
        if (host != ci.host) {
            if (ci.inBody && ci.host) emptyBody(w, *ci.host->impl());
            ci.host = host;
            ci.standaloneDirty = true;
        }
        if (host && ci.shape && !c->isTrigger() && ci.kind != ShapeKind::Terrain)
            host->impl()->nextMembers.push_back(c);
    }
    // Empty every body that changes first: a collider may move from one body to another.
    for (Rigidbody* b : w.bodies) {
        Rigidbody::Impl& bi = *b->impl();
        if (bi.dirty || bi.members != bi.nextMembers || !bi.inWorld) emptyBody(w, bi);
    }
    for (Rigidbody* b : w.bodies)
        if (b->impl()->dirty) rebuildBody(w, *b);
    for (Collider* c : w.colliders) syncStandalone(w, *c);
}

// ---- The step -------------------------------------------------------------------------------
void PhysicsWorld3D::fixedStep(float dt) {
    Impl& w = *impl_;
    if (w.sweepNeeded) {
        w.sweepNeeded = false;
        sweepLeft(w, w.ended);
    }
    // Most steps nothing was added, removed, reshaped or moved by code.
    if (w.structureDirty || !w.moved.empty()) refresh();
    pushTransforms(w);
    w.dynamics.stepSimulation(dt, 0);
    pullTransforms(w);
    report(w);
}

void PhysicsWorld3D::sceneStarted() { refresh(); }

void PhysicsWorld3D::collect() {
    if (impl_->sweepNeeded) flushLeft(*impl_);
}

}  // namespace eng