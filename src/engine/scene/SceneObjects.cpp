/*
 * Turns parsed descriptions into objects with components, and delays most field values until the
 * objects they may refer to exist. make walks the descriptions through TreeBuilder, which records
 * objects in made_ and component fields in pending_; link queues further fields for components
 * that exist already; setFields then applies the queue through MadeFirst and empties it. The queue
 * holds pointers into the caller's data, so that data must stay alive and unmoved until setFields
 * returns. Problems in object descriptions and field values are logged, and building goes on with
 * the next part.
 */
#include "engine/scene/SceneObjects.h"

#include <cmath>
#include <optional>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/ValueExcerpt.h"

namespace eng {

namespace {

// Resolves paths among the objects made here first, then among all loaded objects.
class MadeFirst : public RefResolver {
public:
    MadeFirst(World& world, const std::vector<GameObject*>& made) : world_(world), made_(made) {}
    // A path match returns at once, while a name match is only remembered, so a later object with
    // the full path still beats an earlier one with the bare name. The name counts only when it is
    // unique: with two live objects called "Ok" made here, "Ok" falls through to the search of the
    // whole world.
    GameObject* resolve(const std::string& path) const override {
        GameObject* byName = nullptr;
        int named = 0;
        for (GameObject* o : made_) {
            if (!o->alive()) continue;
            if (o->hasPath(path)) return o;
            if (o->name() == path) { byName = o; ++named; }
        }
        if (named == 1) return byName;
        return world_.findByPath(path, true);
    }

private:
    World& world_;
    // Held by reference, so objects added to the list after the resolver was created are found
    // too.
    const std::vector<GameObject*>& made_;
};

// Sets the fields a component's description gives; each one that cannot be set is one error line.
void setFieldsOf(Engine& engine, const std::string& where, const SceneObjects::Pending& p, const RefResolver& resolver) {
    // Goes by the keys written in the data, so a field that the description does not mention keeps
    // the value the component was created with.
    for (const auto& [key, value] : p.description->items()) {
        if (key == "type") continue;
        const FieldInfo* f = p.type->field(key);
        if (!f || !f->set) {
            engine.log().error(where + ": " + p.type->name + " on \"" + p.component->gameObject().path() +
                               "\" has no field \"" + shortened(key) + "\"");
            continue;
        }
        // The try is inside the loop so that a value that cannot be converted or a reference that
        // fails costs one field, and the remaining keys are still set.
        try {
            f->set(p.component, value, resolver);
        } catch (const std::exception& e) {
            engine.log().error(where + ": " + p.type->name + "." + key + " on \"" + p.component->gameObject().path() +
                               "\": " + e.what());
        }
    }
}

// Deeper than any screen or level needs, and far from what the stack can take.
constexpr int kMaxDepth = 64;

// Reads one object's description; a field of the wrong shape is said once, with the file and
// the object, and keeps its default: the rest of the object and of the scene still builds.
class TreeBuilder {
public:
    TreeBuilder(Engine& engine, const std::string& where, std::vector<GameObject*>& built,
                std::vector<SceneObjects::Pending>& fields)
        : engine_(engine), where_(where), built_(built), fields_(fields) {}

    // Makes one object and then, by recursion, its children. The object enters built_ before its
    // components and children are handled, so the list runs parent first, and components that
    // build in place can already refer to their own object. `place` describes the entry in error
    // lines while it has no usable name, as in: child 0 of "Canvas".
    void create(const Value& desc, GameObject* parent, int depth, const std::string& place) {
        // Top objects have depth 0, so depth 64 is still built and depth 65 is left out. The flag
        // limits the message to one per TreeBuilder, which means one per call of make.
        if (depth > kMaxDepth) {
            if (!tooDeepSaid_)
                engine_.log().error(where_ + ": objects nested deeper than " + std::to_string(kMaxDepth) +
                                    " levels under \"" + (parent ? parent->path() : std::string()) +
                                    "\" are left out");
            tooDeepSaid_ = true;
            return;
        }
        if (!desc.is_object() || !desc.contains("name") || !desc["name"].is_string()) {
            engine_.log().error(where_ + ": " + place + " has no \"name\" and is left out, with its children");
            return;
        }
        // Tools for developers (a cheat panel) are left out of players' runs altogether.
        if (const auto only = desc.find("developersOnly");
            only != desc.end() && only->is_boolean() && only->get<bool>() && !engine_.switches().developer)
            return;
        GameObject& o = engine_.world().create(desc["name"].get<std::string>(), parent);
        built_.push_back(&o);
        if (const Value* tag = field(desc, o, "tag", &Value::is_string, "a string")) o.setTag(tag->get<std::string>());
        if (auto v = vec3(desc, o, "position")) o.transform().setLocalPosition(*v);
        if (auto v = vec3(desc, o, "rotation")) o.transform().setLocalEulerAngles(*v);
        if (auto v = vec3(desc, o, "scale")) o.transform().setLocalScale(*v);
        // Switched off before the components are added, so they join an object that is already
        // inactive. A value of true changes nothing.
        if (const Value* active = field(desc, o, "active", &Value::is_boolean, "true or false"))
            if (!active->get<bool>()) o.setActive(false);
        if (const Value* components = field(desc, o, "components", &Value::is_array, "a list"))
            for (const Value& c : *components) addComponent(c, o);
        if (const Value* children = field(desc, o, "children", &Value::is_array, "a list")) {
            int index = 0;
            for (const Value& child : *children)
                create(child, &o, depth + 1, "child " + std::to_string(index++) + " of \"" + o.path() + "\"");
        }
    }

private:
    void bad(const GameObject& o, const std::string& key, const std::string& wanted, const Value& got) {
        engine_.log().error(where_ + ": object \"" + o.path() + "\": \"" + key + "\" must be " + wanted + ", got " +
                            excerptOf(got) + "; it keeps its default");
    }

