#include "scenes/JeepRoute.h"

#include "jeep/KVRT_AutoMoveAndRotate.h"

namespace scenes {

using eng::Color;
using eng::Primitive;

eng::GameObject& addJeepStop(eng::GameObject& route, int number, eng::Vec3 at) {
    eng::GameObject& stop = make("Stop" + std::to_string(number), &route, at);
    auto& trigger = stop.addComponent<eng::BoxCollider>();
    trigger.setTrigger(true);
    trigger.size = {8, 6, 8};
    trigger.center = {0, 2.5f, 0};
    return stop;
}

void addJeepStopBeacon(eng::GameObject& stop, bool last) {
    const Color light = last ? Color{0.35f, 1.0f, 0.45f, 1} : Color{1.0f, 0.8f, 0.15f, 1};
    glowingMesh(make("Marker", &stop, {0, 0.2f, 0}), Primitive::Cylinder, light, {7.5f, 0.1f, 7.5f}).opacity = 0.45f;
    glowingMesh(make("Ring", &stop, {0, 0.24f, 0}), Primitive::Cylinder, Color{1, 1, 1, 1}, {5.2f, 0.1f, 5.2f}).opacity =
        0.35f;
    glowingMesh(make("Column", &stop, {0, 14.0f, 0}), Primitive::Cylinder, light, {2.2f, 28.0f, 2.2f}).opacity = 0.3f;
    eng::GameObject& beacon = make("Beacon", &stop, {0, 4.0f, 0});
    mesh(beacon, Primitive::Box, light, {1.2f, 1.2f, 1.2f}).unlit = true;
    beacon.addComponent<N904::KVRT_AutoMoveAndRotate>().rotateDegreesPerSecond.value = {0, 90, 0};
}

}  // namespace scenes
