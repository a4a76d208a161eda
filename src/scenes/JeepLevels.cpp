/*
 * Builds a mode's levels and later hands them to the objects that run them. build() reads the
 * level list, takes the played level's number from the preferences and makes a root for each file
 * it uses; the played level gets ground, light and route, the others little more than respawn
 * points. The results wait in members until awake() copies them into the level controller and the
 * checkpoint manager, so build() has to run first. Answers to the speed offer come later still and
 * go to the pickup that build() kept.
 */
#include "scenes/JeepLevels.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/Reflect.h"
#include "engine/resources/Resources.h"
#include "jeep/LevelFailNotice.h"
#include "scenes/JeepCheckpoints.h"
#include "scenes/JeepEffects.h"
#include "scenes/JeepGround.h"
#include "scenes/JeepGroundPaint.h"
#include "scenes/JeepLevelFile.h"
#include "scenes/JeepLook.h"
#include "scenes/JeepRoute.h"
#include "scenes/JeepSpeedPickup.h"
#include "scenes/LevelData.h"
#include "scenes/LevelTunings.h"
#include "scenes/SceneRoots.h"

namespace scenes {

namespace {

// The played level's light and sky: the sun's colour, strength and height, and the haze the
// far side of the level fades into.
void lightFor(const JeepLook& look, eng::Light& sun, eng::Camera& camera, eng::GroundShadow* shadow) {
    sun.color = look.sun;
    sun.intensity = look.sunIntensity;
    sun.ambient = look.skyLight;
    sun.transform().setEulerAngles({look.sunPitch, -30, 0});
    camera.background = look.sky;
    camera.fogStart = look.hazeStart;
    camera.fogEnd = look.hazeEnd;
    // The vehicle's shadow falls away from the sun, the lower the sun the further.
    if (shadow) {
        eng::Vec3 away = sun.transform().forward();
        // Only the compass direction of the light is wanted; the shadow's distance comes from the
        // pitch below.
        away.y = 0;
        constexpr float kCasterHeight = 0.8f;
        // A sun lower than 10 degrees counts as 10, since the tangent nears zero there and the
        // offset would grow without bound. A pitch of 50 gives 0.8 / 1.19, about 0.67; a pitch of
        // 16 gives about 2.8.
        const float pitch = std::max(look.sunPitch, 10.0f) * eng::kDegToRad;
        shadow->offset = away.normalized() * (kCasterHeight / std::tan(pitch));
    }
}

}  // namespace

template <class Mode>
void JeepLevels<Mode>::build() {
    const std::string where = classNameOf<JeepLevels>() + " on \"" + gameObject().path() + "\": ";
    if (!vehicle || !arrow || !camera) {
        eng::log().error(where + "vehicle, arrow and camera must name the scene's vehicle; no level is built");
        return;
    }
    eng::Resources& resources = eng::resources();
    std::vector<std::string> files;
    try {
        files = readJeepLevelList(resources, levelList);
    } catch (const LevelDataError& e) {
        // The list stays empty after this, so the count check is skipped, the loop makes no level
        // and awake() hands over empty lists.
        eng::log().error(where + e.what());
    }
    if (!files.empty() && static_cast<int>(files.size()) != Mode::levelCount)
        eng::log().error(levelList + ": " + std::to_string(files.size()) + " levels; the mode has " +
                         std::to_string(Mode::levelCount));
    // A list of the wrong length is reported but still used: surplus files are ignored, and a
    // short list gives fewer levels.
    const int count = std::min(static_cast<int>(files.size()), Mode::levelCount);
    // A stored number outside the list falls back to the nearest level. The inner max keeps the
    // upper bound at 0 when there are no levels, as clamp needs a range that is not reversed.
    played_ = std::clamp(eng::prefs().getInt(Mode::levelNumberKey, 0), 0, std::max(count - 1, 0));

    const JeepVehicle jeep{vehicle.get(), &arrow->gameObject(), &camera->gameObject()};
    const std::vector<eng::Ref<N904::KVRT_ArrowDirection>> arrows(Mode::levelCount, arrow);
    std::vector<JeepTrack> tracks;
    std::vector<typename Content::Destination*> stops;
    // The played level from its file; of the others only their time limits and respawn points,
    // so that the controller's and the checkpoint manager's lists stay whole.
    for (int i = 0; i < count; ++i) {
        eng::GameObject& level = make("Level" + std::to_string(i + 1), &gameObject());
        roots_.push_back(&level);
        const std::string& file = files[static_cast<std::size_t>(i)];
        const JeepGroundDetail detail = i == played_ ? JeepGroundDetail::Grid : JeepGroundDetail::PointsOnly;
        std::optional<JeepLevelLayout> layout = loadJeepCourse(resources, eng::log(), file, detail);
        // The table's count includes the start, and the list is brought to it below. With a count
        // of 6 and 4 points read, the last point is repeated twice; a file that could not be read
        // gives 6 default placements.
        const int points = jeepCheckpointsOf<typename Content::CheckpointTable>(i);
        if (!layout) layout.emplace();  // nothing to drive: the level stays empty
        else if (static_cast<int>(layout->checkpoints.size()) != points)
            eng::log().error(file + ": " + std::to_string(layout->checkpoints.size()) +
                             " respawn points with the start; the checkpoint manager counts " + std::to_string(points) +
                             " for level " + std::to_string(i + 1));
        // The manager finds a level's points by their place in its list: keep every level's count.
        layout->checkpoints.resize(static_cast<std::size_t>(points),
                                   layout->checkpoints.empty() ? JeepPlacement{} : layout->checkpoints.back());
        // Added even when the file could not be read, as 0, so that an index means the same level
        // here and in roots_.
        timeLimits_.push_back(layout->timeLimit);
        buildJeepCheckpoints(level, *layout, checkpoints_, gates_);
        // The respawn points are made before this test because every level needs them. A played
        // level without stops also ends here, leaving route_ and pickup_ empty.
        if (i != played_ || layout->stops.empty()) continue;

        buildJeepGround(level, *layout, failPanel.get());
        if (const JeepLook* look = jeepLookNamed(layout->look); look && sun)
            lightFor(*look, *sun, *camera, shadow.get());
        tracks.push_back({&level, jeepTrackOf(*layout)});
        eng::GameObject& spawn =
            make("SpawnPoint", &level, layout->spawnPosition + eng::Vec3{0, LevelTunings::kVehicleAboveGround.value, 0},
                 {0, layout->spawnYaw, 0});
        if (layout->hasSpeedPickup) pickup_ = &buildJeepSpeedPickup(level, *layout, speedOffer.get(), speedNote.get());
        auto& route = buildJeepRoute<typename Content::Route, typename Content::Destination>(level, *layout, jeep, spawn,
                                                                                             arrows, stops);
        route.LevelCompletePanel = completePanel;
        route.Controls = controls;
        route.objectiveDialogue = objectiveDialogue;
        route.objectiveText = objectiveText;
        route_ = &route;
    }
    // The raw pointers filled in by the route builder become Refs here, for awake() to use.
    stops_.assign(stops.begin(), stops.end());
    addJeepWheelDust(jeep, tracks);
}

template <class Mode>
void JeepLevels<Mode>::awake() {
    const std::string where = classNameOf<JeepLevels>() + " on \"" + gameObject().path() + "\": ";
    auto* level = rootComponent<typename Content::Controller>(gameObject());
    if (!level) {
        eng::log().error(where + "the scene has no " + classNameOf<typename Content::Controller>() + " to play its levels");
    } else {
        controller_ = level;
        level->Levels.assign(roots_.begin(), roots_.end());
        level->CurrentLevelVehicle.assign(roots_.size(), vehicle);
        level->timeLeft = timeLimits_;
        level->startPoints.assign(roots_.size(), nullptr);
        // route_ is empty when the played level could not be built; its start point then stays
        // null like those of the other levels.
        if (route_ && played_ >= 0 && played_ < static_cast<int>(roots_.size()))
            level->startPoints[static_cast<std::size_t>(played_)] = route_->CurrentVehicleSpawnPosition;
        for (auto& stop : stops_)
            if (stop) stop->gamePlayScript = level;
        if (auto* notice = failPanel ? failPanel->getComponent<N904::LevelFailNotice>() : nullptr) {
            const eng::Ref<typename Content::Controller> clock(level);
            // The notice calls this later, so it holds a Ref and tests it before reading the
            // clock. A time of exactly 0 has not run out yet.
            notice->timeRanOut = [clock] { return clock && clock->currentLevelTime < 0; };
        }
    }
    // Looked up even when the controller was missing, so one absent object does not cost the scene
    // its respawn points too.
    auto* respawn = rootComponent<typename Content::Checkpoints>(gameObject());
    if (!respawn) {
        eng::log().error(where + "the scene has no " + classNameOf<typename Content::Checkpoints>() +
                         " for its respawn points");
        return;
    }
    respawn->checkpoints.assign(checkpoints_.begin(), checkpoints_.end());
    // The gates get their counting component only now because it needs a pointer to the manager
    // just found.
    for (eng::GameObject* gate : gates_) Content::countFor(*respawn, *gate);
}

template <class Mode>
void JeepLevels<Mode>::answerSpeedOffer(void (rewardspeed::*answer)()) {
    // Accepting and declining share this path and differ only in the member function passed in.
    // The answer is dropped when there is no controller, when it is on a level other than the one
    // built, or when that level has no pickup.
    const auto* level = controller_.get();
    if (level && level->currentLevel == played_)
        if (rewardspeed* pickup = pickup_.get()) (pickup->*answer)();
}

template <class Mode>
void JeepLevels<Mode>::AcceptSpeedOffer() {
    answerSpeedOffer(&rewardspeed::getspeedreward);
}

template <class Mode>
void JeepLevels<Mode>::DeclineSpeedOffer() {
    answerSpeedOffer(&rewardspeed::canelspeedreward);
}

// The member functions are defined in this source file, so other files can link only against the
// modes instantiated here.
template class JeepLevels<N904::JeepMode1>;
template class JeepLevels<N904::JeepMode2>;

}  // namespace scenes
