/*
 * Turns the scene files under assets/scenes/ into objects. loadSceneFile checks that the file
 * exists, readSceneData parses it and insists on an "objects" list, and buildObjects makes the
 * objects first and sets their fields second. A file that is absent or has no such list is
 * reported to the caller by an exception.
 */
#include "engine/scene/SceneFile.h"

#include <filesystem>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/resources/JsonFile.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObjects.h"

namespace eng {

namespace fs = std::filesystem;

bool sceneFileExists(const Resources& resources, const std::string& name) {
    // A scene's name is a file name in scenes/: a path names no scene (and asks no refusal).
    if (name.empty() || name == "." || name == ".." || name.find_first_of(std::string("/\\\0", 3)) != std::string::npos)
        return false;
    return resources.resolve("scenes/" + name + ".json").has_value();
}

std::vector<std::string> sceneFileNames(const Resources& resources) {
    std::vector<std::string> out;
    // With an error code passed in, an absent scenes folder gives an empty list instead of an
    // exception.
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(resources.root() / "scenes", ec))
        if (e.path().extension() == ".json") out.push_back(e.path().stem().string());
    return out;
}

std::vector<GameObject*> buildObjects(Engine& engine, const Value& objects, GameObject* parent,
                                      const std::string& where) {
    SceneObjects built(engine, where);
    std::vector<GameObject*> made = built.make(objects, parent);
    built.setFields();
    return made;
}

Value readSceneData(Engine& engine, const std::string& file) {
    const std::optional<std::string> text = engine.resources().loadText(file);
    if (!text) throw std::runtime_error("no file " + file);
    Value doc = parseJsonLeavingOutTooDeep(*text, file, engine.log());
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
        throw std::runtime_error(file + " has no \"objects\" list");
    return doc;
}

void loadSceneFile(Engine& engine, const std::string& name) {
    const std::string file = "scenes/" + name + ".json";
    if (!engine.resources().resolve(file)) throw std::runtime_error("no scene file for \"" + name + "\"");
    // The parsed document is a temporary that lives until this statement ends, so the descriptions
    // queued inside buildObjects stay valid until setFields has read them.
    buildObjects(engine, readSceneData(engine, file)["objects"], nullptr, file);
}

}  // namespace eng
