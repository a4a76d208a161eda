#include "engine/scene/SceneFile.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/reflect/Reflect.h"
#include "engine/resources/Resources.h"

namespace eng {

namespace fs = std::filesystem;

bool sceneFileExists(const Resources& resources, const std::string& name) {
    return resources.resolve("scenes/" + name + ".json").has_value();
}

std::vector<std::string> sceneFileNames(const Resources& resources) {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(resources.root() / "scenes", ec))
        if (e.path().extension() == ".json") out.push_back(e.path().stem().string());
    return out;
}

namespace {

struct PendingFields {
    Component* component;
    const TypeInfo* type;
    const Value* description;
};

// Resolves paths among the objects built here first, then among all loaded objects.
class BuildResolver : public RefResolver {
public:
    BuildResolver(World& world, const std::vector<GameObject*>& built) : world_(world), built_(built) {}
    GameObject* resolve(const std::string& path) const override {
        GameObject* byName = nullptr;
        int named = 0;
        for (GameObject* o : built_) {
            if (!o->alive()) continue;
            if (o->hasPath(path)) return o;
            if (o->name() == path) { byName = o; ++named; }
        }
        if (named == 1) return byName;
        return world_.findByPath(path, true);
    }

private:
    World& world_;
    const std::vector<GameObject*>& built_;
};

Vec3 vec3Of(const Value& v, Vec3 fallback) {
    if (!v.is_array() || v.size() != 3) return fallback;
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

void createTree(Engine& engine, const Value& desc, GameObject* parent, const std::string& where,
                std::vector<GameObject*>& built, std::vector<PendingFields>& fields) {
    if (!desc.is_object() || !desc.contains("name") || !desc["name"].is_string())
        throw std::runtime_error(where + ": every object needs a \"name\"");
    GameObject& o = engine.world().create(desc["name"].get<std::string>(), parent);
    built.push_back(&o);
    if (desc.contains("tag")) o.setTag(desc["tag"].get<std::string>());
    o.transform().setLocalPosition(vec3Of(desc.value("position", Value()), Vec3::zero()));
    o.transform().setLocalEulerAngles(vec3Of(desc.value("rotation", Value()), Vec3::zero()));
    o.transform().setLocalScale(vec3Of(desc.value("scale", Value()), Vec3::one()));
    if (desc.contains("active") && !desc["active"].get<bool>()) o.setActive(false);
    if (desc.contains("components")) {
        for (const Value& c : desc["components"]) {
            const std::string type = c.value("type", "");
            const TypeInfo* info = types().find(type);
            if (!info || !info->addTo) {
                engine.log().error(where + ": object \"" + o.path() + "\": unknown component \"" + type + "\"");
                continue;
            }
            Component& added = info->addTo(o);
            fields.push_back({&added, info, &c});
        }
    }
    if (desc.contains("children"))
        for (const Value& child : desc["children"]) createTree(engine, child, &o, where, built, fields);
}

}  // namespace

std::vector<GameObject*> buildObjects(Engine& engine, const Value& objects, GameObject* parent,
                                      const std::string& where) {
    std::vector<GameObject*> built;
    std::vector<PendingFields> fields;
    for (const Value& desc : objects) createTree(engine, desc, parent, where, built, fields);
    // Fields after all objects exist, so references can point anywhere in the scene.
    BuildResolver resolver(engine.world(), built);
    for (const PendingFields& p : fields) {
        for (const auto& [key, value] : p.description->items()) {
            if (key == "type") continue;
            const FieldInfo* f = p.type->field(key);
            if (!f || !f->set) {
                engine.log().error(where + ": " + p.type->name + " on \"" + p.component->gameObject().path() +
                                   "\" has no field \"" + key + "\"");
                continue;
            }
            try {
                f->set(p.component, value, resolver);
            } catch (const std::exception& e) {
                engine.log().error(where + ": " + p.type->name + "." + key + " on \"" +
                                   p.component->gameObject().path() + "\": " + e.what());
            }
        }
    }
    return built;
}

void loadSceneFile(Engine& engine, const std::string& name) {
    auto file = engine.resources().resolve("scenes/" + name + ".json");
    if (!file) throw std::runtime_error("no scene file for \"" + name + "\"");
    std::ifstream in(*file);
    Value doc;
    try {
        doc = Value::parse(in);
    } catch (const std::exception& e) {
        throw std::runtime_error("scenes/" + name + ".json is not valid JSON: " + e.what());
    }
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
        throw std::runtime_error("scenes/" + name + ".json has no \"objects\" list");
    buildObjects(engine, doc["objects"], nullptr, "scenes/" + name + ".json");
}

}  // namespace eng
