/*
 * Reads the strip's level file into plain layout structs and answers how high the ground is at a
 * given x. readSwordStrip() walks the file from the root, and one small reader for each kind of
 * node fills its struct; blocks and the dragon's room share those for ground, scenery and surface.
 * Nodes that break a rule are refused by field name, and loadSwordStrip() turns such an error into
 * a log line.
 */
#include "scenes/SwordStripLayout.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "scenes/LevelData.h"

namespace scenes {

namespace {

std::vector<SwordGround> readGround(const LevelNode& owner) {
    std::vector<SwordGround> out;
    for (const LevelNode& g : owner.list("ground")) {
        SwordGround piece{g.number("x0"), g.number("x1"), g.number("top0"), g.number("top1")};
        // A stretch of no or negative width would give a collider without area, so it is stopped
        // here before a builder sees it.
        if (piece.x1 <= piece.x0) g.refuse("x1", "must lie beyond x0");
        out.push_back(piece);
    }
    return out;
}

std::vector<SwordScenery> readScenery(const LevelNode& owner) {
    std::vector<SwordScenery> out;
    for (const LevelNode& s : owner.list("scenery"))
        out.push_back({s.text("name"), s.text("sprite"), s.number("x"), s.number("y"), s.number("pixelsPerUnit", 128),
                       s.integer("order", 0)});
    return out;
}

SwordSurface readSurface(const LevelNode& owner) {
    SwordSurface surface;
    // Sprite paths fall back to the struct's defaults, all of them when the node is absent and one
    // by one when it names only some.
    if (!owner.has("surface")) return surface;
    const LevelNode s = owner.child("surface");
    surface.fill = s.text("fill", surface.fill);
    surface.top = s.text("top", surface.top);
    surface.slope = s.text("slope", surface.slope);
    return surface;
}

SwordArea readArea(const LevelNode& a) {
    return {a.text("name"), a.number("x"), a.number("y"), a.number("width"), a.number("height")};
}

SwordBlockLayout readBlock(const LevelNode& b) {
    SwordBlockLayout block;
    block.name = b.text("name");
    block.stepHeight = b.number("stepHeight");
    block.gapWidth = b.number("gapWidth");
    block.ground = readGround(b);
    block.surface = readSurface(b);
    for (const LevelNode& c : b.list("checkpoints")) block.checkpoints.push_back({c.number("x"), c.flag("start", false)});
    block.scenery = readScenery(b);
    // The node's presence is what puts the blacksmith in the block; once it is there, its x is
    // read as well.
    if (b.has("blackSmith")) {
        block.hasBlackSmith = true;
        block.blackSmithX = b.child("blackSmith").number("x");
    }
    return block;
}

SwordDragonRoomLayout readDragonRoom(const LevelNode& r) {
    SwordDragonRoomLayout room;
    room.width = r.number("width");
    room.ground = readGround(r);
    room.surface = readSurface(r);
    room.scenery = readScenery(r);
    room.dragonX = r.number("dragonX");
    room.greeting = readArea(r.child("greeting"));
    for (const LevelNode& t : r.list("triggers"))
        room.triggers.push_back({readArea(t), t.integer("eyeScale"), t.text("dialog")});
    return room;
}

}  // namespace

SwordStripLayout readSwordStrip(const LevelFile& file) {
    const LevelNode root = file.root();
    SwordStripLayout strip;
    strip.blockWidth = root.number("blockWidth");
    strip.groundBottom = root.number("groundBottom");
    strip.maxPitDepth = root.number("maxPitDepth");
    for (const LevelNode& b : root.list("blocks")) strip.blocks.push_back(readBlock(b));
    if (strip.blocks.empty()) root.refuse("blocks", "must hold at least one block");
    strip.dragonRoom = readDragonRoom(root.child("dragonRoom"));
    return strip;
}

SwordStripLayout loadSwordStrip(const eng::Resources& resources, eng::Log& log) {
    try {
        const LevelFile file(resources, kSwordStripFile);
        SwordStripLayout strip = readSwordStrip(file);
        file.warnUnread(log);
        return strip;
    } catch (const LevelDataError& e) {
        log.error(e.what());
        // A fresh default layout, so nothing half read gets out. It has no blocks, which tells it
        // from a strip that was read, since that has at least one.
        return {};
    }
}

float swordGroundTop(const std::vector<SwordGround>& ground, float x, float bottom) {
    float top = bottom;
    for (const SwordGround& g : ground) {
        // Both ends count as covered, so where two stretches meet the higher one decides. The
        // width test keeps the division below from dividing by zero for ground that did not come
        // through readGround().
        if (x < g.x0 || x > g.x1 || g.x1 <= g.x0) continue;
        // The share of the way from x0 to x1. For a stretch from 10 to 14 rising from 0 to 2, x 11
        // gives 0.25 and a top of 0.5.
        const float t = (x - g.x0) / (g.x1 - g.x0);
        top = std::max(top, g.top0 + (g.top1 - g.top0) * t);
    }
    return top;
}

}  // namespace scenes
