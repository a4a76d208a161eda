/*
 * Keeps each placement as local values and works out the world placement from the parent only when
 * it is read. Setters go through touch, which raises the version, marks the cached world values
 * stale here and below, and tells the watchers. World setters first convert into the parent's
 * space, so the local values stay the single source.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace eng {

void Transform::touch() {
    ++version_;
    worldStale_ = true;
    // The loop runs over watchers_ itself, so transformChanged must not watch or unwatch this same
    // transform.
    for (TransformWatcher* w : watchers_) w->transformChanged();
    for (Transform* c : children_) {
        // Most children of a moving body are plain placements (sprites, points): for them the
        // change is the version and the stale mark, without a call.
        if (c->watchers_.empty() && c->children_.empty()) {
            ++c->version_;
            c->worldStale_ = true;
        } else {
            c->touch();
        }
    }
}

void Transform::unwatch(TransformWatcher& w) {
    if (auto it = std::find(watchers_.begin(), watchers_.end(), &w); it != watchers_.end()) watchers_.erase(it);
}

void Transform::setLocalPosition(Vec3 p) { localPosition_ = p; touch(); }
void Transform::setLocalRotation(Quat q) { localRotation_ = q.normalized(); touch(); }
void Transform::setLocalScale(Vec3 s) { localScale_ = s; touch(); }

void Transform::updateWorld() const {
    if (parent_) {
        // Reading the parent refreshes it first if it is stale, so the work climbs only to the
        // nearest fresh ancestor. With a parent at (10,0,0), scale 2 and no rotation, local
        // (1,0,0) becomes world (12,0,0).
        worldPosition_ = parent_->transformPoint(localPosition_);
        worldRotation_ = (parent_->rotation() * localRotation_).normalized();
        worldScale_ = eng::scale(parent_->lossyScale(), localScale_);
    } else {
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    worldStale_ = false;
}

Vec3 Transform::transformPoint(Vec3 local) const {
    return position() + rotation() * eng::scale(lossyScale(), local);
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    const Vec3 s = lossyScale();
    const Vec3 v = rotation().inverse() * (world - position());
    // An axis scaled to nothing has no inverse: it gives 0 instead of an infinity that would
    // spread into the local position.
    auto div = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : 0.0f; };
    return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}

void Transform::setPosition(Vec3 world) {
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(world) : world);
}

void Transform::setRotation(Quat world) {
    setLocalRotation(parent_ ? parent_->rotation().inverse() * world : world);
}

void Transform::setPositionAndRotation(Vec3 world, Quat rotation) {
    const bool root = !parent_;
    localPosition_ = root ? world : parent_->inverseTransformPoint(world);
    localRotation_ = (root ? rotation : parent_->rotation().inverse() * rotation).normalized();
    touch();
    if (!root || parent_) return;  // a watcher may have given it a parent
    // A root's world placement is its local one: kept now, as physics reads it straight back
    // (a child body's pull, the contacts).
    worldPosition_ = localPosition_;
    // Copied from the local members, not the arguments, so a change made by a watcher during touch
    // is kept.
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
    worldStale_ = false;
}

void Transform::translate(Vec3 delta, Space space) {
    // A Self delta is turned but not scaled: one unit stays one world unit on a scaled object.
    setPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::rotate(Vec3 eulerDegrees, Space space) {
    const Quat q = Quat::euler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self) setLocalRotation(localRotation_ * q);
    else setRotation(q * rotation());
}

void Transform::lookAt(Vec3 worldTarget, Vec3 worldUp) {
    const Vec3 dir = worldTarget - position();
    if (dir.length() < 1e-6f) return;
    setRotation(Quat::lookRotation(dir, worldUp));
}

void Transform::setParent(Transform* parent) {
    if (parent == parent_ || parent == this) return;
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    // Only after the new link is in place, so that the stale marks and the owner's parentChanged
    // both meet the new hierarchy.
    touch();
    owner_.parentChanged();
}

Transform* Transform::find(const std::string& childName) const {
    for (Transform* c : children_)
        if (c->gameObject().name() == childName) return c;
    return nullptr;
}

}  // namespace eng