    // Returns the value under `key` when it passes the type test `is`, otherwise null. An absent
    // key is normal and stays silent; a wrong type is logged through bad. The pointer leads into
    // `desc` and is valid as long as that is.
    const Value* field(const Value& desc, const GameObject& o, const char* key, bool (Value::*is)() const noexcept,
                       const char* wanted) {
        auto it = desc.find(key);
        if (it == desc.end()) return nullptr;
        if (((*it).*is)()) return &*it;
        bad(o, key, wanted, *it);
        return nullptr;
    }

    std::optional<Vec3> vec3(const Value& desc, const GameObject& o, const char* key) {
        auto it = desc.find(key);
        if (it == desc.end()) return std::nullopt;
        const Value& v = *it;
        // The size is tested before the elements are indexed, so a shorter list ends the test
        // early.
        const bool shaped = v.is_array() && v.size() == 3 && v[0].is_number() && v[1].is_number() && v[2].is_number();
        if (shaped) {
            const Vec3 out{v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
            // Checked after the conversion, since a number such as 1e39 is finite in the JSON but
            // too large for a float.
            if (std::isfinite(out.x) && std::isfinite(out.y) && std::isfinite(out.z)) return out;
        }
        bad(o, key, "three finite numbers", v);
        return std::nullopt;
    }

    void addComponent(const Value& c, GameObject& o) {
        if (!c.is_object()) {
            engine_.log().error(where_ + ": object \"" + o.path() + "\": a component must be an object, got " +
                                excerptOf(c));
            return;
        }
        const auto typeField = c.find("type");
        const std::string type = typeField != c.end() && typeField->is_string() ? typeField->get<std::string>() : "";
        const TypeInfo* info = types().find(type);
        if (!info || !info->addTo) {
            engine_.log().error(where_ + ": object \"" + o.path() + "\": unknown component \"" + shortened(type) + "\"");
            return;
        }
        Component& added = info->addTo(o);
        if (!info->buildInPlace) {
            // Stores the address of the description, not a copy; setFields reads it later, when
            // objects further down the data exist as well.
            fields_.push_back({&added, info, &c});
            return;
        }
        // Runs in the middle of the walk, so references here reach objects made so far or already
        // in the world, but not this object's children or later entries in the data. A field that
        // fails is logged and does not stop buildInPlace.
        setFieldsOf(engine_, where_, {&added, info, &c}, MadeFirst(engine_.world(), built_));
        try {
            info->buildInPlace(added);
        } catch (const std::exception& e) {
            engine_.log().error(where_ + ": " + info->name + " on \"" + o.path() + "\" could not build: " + e.what());
        }
    }

    Engine& engine_;
    const std::string& where_;
    std::vector<GameObject*>& built_;
    std::vector<SceneObjects::Pending>& fields_;
    bool tooDeepSaid_ = false;
};

}  // namespace

SceneObjects::SceneObjects(Engine& engine, std::string where) : engine_(engine), where_(std::move(where)) {}

std::vector<GameObject*> SceneObjects::make(const Value& objects, GameObject* parent) {
    // made_ grows over several calls, and the result covers this call alone: with 3 objects made
    // earlier and 2 now, first is 3 and the elements at 3 and 4 are returned.
    const std::size_t first = made_.size();
    TreeBuilder tree(engine_, where_, made_, pending_);
    int index = 0;
    for (const Value& desc : objects) tree.create(desc, parent, 0, "object " + std::to_string(index++));
    return {made_.begin() + static_cast<std::ptrdiff_t>(first), made_.end()};
}

void SceneObjects::link(const Value& links) {
    for (const Value& l : links) {
        const std::string path = l.value("object", "");
        GameObject* o = MadeFirst(engine_.world(), made_).resolve(path);
        if (!o) {
            engine_.log().error(where_ + ": no object \"" + path + "\" to link");
            continue;
        }
        if (!l.contains("components")) continue;
        for (const Value& c : l["components"]) {
            const std::string type = c.value("type", "");
            const TypeInfo* info = types().find(type);
            Component* target = nullptr;
            // Takes the first live component that the type accepts, so when an object has two that
            // fit, the second is left alone.
            if (info)
                for (const auto& owned : o->components())
                    if (owned->alive() && info->isInstance(*owned)) { target = owned.get(); break; }
            if (!target) {
                engine_.log().error(where_ + ": \"" + o->path() + "\" has no " + type + " to link");
                continue;
            }
            // Joins the same queue as the fields from make. The queue is applied in order, so if
            // link is called after make and both give the same field, the linked value is set last
            // and stays.
            pending_.push_back({target, info, &c});
        }
    }
}

void SceneObjects::setFields() {
    MadeFirst resolver(engine_.world(), made_);
    for (const Pending& p : pending_) setFieldsOf(engine_, where_, p, resolver);
    // Emptied so that a second call does not set the same fields again or read descriptions that
    // may be gone by then.
    pending_.clear();
}

// Looks by path among the objects made here; unlike MadeFirst, it tries neither a unique bare name
// nor the rest of the world.
GameObject* SceneObjects::find(const std::string& path) const {
    for (GameObject* o : made_)
        if (o->alive() && o->hasPath(path)) return o;
    return nullptr;
}

}  // namespace eng
