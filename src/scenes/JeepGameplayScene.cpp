#include "scenes/JeepGameplayScene.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/TouchControls.h"
#include "engine/vehicle/VehicleController.h"
#include "jeep/CheckpointManager.h"
#include "jeep/KVRT_ArrowDirection.h"
#include "jeep/KVRT_AutoMoveAndRotate.h"
#include "jeep/KVRT_CheckPointsSpawner.h"
#include "jeep/KVRT_DestinationScript.h"
#include "jeep/KVRT_GUIManager.h"
#include "jeep/KVRT_GameplayJeep.h"
#include "jeep/KVRT_SoundManager.h"
#include "jeep/KVRT_StopHandlerScript.h"
#include "jeep/KVRT_WaterDetector.h"
#include "jeep/checkpointcount.h"
#include "rewards/GetSpeed.h"
#include "rewards/rewardspeed.h"
#include "scenes/JeepLevelLayout.h"
#include "shared/Ads_Reward.h"
#include "shared/Constant.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::Vec2;
using eng::Vec3;

// --- Small builders ----------------------------------------------------------------------

GameObject& make(const std::string& name, GameObject* parent = nullptr, Vec3 position = {}, Vec3 euler = {}) {
    GameObject& o = eng::createObject(name, parent);
    o.transform().setLocalPosition(position);
    o.transform().setLocalEulerAngles(euler);
    return o;
}

eng::MeshRenderer& mesh(GameObject& o, eng::Primitive shape, Color color, Vec3 size = {1, 1, 1}) {
    auto& m = o.addComponent<eng::MeshRenderer>();
    m.primitive = shape;
    m.color = color;
    m.size = size;
    return m;
}

// A UI element placed by its centre relative to an anchor point of its parent.
GameObject& element(const std::string& name, GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject& o = eng::createObject(name, &parent);
    auto& r = o.addComponent<eng::RectTransform>();
    r.anchorMin = r.anchorMax = anchor;
    r.anchoredPosition = position;
    r.sizeDelta = size;
    return o;
}

GameObject& panel(const std::string& name, GameObject& parent, Vec2 size, Color color) {
    GameObject& o = element(name, parent, {0.5f, 0.5f}, {0, 0}, size);
    auto& image = o.addComponent<eng::Image>();
    image.color = color;
    image.cornerRadius = 18;
    return o;
}

eng::Text& label(const std::string& name, GameObject& parent, const std::string& text, Vec2 anchor, Vec2 position,
                 Vec2 size, int fontSize = 28) {
    GameObject& o = element(name, parent, anchor, position, size);
    auto& t = o.addComponent<eng::Text>();
    t.text = text;
    t.fontSize = fontSize;
    return t;
}

eng::Button& button(const std::string& name, GameObject& parent, const std::string& caption, Vec2 anchor,
                    Vec2 position, Vec2 size, std::function<void()> onClick = {}) {
    GameObject& o = element(name, parent, anchor, position, size);
    auto& image = o.addComponent<eng::Image>();
    image.color = Color{0.95f, 0.62f, 0.12f, 1};
    image.cornerRadius = 12;
    auto& b = o.addComponent<eng::Button>();
    if (onClick) b.onClick.addPersistentListener(std::move(onClick));
    label("Label", o, caption, {0.5f, 0.5f}, {0, 0}, size, 26);
    return b;
}

// A listener that calls an operation of a component while it lives.
template <class C>
std::function<void()> call(C& component, void (C::*operation)()) {
    eng::Ref<C> target(&component);
    return [target, operation] {
        if (C* c = target.get()) (c->*operation)();
    };
}

// --- The scene ---------------------------------------------------------------------------

// How many respawn points level `level` owns in the checkpoint manager's list; the last level
// owns as many as the one before it.
template <class Table>
int checkpointsOf(int level) {
    const int last = static_cast<int>(Table::firstCheckpoint.size()) - 1;
    if (level < last) return Table::firstCheckpoint[level + 1] - Table::firstCheckpoint[level];
    return Table::firstCheckpoint[last] - Table::firstCheckpoint[last - 1];
}

struct VehicleLook {
    const char* name;
    Color color;
    Vec3 bodySize;
    float mass;
    float engineForce;
};

template <class Mode>
struct ModeContent;

