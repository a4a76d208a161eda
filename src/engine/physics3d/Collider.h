#pragma once
// Shapes for 3D physics. A collider on an object with a Rigidbody (on itself or a parent) is
// part of that body; without one it is static. A trigger reports contacts and pushes nothing.
// Contacts reach onTriggerEnter/Stay/Exit (or onCollision…) of the behaviours on both objects,
// every physics step; a contact also ends when one side leaves the world (PhysicsWorld3D.h).
// A solid collider takes its size from the object's scale when it is built; a static or trigger
// collider also follows later changes of scale.
//
// The shape is built from the fields (center, size, radius, heights, friction, ...) when the
// collider first takes part in a physics step. Code that changes a field of a collider that
// already has, calls reshape(); a scene or scenario setting a field does that itself.

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace eng {

class Rigidbody;

class Collider : public Behaviour {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool t);
    float friction = 0.6f;
    float bounciness = 0.0f;

    Rigidbody* attachedRigidbody() const;
    // The shape is built again from the fields before the next physics step.
    void reshape();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    struct Impl;
    Impl* impl() const { return impl_.get(); }

protected:
    Collider();

private:
    friend struct ColliderAccess;
    bool isTrigger_ = false;
    std::unique_ptr<Impl> impl_;
};

class BoxCollider : public Collider {
public:
    Vec3 center;
    Vec3 size{1, 1, 1};
};

class SphereCollider : public Collider {
public:
    Vec3 center;
    float radius = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    Vec3 center;
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;  // 0 x, 1 y, 2 z
};

// Static ground from a height grid: `columns` x `rows` heights, `cellSize` apart, centred on the
// object's position.
class TerrainCollider : public Collider {
public:
    int columns = 2;
    int rows = 2;
    float cellSize = 1.0f;
    std::vector<float> heights;  // row-major, rows * columns entries
};

// What a collision hook receives.
struct Collision {
    Collider* collider = nullptr;     // the other collider
    GameObject* gameObject = nullptr; // the other object
    Vec3 point;
    Vec3 normal;                      // unit, from the other collider towards this one
    Vec3 relativeVelocity;            // the other body's velocity minus this one's
};

}  // namespace eng
