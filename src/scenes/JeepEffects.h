#pragma once
// What a jeep level throws up as the vehicle drives: dust behind its wheels on the track, a
// splash where it drives into a pond, and a flash of sparks at each stop it reaches.

#include <vector>

#include "engine/core/Math.h"

namespace eng { class GameObject; }

namespace scenes {

struct JeepVehicle;

// The track of each level, by its root object: the played level is the one shown.
struct JeepTrack {
    eng::GameObject* level;
    std::vector<eng::Vec3> route;  // the spawn point, then the stops in order
};

void addJeepWheelDust(const JeepVehicle& vehicle, const std::vector<JeepTrack>& tracks);
// On a pond's trigger object; `surface` is its water's height above the object's origin.
void addJeepSplash(eng::GameObject& pond, float surface);
// A stop's trigger sets off `flash`, which lives on while the reached stop is hidden.
void addJeepStopFlash(eng::GameObject& stop, eng::GameObject& flash);
// The emitter of a level's stop flashes, under its `level` object.
eng::GameObject& addJeepFlashEmitter(eng::GameObject& level);

}  // namespace scenes
