#pragma once
// One state of a SpriteAnimator on the same object: frames shown in turn while its
// conditions hold. A condition names a boolean parameter: "Move" holds while it is true,
// "!Move" while it is false; a state without conditions always holds.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/resources/Resources.h"

namespace eng {

class SpriteAnimState : public Behaviour {
public:
    std::string stateName;
    std::vector<SpriteRef> frames;
    std::vector<std::string> when;
    float framesPerSecond = 8;
    bool loop = true;  // otherwise it stays on its last frame
};

}  // namespace eng
