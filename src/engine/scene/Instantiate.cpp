#include "engine/scene/Instantiate.h"

#include "engine/core/Engine.h"
#include "engine/reflect/Reflect.h"

namespace eng {

namespace {

// A reference is written as its object's path; the copy's reference finds the same object,
// shown or hidden.
class SameObjects : public RefResolver {
public:
    GameObject* resolve(const std::string& path) const override { return world().findByPath(path, true); }
};

void copyComponent(const Component& from, GameObject& to) {
    const TypeInfo* type = types().typeOf(from);
    if (!type || !type->addTo) {
        log().error("instantiate: \"" + from.gameObject().name() + "\" has a component of an unregistered class; left out");
        return;
    }
    Component& copy = type->addTo(to);
    const SameObjects resolver;
    for (const FieldInfo& f : type->fields) {
        if (f.isStatic || !f.set || f.kind == FieldKind::Event) continue;
        try {
            f.set(&copy, f.get(&from), resolver);
        } catch (const std::exception& e) {
            log().error("instantiate: field " + type->name + "." + f.name + " of \"" + to.name() + "\": " + e.what());
        }
    }
}

GameObject& copyTree(const GameObject& original, Transform* parent, bool root) {
    GameObject& copy = world().create(original.name(), parent ? &parent->gameObject() : nullptr);
    // Inactive while it is filled in, so that its behaviours wake with their fields set.
    copy.setActive(false);
    copy.setTag(original.tag());
    const Transform& t = original.transform();
    copy.transform().setLocalPosition(t.localPosition());
    copy.transform().setLocalRotation(t.localRotation());
    copy.transform().setLocalScale(t.localScale());
    for (const auto& c : original.components())
        if (c->alive()) copyComponent(*c, copy);
    for (Transform* child : t.children())
        if (child->gameObject().alive()) copyTree(child->gameObject(), &copy.transform(), false);
    // Below a root that is still switched off, a child's own flag wakes nothing yet.
    if (!root) copy.setActive(original.activeSelf());
    return copy;
}

}  // namespace

GameObject& instantiate(const GameObject& original, Transform* parent) {
    GameObject& copy = copyTree(original, parent, true);
    copy.setActive(original.activeSelf());
    return copy;
}

}  // namespace eng
