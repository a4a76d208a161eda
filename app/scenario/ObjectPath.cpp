/*
 * Finds game objects from the three ways a scenario can write them: a bare name, a path with a
 * slash, or an @ reference through a component. findObjects picks the form and returns every
 * match, possibly none. resolveObject builds on it and returns exactly one object or throws, and
 * ScenarioRefResolver goes through resolveObject. A malformed reference or an unknown class throws
 * in both.
 */
#include "scenario/ObjectPath.h"

#include "engine/core/World.h"
#include "scenario/ClassMember.h"
#include "scenario/ScenarioError.h"

namespace scenario {

namespace {

// Keeps the order of the list given: the first active object wins, otherwise the first of all.
// Null only for an empty list.
eng::GameObject* preferActive(const std::vector<eng::GameObject*>& matches) {
    for (eng::GameObject* o : matches)
        if (o->activeInHierarchy()) return o;
    return matches.empty() ? nullptr : matches.front();
}

std::vector<eng::GameObject*> byPath(const eng::World& world, const std::string& path) {
    std::vector<eng::GameObject*> out;
    for (eng::GameObject* o : world.objects())
        if (o->hasPath(path)) out.push_back(o);
    return out;
}

std::vector<eng::GameObject*> byName(const eng::World& world, const std::string& name) {
    std::vector<eng::GameObject*> out;
    for (eng::GameObject* o : world.objects())
        if (o->name() == name) out.push_back(o);
    return out;
}

// The object behind @Class or @Class.field[N], or null when the component or the reference is
// absent.
eng::GameObject* byClass(const eng::World& world, const std::string& written) {
    if (written.find('.') == std::string::npos) {
        const eng::TypeInfo& type = requireType(written);
        eng::Component* c = firstLiveComponent(world, type);
        return c ? &c->gameObject() : nullptr;
    }
    const MemberName name = parseMemberName(written);
    const eng::TypeInfo& type = requireType(name.className);
    const eng::FieldInfo* field = type.field(name.member);
    if (!field) throw ScenarioError("class " + name.className + " has no field \"" + name.member + "\"");
    // With an index the element's kind decides. "@Foo.items[2]" passes when items is a list of
    // objects, while "@Foo.items" has the kind List itself and is refused below.
    const eng::FieldKind kind = name.index ? field->elementKind : field->kind;
    if (name.index && field->kind != eng::FieldKind::List)
        throw ScenarioError(name.className + "." + name.member + " is not a list");
    if (kind != eng::FieldKind::Object && kind != eng::FieldKind::Component)
        throw ScenarioError(written + " does not hold a reference to an object or a component");
    eng::Component* owner = nullptr;
    if (!field->isStatic) {
        owner = firstLiveComponent(world, type);
        // A missing component, like an index past the end below, yields null rather than an error,
        // so findObjects can report it as no match. bindField and readSelected throw in the same
        // cases.
        if (!owner) return nullptr;
    }
    eng::Value v = field->get(owner);
    if (name.index) {
        if (!v.is_array() || *name.index >= v.size()) return nullptr;
        v = v[*name.index];
    }
    // A reference reads as the path of its target, which is looked up in the world again; any
    // other value counts as no reference. When several objects share the path, an active one is
    // preferred.
    if (!v.is_string()) return nullptr;
    return preferActive(byPath(world, v.get<std::string>()));
}

std::string listPaths(const std::vector<eng::GameObject*>& objects) {
    std::string out;
    std::size_t shown = 0;
    for (eng::GameObject* o : objects) {
        // At most five paths are written: seven matches give five paths and then the ellipsis. The
        // count also keeps the separator away from the first path.
        if (shown == 5) { out += ", …"; break; }
        if (shown++) out += ", ";
        out += o->path();
    }
    return out;
}

}  // namespace

std::vector<eng::GameObject*> findObjects(const eng::World& world, const std::string& path) {
    if (path.empty()) throw ScenarioError("empty object path");
    // Tested before the slash, so text that starts with @ is never searched as a path or a name.
    if (path[0] == '@') {
        if (path.size() == 1) throw ScenarioError("\"@\" needs a class: @Class or @Class.field");
        eng::GameObject* o = byClass(world, path.substr(1));
        return o ? std::vector<eng::GameObject*>{o} : std::vector<eng::GameObject*>{};
    }
    return path.find('/') != std::string::npos ? byPath(world, path) : byName(world, path);
}

eng::GameObject& resolveObject(const eng::World& world, const std::string& path) {
    const std::vector<eng::GameObject*> matches = findObjects(world, path);
    if (matches.empty()) {
        // Reading path[0] is sound here because findObjects has already thrown on an empty path.
        if (path[0] == '@') throw ScenarioError("no object for " + path);
        throw ScenarioError("no object \"" + path + "\"");
    }
    // Only a bare name must be unique. Two objects named "Menu" make "Menu" an error even if just
    // one is active, whereas "Canvas/Menu" matching two gives the active one, or the first when
    // neither is.
    const bool bareName = path[0] != '@' && path.find('/') == std::string::npos;
    if (bareName && matches.size() > 1)
        throw ScenarioError("\"" + path + "\" is ambiguous: " + std::to_string(matches.size()) +
                            " objects have that name (" + listPaths(matches) + "); write the path");
    return *preferActive(matches);
}

// Never returns null: a path without a match throws out of resolveObject instead.
eng::GameObject* ScenarioRefResolver::resolve(const std::string& path) const {
    return &resolveObject(world_, path);
}

}  // namespace scenario
