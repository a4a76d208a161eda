/*
 * Prints the object tree scene by scene and then the static fields of the registered types. Both
 * entry points share the recursive dumpTree, which starts at depth 1 below a scene title and at
 * depth 0 for a single object. Field values come from the reflected getters through fieldText and
 * are written by formatValue.
 */
#include "scenario/SceneDump.h"

#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeName.h"
#include "engine/scene/SceneManager.h"
#include "scenario/ValueFormat.h"

namespace scenario {

namespace {

// A static field has no component, so c is null for it. An exception becomes the field's text,
// such as <reason>.
std::string fieldText(const eng::FieldInfo& f, const eng::Component* c) {
    try {
        return formatValue(f.get(c), f.kind);
    } catch (const std::exception& e) {
        // A getter that reaches into a library may fail on a half-built object; the dump goes on.
        return std::string("<") + e.what() + ">";
    }
}

// Checks children for being alive before it descends, but not the object it is given.
void dumpTree(const eng::GameObject& o, int depth, std::ostream& out) {
    const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
    out << indent << quoteIfNeeded(o.name());
    if (!o.activeSelf()) out << " (inactive)";
    else if (!o.activeInHierarchy()) out << " (hidden)";
    if (o.tag() != "Untagged") out << " tag=" << quoteIfNeeded(o.tag());
    const eng::Vec3 p = o.transform().localPosition();
    // The position is relative to the parent, and a line without one means exactly zero.
    if (!(p == eng::Vec3::zero()))
        out << " at (" << formatNumber(p.x) << ", " << formatNumber(p.y) << ", " << formatNumber(p.z) << ")";
    out << "\n";
    for (const auto& c : o.components()) {
        // Components that are no longer alive can still be in the list.
        if (!c->alive()) continue;
        out << indent << "  [" << eng::typeNameOf(*c) << "]";
        if (auto* b = dynamic_cast<const eng::Behaviour*>(c.get()); b && !b->enabled()) out << " (disabled)";
        // A component whose type is not registered shows its name only.
        if (const eng::TypeInfo* t = eng::types().typeOf(*c))
            for (const eng::FieldInfo& f : t->fields)
                if (!f.isStatic) out << " " << f.name << "=" << fieldText(f, c.get());
        out << "\n";
    }
    for (const eng::Transform* child : o.transform().children())
        if (child->gameObject().alive()) dumpTree(child->gameObject(), depth + 1, out);
}

}  // namespace

void dumpObject(const eng::GameObject& object, std::ostream& out) { dumpTree(object, 0, out); }

void dumpWorld(eng::Engine& engine, std::ostream& out) {
    eng::World& world = engine.world();
    eng::SceneManager& scenes = engine.scenes();
    const eng::Scene active = scenes.activeScene();
    // Scenes in load order, then objects that survive loads, then any made outside a scene.
    std::vector<std::pair<int, std::string>> groups;
    for (const eng::Scene& s : scenes.loadedScenes())
        groups.emplace_back(s.handle, "scene " + quoteIfNeeded(s.name) + (s == active ? " (active)" : ""));
    groups.emplace_back(eng::World::kSurvivorScene, "scene DontDestroyOnLoad");
    groups.emplace_back(eng::World::kNoScene, "outside any scene");
    for (const auto& [handle, title] : groups) {
        const std::vector<eng::GameObject*> roots = world.roots(handle);
        // A loaded scene keeps its title even when empty; a group with a negative handle is left
        // out if it has no roots.
        if (roots.empty() && handle < 0) continue;
        out << title << "\n";
        for (eng::GameObject* root : roots) dumpTree(*root, 1, out);
    }
    bool header = false;
    for (const auto& type : eng::types().all()) {
        for (const eng::FieldInfo& f : type->fields) {
            if (!f.isStatic) continue;
            // Printed with the first static field found, so there is no heading over nothing.
            if (!header) { out << "static fields\n"; header = true; }
            out << "  " << type->name << "." << f.name << "=" << fieldText(f, nullptr) << "\n";
        }
    }
}

}  // namespace scenario