template <>
struct ModeContent<N904::JeepMode1> {
    using Controller = N904::KVRT_GameplayJeep1;
    using Route = N904::KVRT_StopHandlerScriptJeep1;
    using Destination = N904::KVRT_DestinationScriptJeep1;
    using Checkpoints = CheckpointManager2;
    using CheckpointTable = CheckpointsMode1;
    using SpeedBoost = GetSpeed;
    static constexpr int mode = 1;
    static void countFor(Checkpoints& manager, GameObject& trigger) {
        trigger.addComponent<checkpointcount2>().checkpointManager2 = &manager;
    }
    static VehicleLook vehicle() { return {"05_Jeep", Color{0.80f, 0.22f, 0.16f, 1}, {1.8f, 0.9f, 3.9f}, 1000, 3600}; }
};

template <>
struct ModeContent<N904::JeepMode2> {
    using Controller = N904::KVRT_GameplayJeep2;
    using Route = N904::KVRT_StopHandlerScriptJeep2;
    using Destination = N904::KVRT_DestinationScriptJeep2;
    using Checkpoints = CheckpointManager;
    using CheckpointTable = CheckpointsMode2;
    using SpeedBoost = GetSpeed2;
    static constexpr int mode = 2;
    static void countFor(Checkpoints& manager, GameObject& trigger) {
        trigger.addComponent<checkpointcount>().checkpointManager = &manager;
    }
    static VehicleLook vehicle() { return {"04_Hammer", Color{0.85f, 0.75f, 0.25f, 1}, {2.1f, 1.0f, 4.4f}, 1300, 4700}; }
};

const std::vector<std::string> kTutorialPages = {
    "Welcome, driver! Reach every stop in order before the timer runs out.",
    "Use the pedals on the right to speed up and brake, and the arrows on the left to steer "
    "(or the arrow keys / WASD).",
    "The green arrow above your vehicle points to the next stop. Mind the rocks, bumps and water!",
    "Short of time? Tap +TIME for a video and drive without a time limit.",
};

struct Ui {
    GameObject* canvas = nullptr;
    eng::Text* timerText = nullptr;
    eng::Button* getTimeButton = nullptr;
    GameObject* controls = nullptr;
    GameObject* objective = nullptr;
    eng::Text* objectiveText = nullptr;
    GameObject* tutorial = nullptr;
    eng::Text* tutorialText = nullptr;
    GameObject* pause = nullptr;
    GameObject* fail = nullptr;
    GameObject* complete = nullptr;
    GameObject* reward = nullptr;
    eng::Text* countdownText = nullptr;
    GameObject* tips = nullptr;
    GameObject* getCarButton = nullptr;  // mode 1 only
    GameObject* speedOffer = nullptr;    // the speed pickup's offer, shared by the levels
    eng::Text* speedOfferNote = nullptr;
};

GameObject& buildVehicle(const VehicleLook& look, GameObject*& arrowOut, GameObject*& cameraOut) {
    GameObject& v = make(look.name);
    v.setTag("Player");
    auto& body = v.addComponent<eng::Rigidbody>();
    body.setMass(look.mass);
    // A low centre of mass keeps the vehicle on its wheels over crests and bumps.
    body.setCenterOfMass({0, -0.6f, 0});
    // The body's collider sits above the sills, so that the wheels, not the belly, take the
    // bumps.
    auto& box = v.addComponent<eng::BoxCollider>();
    box.size = {look.bodySize.x, look.bodySize.y * 0.7f, look.bodySize.z};
    box.center = {0, look.bodySize.y * 0.15f, 0};
    auto& drive = v.addComponent<eng::VehicleController>();
    drive.trackWidth = look.bodySize.x - 0.1f;
    drive.wheelBase = look.bodySize.z - 1.3f;
    drive.maxEngineForce = look.engineForce;
    // Wheels well below the body, so that it clears the bumps.
    drive.axleHeight = -0.45f;
    drive.rollInfluence = 0.04f;
    mesh(make("Body", &v), eng::Primitive::Box, look.color, look.bodySize);
    GameObject& cabin = make("Cabin", &v, {0, look.bodySize.y * 0.8f, -0.3f});
    mesh(cabin, eng::Primitive::Box, Color{0.2f, 0.25f, 0.3f, 1},
         {look.bodySize.x * 0.9f, look.bodySize.y * 0.7f, look.bodySize.z * 0.45f});
    const float wx = look.bodySize.x * 0.5f, wz = (look.bodySize.z - 1.3f) * 0.5f;
    const char* wheelNames[] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
    const Vec3 wheelAt[] = {{-wx, -0.45f, wz}, {wx, -0.45f, wz}, {-wx, -0.45f, -wz}, {wx, -0.45f, -wz}};
    for (int i = 0; i < 4; ++i)
        mesh(make(wheelNames[i], &v, wheelAt[i], {0, 0, 90}), eng::Primitive::Cylinder, Color{0.1f, 0.1f, 0.1f, 1},
             {0.9f, 0.35f, 0.9f})
            .vehicleWheel = i;
    GameObject& arrow = make("Arrow", &v, {0, 2.6f, 0});
    arrow.addComponent<N904::KVRT_ArrowDirection>();
    auto& arrowMesh = mesh(make("ArrowMesh", &arrow, {}, {90, 0, 0}), eng::Primitive::Cone,
                           Color{0.2f, 0.95f, 0.3f, 1}, {0.6f, 1.4f, 0.6f});
    arrowMesh.unlit = true;
    arrowOut = &arrow;
    // A chase camera of its own, so that it eases after the vehicle instead of shaking with it.
    GameObject& camera = make("VehicleCamera", nullptr, {0, 4, -9});
    auto& lens = camera.addComponent<eng::Camera>();
    lens.follow = &v;
    lens.followOffset = {0, 3.6f, -8.5f};
    cameraOut = &camera;
    return v;
}

