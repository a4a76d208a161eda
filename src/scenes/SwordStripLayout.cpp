#include "scenes/SwordStripLayout.h"

#include <algorithm>
#include <string>

namespace scenes {

namespace {

// What each block asks for: a step no walk climbs and a gap no walk crosses (about 2), growing
// with the form that first plays the block. Climbing tops out near 3 with the two longest
// forms (their extra weight eats the motor's torque), so the last block asks for a wider gap
// instead of a taller step. The run bot's test proves every block clearable.
struct BlockChallenge {
    float step;
    float gap;
};
constexpr BlockChallenge kChallenges[] = {
    {1.0f, 3.0f},   // form 1: a knee-high step, a gap no walk crosses
    {1.75f, 5.0f},  // form 2
    {2.4f, 6.0f},   // form 3
    {3.0f, 7.0f},   // form 4
    {3.0f, 8.5f},   // form 5
};

constexpr float kRunUp = 4.0f;          // flat ground before the gap: room to start a swing
constexpr float kLanding = 3.5f;        // flat ground between the gap and the step
constexpr float kPlateau = 6.0f;        // top of the step
constexpr float kCheckpointInset = 2.0f;

// Along a block: a run-up, the gap, a landing, the step with its flat top, and a slope down
// that ends the block at walking level.
SwordBlockLayout makeBlock(int index, BlockChallenge c) {
    SwordBlockLayout b;
    b.name = "Stage" + std::to_string(index + 1);
    b.stepHeight = c.step;
    b.gapWidth = c.gap;
    const float gapStart = kRunUp;
    const float gapEnd = gapStart + c.gap;
    const float stepStart = gapEnd + kLanding;
    const float plateauEnd = stepStart + kPlateau;
    if (index == 0) {
        // Behind the start: the blacksmith's corner and a wall closing the strip.
        b.ground.push_back({-4.0f, -3.0f, 10.0f, 10.0f});
        b.ground.push_back({-3.0f, 0.0f, 0.0f, 0.0f});
    }
    b.ground.push_back({0.0f, gapStart, 0.0f, 0.0f});
    const float pitFloor = -std::min(c.step, kSwordMaxPitDepth);
    b.ground.push_back({gapStart, gapEnd, pitFloor, pitFloor});
    b.ground.push_back({gapEnd, stepStart, 0.0f, 0.0f});
    b.ground.push_back({stepStart, plateauEnd, c.step, c.step});
    b.ground.push_back({plateauEnd, kSwordBlockWidth, c.step, 0.0f});
    b.checkpoints.push_back({index == 0 ? 2.5f : 1.5f, index == 0});
    b.checkpoints.push_back({gapEnd + kCheckpointInset, false});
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
    room.ground.push_back({0.0f, kSwordRoomWidth - 2.0f, 0.0f, 0.0f});
    room.ground.push_back({kSwordRoomWidth - 2.0f, kSwordRoomWidth, 12.0f, 12.0f});  // the back of the cave
    room.dragonX = 14.5f;
    room.greeting = {"DragonTrigger", 5.0f, 3.0f, 2.0f, 6.0f};
    // One goal for each stage, all over the same ground before the dragon: whatever enters it
    // meets them together, and the first still armed ends the stage, so the dragon's words
    // follow the stages in order. The transfer drops the character six units above the
    // dragon, into this area too.
    const SwordArea goal{"", 12.5f, 3.0f, 5.0f, 6.0f};
    const struct {
        int eye;
        const char* line;
    } verdicts[] = {
        {2, "哼,这把剑也太短了!"},
        {2, "还是不够长,回去再练练!"},
        {3, "有点意思,不过还差得远!"},
        {3, "再长一点,我就要认真了!"},
        {0, "好吧,你赢了,这把剑真够长!"},
    };
    int n = 0;
    for (const auto& v : verdicts) {
        SwordArea area = goal;
        area.name = "SwordTrigger" + std::to_string(++n);
        room.triggers.push_back({area, v.eye, v.line});
    }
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
