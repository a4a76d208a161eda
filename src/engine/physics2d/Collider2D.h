#pragma once
// Shapes for 2D physics. A collider on an object with a Rigidbody2D (on itself or a parent) is
// part of that body; without one it is static and follows its object when code moves it.
// A trigger (sensor) reports contacts and pushes nothing.
//
// The object's scale applies to the shape: a change of the local scale (of the collider's
// object or of a parent under the body) reshapes the collider before the next physics step.
// The shape fields are set through setters, which reshape it the same way.
//
// Contacts reach onTriggerEnter2D/Stay2D/Exit2D (or onCollision…2D) of the active behaviours
// on both objects, and on the object of each side's Rigidbody2D when that is another object,
// every physics step (PhysicsWorld2D.h).

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace eng {

class Rigidbody2D;

class Collider2D : public Behaviour {
public:
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool t);
    float friction() const { return friction_; }
    void setFriction(float f);
    float bounciness() const { return bounciness_; }
    void setBounciness(float b);
    // Where the shape sits in the object's own space.
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 o);

    // The enabled body this collider belongs to, or null when it is static.
    Rigidbody2D* attachedRigidbody() const;

    void onEnable() override;
    void onDisable() override;

    struct Impl;
    Impl& impl() const { return *impl_; }

protected:
    Collider2D();
    // The shape fields changed: rebuilt before the next step.
    void reshape();

private:
    bool isTrigger_ = false;
    float friction_ = 0.4f;
    float bounciness_ = 0.0f;
    Vec2 offset_;
    std::unique_ptr<Impl> impl_;
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 s);

private:
    Vec2 size_{1, 1};
};

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void setRadius(float r);

private:
    float radius_ = 0.5f;
};

// A vertical capsule: two half circles joined by a box, `size` wide and tall in all.
class CapsuleCollider2D : public Collider2D {
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 s);

private:
    Vec2 size_{0.5f, 1.0f};
};

// A convex polygon of 3 to 8 points (Box2D takes their convex hull).
class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> p);

private:
    std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

// An open line of two or more points: ground and walls with no inside.
class EdgeCollider2D : public Collider2D {
public:
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> p);

private:
    std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

// What a 2D collision hook receives.
struct Collision2D {
    Collider2D* collider = nullptr;       // the other collider
    Collider2D* otherCollider = nullptr;  // this side's collider
    GameObject* gameObject = nullptr;     // the other collider's object
    Rigidbody2D* rigidbody = nullptr;     // the other side's body, if any
    Vec2 point;                           // a contact point in world space (zero on exit)
    Vec2 normal;                          // unit, from the other collider towards this one
    Vec2 relativeVelocity;                // the other body's velocity minus this one's
};

}  // namespace eng
