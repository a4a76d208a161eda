// Level files as the builders read them: a fault is refused naming the file and the field; the
// ground worked out at a few points (for the levels that are not built) is the ground built.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "scenes/JeepLevelFile.h"
#include "scenes/LevelData.h"

namespace {

using scenes::JeepGroundDetail;
using scenes::LevelFile;

// A small course that reads whole; each case below spoils one part of it.
eng::Value smallCourse() {
    // The grid reaches 21.75 either side of x 10 and 51.75 either side of 40, so the spawn, the
    // stops and the points measured below all lie on it. The hill and the water share (10, 60),
    // which puts the pond in the valley.
    return eng::Value::parse(R"({
        "timeLimit": 60,
        "spawn": {"at": [0, 0], "yaw": 0},
        "stops": [[0, 40], [20, 80]],
        "ground": {"center": [10, 40], "columns": 30, "rows": 70, "cellSize": 1.5,
                   "waves": {"height": 2, "length": [20, 22], "phase": [0.5, 1]},
                   "hills": [{"at": [10, 60], "radius": 6, "height": -3}]},
        "rocks": [{"at": [5, 20], "size": [2, 1.5, 2], "yaw": 30}],
        "water": [{"at": [10, 60], "size": [8, 2, 8], "sink": 1.8}]
    })");
}

// The error's text, or an empty string when the document reads whole. Opening the file is inside
// the try too, so a refusal counts whether the constructor or the reader throws it; another type
// of exception escapes and fails the test.
std::string refusal(eng::Value doc) {
    try {
        const LevelFile file(std::move(doc), "levels/test.json");
        scenes::readJeepCourse(file);
    } catch (const scenes::LevelDataError& e) {
        return e.what();
    }
    return "";
}

TEST(LevelFile, AFaultIsRefusedNamingTheFileAndTheField) {
    const struct {
        const char* pointer;  // where the fault goes
        eng::Value value;
        const char* why;
    } cases[] = {
        {"/timeLimit", "a minute", "levels/test.json: timeLimit must be a number"},
        {"/stops/1", {20}, "levels/test.json: stops must be a list of [x, y] points"},
        {"/ground/columns", 1, "levels/test.json: ground.columns must be 2 or more"},
        {"/ground/hills/0/radius", 0, "levels/test.json: ground.hills[0].radius must be above 0"},
        {"/rocks/0/size", {2, 0, 2}, "levels/test.json: rocks[0].size must be above 0 on every axis"},
        {"/water/0", "pond", "levels/test.json: water[0] must be an object"},
    };
    EXPECT_EQ(refusal(smallCourse()), "");
    for (const auto& c : cases) {
        // A fresh copy for each case, since a fault left over from the one before could be the one
        // reported.
        eng::Value doc = smallCourse();
        doc[eng::Value::json_pointer(c.pointer)] = c.value;
        EXPECT_EQ(refusal(doc), c.why) << c.pointer;
    }
    eng::Value missing = smallCourse();
    missing["spawn"].erase("yaw");
    EXPECT_EQ(refusal(missing), "levels/test.json: spawn.yaw is missing");
}

TEST(LevelFile, AFieldNoBuilderReadsIsReportedWhereItIs) {
    eng::Value doc = smallCourse();
    doc["rocks"][0]["colour"] = "grey";
    // Differs from timeLimit only in case. The real field stays, so the course still reads whole
    // and this one is left over.
    doc["timelimit"] = 60;
    const LevelFile file(std::move(doc), "levels/test.json");
    scenes::readJeepCourse(file);
    EXPECT_EQ(file.unreadFields(), (std::vector<std::string>{"rocks[0].colour", "timelimit"}));
}

TEST(LevelFile, AValleyDigsTheGroundAndThingsStandOnIt) {
    const LevelFile file(smallCourse(), "levels/test.json");
    const scenes::JeepLevelLayout course = scenes::readJeepCourse(file);
    const eng::Vec3 pond = course.ponds.at(0).center;
    // (10, 80) is 20 from the valley's middle, well beyond its radius of 6.
    EXPECT_LT(course.heightAt(10, 60), course.heightAt(10, 80) - 1.0f) << "the hill of height -3 is a valley";
    // Half the water's height of 2 is the 1.0, so its centre is 0.8 below the ground and its top
    // 0.2 above: over ground at -3 the centre is at -3.8 and the top at -2.8.
    EXPECT_NEAR(pond.y, course.heightAt(10, 60) + 1.0f - 1.8f, 1e-4f) << "the water's bottom 1.8 m below the ground";
    const scenes::JeepObstacle& rock = course.obstacles.at(0);
    // The rock's entry gives no sink; the 0.3 comes from the reader. At 1.5 high, its centre is
    // 0.45 above the ground.
    EXPECT_NEAR(rock.center.y - 0.5f * rock.size.y, course.heightAt(5, 20) - 0.3f, 1e-4f);
    EXPECT_NEAR(course.stops[1].y, course.heightAt(20, 80), 1e-6f);
}

// The levels not played are read for their respawn points only, without their ground grid:
// the points must stand where the built level puts them.
TEST(LevelFile, EveryShippedLevelsPointsStandOnItsBuiltGround) {
    eng::Log log;
    const eng::Resources resources(eng::defaultAssetDir(), log);
    for (int mode : {1, 2}) {
        for (const std::string& path : scenes::readJeepLevelList(resources, mode)) {
            const auto built = scenes::loadJeepCourse(resources, log, path, JeepGroundDetail::Grid);
            const auto points = scenes::loadJeepCourse(resources, log, path, JeepGroundDetail::PointsOnly);
            ASSERT_TRUE(built && points) << path;
            // Checked before the loop, which uses one index for both lists.
            ASSERT_EQ(built->checkpoints.size(), points->checkpoints.size()) << path;
            for (std::size_t i = 0; i < built->checkpoints.size(); ++i)
                EXPECT_NEAR(built->checkpoints[i].position.y, points->checkpoints[i].position.y, 1e-3f) << path << " " << i;
            EXPECT_TRUE(points->heights.empty()) << path << ": no grid for a level not played";
        }
    }
    // A line of any kind logged while loading fails the test, not just errors.
    for (const auto& line : log.lines()) ADD_FAILURE() << line.text;
}

}  // namespace
