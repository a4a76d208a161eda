#pragma once
// Builds the sword game's course, as its level file lays it out, into the scene being built:
// the stage blocks with their ground, scenery and checkpoints, the dragon's room with the
// dragon, its greeting area and its sword triggers, the blacksmith by the start, all wired to
// the strip's manager.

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
    std::vector<eng::GameObject*> blocks;
    eng::GameObject* dragonRoom = nullptr;
    std::vector<R57::CheckPointItem*> checkPoints;
    R57::Dragon* dragon = nullptr;
    R57::BlackSmith* blackSmith = nullptr;
};

// Everything is made as root objects of the scene, handed to `stageMgr`. Blocks are placed
// where the layout puts them for one stage; the manager lays them out again when the scene
// starts.
SwordStrip buildSwordStrip(R57::StageMgr& stageMgr, const SwordStripLayout& layout);

}  // namespace scenes
