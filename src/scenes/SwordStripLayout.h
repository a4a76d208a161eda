#pragma once
// The course of the sword game, read from assets/levels/sword/strip.json (docs/levels.md):
// the stage blocks, each as wide as the stage manager spaces them and built to sit at
// x = width * i, and the dragon's room that follows the last block shown.
//
// Units are world units; x runs along the strip from a block's own origin, y up from the
// walking level 0.

#include <string>
#include <vector>

namespace eng {
class Log;
class Resources;
}  // namespace eng

namespace scenes {

class LevelFile;

// A stretch of solid ground from the strip's ground bottom up to a top line running from top0
// at x0 to top1 at x1 (a slope when they differ).
struct SwordGround {
    float x0 = 0, x1 = 0;
    float top0 = 0, top1 = 0;
};

struct SwordCheckpoint {
    float x = 0;        // on the ground at that x
    bool isStart = false;
};

// A sprite that only decorates: no collider.
struct SwordScenery {
    std::string name;
    std::string sprite;        // resource path
    float x = 0, y = 0;        // centre
    float pixelsPerUnit = 128;
    int order = 0;             // sorting order: the course is 0, characters 10
};

// How a stretch of ground is drawn: the body of the ground, the strip along a flat top and
// the face of a slope (sprite paths).
struct SwordSurface {
    std::string fill = "sprites/sword/dirt";
    std::string top = "sprites/sword/grass";
    std::string slope = "sprites/sword/slope";
};

struct SwordBlockLayout {
    std::string name;          // object name of the block
    float stepHeight = 0;      // the block's tallest step
    float gapWidth = 0;        // the block's widest gap
    std::vector<SwordGround> ground;
    SwordSurface surface;
    std::vector<SwordCheckpoint> checkpoints;  // in route order
    std::vector<SwordScenery> scenery;
    bool hasBlackSmith = false;
    float blackSmithX = 0;     // where the blacksmith stands, when the block has him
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
    float width = 0;                   // from its origin behind the last block to the back of the cave
    std::vector<SwordGround> ground;
    SwordSurface surface;
    std::vector<SwordScenery> scenery;
    float dragonX = 0;                 // the dragon stands on the ground here
    SwordArea greeting;                // where the dragon greets the character
    std::vector<SwordTriggerLayout> triggers;
};

struct SwordStripLayout {
    float blockWidth = 30;
    float groundBottom = -6;           // the bottom of every stretch of ground
    // The deepest gap: a character that falls in climbs out with the sword of its block, so a
    // miss costs time but never strands it.
    float maxPitDepth = 3;
    std::vector<SwordBlockLayout> blocks;
    SwordDragonRoomLayout dragonRoom;

    // The camera rig's right bound while one stage is shown: a 16:9 view ten units high
    // (about 8.9 units either side) reaches the back of the cave.
    float cameraRightOneStage() const { return blockWidth + dragonRoom.width - 8.9f; }
};

inline constexpr const char* kSwordStripFile = "levels/sword/strip.json";

// Reads the strip; throws LevelDataError naming the field that cannot be read.
SwordStripLayout readSwordStrip(const LevelFile& file);
// The shipped strip from `resources`; a strip that cannot be read is one error line and an
// empty strip, and fields no builder reads are warning lines.
SwordStripLayout loadSwordStrip(const eng::Resources& resources, eng::Log& log);

// Height of the ground's top at x (the highest stretch covering x; `bottom` where there is
// none).
float swordGroundTop(const std::vector<SwordGround>& ground, float x, float bottom);

}  // namespace scenes
