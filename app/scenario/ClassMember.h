#pragma once
// `Class.member` and `Class.field[3]` as scenarios write them, and the reflected field,
// operation and component they name.
//
// "The first live Class component" is the first, in creation order, on an object that is
// active in the hierarchy; when there is none, the first one that exists at all. Static
// fields and operations need no component.

#include <optional>
#include <string>

#include "engine/reflect/Reflect.h"

namespace eng { class World; }

namespace scenario {

struct MemberName {
    std::string className;
    std::string member;
    std::optional<std::size_t> index;  // field[3]
    std::string written;               // as in the scenario, for messages
};

// Throws ScenarioError when `text` is not Class.member or Class.member[N].
MemberName parseMemberName(const std::string& text);

// Throws ScenarioError for a class that is not registered.
const eng::TypeInfo& requireType(const std::string& className);

// Null when no object carries one.
eng::Component* firstLiveComponent(const eng::World& world, const eng::TypeInfo& type);

struct BoundField {
    const eng::TypeInfo* type = nullptr;
    const eng::FieldInfo* field = nullptr;
    eng::Component* owner = nullptr;  // null for a static field
    std::optional<std::size_t> index;

    eng::Value read() const;  // the whole field, list or not
    // The field's value, or the element `index` names; throws ScenarioError when the index
    // is outside the list.
    eng::Value readSelected() const;
    eng::FieldKind selectedKind() const;
};

// The field and the component it is read from; throws ScenarioError when the class, the field
// or a component of the class is missing, or when an index is given for a field that is not
// a list.
BoundField bindField(const eng::World& world, const MemberName& name);

struct BoundOperation {
    const eng::TypeInfo* type = nullptr;
    const eng::OperationInfo* operation = nullptr;
    eng::Component* owner = nullptr;  // null for a static operation
};

BoundOperation bindOperation(const eng::World& world, const MemberName& name);

}  // namespace scenario
