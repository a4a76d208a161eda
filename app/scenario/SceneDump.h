#pragma once
// The object tree as text, for `dump` and --dump-scene: each loaded scene with its objects,
// their active flags and components, every reflected field and so every text shown.
//
//   scene Menu (active)
//   Canvas
//     [Canvas] referenceResolution=(800, 600) matchWidthOrHeight=0.5 sortingOrder=0
//     Title
//       [Text] text="Jeep Trail" color=(1, 1, 1, 1) fontSize=28 …
//     Panel (inactive)
//
// An object is marked "(inactive)" when it is switched off itself, and "(hidden)" when it is
// on but a parent is off.

#include <ostream>

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace scenario {

// Every loaded scene, then the static fields of the registered classes.
void dumpWorld(eng::Engine& engine, std::ostream& out);
// One object and everything below it.
void dumpObject(const eng::GameObject& object, std::ostream& out);

}  // namespace scenario
