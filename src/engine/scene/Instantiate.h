#pragma once
// Copies of objects at run time: a template button cloned once per entry of a list, and the
// like.

namespace eng {

class GameObject;
class Transform;

// A copy of `original` and its children under `parent` (a root when null): name, tag, active
// flags, local placement, and every reflected component with its field values. Events are not
// copied (the copy's listeners are its own), and references keep pointing at the objects the
// original's point at. Components of unregistered classes are left out with an error line.
GameObject& instantiate(const GameObject& original, Transform* parent);

}  // namespace eng