template <class Mode>
Ui buildUi(bool skipButton, bool getCarButton) {
    Ui ui;
    GameObject& canvas = make("Canvas");
    canvas.addComponent<eng::Canvas>();
    auto& canvasRect = canvas.addComponent<eng::RectTransform>();
    canvasRect.anchorMin = {0, 0};
    canvasRect.anchorMax = {1, 1};
    canvasRect.sizeDelta = {0, 0};
    ui.canvas = &canvas;
    const Color dialog{0.08f, 0.1f, 0.14f, 0.9f};

    GameObject& hud = element("HUD", canvas, {0.5f, 0.5f}, {0, 0}, {1280, 720});
    ui.timerText = &label("TimerText", hud, "00:00", {0.5f, 1}, {0, -40}, {200, 60}, 40);
    ui.getTimeButton = &button("GetTimeButton", hud, "+TIME", {0.5f, 1}, {170, -40}, {120, 56});
    button("PauseButton", hud, "II", {1, 1}, {-60, -45}, {70, 70});
    button("SkipButton", hud, "NEXT CP >", {1, 1}, {-200, -45}, {170, 60});
    // The rewarded extras sit top left, away from the timer and the driving controls.
    button("SpeedButton", hud, "SPEED+", {0, 1}, {90, -45}, {150, 60});
    if (getCarButton) ui.getCarButton = &button("GetCarButton", hud, "NEW JEEP", {0, 1}, {265, -45}, {170, 60}).gameObject();

    GameObject& controls = element("GamePlayControls", canvas, {0.5f, 0.5f}, {0, 0}, {1280, 720});
    auto& touch = controls.addComponent<eng::TouchControls>();
    touch.leftButton = &button("LeftButton", controls, "<", {0, 0}, {90, 90}, {130, 130});
    touch.rightButton = &button("RightButton", controls, ">", {0, 0}, {240, 90}, {130, 130});
    touch.brakeButton = &button("BrakeButton", controls, "BRAKE", {1, 0}, {-260, 90}, {150, 130});
    touch.throttleButton = &button("ThrottleButton", controls, "GO", {1, 0}, {-90, 100}, {150, 160});
    controls.setActive(false);
    ui.controls = &controls;

    GameObject& objective = panel("ObjectiveDialogue", canvas, {720, 380}, dialog);
    label("Title", objective, "OBJECTIVE", {0.5f, 1}, {0, -45}, {600, 60}, 36);
    ui.objectiveText = &label("ObjectiveText", objective, "", {0.5f, 0.5f}, {0, 10}, {640, 180}, 28);
    button("OkButton", objective, "OK", {0.5f, 0}, {0, 60}, {200, 70});
    objective.setActive(false);
    ui.objective = &objective;

    GameObject& tutorial = panel("TutorialDialogue", canvas, {820, 400}, dialog);
    label("Title", tutorial, "HOW TO PLAY", {0.5f, 1}, {0, -45}, {600, 60}, 36);
    ui.tutorialText = &label("TutorialText", tutorial, "", {0.5f, 0.5f}, {0, 10}, {700, 200}, 28);
    button("PreviousButton", tutorial, "<", {0.5f, 0}, {-140, 60}, {110, 70});
    button("NextButton", tutorial, ">", {0.5f, 0}, {140, 60}, {110, 70});
    if (skipButton) button("SkipButton", tutorial, "SKIP", {1, 1}, {-80, -45}, {120, 56});
    tutorial.setActive(false);
    ui.tutorial = &tutorial;

    GameObject& pause = panel("PauseDialogue", canvas, {520, 460}, dialog);
    label("Title", pause, "PAUSED", {0.5f, 1}, {0, -50}, {400, 60}, 40);
    button("ResumeButton", pause, "RESUME", {0.5f, 0.5f}, {0, 40}, {300, 70});
    button("RestartButton", pause, "RESTART", {0.5f, 0.5f}, {0, -50}, {300, 70});
    button("HomeButton", pause, "HOME", {0.5f, 0.5f}, {0, -140}, {300, 70});
    pause.setActive(false);
    ui.pause = &pause;

    GameObject& fail = panel("LevelFailPanel", canvas, {560, 400}, dialog);
    label("Title", fail, "TIME'S UP!", {0.5f, 1}, {0, -55}, {480, 70}, 44);
    button("RestartButton", fail, "RESTART", {0.5f, 0.5f}, {0, -10}, {300, 70});
    button("HomeButton", fail, "HOME", {0.5f, 0.5f}, {0, -100}, {300, 70});
    GameObject& offer = element("RespawnOffer", fail, {0.5f, 0}, {0, -70}, {560, 110});
    offer.addComponent<eng::Image>().color = Color{0.15f, 0.35f, 0.2f, 0.95f};
    button("RespawnButton", offer, "VIDEO: +100 s AT CHECKPOINT", {0.5f, 0.5f}, {-60, 0}, {400, 70});
    button("CloseButton", offer, "X", {1, 0.5f}, {-50, 0}, {70, 70});
    fail.setActive(false);
    ui.fail = &fail;

    GameObject& complete = panel("LevelCompletePanel", canvas, {560, 460}, dialog);
    label("Title", complete, "LEVEL COMPLETE!", {0.5f, 1}, {0, -55}, {500, 70}, 44);
    button("NextLevelButton", complete, "NEXT", {0.5f, 0.5f}, {0, 30}, {300, 70});
    button("RestartButton", complete, "RESTART", {0.5f, 0.5f}, {0, -60}, {300, 70});
    button("HomeButton", complete, "HOME", {0.5f, 0.5f}, {0, -150}, {300, 70});
    complete.setActive(false);
    ui.complete = &complete;

    GameObject& reward = panel("GetRewardPanel", canvas, {620, 380}, dialog);
    label("Message", reward, "Watch a video to drive without a time limit?", {0.5f, 1}, {0, -70}, {560, 90}, 30);
    ui.countdownText = &label("CountdownText", reward, "5", {0.5f, 0.5f}, {0, 0}, {120, 80}, 56);
    button("WatchButton", reward, "WATCH", {0.5f, 0}, {-120, 60}, {200, 70});
    button("CancelButton", reward, "NO THANKS", {0.5f, 0}, {120, 60}, {200, 70});
    ui.reward = &reward;

    GameObject& tips = panel("TipsPanel", canvas, {600, 300}, dialog);
    label("TipText", tips, "Tip: brake before the bumps, and take the hills with speed.", {0.5f, 0.5f}, {0, 30},
          {540, 120}, 28);
    button("CloseButton", tips, "OK", {0.5f, 0}, {0, 55}, {180, 64});
    tips.setActive(false);
    ui.tips = &tips;

    GameObject& speedOffer = panel("SpeedRewardPanel", canvas, {620, 360}, dialog);
    label("Title", speedOffer, "SPEED BOOST!", {0.5f, 1}, {0, -50}, {560, 60}, 40);
    label("Message", speedOffer, "Watch a video for a much faster jeep for the rest of your drive?", {0.5f, 0.5f},
          {0, 35}, {560, 90}, 28);
    ui.speedOfferNote = &label("CountdownText", speedOffer, "x20 THROTTLE", {0.5f, 0.5f}, {0, -30}, {300, 50}, 32);
    button("AcceptButton", speedOffer, "WATCH", {0.5f, 0}, {-120, 60}, {200, 70});
    button("DeclineButton", speedOffer, "NO THANKS", {0.5f, 0}, {120, 60}, {200, 70});
    speedOffer.setActive(false);
    ui.speedOffer = &speedOffer;
    return ui;
}

