/*
 * Assembles the playable sword stage in code, from the strip's course to the camera. buildStage()
 * runs the steps in order: the course gives the start position, the character is placed there, the
 * sword is hinged to the character's body, and the controller receives both. The camera comes
 * after the player because it follows that object. The helpers make objects in the current scene
 * and return references, so that later steps can wire components to each other by pointer.
 */
#include "scenes/SwordStageScene.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/HingeJoint2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAnimState.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "scenes/LevelTunings.h"
#include "scenes/SpriteBuilders.h"
#include "scenes/SwordCheatPanel.h"
#include "scenes/SwordStripBuilder.h"
#include "scenes/SwordStripLayout.h"
#include "sword/CameraController.h"
#include "sword/CameraFraming.h"
#include "sword/CameraStageBounds.h"
#include "sword/CheckPointItem.h"
#include "sword/ControlUI.h"
#include "sword/PlayerActor.h"
#include "sword/PlayerController.h"
#include "sword/PlayerTrigger.h"
#include "sword/Sword.h"
#include "shared/SceneNames.h"

namespace {

using namespace scenes::LevelTunings;

// How many blade sprites there are to load, blade_1 to blade_5.
constexpr int kForms = 5;

eng::SpriteRenderer& addSprite(eng::GameObject& o, const std::string& path, int order) {
    return scenes::sprite(o, path, kSwordArtPixelsPerUnit.value, order);
}

// Frame names are relative to sprites/sword/. At 10 frames per second the four walk frames take
// 0.4 seconds a cycle, while a state with a single frame looks the same at any rate.
void addState(eng::GameObject& o, const std::string& name, std::vector<std::string> when,
              std::vector<std::string> frames, float fps) {
    auto& s = o.addComponent<eng::SpriteAnimState>();
    s.stateName = name;
    s.when = std::move(when);
    for (const std::string& f : frames) s.frames.push_back(eng::resources().loadSprite("sprites/sword/" + f));
    s.framesPerSecond = fps;
}

// Physics parts and animation states go on the player itself, and the art and the ground sensor on
// children, so that each can be shifted without moving the capsule. The returned actor points at
// the body, capsule, animator and renderer made here.
R57::PlayerActor& buildCharacter(eng::GameObject& player) {
    player.setTag("Player");
    auto& body = player.addComponent<eng::Rigidbody2D>();
    body.setMass(kSwordCharacterMass.value);
    body.setGravityScale(kSwordGravityScale.value);
    body.setFreezeRotation(true);
    body.setKinematic(true);  // parked until play starts
    auto& capsule = player.addComponent<eng::CapsuleCollider2D>();
    capsule.setSize(kSwordCharacterSize.value);
    // No friction, so that a wall it walks into does not hold it; no turning (above), so that
    // the motor turns the sword and not the character.
    capsule.setFriction(0);
    // The art stands a little taller than the body, feet on its bottom, so that the hero is a
    // grown man beside the blacksmith; the body stays one unit for the course's tuning.
    eng::GameObject& art = eng::createObject("Look", &player);
    art.transform().setLocalPosition({0, kSwordHeroRaise.value, 0});
    auto& look = scenes::sprite(art, "sprites/sword/hero_idle", kSwordHeroPixelsPerUnit.value, kSwordOrderCharacters.value);
    addState(player, "Air", {"Air"}, {"hero_air"}, 1);
    addState(player, "Walk", {"Move"}, {"hero_walk1", "hero_walk2", "hero_walk3", "hero_walk4"}, 10);
    addState(player, "Idle", {}, {"hero_idle"}, 1);
    auto& animator = player.addComponent<eng::SpriteAnimator>();
    animator.renderer = &look;

    // The ground sensor: a thin box at the feet.
    eng::GameObject& feet = eng::createObject("Feet", &player);
    // Half the capsule's height below its centre is its bottom edge. The sensor is 0.12 high and
    // centred there, so it reaches 0.06 below the feet and 0.06 above them.
    feet.transform().setLocalPosition({0, -0.5f * kSwordCharacterSize.value.y, 0});
    auto& sensor = feet.addComponent<eng::BoxCollider2D>();
    sensor.setSize({0.36f, 0.12f});
    sensor.setTrigger(true);
    feet.addComponent<R57::PlayerTrigger>();

    auto& actor = player.addComponent<R57::PlayerActor>();
    actor.rigidBody = &body;
    actor.collider = &capsule;
    actor.animator = &animator;
    actor.renderer = &look;
    return actor;
}

// The player must already have its Rigidbody2D, which the hinge looks up as its connected body;
// buildCharacter() therefore has to run first. Blade, spark and sprite are separate children of
// the sword, so scaling the blade for a longer form leaves the other two unstretched.
R57::Sword& buildSword(eng::GameObject& player) {
    eng::GameObject& o = eng::createObject("Sword", &player);
    o.transform().setLocalPosition({0, kSwordHingeHeight.value, 0});
    auto& body = o.addComponent<eng::Rigidbody2D>();
    body.setMass(kSwordMass.value);
    body.setGravityScale(kSwordGravityScale.value);
    auto& hinge = o.addComponent<eng::HingeJoint2D>();
    hinge.setConnectedBody(player.getComponent<eng::Rigidbody2D>());

    // The blade runs up from the hinge; its object's y scale is the form's length.
    eng::GameObject& blade = eng::createObject("Blade", &o);
    auto& box = blade.addComponent<eng::BoxCollider2D>();
    box.setSize({kSwordBladeWidth.value, kSwordBladeLength.value});
    // Raising the box by half its length puts its lower end on the hinge. A y scale of 2 then
    // makes the blade span from 0 to twice its length, growing away from the hand and not to both
    // sides of it.
    box.setOffset({0, 0.5f * kSwordBladeLength.value});
    box.setFriction(kSwordBladeFriction.value);
    // A child of the blade and not of the sword, so the blade's y scale carries it along and it
    // marks the end of the blade in each form.
    eng::GameObject& tip = eng::createObject("Tip", &blade);
    tip.transform().setLocalPosition({0, kSwordBladeLength.value, 0});
    eng::GameObject& spark = eng::createObject("Spark", &o);
    spark.transform().setLocalPosition({0, 0.5f * kSwordBladeLength.value, 0});
    addSprite(spark, "sprites/sword/hit_spark", kSwordOrderEffects.value);
    spark.setActive(false);

    eng::GameObject& art = eng::createObject("Sprite", &o);
    art.transform().setLocalPosition({0.03f, 0, 0});  // where the first form's sprite sits
    auto& look = addSprite(art, "sprites/sword/blade_1", kSwordOrderCharacters.value + 1);

    auto& sword = o.addComponent<R57::Sword>();
    // The file names count from 1 but the list from 0: blade_1 lands at index 0 and blade_5 at
    // index 4.
    for (int n = 1; n <= kForms; ++n)
        sword.sword_Sprites.push_back(eng::resources().loadSprite("sprites/sword/blade_" + std::to_string(n)));
    sword.sword_Joint = &hinge;
    sword.sword_Renderer = &look;
    sword.sword_Collider = &blade;
    sword.sword_End = &tip;
    sword.sword_Particle = &spark;
    return sword;
}

// The rig is what moves; the view hangs under it, and the sky and mountains under the view, so the
// backdrop keeps its place on the screen wherever the camera goes.
void buildCamera(eng::GameObject& target, float stripEnd) {
    eng::GameObject& rig = eng::createObject("CameraRig");
    eng::GameObject& view = eng::createObject("Main Camera", &rig);
    view.setTag("MainCamera");
    view.transform().setLocalPosition({0, 0, -10});
    auto& camera = view.addComponent<eng::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = kSwordCameraHalfHeight.value;
    camera.background = {0.55f, 0.78f, 0.95f, 1};
    camera.fog = false;
    camera.nearClip = 0.1f;
    camera.farClip = 100;
    eng::GameObject& sky = eng::createObject("Sky", &view);
    // The view sits at z -10 under the rig, so a local z of 10 brings the backdrop back to the
    // rig's own plane, well within the far clip of 100. The low sorting orders, -100 and -90, put
    // it behind the course.
    sky.transform().setLocalPosition({0, 0, 10});
    sky.transform().setLocalScale({2.4f, 2.4f, 1});
    // Replaces the art scale that addSprite() has just set with the backdrop's own.
    addSprite(sky, "sprites/sword/bg_sky", -100).pixelsPerUnit = 100;
    eng::GameObject& hills = eng::createObject("Mountains", &view);
    hills.transform().setLocalPosition({0, -2.5f, 10});
    hills.transform().setLocalScale({2.4f, 2.4f, 1});
    addSprite(hills, "sprites/sword/bg_mountains", -90).pixelsPerUnit = 100;

    // The framing runs first in each physics step, so the follow works with this step's bounds.
    auto& framing = rig.addComponent<R57::CameraFraming>();
    auto& follow = rig.addComponent<R57::CameraController>();
    follow.camera = &view;
    follow.follow_Target = &target;
    follow.lookAhead_Offset = 2;
    follow.minBounds = {0, 3.0f, 0};
    follow.maxBounds = {stripEnd, 12, 0};
    framing.rig = &follow;
    framing.character = &target;
    // Made as a root object, not under the rig, so moving the rig does not drag the focus along
    // with it.
    framing.focus = &eng::createObject("CameraFocus");
    framing.view_HalfHeight = kSwordCameraHalfHeight.value;
    auto& bounds = rig.addComponent<R57::CameraStageBounds>();
    bounds.rig = &follow;
    bounds.maxX_OneStage = stripEnd;
    rig.transform().setPosition({0, 2.0f, 0});
}

void buildStage() {
    const scenes::SwordStripLayout layout = scenes::loadSwordStrip(eng::resources(), eng::log());
    const scenes::SwordStrip strip = scenes::buildSwordStrip(nullptr, layout);
    // Stands when no checkpoint is marked as the start, as with the empty layout that follows an
    // unreadable strip file. With several marked, the last one is used.
    eng::Vec3 start{0, 0.6f, 0};
    for (R57::CheckPointItem* c : strip.checkPoints)
        if (c->isStart) start = c->Position();

    eng::GameObject& player = eng::createObject("Player");
    player.transform().setPosition(start);
    R57::PlayerActor& actor = buildCharacter(player);
    R57::Sword& sword = buildSword(player);

    eng::GameObject& manager = eng::createObject("PlayerController");
    auto& controller = manager.addComponent<R57::PlayerController>();
    controller.player = &actor;
    controller.sword = &sword;
    // The controls live on the screen below, which is already loaded.
    if (R57::ControlUI* controls = eng::world().findObjectOfType<R57::ControlUI>()) controller.control = controls;
    else eng::log().error("Stage: no ControlUI on the screen; the character cannot be steered");

    // With blocks 30 units wide and a dragon's room of 20, for example, the right bound is 30 + 20
    // - 8.9 = 41.1.
    buildCamera(player, layout.cameraRightOneStage());
    scenes::buildSwordCheatPanel();
}

}  // namespace

// Only hands over the builder; the stage's objects are made when the manager calls it.
void registerSwordStageScene(eng::SceneManager& scenes) { scenes.add(SceneNames::SwordStage, [] { buildStage(); }); }
