// The chase camera against the scenery: whatever the target backs into (a wall, a corner, a
// hill, a rock), the eye stays out of it and keeps the target in sight, and it backs out again
// once the way is clear.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Camera.h"
#include "support/EngineFixture.h"

using eng::Vec3;

namespace {

constexpr float kHillX = 20, kHillHeight = 12, kHillRadius = 5;

float groundAt(float x, float z) {
    const float d2 = (x - kHillX) * (x - kHillX) + z * z;
    return kHillHeight * std::exp(-d2 / (2 * kHillRadius * kHillRadius));
}

class ChaseCamera : public EngineFixture {
protected:
    ChaseCamera() {
        // A 60 m square of ground with a hill east of the middle, walls on its north and east
        // sides and a rock west of the middle.
        eng::GameObject& ground = eng::createObject("Ground");
        auto& terrain = ground.addComponent<eng::TerrainCollider>();
        terrain.columns = terrain.rows = 61;
        terrain.cellSize = 1;
        for (int r = 0; r < 61; ++r)
            for (int c = 0; c < 61; ++c) terrain.heights.push_back(groundAt(c - 30.0f, r - 30.0f));
        box("NorthWall", {0, 3, 25}, {60, 8, 1});
        box("EastWall", {28, 3, 0}, {1, 8, 60});
        box("Rock", {-10, 3, 0}, {3, 6, 3});

        target = &eng::createObject("Target");
        place({0, 0, 0}, 0);
        eng::GameObject& eye = eng::createObject("Camera");
        camera = &eye.addComponent<eng::Camera>();
        camera->follow = target;
        camera->followOffset = {0, 4.6f, -9};
        camera->lookOffset = {0, 1.5f, 0};
        camera->keepOutOfScenery = true;
        frames(2);
    }
    ~ChaseCamera() override { engine.reset(); }

    void box(const std::string& name, Vec3 at, Vec3 size) {
        eng::GameObject& o = eng::createObject(name);
        o.transform().setPosition(at);
        o.addComponent<eng::BoxCollider>().size = size;
    }
    void place(Vec3 at, float yaw) {
        target->transform().setPosition({at.x, groundAt(at.x, at.z) + 1, at.z});
        target->transform().setRotation(eng::Quat::euler({0, yaw, 0}));
    }
    float eyeDistance() const {
        return (camera->transform().position() - (target->transform().position() + camera->lookOffset)).length();
    }

    eng::GameObject* target = nullptr;
    eng::Camera* camera = nullptr;
};

struct Placement {
    const char* name;
    Vec3 at;
    float yaw;  // the target's heading; the camera wants to be behind it
};

const Placement kPlacements[] = {
    {"back to the north wall", {0, 0, 22}, 180},
    {"turning along the north wall", {-5, 0, 23}, 130},
    {"in the north-east corner", {25, 0, 22}, 225},
    {"back to the east wall", {25, 0, -8}, 270},
    {"facing down from the hill's foot", {12, 0, 0}, 270},
    {"back to the rock", {-7, 0, 0}, 90},
};

TEST_F(ChaseCamera, StaysOutOfTheSceneryWhereverTheTargetBacksInAndEasesOutAfter) {
    frames(240);
    const float fullDistance = eyeDistance();
    for (const Placement& p : kPlacements) {
        SCOPED_TRACE(p.name);
        place({0, 0, 0}, 0);
        frames(240);
        // Driven there in a few steps, as a vehicle would arrive, then left standing.
        const Vec3 from = target->transform().position();
        for (int step = 1; step <= 60; ++step) {
            const float t = step / 60.0f;
            place({from.x + (p.at.x - from.x) * t, 0, from.z + (p.at.z - from.z) * t}, p.yaw * t);
            frames(1);
            EXPECT_FALSE(camera->insideScenery()) << "arriving, step " << step;
        }
        for (int f = 0; f < 120; ++f) {
            frames(1);
            ASSERT_FALSE(camera->insideScenery()) << "standing, frame " << f;
        }
        EXPECT_LT(eyeDistance(), fullDistance - 1) << "the scenery should have pulled the camera in";

        // Back into the open: the camera backs out smoothly, not in one jump.
        place({0, 0, 0}, 0);
        const float pulledIn = eyeDistance();
        frames(1);
        EXPECT_LT(eyeDistance(), fullDistance - 0.5f);
        frames(300);
        EXPECT_NEAR(eyeDistance(), fullDistance, 0.3f) << "pulled in to " << pulledIn;
    }
}

TEST_F(ChaseCamera, ACameraLeftFreeEndsUpInsideTheSceneryAndTheMeasureSeesIt) {
    camera->keepOutOfScenery = false;
    int placementsInside = 0;
    for (const Placement& p : kPlacements) {
        place(p.at, p.yaw);
        frames(240);
        placementsInside += camera->insideScenery() ? 1 : 0;
    }
    EXPECT_EQ(placementsInside, static_cast<int>(std::size(kPlacements)));
}

}  // namespace