void buildGround(GameObject& level, const scenes::JeepLevelLayout& layout, GameObject* failPanel) {
    GameObject& ground = make("Ground", &level, layout.groundCenter);
    auto& terrain = ground.addComponent<eng::TerrainCollider>();
    terrain.columns = layout.columns;
    terrain.rows = layout.rows;
    terrain.cellSize = layout.cellSize;
    terrain.heights = layout.heights;
    auto& look = mesh(ground, eng::Primitive::HeightGrid, Color{0.45f, 0.62f, 0.3f, 1});
    look.columns = layout.columns;
    look.rows = layout.rows;
    look.cellSize = layout.cellSize;
    look.heights = layout.heights;
    look.castShadow = false;

    // Walls round the ground so that nobody drives off the edge of the world.
    GameObject& walls = make("Walls", &level);
    int n = 0;
    const float w = layout.halfWidth(), d = layout.halfDepth(), h = 4.0f, t = 1.0f;
    const Vec3 c = layout.groundCenter;
    const Vec3 at[] = {{c.x, 0, c.z + d}, {c.x, 0, c.z - d}, {c.x + w, 0, c.z}, {c.x - w, 0, c.z}};
    const Vec3 size[] = {{2 * w, h, t}, {2 * w, h, t}, {t, h, 2 * d}, {t, h, 2 * d}};
    for (int i = 0; i < 4; ++i) {
        GameObject& wall = make("Wall" + std::to_string(i + 1), &walls, at[i] + Vec3{0, 0.5f * h - 1.0f, 0});
        wall.setTag("Wall");
        wall.addComponent<eng::BoxCollider>().size = size[i];
        mesh(wall, eng::Primitive::Box, Color{0.55f, 0.45f, 0.35f, 1}, size[i]);
    }

    GameObject& water = make("Water", &level);
    n = 0;
    for (const scenes::JeepObstacle& p : layout.ponds) {
        GameObject& pond = make("Pond" + std::to_string(++n), &water, p.center, {0, p.yaw, 0});
        auto& volume = pond.addComponent<eng::BoxCollider>();
        volume.setTrigger(true);
        volume.size = p.size;
        pond.addComponent<N904::KVRT_WaterDetector>().levelFailPanel = failPanel;
        auto& surface = mesh(make("Surface", &pond, {0, 0.5f * p.size.y - 0.05f, 0}), eng::Primitive::Box,
                             Color{0.15f, 0.4f, 0.85f, 1}, {p.size.x, 0.1f, p.size.z});
        surface.opacity = 0.7f;
        surface.castShadow = false;
    }

    GameObject& obstacles = make("Obstacles", &level);
    n = 0;
    for (const scenes::JeepObstacle& o : layout.obstacles) {
        GameObject& rock = make("Rock" + std::to_string(++n), &obstacles, o.center, {0, o.yaw, 0});
        rock.addComponent<eng::BoxCollider>().size = o.size;
        mesh(rock, eng::Primitive::Box, Color{0.5f, 0.5f, 0.52f, 1}, o.size);
    }
}

