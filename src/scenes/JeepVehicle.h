#pragma once
// The vehicle of a jeep scene as the level builders use it: its body, the arrow above it that
// points to the next stop, and the chase camera that follows it (declared in the scene file,
// scripts/scenes/vehicles.py).

namespace eng { class GameObject; }

namespace scenes {

struct JeepVehicle {
    eng::GameObject* body = nullptr;
    eng::GameObject* arrow = nullptr;  // carries the arrow's direction script
    eng::GameObject* camera = nullptr;
};

}  // namespace scenes
