#pragma once
// The tunings of the level builders: what the level files (docs/levels.md) leave to the game.
// One table; each entry has its normal value, its unit and what changing it does.

#include "engine/core/Math.h"

namespace scenes {

struct Tuning {
    float value;       // the normal value
    const char* unit;
    const char* about;
};

namespace LevelTunings {

// Jeep courses.
inline constexpr Tuning kVehicleAboveGround{1.2f, "m",
    "height above the ground at which the vehicle is put at the spawn and at a respawn point; lower and its wheels "
    "start inside a bump"};
inline constexpr Tuning kRockSink{0.3f, "m", "how far a rock's box reaches into the ground, so that no gap shows under it"};
inline constexpr Tuning kWaterSink{1.8f, "m",
    "how far a water box's bottom lies below the ground at its centre; with the normal 2 m box its surface stands "
    "0.2 m above it"};
inline constexpr Tuning kGateBehindPoint{4.0f, "m",
    "how far before its respawn point a checkpoint's gate stands; a vehicle put on the point must not be inside it"};
inline constexpr eng::Vec3 kGateSize{18, 6, 2};  // m: wide enough that no way round it is left
inline constexpr Tuning kFlatInner{6.0f, "m", "a flat place's radius of level ground"};
inline constexpr Tuning kFlatOuter{24.0f, "m", "a flat place's radius from which the waves are whole"};
inline constexpr Tuning kRidgeWidth{2.0f, "m", "a ridge's spread along the way (Gaussian sigma)"};
inline constexpr Tuning kRidgeHalfSpan{7.0f, "m", "how far either side of its centre a ridge keeps its full height"};
inline constexpr Tuning kRidgeFlank{2.0f, "m", "a ridge's fall-off beyond its span (Gaussian sigma)"};
inline constexpr Tuning kHillRadius{10.0f, "m", "a hill's spread (Gaussian sigma) when its file gives none"};
// Beyond these a feature adds less than a float holds next to the waves, so the grid points
// there are skipped; larger only costs time, smaller leaves steps in the ground.
inline constexpr Tuning kRidgeAlongReach{4.0f, "widths", "how far along the way a ridge is worked out"};
inline constexpr Tuning kRidgeFlankReach{15.0f, "flanks", "how far beyond its span a ridge is worked out"};
inline constexpr Tuning kHillReach{4.0f, "radii", "how far from its centre a hill is worked out"};

}  // namespace LevelTunings

}  // namespace scenes
