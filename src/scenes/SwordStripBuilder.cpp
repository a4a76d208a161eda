/*
 * Turns a strip layout into game objects: one root object for each block, with its ground,
 * scenery, checkpoints and perhaps the blacksmith as children, and one root for the dragon's room.
 * Positions inside a block or the room are local to it, so the stage manager can move the whole by
 * its root. The same pointers go into the returned SwordStrip and into the manager's lists, in
 * layout order. Small helpers for sprites, trigger boxes and ground are shared by the blocks and
 * the room.
 */
#include "scenes/SwordStripBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "scenes/LevelTunings.h"
#include "scenes/SpeechBubble.h"
#include "scenes/SpriteBuilders.h"
#include "scenes/SwordStripLayout.h"
#include "sword/BlackSmith.h"
#include "sword/CheckPointItem.h"
#include "sword/Dragon.h"
#include "sword/DragonTrigger.h"
#include "sword/LookAtPlayer.h"
#include "sword/StageMgr.h"
#include "sword/SwordTrigger.h"

namespace scenes {

namespace {

// Carried by the ground pieces and by the dragon's bulk, so both answer the same tag check.
constexpr const char* kWallTag = "Wall";
using namespace LevelTunings;

// A child showing a sprite of `size` world units centred at `center`.
eng::GameObject& spriteChild(eng::GameObject& parent, const std::string& name, const std::string& path,
                             eng::Vec3 center, eng::Vec2 scale, int order, float ppu = kSwordArtPixelsPerUnit.value) {
    // `scale` is a factor on the sprite's own size, which is its pixels divided by `ppu`: a sprite
    // 256 pixels wide at 128 per unit with a scale of 2 spans 4 units.
    eng::GameObject& o = eng::createObject(name, &parent);
    o.transform().setLocalPosition(center);
    o.transform().setLocalScale({scale.x, scale.y, 1});
    sprite(o, path, ppu, order);
    return o;
}

// Each piece becomes one collider with its sprites: a box when the top is level, a polygon when it
// slopes. `bottom` has to lie below both tops, or the heights worked out here turn zero or
// negative.
void buildGround(eng::GameObject& parent, const std::vector<SwordGround>& ground, const SwordSurface& surface, float bottom) {
    int n = 0;
    for (const SwordGround& g : ground) {
        eng::GameObject& piece = eng::createObject("Ground" + std::to_string(++n), &parent);
        piece.setTag(kWallTag);
        const float width = g.x1 - g.x0;
        const float low = std::min(g.top0, g.top1);
        // An exact comparison is enough, since both heights are plain values from the layout and
        // not results of arithmetic.
        if (g.top0 == g.top1) {
            // The box is centred on its object, so the object goes to the middle of the stretch.
            // From x 0 to 10 with the top at 0 and the bottom at -6, it sits at (5, -3) and the
            // box is 10 by 6.
            piece.transform().setLocalPosition({0.5f * (g.x0 + g.x1), 0.5f * (bottom + g.top0), 0});
            auto& box = piece.addComponent<eng::BoxCollider2D>();
            box.setSize({width, g.top0 - bottom});
            box.setFriction(kSwordGroundFriction.value);
            const float h = g.top0 - bottom;
            // The dirt is shortened by the grass depth and lowered by half of it, which keeps its
            // lower edge on the bottom and leaves room for the grass. With a height of 6 and a
            // depth of 0.2, the dirt would run from -3 to 2.8 and the grass be centred at 2.9.
            spriteChild(piece, "Dirt", surface.fill, {0, -0.5f * kSwordGrassDepth.value, 0}, {width, h - kSwordGrassDepth.value}, kSwordOrderGround.value);
            spriteChild(piece, "Grass", surface.top, {0, 0.5f * h - 0.5f * kSwordGrassDepth.value, 0},
                        {width, kSwordGrassDepth.value * 4}, kSwordOrderGround.value + 1);
        } else {
            // The object stands at the left end on level 0, so the polygon's x values start at 0
            // while its heights are used as they are. A stretch from x 10 to 14 rising from 0 to 2
            // over a bottom of -6 gets the corners (0, -6), (4, -6), (4, 2) and (0, 0).
            piece.transform().setLocalPosition({g.x0, 0, 0});
            auto& poly = piece.addComponent<eng::PolygonCollider2D>();
            poly.setPoints({{0, bottom}, {width, bottom}, {width, g.top1}, {0, g.top0}});
            poly.setFriction(kSwordGroundFriction.value);
            // Dirt fills only up to the lower of the two tops; the slope's sprite covers the box
            // above it. In the same example the dirt is 4 by 6 around (2, -3) and the slope is 4
            // by 2 around (2, 1).
            spriteChild(piece, "Dirt", surface.fill, {0.5f * width, 0.5f * (bottom + low), 0},
                        {width, low - bottom}, kSwordOrderGround.value);
            // The slope's sprite rises to the left; a rising slope is its mirror image.
            eng::GameObject& slope = spriteChild(piece, "Slope", surface.slope,
                                                 {0.5f * width, 0.5f * (g.top0 + g.top1), 0},
                                                 {width, std::fabs(g.top1 - g.top0)}, kSwordOrderGround.value + 1);
            slope.getComponent<eng::SpriteRenderer>()->flipX = g.top1 > g.top0;
        }
    }
}

eng::BoxCollider2D& triggerBox(eng::GameObject& o, float width, float height) {
    auto& box = o.addComponent<eng::BoxCollider2D>();
    box.setTrigger(true);
    box.setSize({width, height});
    return box;
}

// `at` is where a character would stand, already raised above the ground. The trigger, 3 high and
// shifted up by 0.9, reaches from 0.6 below that point to 2.4 above it.
R57::CheckPointItem& buildCheckpoint(eng::GameObject& block, const std::string& name, eng::Vec3 at, bool isStart) {
    eng::GameObject& o = eng::createObject(name, &block);
    o.transform().setLocalPosition(at);
    // From the ground up to well above a standing character.
    triggerBox(o, 1.2f, 3.0f).setOffset({0, 0.9f});
    spriteChild(o, "Flag", "sprites/sword/flag", {0.15f, 0.4f, 0}, {1, 1}, kSwordOrderProps.value);
    eng::GameObject& mark = spriteChild(o, "Reached", "sprites/sword/flag_reached", {0.15f, 0.4f, 0}, {1, 1}, kSwordOrderProps.value + 1);
    auto& item = o.addComponent<R57::CheckPointItem>();
    item.isStart = isStart;
    item.particle = &mark;
    // The item keeps a pointer to the mark, so it can still be reached while it is inactive.
    mark.setActive(false);
    return item;
}

void buildScenery(eng::GameObject& parent, const std::vector<SwordScenery>& scenery) {
    for (const SwordScenery& s : scenery)
        spriteChild(parent, s.name, s.sprite, {s.x, s.y, 0}, {1, 1}, s.order, s.pixelsPerUnit);
}

// He stands on level 0 of his block whatever the ground does at x, unlike a checkpoint, whose
// height is taken from the ground. A layout therefore needs a level stretch at 0 under him.
R57::BlackSmith& buildBlackSmith(eng::GameObject& block, float x) {
    eng::GameObject& o = eng::createObject("BlackSmith", &block);
    o.transform().setLocalPosition({x, 0, 0});
    eng::GameObject& body = spriteChild(o, "Body", "sprites/sword/blacksmith", {0, 0.82f, 0}, {1, 1}, kSwordOrderCharacters.value, 140.0f);
    spriteChild(o, "Anvil", "sprites/sword/anvil", {-1.6f, 0.35f, 0}, {1, 1}, kSwordOrderProps.value);
    auto& look = o.addComponent<R57::LookAtPlayer>();
    // The sprite is on the Body child, so the renderer has to be fetched from there and not from
    // the smith's own object.
    look.renderer = body.getComponent<eng::SpriteRenderer>();
    const SpeechBubble bubble = buildSpeechBubble(o, {0.5f, 2.1f, 0});
    auto& smith = o.addComponent<R57::BlackSmith>();
    smith.obj_Dialog = bubble.bubble;
    smith.text_Dialog = bubble.line;
    return smith;
}

constexpr int kDragonEyes = 4;  // asleep, awake, surprised, angry

// The dragon also stands on level 0 of its room. The body begins with the sprite dragon_eye1, the
// same one that ends up at index 1 of dragon_Sprites.
R57::Dragon& buildDragon(eng::GameObject& room, const SwordDragonRoomLayout& layout) {
    eng::GameObject& o = eng::createObject("Dragon", &room);
    o.transform().setLocalPosition({layout.dragonX, 0, 0});
    eng::GameObject& look = spriteChild(o, "Body", "sprites/sword/dragon_eye1", {0, 2.56f, 0}, {1, 1}, kSwordOrderCharacters.value, 100);
    // The flame's sprite has the mouth at its top right corner.
    eng::GameObject& fire = spriteChild(o, "Fire", "sprites/sword/fire", {-4.92f, 1.72f, 0}, {1, 1}, kSwordOrderEffects.value, 100);
    // The dragon's feet and belly: the character stops before them, under the fire, and a
    // character dropped from above lands on them.
    eng::GameObject& body = eng::createObject("Bulk", &o);
    body.setTag(kWallTag);
    // With its size of 6 by 2, the box covers x from -3.5 to 2.5 and y from 0 to 2, measured from
    // the dragon's feet.
    body.transform().setLocalPosition({-0.5f, 1.0f, 0});
    auto& bulk = body.addComponent<eng::BoxCollider2D>();
    bulk.setSize({6.0f, 2.0f});
    bulk.setFriction(kSwordGroundFriction.value);
    const SpeechBubble bubble = buildSpeechBubble(o, {-2.2f, 4.1f, 0});
    auto& dragon = o.addComponent<R57::Dragon>();
    for (int i = 0; i < kDragonEyes; ++i)
        dragon.dragon_Sprites.push_back(eng::resources().loadSprite("sprites/sword/dragon_eye" + std::to_string(i)));
    dragon.dragon_Renderer = look.getComponent<eng::SpriteRenderer>();
    dragon.dragon_Fire = &fire;
    dragon.dragon_Dialog = bubble.bubble;
    dragon.dialog = bubble.line;
    return dragon;
}

// Returns the room and passes the dragon back through `dragonOut`. The room is left at the origin;
// no position is set here.
eng::GameObject& buildDragonRoom(const SwordDragonRoomLayout& layout, float bottom,
                                 R57::Dragon*& dragonOut) {
    eng::GameObject& room = eng::createObject("DragonRoom");
    buildGround(room, layout.ground, layout.surface, bottom);
    buildScenery(room, layout.scenery);
    R57::Dragon& dragon = buildDragon(room, layout);

    eng::GameObject& greeting = eng::createObject(layout.greeting.name, &room);
    greeting.transform().setLocalPosition({layout.greeting.x, layout.greeting.y, 0});
    triggerBox(greeting, layout.greeting.width, layout.greeting.height);
    greeting.addComponent<R57::DragonTrigger>();

    // The dragon must exist by now, because each trigger is entered in its list, in the order of
    // the layout.
    for (const SwordTriggerLayout& t : layout.triggers) {
        eng::GameObject& o = eng::createObject(t.area.name, &room);
        o.transform().setLocalPosition({t.area.x, t.area.y, 0});
        triggerBox(o, t.area.width, t.area.height);
        auto& trigger = o.addComponent<R57::SwordTrigger>();
        trigger.eyeScale = t.eyeScale;
        trigger.dialog = t.dialog;
        dragon.triggers.push_back(&trigger);
    }
    dragonOut = &dragon;
    return room;
}

}  // namespace

SwordStrip buildSwordStrip(R57::StageMgr& stageMgr, const SwordStripLayout& layout) {
    SwordStrip strip;
    // A mismatch is only reported. Building goes on with the layout's width, which also sets the
    // positions below.
    if (layout.blockWidth != R57::StageMgr::kStageWidth)
        eng::log().error(std::string(kSwordStripFile) + ": blocks are " + std::to_string(layout.blockWidth) +
                         " units wide, but the stage manager spaces them " + std::to_string(R57::StageMgr::kStageWidth) +
                         " apart");

    int blockIndex = 0;
    for (const SwordBlockLayout& blockLayout : layout.blocks) {
        eng::GameObject& block = eng::createObject(blockLayout.name);
        // With a width of 30 the blocks start at x 0, 30 and 60.
        block.transform().setPosition({layout.blockWidth * static_cast<float>(blockIndex), 0, 0});
        buildGround(block, blockLayout.ground, blockLayout.surface, layout.groundBottom);
        // The near hills stay with the course while the sky and the mountains follow the
        // camera, so the landscape drifts behind the character.
        buildScenery(block, blockLayout.scenery);
        int n = 0;
        for (const SwordCheckpoint& c : blockLayout.checkpoints) {
            // The layout gives only x; the height comes from the ground. On a stretch from 10 to
            // 14 rising from 0 to 2, a checkpoint at x 11 gets 0.5 plus the stand height.
            const eng::Vec3 at{c.x, swordGroundTop(blockLayout.ground, c.x, layout.groundBottom) + kSwordStandHeight.value, 0};
            R57::CheckPointItem& item =
                buildCheckpoint(block, "CheckPoint" + std::to_string(blockIndex + 1) + "_" + std::to_string(++n), at, c.isStart);
            // Filled side by side with the manager's list, block by block, so the order follows
            // the route.
            strip.checkPoints.push_back(&item);
            stageMgr.checkPoints.push_back(&item);
        }
        if (blockLayout.hasBlackSmith) strip.blackSmith = &buildBlackSmith(block, blockLayout.blackSmithX);
        strip.blocks.push_back(&block);
        stageMgr.stages.push_back(&block);
        ++blockIndex;
    }
    // The call also sets strip.dragon, which it takes by reference.
    strip.dragonRoom = &buildDragonRoom(layout.dragonRoom, layout.groundBottom, strip.dragon);
    stageMgr.DragonRoom = strip.dragonRoom;
    return strip;
}

}  // namespace scenes
