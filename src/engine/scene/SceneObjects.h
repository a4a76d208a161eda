#pragma once
// Objects described as in scene files (engine/scene/SceneFile.h), made in two steps so that a
// scene assembled in code can mix them with objects of its own: make() creates the objects
// and their components; setFields() then sets every field written in the data, once the
// assembly has made the objects that the references and button calls name. Links set fields
// of components the assembly made itself:
//
//   [{"object": PATH, "components": [{"type": "Class", "field": value, ...}]}]
//
// A component of a class that builds in place (TypeBuilder::buildsInPlace) is the exception: its
// fields are set, and it builds, as soon as it is made, so that its objects take their place in
// the scene's creation order.
//
// An object marked "developersOnly": true is made, with its children, only in developer runs.
//
// References resolve among the objects made here first (path or unique name), then among
// every loaded object. A damaged part loses only itself: each bad field, component, object or
// link is one error line, and the rest is built.

#include <string>
#include <vector>

#include "engine/reflect/Value.h"

namespace eng {

class Component;
class Engine;
class GameObject;
struct TypeInfo;

class SceneObjects {
public:
    // `where` names the data in error lines ("scenes/Main.json").
    SceneObjects(Engine& engine, std::string where);

    // Creates `objects` (a list of object descriptions) under `parent`, or as roots; returns
    // every object made, in creation order. The descriptions must outlive setFields().
    std::vector<GameObject*> make(const Value& objects, GameObject* parent = nullptr);
    // Queues the fields of `links` for components that already exist; `links` must outlive
    // setFields().
    void link(const Value& links);
    // Sets every queued field.
    void setFields();

    // A made object by its path from the scene root, or null.
    GameObject* find(const std::string& path) const;

    // A component whose fields wait for setFields().
    struct Pending {
        Component* component;
        const TypeInfo* type;
        const Value* description;
    };

private:

    Engine& engine_;
    std::string where_;
    std::vector<GameObject*> made_;
    std::vector<Pending> pending_;
};

}  // namespace eng
