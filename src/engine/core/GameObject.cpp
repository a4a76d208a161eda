#include "engine/core/GameObject.h"

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace eng {

GameObject::GameObject(World& world, std::string name, int scene)
    : world_(world), name_(std::move(name)), scene_(scene), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent())
        if (!o->activeSelf_) return false;
    return alive();
}

void GameObject::setActive(bool active) {
    if (active == activeSelf_ || !alive()) return;
    const bool was = activeInHierarchy();
    activeSelf_ = active;
    world_.activeChanged(*this, was);
}

GameObject* GameObject::parent() const {
    return transform_.parent() ? &transform_.parent()->gameObject() : nullptr;
}

std::string GameObject::path() const {
    return parent() ? parent()->path() + "/" + name_ : name_;
}

void GameObject::attach(std::unique_ptr<Component> c) {
    c->owner_ = this;
    Component& ref = *c;
    components_.push_back(std::move(c));
    world_.attached(*this, ref);
}

Transform& Component::transform() const { return owner_->transform(); }

}  // namespace eng
