#pragma once
// The colours of a jeep level's ground, one per height of its grid: grass that is lusher in
// the hollows and drier on the rises, bare dirt where it steepens and rock on the steepest
// slopes, the dirt track from the spawn point through every stop in order, and sand round the
// ponds.

#include <vector>

#include "engine/core/Math.h"

namespace scenes {

struct JeepLevelLayout;

// Track width, metres: the dirt is this wide, its edge fading into the grass over kTrackFade.
inline constexpr float kTrackHalfWidth = 2.6f;
inline constexpr float kTrackFade = 1.4f;

std::vector<eng::Color> paintJeepGround(const JeepLevelLayout& layout);
// The track's middle line: the spawn point, then every stop in order.
std::vector<eng::Vec3> jeepTrackOf(const JeepLevelLayout& layout);
// Metres on the ground from `p` to the track's middle line.
float distanceFromJeepTrack(const std::vector<eng::Vec3>& track, eng::Vec3 p);

// Ground colours, for checks that want to tell them apart.
inline constexpr eng::Color kGrass{0.44f, 0.66f, 0.27f, 1};
inline constexpr eng::Color kTrackDirt{0.74f, 0.55f, 0.33f, 1};

}  // namespace scenes
