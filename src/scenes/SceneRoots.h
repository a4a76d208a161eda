#pragma once
// What the content components that build in place look up in their scene: the managers they
// hand their content to, which the scene files declare as root objects.

#include <string>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"

namespace scenes {

// The registered name of C, for error lines.
template <class C>
std::string classNameOf() {
    const eng::TypeInfo* type = eng::types().find(typeid(C));
    return type ? type->name : "?";
}

// The first of the scene's root objects that has a T: looking only there spares a walk over
// every object of the content.
template <class T>
T* rootComponent(const eng::GameObject& self) {
    for (eng::GameObject* o : self.world().roots(self.scene()))
        if (T* t = o->getComponent<T>()) return t;
    return nullptr;
}

}  // namespace scenes
