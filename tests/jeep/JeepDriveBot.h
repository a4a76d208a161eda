#pragma once
// A simple driver for the jeep levels: it plays a level as a player would, through the
// tutorial and objective buttons and the vehicle's keyboard controls only (arrows), steering
// at the current stop, easing off in turns and backing out when stuck. It knows the route from
// the level's file, as a player knows it from the map. Used by the test that every level can be
// completed in time, and by the benchmark of headless frame cost.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/vehicle/VehicleController.h"
#include "jeep/KVRT_GameplayJeep.h"
#include "jeep/KVRT_StopHandlerScript.h"
#include "scenes/JeepLevelFile.h"

struct JeepDriveResult {
    bool completed = false;
    bool failed = false;     // the level's time ran out
    float gameSeconds = 0;   // game time from the objective's OK to completion
    float timeLimit = 0;
    int stopsReached = 0;
    int stopCount = 0;
    long frames = 0;
};

class JeepDriveBot {
public:
    // How many levels mode `mode` has, by its level list.
    static int levelCount(eng::Engine& engine, int mode) {
        return static_cast<int>(scenes::readJeepLevelList(engine.resources(), mode).size());
    }

    // `frame` runs one engine frame of `dt` real seconds.
    template <class Mode, class FrameFn>
    static JeepDriveResult drive(eng::Engine& engine, int level, double dt, FrameFn frame) {
        JeepDriveResult result;
        eng::World& world = engine.world();
        auto* controller = world.findObjectOfType<N904::KVRT_GameplayJeep<Mode>>();
        auto clickPath = [&](const std::string& path) {
            eng::GameObject* o = world.findByPath(path, true);
            auto* b = o ? o->getComponent<eng::Button>() : nullptr;
            return b && b->click();
        };
        // Through the tutorial page by page, then the objective.
        for (int guard = 0; guard < 20 && clickPath("Canvas/TutorialDialogue/NextButton"); ++guard) frame(dt);
        clickPath("Canvas/ObjectiveDialogue/OkButton");
        frame(dt);

        const std::string routePath = "Levels/Level" + std::to_string(level + 1) + "/Route";
        eng::GameObject* routeObject = world.findByPath(routePath, true);
        auto* route = routeObject ? routeObject->getComponent<N904::KVRT_StopHandlerScript<Mode>>() : nullptr;
        if (!controller || !route) return result;
        const std::vector<std::string> files = scenes::readJeepLevelList(engine.resources(), modeNumber<Mode>());
        const std::optional<scenes::JeepLevelLayout> course =
            scenes::loadJeepCourse(engine.resources(), engine.log(), files.at(static_cast<std::size_t>(level)),
                                   scenes::JeepGroundDetail::PointsOnly);
        if (!course) return result;
        eng::GameObject* vehicle = route->currentVehicle.get();
        auto* drive = vehicle->getComponent<eng::VehicleController>();
        result.timeLimit = controller->currentLevelTime;
        result.stopCount = static_cast<int>(course->stops.size());

        Keys keys(engine.input());
        const double start = engine.time().time();
        double lastProgress = start, reverseUntil = -1;
        float bestDistance = 1e9f;
        int lastIndex = -1;
        float reverseSteer = 0;
        const long maxFrames = static_cast<long>((result.timeLimit + 30) / dt) * 2;
        for (; result.frames < maxFrames; ++result.frames) {
            const double now = engine.time().time();
            if (route->LevelCompletePanel && route->LevelCompletePanel->activeInHierarchy()) {
                result.completed = true;
                break;
            }
            if (controller->Levelfail && controller->Levelfail->activeInHierarchy()) {
                result.failed = true;
                break;
            }
            const int index = std::min(route->currentIndex, result.stopCount - 1);
            const eng::Vec3 at = vehicle->transform().position();
            // Pure pursuit: a point a little ahead on the straight way from the last stop to
            // this one, where the ground is kept clear of obstacles.
            const eng::Vec3 goal = course->stops[static_cast<std::size_t>(index)];
            const eng::Vec3 from = index == 0 ? course->spawnPosition : course->stops[static_cast<std::size_t>(index - 1)];
            const eng::Vec3 target = pursuitPoint(from, goal, at, 10.0f);
            eng::Vec3 forward = vehicle->transform().forward();
            forward.y = 0;
            eng::Vec3 to = target - at;
            to.y = 0;
            const float distance = (eng::Vec3{goal.x - at.x, 0, goal.z - at.z}).length();
            forward = forward.normalized();
            to = to.normalized();
            const float angle = std::atan2(eng::cross(forward, to).y, eng::dot(forward, to)) * eng::kRadToDeg;
            const float speed = drive->speed();

            if (now < reverseUntil) {
                keys.set(-1, reverseSteer);
            } else {
                // Ease off in turns and near a stop that needs a sharp turn after it.
                float wanted = std::abs(angle) > 35 ? 6.0f : (std::abs(angle) > 15 ? 10.0f : 16.0f);
                if (distance < 12) wanted = std::min(wanted, 11.0f);
                const float steer = angle > 3 ? 1.0f : (angle < -3 ? -1.0f : 0.0f);
                const float throttle = speed < wanted ? 1.0f : (speed > wanted + 4 ? -1.0f : 0.0f);
                keys.set(throttle, steer);
                // No headway for a while (pinned against a rock, or circling): back out,
                // turning the other way.
                if (distance < bestDistance - 2.0f || index != lastIndex) {
                    bestDistance = distance;
                    lastProgress = now;
                    lastIndex = index;
                } else if (now - lastProgress > 2.5) {
                    reverseUntil = now + 1.8;
                    reverseSteer = angle > 0 ? -1.0f : 1.0f;
                    lastProgress = now + 1.8;
                    bestDistance = 1e9f;
                }
            }
            if (std::getenv("JEEP_BOT_TRACE") && result.frames % 30 == 0)
                std::printf("t=%.1f stop=%d at=(%.1f %.1f %.1f) up=%.2f speed=%.1f angle=%.0f dist=%.1f\n", now - start,
                            index, at.x, at.y, at.z, vehicle->transform().up().y, speed, angle, distance);
            frame(dt);
        }
        keys.set(0, 0);
        frame(dt);
        result.stopsReached = std::min(route->currentIndex, result.stopCount);
        result.gameSeconds = static_cast<float>(engine.time().time() - start);
        return result;
    }

private:
    template <class Mode>
    static constexpr int modeNumber() {
        return std::is_same_v<Mode, N904::JeepMode1> ? 1 : 2;
    }

    static eng::Vec3 pursuitPoint(eng::Vec3 from, eng::Vec3 goal, eng::Vec3 at, float lookAhead) {
        eng::Vec3 way{goal.x - from.x, 0, goal.z - from.z};
        const float length = way.length();
        if (length < 1e-3f) return goal;
        way = way / length;
        const float along = eng::dot(eng::Vec3{at.x - from.x, 0, at.z - from.z}, way) + lookAhead;
        if (along >= length) return goal;
        return from + way * std::max(along, 0.0f);
    }

    // The arrow keys, held and released as a player would.
    class Keys {
    public:
        explicit Keys(eng::Input& input) : input_(input) {}
        void set(float throttle, float steer) {
            hold(eng::Key::Up, throttle > 0);
            hold(eng::Key::Down, throttle < 0);
            hold(eng::Key::Right, steer > 0);
            hold(eng::Key::Left, steer < 0);
        }

    private:
        void hold(eng::Key k, bool down) {
            bool& held = held_[static_cast<int>(k)];
            if (held == down) return;
            held = down;
            input_.queueKey(k, down);
        }
        eng::Input& input_;
        bool held_[static_cast<int>(eng::Key::Count)] = {};
    };
};
