// The course as data: five blocks that join at walking level, one start, checkpoints in route
// order, and obstacles that grow block by block.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "scenes/LevelData.h"
#include "scenes/SwordStripLayout.h"

namespace {

using namespace scenes;

// The shipped strip, read as the game reads it; a strip that cannot be read fails here.
SwordStripLayout shippedStrip() {
    eng::Log log;
    const eng::Resources resources(eng::defaultAssetDir(), log);
    const LevelFile file(resources, kSwordStripFile);
    SwordStripLayout strip = readSwordStrip(file);
    EXPECT_EQ(file.unreadFields(), std::vector<std::string>{}) << "every field of the strip is read";
    return strip;
}

TEST(SwordStripLayout, BlocksJoinAtWalkingLevelWithOneStartAndCheckpointsInRouteOrder) {
    const SwordStripLayout strip = shippedStrip();
    const std::vector<SwordBlockLayout>& blocks = strip.blocks;
    const float kSwordBlockWidth = strip.blockWidth;
    ASSERT_EQ(blocks.size(), 5u) << "one block for each sword form";
    int starts = 0;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const SwordBlockLayout& b = blocks[i];
        EXPECT_EQ(b.name, "Stage" + std::to_string(i + 1));
        EXPECT_EQ(swordGroundTop(b.ground, 0.0f, strip.groundBottom), 0.0f) << b.name << " starts at walking level";
        EXPECT_EQ(swordGroundTop(b.ground, kSwordBlockWidth, strip.groundBottom), 0.0f) << b.name << " ends at walking level";
        float lastX = -1e9f;
        for (const SwordCheckpoint& c : b.checkpoints) {
            EXPECT_GT(c.x, lastX) << b.name << ": checkpoints in route order";
            EXPECT_GT(c.x, 0.0f);
            EXPECT_LT(c.x, kSwordBlockWidth);
            EXPECT_EQ(swordGroundTop(b.ground, c.x, strip.groundBottom), 0.0f) << b.name << ": a checkpoint stands on the way";
            lastX = c.x;
            starts += c.isStart ? 1 : 0;
        }
        for (const SwordGround& g : b.ground) {
            EXPECT_LT(g.x0, g.x1);
            if (i == 0) continue;  // the first block also holds the wall behind the start
            EXPECT_GE(g.x0, 0.0f) << b.name << " stays inside its 30 units";
            EXPECT_LE(g.x1, kSwordBlockWidth);
        }
    }
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(blocks[0].checkpoints.front().isStart) << "the start is the first checkpoint of the route";
}

TEST(SwordStripLayout, EachBlockIsHarderThanTheOneBefore) {
    const std::vector<SwordBlockLayout> blocks = shippedStrip().blocks;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_GT(blocks[i].gapWidth, 2.0f) << blocks[i].name << ": wider than a walk carries";
        EXPECT_GE(blocks[i].stepHeight, 1.0f) << blocks[i].name << ": taller than a walk climbs";
        if (i == 0) continue;
        EXPECT_GE(blocks[i].stepHeight, blocks[i - 1].stepHeight) << blocks[i].name;
        EXPECT_GE(blocks[i].gapWidth, blocks[i - 1].gapWidth) << blocks[i].name;
        EXPECT_TRUE(blocks[i].stepHeight > blocks[i - 1].stepHeight || blocks[i].gapWidth > blocks[i - 1].gapWidth)
            << blocks[i].name << " asks for more than " << blocks[i - 1].name;
    }
}

TEST(SwordStripLayout, TheDragonRoomHasAGreetingAheadOfItsTriggersEachWithItsLineAndEye) {
    const SwordStripLayout strip = shippedStrip();
    const SwordDragonRoomLayout& room = strip.dragonRoom;
    // A trigger fires once a game: one for each stage's end.
    ASSERT_EQ(room.triggers.size(), strip.blocks.size());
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
