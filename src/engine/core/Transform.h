#pragma once
// Placement of a game object: local position, rotation and scale relative to its parent.

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class GameObject;

enum class Space { World = 0, Self = 1 };

// Told whenever a transform it watches, or one of that transform's parents, changes: what keeps
// a copy of a placement (physics) then updates only what moved, not everything every step.
class TransformWatcher {
public:
    virtual void transformChanged() = 0;

protected:
    ~TransformWatcher() = default;
};

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalPosition(Vec3 p);
    void setLocalRotation(Quat q);
    void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(Quat::euler(degrees)); }
    void setLocalScale(Vec3 s);

    Vec3 position() const {
        if (worldStale_) updateWorld();
        return worldPosition_;
    }
    Quat rotation() const {
        if (worldStale_) updateWorld();
        return worldRotation_;
    }
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void setPosition(Vec3 world);
    void setRotation(Quat world);
    // Both at once: the same as setPosition then setRotation, with one change of version.
    void setPositionAndRotation(Vec3 world, Quat rotation);
    void setEulerAngles(Vec3 degrees) { setRotation(Quat::euler(degrees)); }
    // Product of the scales up the hierarchy (rotation is ignored, as for uniform scales).
    Vec3 lossyScale() const {
        if (worldStale_) updateWorld();
        return worldScale_;
    }

    Vec3 forward() const { return rotation() * Vec3::forward(); }
    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

    void translate(Vec3 delta, Space space = Space::Self);
    void rotate(Vec3 eulerDegrees, Space space = Space::Self);
    void lookAt(Vec3 worldTarget, Vec3 worldUp = Vec3::up());

    Transform* parent() const { return parent_; }
    // Keeps the local placement; the world placement follows the new parent.
    void setParent(Transform* parent);
    const std::vector<Transform*>& children() const { return children_; }
    Transform* find(const std::string& childName) const;

    // Called by physics when it moves the object, and by anyone who wants to know it moved.
    unsigned version() const { return version_; }
    // A watcher must stop watching before it goes.
    void watch(TransformWatcher& w) { watchers_.push_back(&w); }
    void unwatch(TransformWatcher& w);

private:
    void touch();
    // The world placement, worked out from the parent's when first asked for after a change
    // here or above (touch marks it), so that deep objects do not redo their parents' sums.
    void updateWorld() const;

    // What a change reads and writes on every transform below it first, together.
    unsigned version_ = 0;
    mutable bool worldStale_ = true;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::vector<TransformWatcher*> watchers_;
    mutable Vec3 worldPosition_;
    mutable Quat worldRotation_;
    mutable Vec3 worldScale_;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_ = Vec3::one();
    GameObject& owner_;
};

}  // namespace eng
