#include "scenes/JeepGameplayScene.h"

#include <algorithm>
#include <cmath>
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

// Scenery that never moves, drawn merged with the rest of it.
eng::MeshRenderer& staticMesh(GameObject& o, eng::Primitive shape, Color color, Vec3 size = {1, 1, 1}) {
    eng::MeshRenderer& m = mesh(o, shape, color, size);
    m.isStatic = true;
    return m;
}

// --- Looks ------------------------------------------------------------------------------
// The levels' screens wear the menus' art: dialogs on the framed panel with the title in its
// header band, buttons on the button sprites with dark bilingual labels and an icon left of
// the label. Decorations never take the pointer.

const Color kDark{0.07f, 0.09f, 0.14f, 1};
const Color kGold{1, 0.82f, 0.4f, 1};
const Color kInk{0.93f, 0.95f, 1, 1};  // text on the dark panels

enum class Look { Go, Main, Minor, Stop };

const char* spriteOf(Look look) {
    switch (look) {
        case Look::Go: return "sprites/ui/button_green";
        case Look::Minor: return "sprites/ui/button_secondary";
        case Look::Stop: return "sprites/ui/button_red";
        case Look::Main: break;
    }
    return "sprites/ui/button_primary";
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

// A picture that is only looked at: the pointer goes through it.
eng::Image& decor(const std::string& name, GameObject& parent, const std::string& sprite, Vec2 anchor, Vec2 position,
                  Vec2 size, Color color = Color::white()) {
    auto& image = element(name, parent, anchor, position, size).addComponent<eng::Image>();
    image.sprite = eng::resources().loadSprite(sprite);
    image.color = color;
    image.raycastTarget = false;
    return image;
}

// A dialog on the framed panel; its title sits in the panel's header band.
GameObject& panel(const std::string& name, GameObject& parent, Vec2 size, const std::string& title = {},
                  Vec2 position = {0, 0}) {
    GameObject& o = element(name, parent, {0.5f, 0.5f}, position, size);
    auto& image = o.addComponent<eng::Image>();
    image.sprite = eng::resources().loadSprite(title.empty() ? "sprites/ui/panel_plain" : "sprites/ui/panel");
    if (!title.empty()) {
        // The band lies 24..94 of the sprite's 480 pixels from its top.
        const float band = size.y * 70.0f / 480.0f, middle = size.y * 59.0f / 480.0f;
        auto& t = eng::createObject("Title", &o).addComponent<eng::Text>();
        auto& r = t.gameObject().addComponent<eng::RectTransform>();
        r.anchorMin = r.anchorMax = {0.5f, 1};
        r.anchoredPosition = {0, -middle};
        r.sizeDelta = {size.x - 80, band};
        t.text = title;
        t.fontSize = std::min(38, static_cast<int>(band * 0.62f));
        t.color = kGold;
    }
    return o;
}

eng::Text& label(const std::string& name, GameObject& parent, const std::string& text, Vec2 anchor, Vec2 position,
                 Vec2 size, int fontSize = 28, Color color = kInk) {
    GameObject& o = element(name, parent, anchor, position, size);
    auto& t = o.addComponent<eng::Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.color = color;
    return t;
}

// A sprite button with a dark label; with an icon, the icon sits left of the label (or alone
// in the middle without one).
eng::Button& button(const std::string& name, GameObject& parent, const std::string& caption, Vec2 anchor,
                    Vec2 position, Vec2 size, Look look = Look::Main, const std::string& icon = {}, int fontSize = 0,
                    std::function<void()> onClick = {}) {
    GameObject& o = element(name, parent, anchor, position, size);
    auto& image = o.addComponent<eng::Image>();
    image.sprite = eng::resources().loadSprite(spriteOf(look));
    auto& b = o.addComponent<eng::Button>();
    if (onClick) b.onClick.addPersistentListener(std::move(onClick));
    const float w = size.x, h = size.y;
    if (fontSize == 0) fontSize = static_cast<int>(std::round(h * 0.36f));
    // The sprites' lower edge is their shadow: the face's middle is a little above the centre.
    if (!caption.empty()) {
        if (!icon.empty()) {
            const float left = std::round(h * 0.86f), right = std::round(h * 0.16f);
            label("Label", o, caption, {0.5f, 0.5f}, {(left - right) / 2, 2}, {w - left - right, h - 8}, fontSize, kDark);
        } else {
            label("Label", o, caption, {0.5f, 0.5f}, {0, 2}, {w - 20, h - 8}, fontSize, kDark);
        }
    }
    if (!icon.empty()) {
        const float side = std::round(h * 0.54f);
        const float at = caption.empty() ? 0 : -w / 2 + std::round(h * 0.28f) + side / 2;
        decor("Icon", o, "sprites/icons/" + icon, {0.5f, 0.5f}, {at, 3}, {side, side}, kDark);
    }
    return b;
}

// A driving pad: the pedal or arrow picture in its own colours over a bilingual caption.
eng::Button& pad(const std::string& name, GameObject& parent, const std::string& caption, Vec2 anchor, Vec2 position,
                 Vec2 size, const std::string& icon, Vec2 iconSize) {
    GameObject& o = element(name, parent, anchor, position, size);
    auto& image = o.addComponent<eng::Image>();
    image.sprite = eng::resources().loadSprite("sprites/ui/touch_pad");
    image.color = Color{1, 1, 1, 0.92f};
    auto& b = o.addComponent<eng::Button>();
    const float captionHeight = 30;
    decor("Icon", o, "sprites/icons/" + icon, {0.5f, 0.5f}, {0, captionHeight / 2 + 2}, iconSize);
    label("Label", o, caption, {0.5f, 0}, {0, captionHeight / 2 + 10}, {size.x - 16, captionHeight}, 20, kInk);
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
    GameObject& arrowHead = make("ArrowMesh", &arrow, {}, {90, 0, 0});
    auto& arrowMesh = mesh(arrowHead, eng::Primitive::Cone, Color{0.35f, 1.0f, 0.3f, 1}, {0.9f, 1.3f, 0.9f});
    arrowMesh.unlit = true;
    arrowMesh.castShadow = false;
    // The arrow's shaft behind its head, and a darker collar where they meet, so that it reads
    // as an arrow from behind and from the side.
    auto& shaft = mesh(make("Shaft", &arrowHead, {0, -1.05f, 0}), eng::Primitive::Cylinder, Color{0.2f, 0.85f, 0.25f, 1},
                       {0.36f, 0.9f, 0.36f});
    shaft.unlit = true;
    shaft.castShadow = false;
    auto& collar = mesh(make("Collar", &arrowHead, {0, -0.62f, 0}), eng::Primitive::Cylinder,
                        Color{0.1f, 0.45f, 0.15f, 1}, {0.95f, 0.08f, 0.95f});
    collar.unlit = true;
    collar.castShadow = false;
    arrowOut = &arrow;
    // A chase camera of its own, so that it eases after the vehicle instead of shaking with it.
    GameObject& camera = make("VehicleCamera", nullptr, {0, 4, -9});
    auto& lens = camera.addComponent<eng::Camera>();
    lens.follow = &v;
    lens.followOffset = {0, 3.6f, -8.5f};
    // A clear summer sky; the fog is its haze, so that the far side of the level fades into it.
    lens.background = Color{0.62f, 0.80f, 0.95f, 1};
    lens.fogStart = 70.0f;
    lens.fogEnd = 330.0f;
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

    // The HUD: the rewarded extras top left, the clock and its +time offer in the middle, the
    // pause and the checkpoint skip top right.
    GameObject& hud = element("HUD", canvas, {0.5f, 0.5f}, {0, 0}, {1280, 720});
    ui.timerText = &label("TimerText", hud, "00:00", {0.5f, 1}, {0, -46}, {210, 68}, 40, kGold);
    {
        // The clock's plate under its digits; hidden with them in a drive without a limit.
        auto& plate = ui.timerText->gameObject().addComponent<eng::Image>();
        plate.sprite = eng::resources().loadSprite("sprites/ui/timer_plate");
        plate.raycastTarget = false;
        decor("Icon", ui.timerText->gameObject(), "sprites/icons/clock", {0, 0.5f}, {32, 2}, {34, 34}, kGold);
    }
    ui.getTimeButton = &button("GetTimeButton", hud, "+时间 +TIME", {0.5f, 1}, {232, -46}, {214, 66}, Look::Go, "video", 24);
    button("PauseButton", hud, "暂停 Pause", {1, 1}, {-112, -46}, {200, 66}, Look::Minor, "pause", 24);
    button("SkipButton", hud, "下一点 Next CP", {1, 1}, {-132, -124}, {240, 62}, Look::Main, "flag", 22);
    button("SpeedButton", hud, "加速 Speed", {0, 1}, {116, -46}, {204, 66}, Look::Go, "bolt", 24);
    if (getCarButton)
        ui.getCarButton =
            &button("GetCarButton", hud, "新车 New jeep", {0, 1}, {336, -46}, {220, 66}, Look::Main, "jeep", 22).gameObject();

    // The driving pads: steering bottom left, the pedals bottom right.
    GameObject& controls = element("GamePlayControls", canvas, {0.5f, 0.5f}, {0, 0}, {1280, 720});
    auto& touch = controls.addComponent<eng::TouchControls>();
    touch.leftButton = &pad("LeftButton", controls, "左 Left", {0, 0}, {96, 100}, {150, 160}, "arrow_left", {96, 96});
    touch.rightButton = &pad("RightButton", controls, "右 Right", {0, 0}, {262, 100}, {150, 160}, "arrow_right", {96, 96});
    touch.brakeButton = &pad("BrakeButton", controls, "刹车 Brake", {1, 0}, {-270, 90}, {160, 140}, "pedal_brake", {110, 88});
    touch.throttleButton = &pad("ThrottleButton", controls, "油门 Gas", {1, 0}, {-96, 115}, {150, 190}, "pedal_gas", {88, 126});
    controls.setActive(false);
    ui.controls = &controls;

    GameObject& objective = panel("ObjectiveDialogue", canvas, {740, 420}, "任务目标 Objective");
    ui.objectiveText = &label("ObjectiveText", objective, "", {0.5f, 0.5f}, {0, 18}, {640, 170}, 30);
    button("OkButton", objective, "好的 OK", {0.5f, 0}, {0, 72}, {250, 84}, Look::Go, "play", 32);
    objective.setActive(false);
    ui.objective = &objective;

    GameObject& tutorial = panel("TutorialDialogue", canvas, {860, 440}, "玩法 How to play");
    ui.tutorialText = &label("TutorialText", tutorial, "", {0.5f, 0.5f}, {0, 16}, {740, 190}, 28);
    button("PreviousButton", tutorial, "◀ 上一条 Back", {0.5f, 0}, {-150, 72}, {250, 78}, Look::Minor, {}, 26);
    button("NextButton", tutorial, "下一条 Next ▶", {0.5f, 0}, {150, 72}, {250, 78}, Look::Go, {}, 26);
    if (skipButton) button("SkipButton", tutorial, "跳过 Skip", {1, 1}, {-112, -54}, {150, 50}, Look::Main, {}, 21);
    tutorial.setActive(false);
    ui.tutorial = &tutorial;

    GameObject& pause = panel("PauseDialogue", canvas, {540, 480}, "暂停 Paused");
    button("ResumeButton", pause, "继续 Resume", {0.5f, 0.5f}, {0, 66}, {330, 84}, Look::Go, "play", 30);
    button("RestartButton", pause, "重玩 Restart", {0.5f, 0.5f}, {0, -32}, {330, 84}, Look::Main, "restart", 30);
    button("HomeButton", pause, "主页 Home", {0.5f, 0.5f}, {0, -130}, {330, 84}, Look::Minor, "home", 30);
    pause.setActive(false);
    ui.pause = &pause;

    // The failure panel sits high enough for the respawn offer hanging under it.
    GameObject& fail = panel("LevelFailPanel", canvas, {580, 400}, "关卡失败 Level failed", {0, 56});
    label("Message", fail, "时间到了或车辆落水 Out of time, or in the water", {0.5f, 0.5f}, {0, 78}, {520, 44}, 22);
    button("RestartButton", fail, "重玩 Restart", {0.5f, 0.5f}, {0, -4}, {330, 84}, Look::Main, "restart", 30);
    button("HomeButton", fail, "主页 Home", {0.5f, 0.5f}, {0, -102}, {330, 84}, Look::Minor, "home", 30);
    GameObject& offer = element("RespawnOffer", fail, {0.5f, 0}, {0, -72}, {580, 124});
    {
        auto& strip = offer.addComponent<eng::Image>();
        strip.sprite = eng::resources().loadSprite("sprites/ui/panel_plain");
    }
    button("RespawnButton", offer, "观看视频 +100秒 Watch: +100 s", {0.5f, 0.5f}, {-44, 2}, {420, 78}, Look::Go, "video", 24);
    button("CloseButton", offer, "", {1, 0.5f}, {-62, 2}, {78, 78}, Look::Stop, "close");
    fail.setActive(false);
    ui.fail = &fail;

    GameObject& complete = panel("LevelCompletePanel", canvas, {580, 500}, "关卡完成 Level complete!");
    for (int i = 0; i < 3; ++i)
        decor("Star" + std::to_string(i + 1), complete, "sprites/icons/star", {0.5f, 1},
              {(i - 1) * 84.0f, i == 1 ? -134.0f : -126.0f}, i == 1 ? Vec2{78, 78} : Vec2{62, 62}, kGold);
    button("NextLevelButton", complete, "下一关 Next", {0.5f, 0.5f}, {0, 14}, {330, 84}, Look::Go, "play", 30);
    button("RestartButton", complete, "重玩 Restart", {0.5f, 0.5f}, {0, -80}, {330, 84}, Look::Main, "restart", 30);
    button("HomeButton", complete, "主页 Home", {0.5f, 0.5f}, {0, -174}, {330, 84}, Look::Minor, "home", 30);
    complete.setActive(false);
    ui.complete = &complete;

    GameObject& reward = panel("GetRewardPanel", canvas, {660, 420}, "不限时间 No time limit");
    label("Message", reward, "观看视频，不限时驾驶？\nWatch a video to drive without a time limit?", {0.5f, 1},
          {0, -138}, {600, 92}, 26);
    decor("Clock", reward, "sprites/icons/clock", {0.5f, 0.5f}, {-78, -18}, {56, 56}, kGold);
    ui.countdownText = &label("CountdownText", reward, "5", {0.5f, 0.5f}, {0, -18}, {100, 80}, 60, kGold);
    button("WatchButton", reward, "观看 Watch", {0.5f, 0}, {140, 70}, {250, 84}, Look::Go, "video", 30);
    button("CancelButton", reward, "不用了 No thanks", {0.5f, 0}, {-140, 70}, {250, 84}, Look::Minor, {}, 26);
    ui.reward = &reward;

    GameObject& tips = panel("TipsPanel", canvas, {640, 330}, "提示 Tip");
    label("TipText", tips, "颠簸前先刹车，上坡要带速度。\nTip: brake before the bumps, and take the hills with speed.",
          {0.5f, 0.5f}, {0, 20}, {580, 110}, 24);
    button("CloseButton", tips, "好的 OK", {0.5f, 0}, {0, 62}, {220, 76}, Look::Go, "play", 28);
    tips.setActive(false);
    ui.tips = &tips;

    GameObject& speedOffer = panel("SpeedRewardPanel", canvas, {660, 420}, "极速奖励 Speed boost!");
    label("Message", speedOffer, "观看视频，本次驾驶速度大增？\nWatch a video for a much faster jeep this drive?",
          {0.5f, 1}, {0, -138}, {600, 92}, 24);
    decor("Bolt", speedOffer, "sprites/icons/bolt", {0.5f, 0.5f}, {-150, -18}, {56, 56}, kGold);
    ui.speedOfferNote = &label("CountdownText", speedOffer, "油门 x20 Throttle", {0.5f, 0.5f}, {20, -18}, {300, 56}, 32, kGold);
    button("AcceptButton", speedOffer, "观看 Watch", {0.5f, 0}, {140, 70}, {250, 84}, Look::Go, "video", 30);
    button("DeclineButton", speedOffer, "不用了 No thanks", {0.5f, 0}, {-140, 70}, {250, 84}, Look::Minor, {}, 26);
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
    auto& look = mesh(ground, eng::Primitive::HeightGrid, Color{0.47f, 0.66f, 0.29f, 1});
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
        staticMesh(wall, eng::Primitive::Box, Color{0.66f, 0.52f, 0.36f, 1}, size[i]);
        // A lighter coping along the top, so that the wall reads as built stone.
        const Vec3 cap{size[i].x + 0.3f, 0.35f, size[i].z + 0.3f};
        staticMesh(make("Coping", &wall, {0, 0.5f * h, 0}), eng::Primitive::Box, Color{0.82f, 0.74f, 0.6f, 1}, cap).castShadow =
            false;
    }

    // Scenery beyond the walls, never in the way: rounded hills fading into the haze and a
    // ring of pines just outside.
    GameObject& scenery = make("Scenery", &level);
    const Color hillColors[] = {{0.36f, 0.55f, 0.3f, 1}, {0.42f, 0.6f, 0.34f, 1}, {0.33f, 0.5f, 0.36f, 1}};
    const int hillsPerSide = 5;
    n = 0;
    for (int side = 0; side < 4; ++side)
        for (int k = 0; k < hillsPerSide; ++k) {
            const float t = (k + 0.5f) / hillsPerSide * 2.0f - 1.0f;  // -1..1 along the side
            const bool alongX = side < 2;
            const float sign = side % 2 == 0 ? 1.0f : -1.0f;
            const float out = 45.0f + 20.0f * static_cast<float>((k * 7 + side * 3) % 3);
            const float width = 70.0f + 18.0f * static_cast<float>((k + side) % 3);
            const float height = 26.0f + 10.0f * static_cast<float>((k * 5 + side) % 4);
            const Vec3 at = alongX ? Vec3{c.x + t * (w + 30), -4, c.z + sign * (d + out)}
                                   : Vec3{c.x + sign * (w + out), -4, c.z + t * (d + 30)};
            auto& hill = staticMesh(make("Hill" + std::to_string(++n), &scenery, at), eng::Primitive::Sphere,
                              hillColors[(k + side) % 3], {width, height, width});
            hill.castShadow = false;
        }
    n = 0;
    const float spacing = 14.0f;
    for (int side = 0; side < 4; ++side) {
        const bool alongX = side < 2;
        const float sign = side % 2 == 0 ? 1.0f : -1.0f;
        const float length = alongX ? 2 * w : 2 * d;
        const int count = std::max(2, static_cast<int>(length / spacing));
        for (int k = 0; k < count; ++k) {
            const float t = (k + 0.5f) / count * 2.0f - 1.0f;
            const float out = 6.0f + 3.0f * static_cast<float>((k * 3 + side) % 3);
            const Vec3 at = alongX ? Vec3{c.x + t * w, 0, c.z + sign * (d + out)} : Vec3{c.x + sign * (w + out), 0, c.z + t * d};
            const float tall = 6.0f + 2.0f * static_cast<float>((k + side * 2) % 3);
            GameObject& tree = make("Tree" + std::to_string(++n), &scenery, at);
            staticMesh(make("Trunk", &tree, {0, 1.0f, 0}), eng::Primitive::Cylinder, Color{0.45f, 0.3f, 0.18f, 1},
                 {0.6f, 2.0f, 0.6f});
            staticMesh(make("Crown", &tree, {0, 2.0f + 0.5f * tall, 0}), eng::Primitive::Cone,
                 (k + side) % 2 ? Color{0.18f, 0.42f, 0.22f, 1} : Color{0.22f, 0.48f, 0.2f, 1},
                 {0.45f * tall, tall, 0.45f * tall});
        }
    }

    GameObject& water = make("Water", &level);
    n = 0;
    for (const scenes::JeepObstacle& p : layout.ponds) {
        GameObject& pond = make("Pond" + std::to_string(++n), &water, p.center, {0, p.yaw, 0});
        auto& volume = pond.addComponent<eng::BoxCollider>();
        volume.setTrigger(true);
        volume.size = p.size;
        pond.addComponent<N904::KVRT_WaterDetector>().levelFailPanel = failPanel;
        const float top = 0.5f * p.size.y - 0.05f;
        // A deep bed under a clear surface, a sandy shore round it and a glint on it.
        staticMesh(make("Bed", &pond, {0, top - 0.12f, 0}), eng::Primitive::Box, Color{0.05f, 0.2f, 0.38f, 1},
             {p.size.x - 0.2f, 0.06f, p.size.z - 0.2f})
            .castShadow = false;
        auto& surface = mesh(make("Surface", &pond, {0, top, 0}), eng::Primitive::Box, Color{0.16f, 0.5f, 0.82f, 1},
                             {p.size.x, 0.1f, p.size.z});
        surface.opacity = 0.72f;
        surface.castShadow = false;
        auto& glint = mesh(make("Glint", &pond, {0.15f * p.size.x, top + 0.06f, -0.1f * p.size.z}), eng::Primitive::Box,
                           Color{0.85f, 0.95f, 1.0f, 1}, {0.35f * p.size.x, 0.02f, 0.12f * p.size.z});
        glint.unlit = true;
        glint.opacity = 0.35f;
        glint.castShadow = false;
        const float rim = 1.4f;
        const Vec3 shoreAt[] = {{0, top - 0.02f, 0.5f * (p.size.z + rim)}, {0, top - 0.02f, -0.5f * (p.size.z + rim)},
                                {0.5f * (p.size.x + rim), top - 0.02f, 0}, {-0.5f * (p.size.x + rim), top - 0.02f, 0}};
        const Vec3 shoreSize[] = {{p.size.x + 2 * rim, 0.16f, rim}, {p.size.x + 2 * rim, 0.16f, rim},
                                  {rim, 0.16f, p.size.z}, {rim, 0.16f, p.size.z}};
        for (int i = 0; i < 4; ++i)
            staticMesh(make("Shore" + std::to_string(i + 1), &pond, shoreAt[i]), eng::Primitive::Box,
                 Color{0.86f, 0.77f, 0.55f, 1}, shoreSize[i])
                .castShadow = false;
    }

    GameObject& obstacles = make("Obstacles", &level);
    n = 0;
    for (const scenes::JeepObstacle& o : layout.obstacles) {
        GameObject& rock = make("Rock" + std::to_string(++n), &obstacles, o.center, {0, o.yaw, 0});
        rock.addComponent<eng::BoxCollider>().size = o.size;
        const Color stone[] = {{0.55f, 0.53f, 0.5f, 1}, {0.6f, 0.5f, 0.4f, 1}, {0.47f, 0.48f, 0.52f, 1}};
        staticMesh(rock, eng::Primitive::Box, stone[n % 3], o.size);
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
    sound.loadStandardClips();

    {
        // A warm afternoon sun, with enough sky light that the shaded sides keep their colour.
        auto& sun = make("Sun", nullptr, {0, 50, 0}, {50, -30, 0}).addComponent<eng::Light>();
        sun.color = Color{1.0f, 0.95f, 0.86f, 1};
        sun.intensity = 1.05f;
        sun.ambient = 0.42f;
    }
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
            // The stop as a beacon seen from across the level: a glowing ring on the ground, a
            // column of light and a turning gem above it; the last stop in green.
            const bool last = s + 1 == layout.stops.size();
            const Color light = last ? Color{0.35f, 1.0f, 0.45f, 1} : Color{1.0f, 0.8f, 0.15f, 1};
            auto& pad = mesh(make("Marker", &stop, {0, 0.2f, 0}), eng::Primitive::Cylinder, light, {7.5f, 0.1f, 7.5f});
            pad.opacity = 0.45f;
            pad.unlit = true;
            pad.castShadow = false;
            auto& ring = mesh(make("Ring", &stop, {0, 0.24f, 0}), eng::Primitive::Cylinder, Color{1, 1, 1, 1},
                              {5.2f, 0.1f, 5.2f});
            ring.opacity = 0.35f;
            ring.unlit = true;
            ring.castShadow = false;
            auto& column = mesh(make("Column", &stop, {0, 14.0f, 0}), eng::Primitive::Cylinder, light, {2.2f, 28.0f, 2.2f});
            column.opacity = 0.3f;
            column.unlit = true;
            column.castShadow = false;
            GameObject& beacon = make("Beacon", &stop, {0, 4.0f, 0});
            auto& glow = mesh(beacon, eng::Primitive::Box, light, {1.2f, 1.2f, 1.2f});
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
