#pragma once
// Scenes as data: assets/scenes/NAME.json describes objects, their components, field values,
// references by path and buttons wired to operations.
//
//   {"objects": [{"name": "Canvas", "active": true, "tag": "Untagged",
//                 "position": [0,0,0], "rotation": [0,0,0], "scale": [1,1,1],
//                 "components": [{"type": "Text", "text": "Hello"}],
//                 "children": [ ... ]}]}
//
// References are paths from the scene root ("Canvas/Panel/Ok") or names that are unique in
// the scene. Events take [{"target": PATH, "call": "Class.operation", "args": [...]}].

#include <string>
#include <vector>

#include "engine/reflect/Value.h"

namespace eng {

class Engine;
class Resources;
class GameObject;

bool sceneFileExists(const Resources& resources, const std::string& name);
std::vector<std::string> sceneFileNames(const Resources& resources);
// Builds the objects of assets/scenes/NAME.json into the scene being built.
void loadSceneFile(Engine& engine, const std::string& name);
// Reads a document of objects described as above (assets/FILE, with an "objects" list);
// throws with the reason when it cannot. Values nested deeper than the JSON limit are left out
// with one error line, and the rest is read.
Value readSceneData(Engine& engine, const std::string& file);
// Builds objects described as above under `parent` (or as roots). Errors in a field or a
// component are logged as one error line each; the rest of the scene is still built.
std::vector<GameObject*> buildObjects(Engine& engine, const Value& objects, GameObject* parent,
                                      const std::string& where);

}  // namespace eng
