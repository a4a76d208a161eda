#pragma once
// The sword game's course, built where this component stands in the scene file
// assets/scenes/Stage.json (docs/levels.md): on the object of the stage manager, the stage
// blocks with their ground, scenery and checkpoints and the dragon's room of the strip file,
// made as the scene's root objects next to it and handed to the manager.
//
// Once the scene is made (its awake, before any object declared after it wakes), it puts the
// character at the strip's start and gives the camera rig the strip's right end, both found by
// their classes among the scene's root objects.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace R57 { class StageMgr; }

namespace scenes {

class SwordCourse : public eng::Behaviour {
public:
    // From the scene file.
    std::string strip;  // "levels/sword/strip.json"

    void build();
    void awake() override;

private:
    bool built_ = false;
    eng::Vec3 start_{0, 0.6f, 0};
    float rightEnd_ = 0;  // the camera rig's right bound while one stage is shown
};

}  // namespace scenes
