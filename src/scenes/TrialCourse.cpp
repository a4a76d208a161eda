/*
 * Sets up a timed jeep trial from its level file. build() first checks its references and loads
 * the layout, then places the vehicle, builds the ground and makes the stops, entering each in the
 * run. The run and the vehicle exist beforehand and are only filled in or moved, while the ground
 * and stops are built on this component's object.
 */
#include "scenes/TrialCourse.h"

#include <optional>

#include "engine/core/Engine.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "jeep/KVRT_AutoMoveAndRotate.h"
#include "rewards/TrialStop.h"
#include "scenes/JeepGround.h"
#include "scenes/JeepLevelFile.h"
#include "scenes/LevelTunings.h"
#include "scenes/ObjectBuilders.h"

namespace scenes {

namespace {

using eng::Color;
using eng::GameObject;
using eng::Vec3;

// A stop: a trigger with a ring on the ground, a column of light and a turning gem above it,
// seen from across the course; the finish in green.
GameObject& buildStop(GameObject& parent, int index, Vec3 at, bool finish) {
    // The index counts from 0 and the name from 1, so index 0 is "Stop1".
    GameObject& stop = make("Stop" + std::to_string(index + 1), &parent, at);
    auto& trigger = stop.addComponent<eng::BoxCollider>();
    trigger.setTrigger(true);
    trigger.size = {8, 6, 8};
    // At 6 high and centred on 2.5, the trigger runs from 0.5 below the stop's position to 5.5
    // above it.
    trigger.center = {0, 2.5f, 0};
    stop.addComponent<TrialStop>().index = index;
    const Color light = finish ? Color{0.35f, 1.0f, 0.45f, 1} : Color{0.3f, 0.8f, 1.0f, 1};
    glowingMesh(make("Marker", &stop, {0, 0.2f, 0}), eng::Primitive::Cylinder, light, {7.5f, 0.1f, 7.5f}).opacity = 0.45f;
    glowingMesh(make("Column", &stop, {0, 14.0f, 0}), eng::Primitive::Cylinder, light, {2.2f, 28.0f, 2.2f}).opacity = 0.3f;
    GameObject& gem = make("Beacon", &stop, {0, 4.0f, 0});
    glowingMesh(gem, eng::Primitive::Box, light, {1.2f, 1.2f, 1.2f});
    gem.addComponent<N904::KVRT_AutoMoveAndRotate>().rotateDegreesPerSecond.value = {0, 90, 0};
    return stop;
}

}  // namespace

void TrialCourse::build() {
    const std::string where = "TrialCourse on \"" + gameObject().path() + "\": ";
    // Checked before anything is moved or made, so a failed build leaves the vehicle and the run
    // as they were.
    if (!run || !vehicle) {
        eng::log().error(where + "run and vehicle must name the trial's run and its vehicle; no course is built");
        return;
    }
    const std::optional<JeepLevelLayout> read = loadJeepCourse(eng::resources(), eng::log(), course);
    if (!read) return;
    const JeepLevelLayout& layout = *read;
    vehicle->transform().setPosition(layout.spawnPosition + Vec3{0, LevelTunings::kVehicleAboveGround.value, 0});
    vehicle->transform().setLocalEulerAngles({0, layout.spawnYaw, 0});
    buildJeepGround(gameObject(), layout, failPanel.get());
    GameObject& stops = make("Stops", &gameObject());
    for (std::size_t i = 0; i < layout.stops.size(); ++i) {
        // The last stop is the finish, so a course with one stop has only a finish.
        GameObject& stop = buildStop(stops, static_cast<int>(i), layout.stops[i], i + 1 == layout.stops.size());
        stop.getComponent<TrialStop>()->trial = run;
        // Entered in the order of the indices, so a stop's index is also its place in this list,
        // provided the list starts out empty.
        run->stops.emplace_back(&stop);
    }
    run->timeLimit = layout.timeLimit;
}

}  // namespace scenes
