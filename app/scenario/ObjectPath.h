#pragma once
// Objects named as scenarios name them:
//   A/B/C            the path from a scene root
//   Name             a bare name that matches exactly one object in the loaded scenes
//   @Class           the object of the first live Class component
//   @Class.field     the object a reference field of that component points to
//   @Class.field[3]  the same for one element of a list of references
// Inactive objects are found too; when a path matches several objects, the first one that is
// active in the hierarchy is meant, else the first in creation order.

#include <string>
#include <vector>

#include "engine/reflect/Value.h"

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace scenario {

// Every live object `path` names (one at most for the @ forms). Throws ScenarioError only for
// a path that cannot name anything: an unknown class or field, a field that holds no reference.
std::vector<eng::GameObject*> findObjects(const eng::World& world, const std::string& path);

// The one object `path` names; throws ScenarioError when there is none, or when a bare name
// matches several objects.
eng::GameObject& resolveObject(const eng::World& world, const std::string& path);

// For reference fields that a scenario sets: paths resolve as above.
class ScenarioRefResolver : public eng::RefResolver {
public:
    explicit ScenarioRefResolver(const eng::World& world) : world_(world) {}
    eng::GameObject* resolve(const std::string& path) const override;

private:
    const eng::World& world_;
};

}  // namespace scenario
