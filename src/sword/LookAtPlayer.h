#pragma once
// Turns a sprite towards the character every physics step: flipped while the character is to
// its right (or level with it), unflipped while it is to its left.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace R57 {

class LookAtPlayer : public eng::Behaviour {
public:
    eng::Ref<eng::SpriteRenderer> renderer;

    void fixedUpdate() override;
};

}  // namespace R57
