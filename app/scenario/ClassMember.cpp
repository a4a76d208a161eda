/*
 * Parses a written member name and binds it to its reflected description and, unless it is static,
 * to a live component. Binding goes from class to member to component and throws at the first that
 * is missing. A bound field holds a plain pointer to its component, so it must not outlive that
 * component. Values are fetched when read, not when bound.
 */
#include "scenario/ClassMember.h"

#include "engine/core/World.h"
#include "scenario/ScenarioError.h"
#include "scenario/ScenarioParser.h"

namespace scenario {

MemberName parseMemberName(const std::string& text) {
    MemberName out;
    out.written = text;
    const auto dot = text.find('.');
    // The first dot splits the name. Requiring text after it also means the member is never empty,
    // which member.back() below relies on.
    if (dot == std::string::npos || dot == 0 || dot + 1 == text.size())
        throw ScenarioError("\"" + text + "\" is not written Class.member");
    out.className = text.substr(0, dot);
    std::string member = text.substr(dot + 1);
    // For "Foo.items[3]" the member is "items[3]": 8 characters with the bracket at 5, so 8 - 5 -
    // 2 = 1 character, "3", is parsed and "items" is kept. Negative numbers are refused before the
    // cast to an unsigned type.
    if (const auto open = member.find('['); open != std::string::npos) {
        long long index = -1;
        if (member.back() != ']' || open == 0 ||
            !parseInteger(member.substr(open + 1, member.size() - open - 2), index) || index < 0)
            throw ScenarioError("\"" + text + "\" is not written Class.field[N] with N a whole number");
        out.index = static_cast<std::size_t>(index);
        member = member.substr(0, open);
    }
    out.member = member;
    return out;
}

const eng::TypeInfo& requireType(const std::string& className) {
    const eng::TypeInfo* type = eng::types().find(className);
    if (!type) throw ScenarioError("unknown class \"" + className + "\"");
    return *type;
}

// Returns at once on an active object; otherwise the first match seen is remembered and used at
// the end. Components no longer alive are passed over, even as that fallback.
eng::Component* firstLiveComponent(const eng::World& world, const eng::TypeInfo& type) {
    eng::Component* fallback = nullptr;
    for (eng::GameObject* o : world.objects()) {
        for (const auto& c : o->components()) {
            if (!c->alive() || !type.isInstance(*c)) continue;
            if (o->activeInHierarchy()) return c.get();
            if (!fallback) fallback = c.get();
        }
    }
    return fallback;
}

eng::Value BoundField::read() const { return field->get(owner); }

eng::Value BoundField::readSelected() const {
    eng::Value v = read();
    if (!index) return v;
    // A value that is no array counts as 0 elements, so an index into it throws. With 3 elements,
    // [2] is the last one accepted.
    if (!v.is_array() || *index >= v.size())
        throw ScenarioError(type->name + "." + field->name + " has " + std::to_string(v.is_array() ? v.size() : 0) +
                            " element(s); there is no [" + std::to_string(*index) + "]");
    return v[*index];
}

eng::FieldKind BoundField::selectedKind() const { return index ? field->elementKind : field->kind; }

BoundField bindField(const eng::World& world, const MemberName& name) {
    BoundField out;
    out.type = &requireType(name.className);
    out.field = out.type->field(name.member);
    if (!out.field) throw ScenarioError("class " + name.className + " has no field \"" + name.member + "\"");
    // Only the field's kind is checked here. The index is held against the list's length by
    // readSelected, at each read.
    if (name.index && out.field->kind != eng::FieldKind::List)
        throw ScenarioError(name.className + "." + name.member + " is not a list");
    out.index = name.index;
    if (!out.field->isStatic) {
        out.owner = firstLiveComponent(world, *out.type);
        if (!out.owner) throw ScenarioError("no object carries a " + name.className + " component");
    }
    return out;
}

BoundOperation bindOperation(const eng::World& world, const MemberName& name) {
    BoundOperation out;
    out.type = &requireType(name.className);
    if (name.index) throw ScenarioError("\"" + name.written + "\" names an operation; it takes no [N]");
    out.operation = out.type->operation(name.member);
    if (!out.operation) throw ScenarioError("class " + name.className + " has no operation \"" + name.member + "\"");
    if (!out.operation->isStatic) {
        out.owner = firstLiveComponent(world, *out.type);
        if (!out.owner) throw ScenarioError("no object carries a " + name.className + " component");
    }
    return out;
}

}  // namespace scenario
