/*
 * Registers a builder under each trial scene's name. When a builder runs, it reads that trial's
 * course file, sets up the light, vehicle, ground and stops, and fills in the trial's run, which
 * itself comes from the screen's data file. The order matters: the run must exist before the
 * ground, which takes its fail panel, and before the stops, which point to the run and are listed
 * in it. A missing course or run ends the build with an exception.
 */
#include "scenes/TrialScene.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/physics3d/Collider.h"
#include "engine/reflect/Value.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "engine/vehicle/VehicleController.h"
#include "jeep/KVRT_ArrowDirection.h"
#include "jeep/KVRT_AutoMoveAndRotate.h"
#include "rewards/TrialRun.h"
#include "rewards/TrialStop.h"
#include "rewards/TrialTimes.h"
#include "scenes/JeepGround.h"
#include "scenes/JeepLevelFile.h"
#include "scenes/JeepModeContent.h"
#include "scenes/JeepVehicle.h"
#include "scenes/LevelTunings.h"
#include "scenes/ObjectBuilders.h"
#include "shared/Constant.h"
#include "shared/SceneNames.h"

namespace {

using eng::Color;
using scenes::make;
using eng::GameObject;
using eng::Vec3;

constexpr const char* kScreen = "screens/Trial.json";

// A trial scene and the course it drives, levels/trials/SCENE.json.
struct Course {
    // Serves both as the name the scene is registered under and as the key to its course file.
    std::string scene;
    int trialNumber;  // 0: the bonus trial
};

// A stop: a trigger with a ring on the ground, a column of light and a turning gem above it,
// seen from across the course; the finish in green.
GameObject& buildStop(GameObject& parent, int index, Vec3 at, bool finish) {
    // Names count from one and indices from zero, so index 0 is "Stop1".
    GameObject& stop = make("Stop" + std::to_string(index + 1), &parent, at);
    auto& trigger = stop.addComponent<eng::BoxCollider>();
    trigger.setTrigger(true);
    trigger.size = {8, 6, 8};
    // Centred 2.5 up with a height of 6, the box reaches from 0.5 below the stop's origin to 5.5
    // above it.
    trigger.center = {0, 2.5f, 0};
    stop.addComponent<TrialStop>().index = index;
    const Color light = finish ? Color{0.35f, 1.0f, 0.45f, 1} : Color{0.3f, 0.8f, 1.0f, 1};
    scenes::glowingMesh(make("Marker", &stop, {0, 0.2f, 0}), eng::Primitive::Cylinder, light, {7.5f, 0.1f, 7.5f})
        .opacity = 0.45f;
    scenes::glowingMesh(make("Column", &stop, {0, 14.0f, 0}), eng::Primitive::Cylinder, light, {2.2f, 28.0f, 2.2f})
        .opacity = 0.3f;
    GameObject& gem = make("Beacon", &stop, {0, 4.0f, 0});
    scenes::glowingMesh(gem, eng::Primitive::Box, light, {1.2f, 1.2f, 1.2f});
    // A full turn takes four seconds.
    gem.addComponent<N904::KVRT_AutoMoveAndRotate>().rotateDegreesPerSecond.value = {0, 90, 0};
    return stop;
}

void buildTrial(const Course& course) {
    eng::Engine& engine = eng::Engine::current();
    make("Constant").addComponent<Constant>();
    {
        auto& sun = make("Sun", nullptr, {0, 50, 0}, {50, -30, 0}).addComponent<eng::Light>();
        sun.color = Color{1.0f, 0.95f, 0.86f, 1};
        sun.intensity = 1.05f;
        sun.ambient = 0.42f;
    }
    // The layout decides the vehicle, its start pose, the ground and the stops, so it is read
    // before any of them is made.
    const std::optional<scenes::JeepLevelLayout> read =
        scenes::loadJeepCourse(engine.resources(), engine.log(), scenes::trialCourseFile(course.scene));
    if (!read) throw std::runtime_error("trial " + course.scene + " has no course");
    const scenes::JeepLevelLayout& layout = *read;
    GameObject& arrowTarget = make("ArrowTarget");
    // Only 2 picks the second mode's vehicle; any other number gives the first's.
    const scenes::JeepVehicle jeep = scenes::buildJeepVehicle(
        layout.vehicle == 2 ? scenes::JeepModeContent<N904::JeepMode2>::vehicle()
                                : scenes::JeepModeContent<N904::JeepMode1>::vehicle());
    GameObject& vehicle = *jeep.body;
    vehicle.transform().setPosition(layout.spawnPosition + Vec3{0, scenes::LevelTunings::kVehicleAboveGround.value, 0});
    vehicle.transform().setLocalEulerAngles({0, layout.spawnYaw, 0});
    // The arrow and the run share this one target object; the run receives it at the end.
    jeep.arrow->getComponent<N904::KVRT_ArrowDirection>()->lookAtTarget = &arrowTarget;

    // The screen and the trial's controller, as data in the menus' style.
    const eng::Value doc = eng::readSceneData(engine, kScreen);
    eng::buildObjects(engine, doc.at("objects"), nullptr, kScreen);
    // Found by its path once the screen's objects exist, so renaming it in the data file makes the
    // build throw.
    GameObject* runObject = engine.world().findByPath("TrialRun");
    TrialRun* run = runObject ? runObject->getComponent<TrialRun>() : nullptr;
    if (!run) throw std::runtime_error(std::string(kScreen) + " has no TrialRun");

    GameObject& course3d = make("Course");
    scenes::buildJeepGround(course3d, layout, run->failPanel.get());
    GameObject& stops = make("Stops", &course3d);
    for (std::size_t i = 0; i < layout.stops.size(); ++i) {
        // Only the last stop is the finish: of three, i = 2 gives 3 == 3. A course without stops
        // skips the loop.
        GameObject& stop = buildStop(stops, static_cast<int>(i), layout.stops[i], i + 1 == layout.stops.size());
        stop.getComponent<TrialStop>()->trial = run;
        run->stops.emplace_back(&stop);
    }
    run->trialNumber = course.trialNumber;
    run->timeLimit = layout.timeLimit;
    run->vehicle = vehicle.getComponent<eng::VehicleController>();
    run->arrowTarget = &arrowTarget;
}

}  // namespace

void registerTrialScenes(eng::SceneManager& scenes) {
    // Trial numbers start at 1 but the names at 0, so trial 1 reads element 0; the name table must
    // hold at least kTrialCount entries.
    for (int n = 1; n <= TrialTimes::kTrialCount; ++n) {
        const Course course{SceneNames::NumberedTrials[static_cast<std::size_t>(n - 1)], n};
        // Captured by copy, because the local is gone by the time the scene is built.
        scenes.add(course.scene, [course] { buildTrial(course); });
    }
    const Course bonus{TrialTimes::kBonusScene, 0};
    scenes.add(bonus.scene, [bonus] { buildTrial(bonus); });
}
