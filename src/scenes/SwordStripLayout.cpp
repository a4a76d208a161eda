#include "scenes/SwordStripLayout.h"

#include <algorithm>

namespace scenes {

namespace {

// What each block asks for, against what each sword form was measured to manage (tallest step
// 1.5, 2.0, 2.75, 3.75, 4.5; widest gap 4.5, 8.5, 10, 11.5, 10): a step above the previous
// form's reach with a margin below this form's, a gap wider than walking crosses (about 2).
struct BlockChallenge {
    float step;
    float gap;
};
constexpr BlockChallenge kChallenges[] = {
    {1.0f, 3.0f},   // form 1: a knee-high step, a gap no walk crosses
    {1.75f, 5.0f},  // form 2
    {2.4f, 6.0f},   // form 3
    {3.2f, 7.0f},   // form 4
    {4.0f, 7.5f},   // form 5
};

constexpr float kEntryFlat = 6.0f;     // walking room before the step
constexpr float kPlateau = 6.0f;       // top of the step
constexpr float kRunUp = 2.5f;         // flat ground before the gap: room to start a swing
constexpr float kCheckpointInset = 2.5f;

SwordBlockLayout makeBlock(int index, BlockChallenge c) {
    SwordBlockLayout b;
    b.name = "Stage" + std::to_string(index + 1);
    b.stepHeight = c.step;
    b.gapWidth = c.gap;
    const float plateauEnd = kEntryFlat + kPlateau;
    // The slope down from the step: steep enough to be a slide, gentle enough to walk down.
    const float slopeEnd = plateauEnd + std::max(3.0f, 1.5f * c.step);
    const float gapStart = slopeEnd + kRunUp;
    const float gapEnd = gapStart + c.gap;
    if (index == 0) {
        // Behind the start: the blacksmith's corner and a wall closing the strip.
        b.ground.push_back({-4.0f, -3.0f, 10.0f, 10.0f});
        b.ground.push_back({-3.0f, 0.0f, 0.0f, 0.0f});
    }
    b.ground.push_back({0.0f, kEntryFlat, 0.0f, 0.0f});
    b.ground.push_back({kEntryFlat, plateauEnd, c.step, c.step});
    b.ground.push_back({plateauEnd, slopeEnd, c.step, 0.0f});
    b.ground.push_back({slopeEnd, gapStart, 0.0f, 0.0f});
    b.ground.push_back({gapStart, gapEnd, kSwordPitFloor, kSwordPitFloor});
    b.ground.push_back({gapEnd, kSwordBlockWidth, 0.0f, 0.0f});
    b.checkpoints.push_back({kCheckpointInset, index == 0});
    b.checkpoints.push_back({gapEnd + std::min(kCheckpointInset, 0.5f * (kSwordBlockWidth - gapEnd)), false});
    return b;
}

}  // namespace

std::vector<SwordBlockLayout> makeSwordBlocks() {
    std::vector<SwordBlockLayout> blocks;
    int i = 0;
    for (const BlockChallenge& c : kChallenges) blocks.push_back(makeBlock(i++, c));
    return blocks;
}

SwordDragonRoomLayout makeSwordDragonRoom() {
    SwordDragonRoomLayout room;
    room.ground.push_back({0.0f, 20.0f, 0.0f, 0.0f});
    room.ground.push_back({20.0f, 22.0f, 12.0f, 12.0f});  // the back of the cave
    room.dragonX = 14.5f;
    room.greeting = {"DragonTrigger", 5.0f, 3.0f, 2.0f, 6.0f};
    // Two goals: the dragon's chin, reached by walking up to it, and the top of its head, which
    // a swing or a fall from above reaches (a transfer drops the character six units above it).
    room.triggers.push_back({{"SwordTrigger_Chin", 12.0f, 1.5f, 2.0f, 3.0f}, 2, "你的剑还太短了,再来!"});
    room.triggers.push_back({{"SwordTrigger_Head", 14.5f, 4.5f, 3.0f, 3.0f}, 3, "哎哟!这一剑有点意思"});
    return room;
}

float swordGroundTop(const std::vector<SwordGround>& ground, float x) {
    float top = kSwordGroundBottom;
    for (const SwordGround& g : ground) {
        if (x < g.x0 || x > g.x1 || g.x1 <= g.x0) continue;
        const float t = (x - g.x0) / (g.x1 - g.x0);
        top = std::max(top, g.top0 + (g.top1 - g.top0) * t);
    }
    return top;
}

}  // namespace scenes
