/*
 * Makes the parts of a single stop: first the object with its trigger box, then the glowing shapes
 * that mark it. The route builder calls both for each stop and adds the stop's script in between.
 */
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
    // Six high and centred at 2.5, the box reaches from 0.5 below the stop to 5.5 above it.
    trigger.center = {0, 2.5f, 0};
    return stop;
}

void addJeepStopBeacon(eng::GameObject& stop, bool last) {
    const Color light = last ? Color{0.35f, 1.0f, 0.45f, 1} : Color{1.0f, 0.8f, 0.15f, 1};
    glowingMesh(make("Marker", &stop, {0, 0.2f, 0}), Primitive::Cylinder, light, {7.5f, 0.1f, 7.5f}).opacity = 0.45f;
    // Centred 0.04 higher than the marker and equally thick, so its top is not buried in the wider
    // disc.
    glowingMesh(make("Ring", &stop, {0, 0.24f, 0}), Primitive::Cylinder, Color{1, 1, 1, 1}, {5.2f, 0.1f, 5.2f}).opacity =
        0.35f;
    // A tall column with a bright core, to be seen over the hills from across the level.
    glowingMesh(make("Column", &stop, {0, 30.0f, 0}), Primitive::Cylinder, light, {3.2f, 60.0f, 3.2f}).opacity = 0.32f;
    glowingMesh(make("Core", &stop, {0, 30.0f, 0}), Primitive::Cylinder, Color{1, 1, 0.85f, 1}, {1.0f, 60.0f, 1.0f}).opacity =
        0.5f;
    eng::GameObject& beacon = make("Beacon", &stop, {0, 4.0f, 0});
    mesh(beacon, Primitive::Box, light, {1.6f, 1.6f, 1.6f}).unlit = true;
    // At 90 degrees a second the gem turns once in four seconds.
    beacon.addComponent<N904::KVRT_AutoMoveAndRotate>().rotateDegreesPerSecond.value = {0, 90, 0};
}

}  // namespace scenes
