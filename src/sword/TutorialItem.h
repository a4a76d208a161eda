#pragma once
// Holds the scene's tutorial object; nothing in the mini-game shows or uses it.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace R57 {

class TutorialItem : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> tutorial;
};

}  // namespace R57