template <class Mode>
void buildScene() {
    using Content = ModeContent<Mode>;
    using Controller = typename Content::Controller;
    using Route = typename Content::Route;
    using Destination = typename Content::Destination;

    // Creation order is start-up order: the bridge and sound player first; the level routes
    // and the panel manager before the level controller, so that the controller's start-up
    // (the tutorial of level 0, which freezes game time) is the last word.
    make("Constant").addComponent<Constant>();
    make("Ads_Reward").addComponent<Ads_Reward>();
    GameObject& soundObject = make("SoundManager");
    auto& sound = soundObject.addComponent<N904::KVRT_SoundManager>();
    sound.soundSource = &make("SoundSource", &soundObject).addComponent<eng::AudioSource>();
    sound.musicSource = &make("MusicSource", &soundObject).addComponent<eng::AudioSource>();
    eng::Resources& res = eng::resources();
    sound.button = res.loadClip("sounds/jeep/Button");
    sound.MainMenu = res.loadClip("sounds/jeep/MainMenu");
    sound.GamePlayJeep1 = res.loadClip("sounds/jeep/GamePlayJeep1");
    sound.GamePlayJeep2 = res.loadClip("sounds/jeep/GamePlayJeep2");
    sound.PanelsClip = res.loadClip("sounds/jeep/PanelsClip");
    sound.LevelComplete = res.loadClip("sounds/jeep/LevelComplete");
    sound.LevelFail = res.loadClip("sounds/jeep/LevelFail");
    sound.JeepSelection = res.loadClip("sounds/jeep/JeepSelection");
    sound.CoinCollect = res.loadClip("sounds/jeep/CoinCollect");

    make("Sun", nullptr, {0, 50, 0}, {50, -30, 0}).addComponent<eng::Light>();
    GameObject& arrowTarget = make("ArrowTarget");

    GameObject* arrowObject = nullptr;
    GameObject* cameraObject = nullptr;
    GameObject& vehicle = buildVehicle(Content::vehicle(), arrowObject, cameraObject);
    auto& arrow = *arrowObject->getComponent<N904::KVRT_ArrowDirection>();
    arrow.lookAtTarget = &arrowTarget;
    const std::vector<eng::Ref<N904::KVRT_ArrowDirection>> arrows(scenes::kJeepLevelsPerMode, &arrow);

    Ui ui = buildUi<Mode>(Mode::skipTutorialBindable, Content::mode == 1);

    // Every level of the mode; all are built shown, and the level controller hides the ones
    // that are not played as soon as it wakes.
    GameObject& levelsRoot = make("Levels");
    std::vector<GameObject*> checkpoints;       // respawn points of all levels, in level order
    std::vector<GameObject*> checkpointTriggers;
    std::vector<GameObject*> levels;
    std::vector<Route*> routes;
    std::vector<std::vector<Destination*>> destinations;
    std::vector<scenes::JeepLevelLayout> layouts;
    std::vector<rewardspeed*> pickups;
    for (int i = 0; i < scenes::kJeepLevelsPerMode; ++i) {
        layouts.push_back(scenes::makeJeepLevelLayout(Content::mode, i));
        scenes::JeepLevelLayout& layout = layouts.back();
        scenes::placeJeepCheckpoints(layout, checkpointsOf<typename Content::CheckpointTable>(i));
        GameObject& level = make("Level" + std::to_string(i + 1), &levelsRoot);
        levels.push_back(&level);
        buildGround(level, layout, ui.fail);
        GameObject& spawn = make("SpawnPoint", &level, layout.spawnPosition + Vec3{0, 1.2f, 0}, {0, layout.spawnYaw, 0});
        // The level's first respawn point is its start; a trigger marks each one after it.
        GameObject& group = make("Checkpoints", &level);
        for (std::size_t c = 0; c < layout.checkpoints.size(); ++c) {
            const scenes::JeepPlacement& at = layout.checkpoints[c];
            GameObject& point = make("Checkpoint" + std::to_string(c + 1), &group, at.position, {0, at.yaw, 0});
            checkpoints.push_back(&point);
            if (c == 0) continue;
            // The gate that counts the checkpoint stands a little before its respawn point,
            // so that a vehicle put on the point (respawn or skip) is not inside it: being
            // put back at a checkpoint must not count as passing it again.
            GameObject& gate = make("Gate", &point, {0, 0, -4.0f});
            auto& trigger = gate.addComponent<eng::BoxCollider>();
            trigger.setTrigger(true);
            trigger.size = {18, 6, 2};
            checkpointTriggers.push_back(&gate);
        }
        // The speed pickup: a trigger to drive into, with a turning item to see from afar.
        GameObject& pickupObject = make("SpeedPickup", &level, layout.speedPickup);
        auto& pickupVolume = pickupObject.addComponent<eng::BoxCollider>();
        pickupVolume.setTrigger(true);
        pickupVolume.size = {2.5f, 3.0f, 2.5f};
        pickupVolume.center = {0, 1.5f, 0};
        auto& pickup = pickupObject.addComponent<rewardspeed>();
        GameObject& item = make("Item", &pickupObject, {0, 1.4f, 0}, {0, 0, 45});
        auto& itemLook = mesh(item, eng::Primitive::Box, Color{0.2f, 0.85f, 1.0f, 1}, {0.9f, 0.9f, 0.9f});
        itemLook.unlit = true;
        item.addComponent<N904::KVRT_AutoMoveAndRotate>().rotateDegreesPerSecond.value = {0, 120, 0};
        pickup.rewardspeeditem = &item;
        pickup.rewardpanel = ui.speedOffer;
        pickup.countdownText = ui.speedOfferNote;
        pickups.push_back(&pickup);

        GameObject& routeObject = make("Route", &level);
        routeObject.addComponent<N904::KVRT_CheckPointsSpawner>();
        auto& route = routeObject.addComponent<Route>();
        routes.push_back(&route);
        route.CurrentVehicleSpawnPosition = &spawn;
        route.currentVehicle = &vehicle;
        route.arrowDirectionScript = arrows;
        route.vehicleCamera = cameraObject;
        route.ObjectiveString = {layout.objective};
        destinations.emplace_back();
        for (std::size_t s = 0; s < layout.stops.size(); ++s) {
            GameObject& stop = make("Stop" + std::to_string(s + 1), &routeObject, layout.stops[s]);
            auto& trigger = stop.addComponent<eng::BoxCollider>();
            trigger.setTrigger(true);
            trigger.size = {8, 6, 8};
            trigger.center = {0, 2.5f, 0};
            auto& destination = stop.addComponent<Destination>();
            destination.isFinalPoint = s + 1 == layout.stops.size();
            destination.ParentObject = &routeObject;
            destination.currentVehicle = &vehicle;
            destination.cameraObject = cameraObject;
            destinations.back().push_back(&destination);
            auto& pad = mesh(make("Marker", &stop, {0, 0.05f, 0}), eng::Primitive::Cylinder,
                             Color{0.1f, 0.6f, 1.0f, 1}, {7.5f, 0.1f, 7.5f});
            pad.opacity = 0.6f;
            pad.unlit = true;
            GameObject& beacon = make("Beacon", &stop, {0, 4.0f, 0});
            auto& glow = mesh(beacon, eng::Primitive::Box, Color{1.0f, 0.85f, 0.1f, 1}, {0.8f, 0.8f, 0.8f});
            glow.unlit = true;
            beacon.addComponent<N904::KVRT_AutoMoveAndRotate>().rotateDegreesPerSecond.value = {0, 90, 0};
            route.SequenceViseStops.emplace_back(&stop);
        }
    }

    GameObject& boostObject = make("SpeedBoost");
    auto& boost = boostObject.addComponent<typename Content::SpeedBoost>();
    boost.getcarbutton = ui.getCarButton;

    GameObject& guiObject = make("GUIManager");
    auto& gui = guiObject.addComponent<N904::KVRT_GUIManager>();
    gui.tipsPanel = ui.tips;
    gui.pausePanel = ui.pause;

    GameObject& controllerObject = make("GameplayManager");
    auto& level = controllerObject.addComponent<Controller>();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        level.Levels.emplace_back(levels[i]);
        level.CurrentLevelVehicle.emplace_back(&vehicle);
        level.timeLeft.push_back(layouts[i].timeLimit);
        level.startPoints.emplace_back(routes[i]->CurrentVehicleSpawnPosition);
    }
    level.arrowDirectionScript = arrows;
    level.tutorialDialogueBox = ui.tutorial;
    level.tutorialText = ui.tutorialText;
    level.tutrialString = kTutorialPages;
    level.PuaseDailogue = ui.pause;
    level.GamePlayControls = ui.controls;
    level.Levelfail = ui.fail;
    level.objectiveDialogue = ui.objective;
    level.objectiveText = ui.objectiveText;
    level.mainCamera = cameraObject;
    level.timerText = ui.timerText;
    level.gettimebutton = ui.getTimeButton;
    level.getrewardpanel = ui.reward;
    level.countdownText = ui.countdownText;

    // After the level controller, whose chosen level it reads when it starts.
    auto& respawn = make("CheckpointManager").addComponent<typename Content::Checkpoints>();
    respawn.playerTransform = &vehicle;
    for (GameObject* c : checkpoints) respawn.checkpoints.emplace_back(c);
    respawn.gameoverpanel = ui.fail;
    respawn.resumepanel = &ui.fail->transform().find("RespawnOffer")->gameObject();
    for (GameObject* t : checkpointTriggers) Content::countFor(respawn, *t);

    for (std::size_t i = 0; i < routes.size(); ++i) {
        Route& route = *routes[i];
        route.LevelCompletePanel = ui.complete;
        route.Controls = ui.controls;
        route.objectiveDialogue = ui.objective;
        route.objectiveText = ui.objectiveText;
        for (Destination* d : destinations[i]) d->gamePlayScript = &level;
    }

    // The buttons, wired as an editor would.
    auto wire = [](GameObject* parent, const std::string& path, std::function<void()> fn) {
        eng::Transform* t = &parent->transform();
        for (std::size_t from = 0; t && from <= path.size();) {
            const std::size_t slash = std::min(path.find('/', from), path.size());
            t = t->find(path.substr(from, slash - from));
            from = slash + 1;
        }
        if (!t) {
            eng::log().error("Jeep gameplay scene: no button at " + parent->path() + "/" + path);
            return;
        }
        if (auto* b = t->gameObject().getComponent<eng::Button>()) b->onClick.addPersistentListener(std::move(fn));
    };
    GameObject& hud = ui.canvas->transform().find("HUD")->gameObject();
    wire(&hud, "PauseButton", call<Controller>(level, &Controller::puaseButtonClicked));
    wire(&hud, "GetTimeButton", call<Controller>(level, &Controller::opengetrewardpanel));
    wire(ui.objective, "OkButton", call<Controller>(level, &Controller::okButtonClicked));
    wire(ui.tutorial, "NextButton", call<Controller>(level, &Controller::HitRightButton));
    wire(ui.tutorial, "PreviousButton", call<Controller>(level, &Controller::HitLeftButton));
    if constexpr (Mode::skipTutorialBindable)
        wire(ui.tutorial, "SkipButton", call<Controller>(level, &Controller::SkipTutrial));
    wire(ui.pause, "ResumeButton", call<Controller>(level, &Controller::ResumeButtonClicked));
    wire(ui.pause, "RestartButton", call<Controller>(level, &Controller::restart));
    wire(ui.pause, "HomeButton", call<Controller>(level, &Controller::Home));
    wire(ui.fail, "RestartButton", call<Controller>(level, &Controller::restart));
    wire(ui.fail, "HomeButton", call<Controller>(level, &Controller::Home));
    wire(ui.complete, "NextLevelButton", call<Controller>(level, &Controller::NextLevel));
    wire(ui.complete, "RestartButton", call<Controller>(level, &Controller::restart));
    wire(ui.complete, "HomeButton", call<Controller>(level, &Controller::Home));
    wire(ui.reward, "WatchButton", call<Controller>(level, &Controller::timeendless));
    wire(ui.reward, "CancelButton", call<Controller>(level, &Controller::canelreward));
    using Checkpoints = typename Content::Checkpoints;
    wire(&hud, "SkipButton", call<Checkpoints>(respawn, &Checkpoints::nextpoint));
    wire(ui.fail, "RespawnOffer/RespawnButton", call<Checkpoints>(respawn, &Checkpoints::Respawn));
    wire(ui.fail, "RespawnOffer/CloseButton", call<Checkpoints>(respawn, &Checkpoints::canelresume));
    wire(ui.tips, "CloseButton", call<N904::KVRT_GUIManager>(gui, &N904::KVRT_GUIManager::HideTipsPanel));
    using SpeedBoost = typename Content::SpeedBoost;
    wire(&hud, "SpeedButton", call<SpeedBoost>(boost, &SpeedBoost::GetSpeeds));
    if (ui.getCarButton) wire(&hud, "GetCarButton", call<SpeedBoost>(boost, &SpeedBoost::GetCar));
    // One offer panel serves the pickups of all levels; its answer goes to the pickup of the
    // level being played, the only one that can have been driven into.
    auto toPlayedPickup = [pickups, controller = eng::Ref<Controller>(&level)](void (rewardspeed::*answer)()) {
        std::vector<eng::Ref<rewardspeed>> refs(pickups.begin(), pickups.end());
        return [refs, controller, answer] {
            const Controller* c = controller.get();
            const int played = c ? c->currentLevel : -1;
            if (played >= 0 && played < static_cast<int>(refs.size()))
                if (rewardspeed* r = refs[played].get()) (r->*answer)();
        };
    };
    wire(ui.speedOffer, "AcceptButton", toPlayedPickup(&rewardspeed::getspeedreward));
    wire(ui.speedOffer, "DeclineButton", toPlayedPickup(&rewardspeed::canelspeedreward));
}

}  // namespace

void registerJeepGameplayScenes(eng::SceneManager& scenes) {
    scenes.add(N904::JeepMode1::gameplayScene, [] { buildScene<N904::JeepMode1>(); });
    scenes.add(N904::JeepMode2::gameplayScene, [] { buildScene<N904::JeepMode2>(); });
}
