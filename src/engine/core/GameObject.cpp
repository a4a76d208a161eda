/*
 * Keeps each object's cached activity in step with its own flag and its parents, and takes
 * ownership of new components. A change of flag or of parent runs refreshActivity first and tells
 * the world second, so the world sees settled values below the object. Path questions are answered
 * by walking up the parents.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace eng {

GameObject::GameObject(World& world, std::string name, int scene)
    : scene_(scene), transform_(*this), world_(world), name_(std::move(name)) {}

GameObject::~GameObject() = default;

// An unchanged value ends the descent, since children depend only on it; a child switched off
// itself stops it likewise.
bool GameObject::refreshActivity() {
    const GameObject* up = parent();
    const bool now = activeSelf_ && (!up || up->activeInHierarchy_);
    if (now == activeInHierarchy_) return false;
    activeInHierarchy_ = now;
    for (Transform* c : transform_.children()) c->gameObject().refreshActivity();
    return true;
}

void GameObject::setActive(bool active) {
    if (active == activeSelf_ || !alive()) return;
    const bool was = activeInHierarchy();
    activeSelf_ = active;
    refreshActivity();
    // Told even when an inactive parent hides the change, hence the earlier value passed along.
    world_.activeChanged(*this, was);
}

void GameObject::parentChanged() {
    if (refreshActivity()) world_.activityMoved(*this);
}

GameObject* GameObject::parent() const {
    return transform_.parent() ? &transform_.parent()->gameObject() : nullptr;
}

std::string GameObject::path() const {
    return parent() ? parent()->path() + "/" + name_ : name_;
}

// Matches from the end: for B under A, "A/B" loses "B", "/", then "A", and is empty at the root.
bool GameObject::hasPath(std::string_view p) const {
    for (const GameObject* o = this;;) {
        const std::string& n = o->name_;
        if (p.size() < n.size() || p.substr(p.size() - n.size()) != n) return false;
        p.remove_suffix(n.size());
        o = o->parent();
        if (!o) return p.empty();
        if (p.empty() || p.back() != '/') return false;
        p.remove_suffix(1);
    }
}

void GameObject::attach(std::unique_ptr<Component> c) {
    // The owner must be set before the world hears of the component.
    c->owner_ = this;
    Component& ref = *c;
    components_.push_back(std::move(c));
    ++componentsAdded_;
    if (auto* b = dynamic_cast<Behaviour*>(&ref); b && (b->takes2DContacts() || b->takes3DContacts()))
        contactBehaviours_.push_back(b);
    world_.attached(*this, ref);
}

}  // namespace eng
