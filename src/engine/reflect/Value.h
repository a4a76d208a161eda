#pragma once
// Field and argument values as reflection moves them: JSON values. References to objects and
// components are written as the object's path, resources as their path under assets/.

#include <nlohmann/json.hpp>

namespace eng {

using Value = nlohmann::json;

class GameObject;

// Turns a path written in a scene or scenario into an object.
class RefResolver {
public:
    virtual ~RefResolver() = default;
    virtual GameObject* resolve(const std::string& path) const = 0;
};

enum class FieldKind {
    Bool, Int, Float, String, Vec2, Vec3, Color, Enum, Object, Component, Resource, List, Event, Other, None
};

const char* toString(FieldKind kind);

}  // namespace eng
