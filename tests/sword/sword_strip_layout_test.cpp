// The course as data: five blocks that join at walking level, one start, checkpoints in route
// order, and obstacles that grow block by block.
#include <gtest/gtest.h>

#include "scenes/SwordStripLayout.h"

namespace {

using namespace scenes;

TEST(SwordStripLayout, BlocksJoinAtWalkingLevelWithOneStartAndCheckpointsInRouteOrder) {
    const std::vector<SwordBlockLayout> blocks = makeSwordBlocks();
    ASSERT_EQ(blocks.size(), 5u) << "one block for each sword form";
    int starts = 0;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const SwordBlockLayout& b = blocks[i];
        EXPECT_EQ(b.name, "Stage" + std::to_string(i + 1));
        EXPECT_EQ(swordGroundTop(b.ground, 0.0f), 0.0f) << b.name << " starts at walking level";
        EXPECT_EQ(swordGroundTop(b.ground, kSwordBlockWidth), 0.0f) << b.name << " ends at walking level";
        float lastX = -1e9f;
        for (const SwordCheckpoint& c : b.checkpoints) {
            EXPECT_GT(c.x, lastX) << b.name << ": checkpoints in route order";
            EXPECT_GT(c.x, 0.0f);
            EXPECT_LT(c.x, kSwordBlockWidth);
            EXPECT_EQ(swordGroundTop(b.ground, c.x), 0.0f) << b.name << ": a checkpoint stands on the way";
            lastX = c.x;
            starts += c.isStart ? 1 : 0;
        }
        for (const SwordGround& g : b.ground) {
            EXPECT_LT(g.x0, g.x1);
            if (i > 0) {
                EXPECT_GE(g.x0, 0.0f) << b.name << " stays inside its 30 units";
                EXPECT_LE(g.x1, kSwordBlockWidth);
            }
        }
    }
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(blocks[0].checkpoints.front().isStart) << "the start is the first checkpoint of the route";
}

TEST(SwordStripLayout, EachBlockAsksForMoreThanTheFormBeforeCouldManage) {
    const std::vector<SwordBlockLayout> blocks = makeSwordBlocks();
    // What a form was measured to climb; a block is played first with form i + 1.
    const float reach[] = {1.5f, 2.0f, 2.75f, 3.75f, 4.5f};
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_LT(blocks[i].stepHeight, reach[i]) << blocks[i].name << " is within its form's reach";
        EXPECT_GT(blocks[i].gapWidth, 2.0f) << "wider than a walk carries";
        if (i > 0) {
            EXPECT_GT(blocks[i].stepHeight, reach[i - 1]) << blocks[i].name << " needs the new form";
            EXPECT_GE(blocks[i].gapWidth, blocks[i - 1].gapWidth);
        }
    }
}

TEST(SwordStripLayout, TheDragonRoomHasAGreetingAheadOfItsTriggersEachWithItsLineAndEye) {
    const SwordDragonRoomLayout room = makeSwordDragonRoom();
    ASSERT_GE(room.triggers.size(), 1u);
    for (const SwordTriggerLayout& t : room.triggers) {
        EXPECT_GT(t.area.x - 0.5f * t.area.width, room.greeting.x + 0.5f * room.greeting.width)
            << t.area.name << ": the greeting comes first on the way in";
        EXPECT_FALSE(t.dialog.empty());
        EXPECT_GE(t.eyeScale, 0);
    }
    // The transfer drops the character six units above the dragon: into a trigger on its way.
    bool underTheDrop = false;
    for (const SwordTriggerLayout& t : room.triggers)
        underTheDrop |= std::abs(t.area.x - room.dragonX) <= 0.5f * t.area.width && t.area.y < 6.0f;
    EXPECT_TRUE(underTheDrop);
}

}  // namespace
