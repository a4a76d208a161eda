#pragma once
// The course of the sword game as data: five stage blocks, each 30 units wide and built to sit
// at x = 30 * i, and the dragon's room that follows the last block shown. Block i is the first
// played with sword form i + 1 and asks for a step and a gap just beyond what form i manages,
// so each growth opens the next block; every later form still crosses the earlier blocks.
//
// Units are world units; x runs along the strip from a block's own origin, y up from the
// walking level 0.

#include <string>
#include <vector>

namespace scenes {

// A stretch of solid ground from `kSwordGroundBottom` up to a top line running from top0 at x0
// to top1 at x1 (a slope when they differ).
struct SwordGround {
    float x0 = 0, x1 = 0;
    float top0 = 0, top1 = 0;
};

struct SwordCheckpoint {
    float x = 0;        // on the ground at that x
    bool isStart = false;
};

struct SwordBlockLayout {
    std::string name;          // object name of the block
    float stepHeight = 0;      // the block's tallest step
    float gapWidth = 0;        // the block's widest gap
    std::vector<SwordGround> ground;
    std::vector<SwordCheckpoint> checkpoints;  // in route order
};

// An area of the dragon's room, as a box in the room's own space.
struct SwordArea {
    std::string name;
    float x = 0, y = 0;        // centre
    float width = 0, height = 0;
};

struct SwordTriggerLayout {
    SwordArea area;
    int eyeScale = 1;
    std::string dialog;
};

struct SwordDragonRoomLayout {
    std::vector<SwordGround> ground;
    float dragonX = 0;                 // the dragon stands on the ground here
    SwordArea greeting;                // where the dragon greets the character
    std::vector<SwordTriggerLayout> triggers;
};

inline constexpr float kSwordBlockWidth = 30.0f;
inline constexpr float kSwordGroundBottom = -6.0f;
// The deepest gap: a character that falls in climbs out with the sword of its block, so a
// miss costs time but never strands it.
inline constexpr float kSwordMaxPitDepth = 3.0f;
// The dragon's room, from its origin behind the last block to the back of the cave.
inline constexpr float kSwordRoomWidth = 22.0f;
// The camera rig's right bound while one stage is shown: a 16:9 view ten units high (about
// 8.9 units either side) reaches the back of the cave.
inline constexpr float kSwordCameraRightOneStage = kSwordBlockWidth + kSwordRoomWidth - 8.9f;
// Where the blacksmith stands, in block 0's space: just behind the start.
inline constexpr float kSwordBlackSmithX = 0.2f;

std::vector<SwordBlockLayout> makeSwordBlocks();
SwordDragonRoomLayout makeSwordDragonRoom();
// Height of the ground's top at x (the highest stretch covering x; kSwordGroundBottom where
// there is none).
float swordGroundTop(const std::vector<SwordGround>& ground, float x);

}  // namespace scenes
