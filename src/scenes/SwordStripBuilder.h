#pragma once
// Builds the sword game's course, as its level file lays it out, into the scene being built:
// the stage blocks with their ground, scenery and checkpoints, the dragon's room with the
// dragon, its greeting area and its sword triggers, the blacksmith by the start, and the
// strip's manager wired to all of them.

#include <vector>

namespace eng { class GameObject; }
namespace R57 {
class BlackSmith;
class CheckPointItem;
class Dragon;
class StageMgr;
}  // namespace R57

namespace scenes {

struct SwordStripLayout;

struct SwordStrip {
    R57::StageMgr* stageMgr = nullptr;
    std::vector<eng::GameObject*> blocks;
    eng::GameObject* dragonRoom = nullptr;
    std::vector<R57::CheckPointItem*> checkPoints;
    R57::Dragon* dragon = nullptr;
    R57::BlackSmith* blackSmith = nullptr;
};

// Everything goes under `parent` (roots when null). Blocks are placed where the layout puts
// them for one stage; the manager lays them out again when the scene starts.
SwordStrip buildSwordStrip(eng::GameObject* parent, const SwordStripLayout& layout);

}  // namespace scenes
