#pragma once
// The ground of a jeep course as a level file gives it: a grid, rolling waves over it, flat
// places that calm the waves (the start), and features added on top: ridges (bumps across the
// way) and round hills (a negative height digs a valley or a river bed). Heights in metres.

#include <vector>

#include "engine/core/Math.h"
#include "scenes/LevelTunings.h"

namespace scenes {

// h = height · sin(x / length.x + phase.x) · cos(z / length.y + phase.y)
struct JeepWaves {
    float height = 0;
    eng::Vec2 length{22, 22};  // metres per radian along x and along z
    eng::Vec2 phase{0, 0};     // radians
};

// Waves fade to nothing within `inner` metres of `at`, and are whole from `outer` on.
struct JeepFlat {
    eng::Vec2 at;  // x, z
    float inner = LevelTunings::kFlatInner.value, outer = LevelTunings::kFlatOuter.value;
};

// A bump across the way: Gaussian along `yaw` (its spread `width`), full height for
// `halfSpan` either side, then falling off over `flank`.
struct JeepRidge {
    eng::Vec2 at;
    float yaw = 0;  // the driving direction it lies across, degrees
    float height = 0;
    float width = LevelTunings::kRidgeWidth.value, halfSpan = LevelTunings::kRidgeHalfSpan.value,
          flank = LevelTunings::kRidgeFlank.value;
};

// A round hill (Gaussian, spread `radius`); a valley when its height is negative.
struct JeepHill {
    eng::Vec2 at;
    float radius = LevelTunings::kHillRadius.value;
    float height = 0;
};

struct JeepGroundShape {
    eng::Vec2 center;  // x, z of the grid's centre
    int columns = 0, rows = 0;
    float cellSize = 1.5f;
    JeepWaves waves;
    std::vector<JeepFlat> flats;
    std::vector<JeepRidge> ridges;
    std::vector<JeepHill> hills;
};

// The grid's heights, row-major (rows of constant z), in the order: waves, flats, ridges,
// hills.
std::vector<float> jeepGroundHeights(const JeepGroundShape& shape);
// The height at one world position, between the grid points round it as on the built grid,
// without building the grid: for the few points of a level that is not built.
float jeepGroundHeightAt(const JeepGroundShape& shape, float x, float z);

}  // namespace scenes
