#pragma once
// The ground and route of one jeep level, generated from its mode and level number: a height
// grid with hills and bumps, obstacles beside and across the way, the stops in order, the
// spawn point and the time allowed. Levels grow longer, hillier and more crowded with their
// number; the same mode and level always give the same layout.

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace scenes {

struct JeepObstacle {
    eng::Vec3 center;  // world position of the box's centre
    eng::Vec3 size;
    float yaw = 0;     // degrees about the world up axis
};

// Where a respawn puts the vehicle: a point above the ground, facing along the route.
struct JeepPlacement {
    eng::Vec3 position;
    float yaw = 0;  // degrees about the world up axis
};

struct JeepLevelLayout {
    int mode = 1;   // 1 or 2
    int level = 0;  // 0-based level number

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
    // Water beside the way (boxes whose top is the water's surface).
    std::vector<JeepObstacle> ponds;
    // Respawn points in the order they are passed; the first is the start.
    std::vector<JeepPlacement> checkpoints;
    // The speed pickup: beside the first stretch, where a player has to swerve to take it
    // and a driver who keeps to the way passes it by. Ground position.
    eng::Vec3 speedPickup;
    float timeLimit = 0;              // seconds
    float routeLength = 0;            // metres from the spawn point through every stop
    std::string objective;

    // Height of the ground at a world position (bilinear between grid points).
    float heightAt(float x, float z) const;
    float halfWidth() const { return 0.5f * cellSize * static_cast<float>(columns - 1); }
    float halfDepth() const { return 0.5f * cellSize * static_cast<float>(rows - 1); }
};

JeepLevelLayout makeJeepLevelLayout(int mode, int level);

// Spreads `count` respawn points over the layout's route: the start, then points evenly along
// the way, each clear of the stops.
void placeJeepCheckpoints(JeepLevelLayout& layout, int count);

}  // namespace scenes
