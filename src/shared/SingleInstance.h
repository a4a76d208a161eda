#pragma once
// The rule of the game's single services: the first live copy holds the static slot, and a
// later copy removes its whole object at once (for example when the scene that holds the
// service is loaded again).

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

// Returns false when another live copy holds the slot; this one's object is then destroyed.
template <class T>
bool claimSingleInstance(eng::Ref<T>& slot, T& self) {
    if (slot && slot.get() != &self) {
        eng::destroy(self.gameObject());
        return false;
    }
    slot = eng::Ref<T>(&self);
    return true;
}
