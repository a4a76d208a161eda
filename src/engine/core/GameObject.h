#pragma once
// A named object in a scene: tag, active flag, transform, components.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace eng {

class World;

class GameObject : public Object {
public:
    GameObject(World& world, std::string name, int scene);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(const std::string& t) const { return tag_ == t; }

    bool activeSelf() const { return activeSelf_; }
    // Active itself and all its parents; kept up to date by setActive and reparenting.
    bool activeInHierarchy() const { return activeInHierarchy_ && alive(); }
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    GameObject* parent() const;
    // "Parent/Child/Name" from the scene root.
    std::string path() const;
    // path() == p, without building the path.
    bool hasPath(std::string_view p) const;

    int scene() const { return scene_; }
    World& world() const { return world_; }
    bool destroyed() const { return !alive(); }

    template <class T, class... A>
    T& addComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        if constexpr (std::is_base_of_v<Behaviour, T>) {
            Behaviour& b = *c;
            b.hasUpdate_ = declaresUpdate<T>();
            b.hasFixedUpdate_ = declaresFixedUpdate<T>();
            b.contactHooks_ = declaredContactHooks<T>();
        }
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    template <class T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && t->alive()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && t->alive()) out.push_back(t);
        return out;
    }
    // This object first, then its children depth first.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (Transform* c : transform_.children())
            if (T* t = c->gameObject().template getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    T* getComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent())
            if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // The behaviours among them whose class declares a 2D or 3D contact hook, in component
    // order: what physics reports to, without looking through every component.
    const std::vector<Behaviour*>& contactBehaviours() const { return contactBehaviours_; }
    // How many components were ever added: a cache of them is stale when this moved.
    std::size_t componentsAdded() const { return componentsAdded_; }

private:
    friend class World;
    friend class Transform;
    void attach(std::unique_ptr<Component> c);
    // Recomputes activeInHierarchy here and below after this object's flag or parent changed;
    // true when this object's value changed.
    bool refreshActivity();
    void parentChanged();

    // The flags every hook of the frame asks, and the transform, first: beside the object's own
    // alive flag, in the memory a behaviour's owner is first read at.
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;  // the hooks of its destruction are under way
    int scene_;
    Transform transform_;
    World& world_;
    std::string name_;
    std::string tag_ = "Untagged";
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Behaviour*> contactBehaviours_;
    std::size_t componentsAdded_ = 0;
};

inline Transform& Component::transform() const { return owner_->transform(); }

inline bool Behaviour::isActiveAndEnabled() const {
    return alive() && enabled_ && awoken_ && gameObject().activeInHierarchy();
}

}  // namespace eng
