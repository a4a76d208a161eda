#pragma once
// The course of a time trial, built where this component stands in the trial's scene file
// (assets/scenes/NAME.json, docs/levels.md): the ground and scenery of its course file and its
// stops, handed to the trial's run; the vehicle is put at the course's start.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "rewards/TrialRun.h"

namespace scenes {

class TrialCourse : public eng::Behaviour {
public:
    // From the scene file; its references name objects made before it.
    std::string course;  // "levels/trials/1.json"
    eng::Ref<TrialRun> run;
    eng::Ref<eng::GameObject> vehicle;
    eng::Ref<eng::GameObject> failPanel;  // shown by a pond

    void build();
};

}  // namespace scenes
