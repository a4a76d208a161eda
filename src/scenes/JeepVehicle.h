#pragma once
// The vehicle of a jeep level: a body on four wheels driven by the vehicle controller, the
// arrow above it that points to the next stop, and the chase camera that follows it.

#include "engine/core/Math.h"

namespace eng { class GameObject; }

namespace scenes {

struct JeepVehicleLook {
    const char* name;
    const char* model;  // its models: MODEL_body, and MODEL_wheel with the rim on its +X side
    eng::Vec3 bodySize;
    float mass;
    float engineForce;
};

struct JeepVehicle {
    eng::GameObject* body = nullptr;
    eng::GameObject* arrow = nullptr;  // carries the arrow's direction script
    eng::GameObject* camera = nullptr;
};

JeepVehicle buildJeepVehicle(const JeepVehicleLook& look);

}  // namespace scenes
