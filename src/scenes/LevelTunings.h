#pragma once
// The tunings of the level builders: what the level files (docs/levels.md) leave to the game,
// for the jeep courses and the sword game's stage. One table; each entry has its normal value,
// its unit and what changing it does.

#include "engine/core/Math.h"

namespace scenes {

template <class T>
struct Tuning {
    T value;  // the normal value
    const char* unit;
    const char* about;
};
// Spelt out for compilers without deduction for aggregates (the WebAssembly build's clang 14).
template <class T>
Tuning(T, const char*, const char*) -> Tuning<T>;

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
inline constexpr Tuning kGateSize{eng::Vec3{18, 6, 2}, "m", "a checkpoint gate's box: wide enough that no way round it is left"};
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

// The sword game's course, in world units. (The character, its sword and the camera are
// written into the scene file by scripts/scenes/make_stage_scene.py, with their values.)
inline constexpr Tuning kSwordGroundFriction{0.8f, "", "the course's ground and the dragon's bulk"};
inline constexpr Tuning kSwordStandHeight{0.6f, "units",
    "a checkpoint's place above the ground: a character put there has its centre half a body up"};
// How the sword game is drawn.
inline constexpr Tuning kSwordArtPixelsPerUnit{128.0f, "px per unit", "the sword game's drawings, unless one says otherwise"};
inline constexpr Tuning kSwordGrassDepth{0.3f, "units", "the grass band on a flat stretch of ground"};
// Sorting orders, back to front: the course, its props, the characters, their effects (the
// scenery of the strip file gives its own).
inline constexpr Tuning kSwordOrderGround{0, "order", "the ground; its grass or slope one above"};
inline constexpr Tuning kSwordOrderProps{5, "order", "flags and the anvil; a reached flag one above"};
inline constexpr Tuning kSwordOrderCharacters{10, "order", "the blacksmith and the dragon (as the hero)"};
inline constexpr Tuning kSwordOrderEffects{15, "order", "the dragon's fire (as the sword's spark)"};

}  // namespace LevelTunings

}  // namespace scenes
