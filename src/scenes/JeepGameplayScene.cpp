#include "scenes/JeepGameplayScene.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/effects/GroundShadow.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObjects.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "jeep/KVRT_GUIManager.h"
#include "jeep/KVRT_SoundManager.h"
#include "jeep/HeldBackByDialogs.h"
#include "jeep/LevelFailNotice.h"
#include "jeep/StopGuide.h"
#include "jeep/TutorialFastForward.h"
#include "rewards/rewardspeed.h"
#include "scenes/JeepCheckpoints.h"
#include "scenes/JeepEffects.h"
#include "scenes/JeepGround.h"
#include "scenes/JeepGroundPaint.h"
#include "scenes/JeepLevelFile.h"
#include "scenes/JeepLook.h"
#include "scenes/JeepModeContent.h"
#include "scenes/JeepRoute.h"
#include "scenes/JeepSpeedPickup.h"
#include "scenes/LevelData.h"
#include "scenes/LevelTunings.h"
#include "shared/Ads_Reward.h"
#include "shared/Constant.h"

namespace scenes {

namespace {

using eng::GameObject;

// The bridge, the ad hook, the sound player and the sun.
eng::Light& addServices() {
    make("Constant").addComponent<Constant>();
    make("Ads_Reward").addComponent<Ads_Reward>();
    GameObject& soundObject = make("SoundManager");
    auto& sound = soundObject.addComponent<N904::KVRT_SoundManager>();
    sound.soundSource = &make("SoundSource", &soundObject).addComponent<eng::AudioSource>();
    sound.musicSource = &make("MusicSource", &soundObject).addComponent<eng::AudioSource>();
    sound.loadStandardClips();
    // A warm afternoon sun, with enough sky light that the shaded sides keep their colour.
    auto& sun = make("Sun", nullptr, {0, 50, 0}, {50, -30, 0}).addComponent<eng::Light>();
    sun.color = eng::Color{1.0f, 0.95f, 0.86f, 1};
    sun.intensity = 1.05f;
    sun.ambient = 0.42f;
    return sun;
}

// The played level's light and sky: the sun's colour, strength and height, and the haze the
// far side of the level fades into.
void lightFor(const JeepLook& look, eng::Light& sun, eng::Camera& camera, eng::GameObject& vehicle) {
    sun.color = look.sun;
    sun.intensity = look.sunIntensity;
    sun.ambient = look.skyLight;
    sun.transform().setEulerAngles({look.sunPitch, -30, 0});
    camera.background = look.sky;
    camera.fogStart = look.hazeStart;
    camera.fogEnd = look.hazeEnd;
    // The vehicle's shadow falls away from the sun, the lower the sun the further.
    if (eng::Transform* shadow = vehicle.transform().find("Shadow"))
        if (auto* ground = shadow->gameObject().getComponent<eng::GroundShadow>()) {
            eng::Vec3 away = sun.transform().forward();
            away.y = 0;
            constexpr float kCasterHeight = 0.8f;
            const float pitch = std::max(look.sunPitch, 10.0f) * eng::kDegToRad;
            ground->offset = away.normalized() * (kCasterHeight / std::tan(pitch));
        }
}

// The level's screens (assets/screens/SCENE.json, written by scripts/scenes/make_level_screens.py):
// made among the generated content, their fields and links set once the controllers exist.
class Screens {
public:
    explicit Screens(const std::string& scene)
        : file_("screens/" + scene + ".json"),
          data_(eng::readSceneData(eng::Engine::current(), file_)),
          objects_(eng::Engine::current(), file_) {
        objects_.make(data_["objects"]);
    }
    // An object of the screens; a missing one is logged and left null.
    GameObject* at(const std::string& path) const {
        GameObject* o = objects_.find(path);
        if (!o) eng::log().error(file_ + ": no object at " + path);
        return o;
    }
    template <class C>
    C* componentAt(const std::string& path) const {
        GameObject* o = at(path);
        return o ? o->getComponent<C>() : nullptr;
    }
    void finish() {
        // The links are read in place: the fields keep pointing into them until they are set.
        if (data_.contains("links")) objects_.link(data_["links"]);
        objects_.setFields();
    }

private:
    std::string file_;
    eng::Value data_;
    eng::SceneObjects objects_;
};

template <class Mode>
struct Levels {
    using Content = JeepModeContent<Mode>;
    std::vector<GameObject*> roots;
    // Respawn points of all levels, in level order, as the checkpoint manager counts them.
    std::vector<GameObject*> checkpoints;
    std::vector<GameObject*> gates;
    std::vector<typename Content::Route*> routes;  // null for the levels not played
    std::vector<typename Content::Destination*> stops;
    std::vector<float> timeLimits;
    std::vector<rewardspeed*> pickups;
    std::vector<JeepTrack> tracks;
    const JeepLook* look = nullptr;  // the played level's
};

// The level the controller will play: the stored one, or the nearest that exists.
template <class Mode>
int levelToPlay(int count) {
    return std::clamp(eng::prefs().getInt(Mode::levelNumberKey, 0), 0, std::max(count - 1, 0));
}

// The played level from its file, under its own root beside the roots of the others (the level
// controller shows only the played one). Of the others only their time limits and respawn
// points are read, so that the controller's and the checkpoint manager's lists stay whole.
template <class Mode>
Levels<Mode> buildLevels(const JeepVehicle& vehicle, const std::vector<eng::Ref<N904::KVRT_ArrowDirection>>& arrows,
                         const Screens& screens) {
    using Content = JeepModeContent<Mode>;
    Levels<Mode> out;
    eng::Resources& resources = eng::resources();
    std::vector<std::string> files;
    try {
        files = readJeepLevelList(resources, Content::mode);
    } catch (const LevelDataError& e) {
        eng::log().error(e.what());
    }
    if (static_cast<int>(files.size()) != Mode::levelCount)
        eng::log().error(jeepLevelListFile(Content::mode) + ": " + std::to_string(files.size()) + " levels; the mode has " +
                         std::to_string(Mode::levelCount));
    const int count = std::min(static_cast<int>(files.size()), Mode::levelCount);
    const int played = levelToPlay<Mode>(count);

    GameObject* failPanel = screens.at("Canvas/LevelFailPanel");
    GameObject* speedOffer = screens.at("Canvas/SpeedRewardPanel");
    auto* speedNote = screens.componentAt<eng::Text>("Canvas/SpeedRewardPanel/CountdownText");
    GameObject& root = make("Levels");
    for (int i = 0; i < count; ++i) {
        GameObject& level = make("Level" + std::to_string(i + 1), &root);
        out.roots.push_back(&level);
        const std::string& file = files[static_cast<std::size_t>(i)];
        const JeepGroundDetail detail = i == played ? JeepGroundDetail::Grid : JeepGroundDetail::PointsOnly;
        std::optional<JeepLevelLayout> layout = loadJeepCourse(resources, eng::log(), file, detail);
        const int points = jeepCheckpointsOf<typename Content::CheckpointTable>(i);
        if (!layout) layout.emplace();  // nothing to drive: the level stays empty
        else if (static_cast<int>(layout->checkpoints.size()) != points)
            eng::log().error(file + ": " + std::to_string(layout->checkpoints.size()) +
                             " respawn points with the start; the checkpoint manager counts " + std::to_string(points) +
                             " for level " + std::to_string(i + 1));
        // The manager finds a level's points by their place in its list: keep every level's count.
        layout->checkpoints.resize(static_cast<std::size_t>(points),
                                   layout->checkpoints.empty() ? JeepPlacement{} : layout->checkpoints.back());
        out.timeLimits.push_back(layout->timeLimit);
        // Every level's respawn points are in the manager's list; only the played level is built.
        buildJeepCheckpoints(level, *layout, out.checkpoints, out.gates);
        if (i != played || layout->stops.empty()) {
            out.routes.push_back(nullptr);
            out.pickups.push_back(nullptr);
            continue;
        }
        buildJeepGround(level, *layout, failPanel);
        out.look = jeepLookNamed(layout->look);
        out.tracks.push_back({&level, jeepTrackOf(*layout)});
        GameObject& spawn = make("SpawnPoint", &level, layout->spawnPosition + eng::Vec3{0, LevelTunings::kVehicleAboveGround.value, 0}, {0, layout->spawnYaw, 0});
        out.pickups.push_back(layout->hasSpeedPickup ? &buildJeepSpeedPickup(level, *layout, speedOffer, speedNote) : nullptr);
        out.routes.push_back(&buildJeepRoute<typename Content::Route, typename Content::Destination>(
            level, *layout, vehicle, spawn, arrows, out.stops));
    }
    return out;
}

// One offer panel serves the pickups of all levels; its answer goes to the pickup of the level
// being played, the only one that can have been driven into.
template <class Controller>
void wireSpeedOffer(const Screens& screens, const std::vector<rewardspeed*>& pickups, Controller& level) {
    const std::vector<eng::Ref<rewardspeed>> refs(pickups.begin(), pickups.end());
    const eng::Ref<Controller> controller(&level);
    auto toPlayedPickup = [refs, controller](void (rewardspeed::*answer)()) {
        return [refs, controller, answer] {
            const Controller* c = controller.get();
            const int played = c ? c->currentLevel : -1;
            if (played >= 0 && played < static_cast<int>(refs.size()))
                if (rewardspeed* r = refs[played].get()) (r->*answer)();
        };
    };
    if (auto* accept = screens.componentAt<eng::Button>("Canvas/SpeedRewardPanel/AcceptButton"))
        accept->onClick.addPersistentListener(toPlayedPickup(&rewardspeed::getspeedreward));
    if (auto* decline = screens.componentAt<eng::Button>("Canvas/SpeedRewardPanel/DeclineButton"))
        decline->onClick.addPersistentListener(toPlayedPickup(&rewardspeed::canelspeedreward));
}

// The failed panel says why and puts the driving controls away; the HUD's buttons open nothing
// over the tutorial or a finished or failed level; the tutorial can be skipped in both modes.
template <class Mode, class Controller>
void wireDialogs(const Screens& screens, Controller& level) {
    if (GameObject* failed = screens.at("Canvas/LevelFailPanel")) {
        auto& notice = failed->addComponent<N904::LevelFailNotice>();
        notice.message = screens.componentAt<eng::Text>("Canvas/LevelFailPanel/Message");
        notice.controls = screens.at("Canvas/GamePlayControls");
        const eng::Ref<Controller> controller(&level);
        notice.timeRanOut = [controller] { return controller && controller->currentLevelTime < 0; };
    }
    if (GameObject* hud = screens.at("Canvas/HUD")) {
        auto& gate = hud->addComponent<N904::HeldBackByDialogs>();
        for (const char* dialog : {"Canvas/TutorialDialogue", "Canvas/LevelFailPanel", "Canvas/LevelCompletePanel"})
            gate.dialogs.emplace_back(screens.at(dialog));
        for (eng::Transform* child : hud->transform().children())
            if (auto* button = child->gameObject().getComponent<eng::Button>()) gate.buttons.emplace_back(button);
    }
    level.gameObject().template addComponent<N904::TutorialFastForward<Mode>>().level = &level;
}

// Creation order is start-up order: the bridge and sound player first; the level routes and the
// panel manager before the level controller, so that the controller's start-up (the tutorial of
// level 0, which freezes game time) is the last word; the checkpoint manager after the level
// controller, whose chosen level it reads when it starts.
template <class Mode>
void buildScene() {
    using Content = JeepModeContent<Mode>;
    eng::Light& sun = addServices();
    GameObject& arrowTarget = make("ArrowTarget");
    const JeepVehicle vehicle = buildJeepVehicle(Content::vehicle());
    auto& arrow = *vehicle.arrow->getComponent<N904::KVRT_ArrowDirection>();
    arrow.lookAtTarget = &arrowTarget;
    const std::vector<eng::Ref<N904::KVRT_ArrowDirection>> arrows(Mode::levelCount, &arrow);

    Screens screens(Mode::gameplayScene);
    Levels<Mode> levels = buildLevels<Mode>(vehicle, arrows, screens);
    if (levels.look) lightFor(*levels.look, sun, *vehicle.camera->getComponent<eng::Camera>(), *vehicle.body);
    addJeepWheelDust(vehicle, levels.tracks);

    make("SpeedBoost").addComponent<typename Content::SpeedBoost>();
    make("GUIManager").addComponent<N904::KVRT_GUIManager>();
    auto& level = make("GameplayManager").addComponent<typename Content::Controller>();
    for (std::size_t i = 0; i < levels.roots.size(); ++i) {
        level.Levels.emplace_back(levels.roots[i]);
        level.CurrentLevelVehicle.emplace_back(vehicle.body);
        level.timeLeft.push_back(levels.timeLimits[i]);
        level.startPoints.emplace_back(levels.routes[i] ? levels.routes[i]->CurrentVehicleSpawnPosition.get() : nullptr);
    }
    level.arrowDirectionScript = arrows;
    level.mainCamera = vehicle.camera;

    auto& respawn = make("CheckpointManager").addComponent<typename Content::Checkpoints>();
    respawn.playerTransform = vehicle.body;
    for (GameObject* c : levels.checkpoints) respawn.checkpoints.emplace_back(c);
    for (GameObject* g : levels.gates) Content::countFor(respawn, *g);

    GameObject* complete = screens.at("Canvas/LevelCompletePanel");
    GameObject* controls = screens.at("Canvas/GamePlayControls");
    GameObject* objective = screens.at("Canvas/ObjectiveDialogue");
    auto* objectiveText = screens.componentAt<eng::Text>("Canvas/ObjectiveDialogue/ObjectiveText");
    for (auto* route : levels.routes) {
        if (!route) continue;
        route->LevelCompletePanel = complete;
        route->Controls = controls;
        route->objectiveDialogue = objective;
        route->objectiveText = objectiveText;
    }
    for (auto* stop : levels.stops) stop->gamePlayScript = &level;
    auto& guide = make("StopGuide").addComponent<N904::StopGuide>();
    guide.target = &arrowTarget;
    guide.vehicle = vehicle.body;
    guide.camera = vehicle.camera->getComponent<eng::Camera>();
    guide.distanceText = screens.componentAt<eng::Text>("Canvas/HUD/StopDistance");
    guide.edgePointer = screens.at("Canvas/StopPointer");
    wireSpeedOffer(screens, levels.pickups, level);
    wireDialogs<Mode>(screens, level);
    screens.finish();
}

}  // namespace

}  // namespace scenes

void registerJeepGameplayScenes(eng::SceneManager& scenes) {
    scenes.add(N904::JeepMode1::gameplayScene, [] { scenes::buildScene<N904::JeepMode1>(); });
    scenes.add(N904::JeepMode2::gameplayScene, [] { scenes::buildScene<N904::JeepMode2>(); });
}
