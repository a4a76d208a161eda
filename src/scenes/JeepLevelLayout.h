#pragma once
// One jeep course as its builders use it: the ground as a height grid, the route's stops in
// order, the spawn point, the respawn points, rocks and water, the speed pickup and the time
// allowed. Read from a level file (scenes/JeepLevelFile.h, docs/levels.md).
//
// Units: metres and degrees (yaw about the world's up axis, 0 facing +z); seconds.

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace scenes {

struct JeepObstacle {
    eng::Vec3 center;  // world position of the box's centre
    eng::Vec3 size;
    float yaw = 0;     // degrees about the world up axis
    std::string model; // for a rock: its model; empty takes the three rock models in turn
};

// Where a respawn puts the vehicle: a point above the ground, facing along the route.
struct JeepPlacement {
    eng::Vec3 position;
    float yaw = 0;  // degrees about the world up axis
};

struct JeepLevelLayout {
    std::string name;  // the level's object, "Level1" ...
    std::string look = "meadow";  // a JeepLook's name: the colours of the country

    // Ground: `columns` x `rows` heights, `cellSize` apart, centred on `groundCenter`.
    eng::Vec3 groundCenter;
    int columns = 0;
    int rows = 0;
    float cellSize = 2.0f;
    std::vector<float> heights;  // row-major, rows * columns entries

    eng::Vec3 spawnPosition;
    float spawnYaw = 0;               // degrees; the vehicle faces the first stop
    std::vector<eng::Vec3> stops;     // ground positions of the stops, in order
    std::vector<JeepObstacle> obstacles;
    // Water (boxes whose top is the water's surface).
    std::vector<JeepObstacle> ponds;
    // Respawn points in the order they are passed; the first is the start.
    std::vector<JeepPlacement> checkpoints;
    // The speed pickup, at ground level; none in a course without one.
    bool hasSpeedPickup = false;
    eng::Vec3 speedPickup;
    float timeLimit = 0;              // seconds
    std::string objective;            // text key of the objective
    int vehicle = 0;                  // a trial's vehicle mode (1 or 2); 0 in a level, whose mode says it

    // Height of the ground at a world position (bilinear between grid points).
    float heightAt(float x, float z) const;
    float halfWidth() const { return 0.5f * cellSize * static_cast<float>(columns - 1); }
    float halfDepth() const { return 0.5f * cellSize * static_cast<float>(rows - 1); }
};

}  // namespace scenes
