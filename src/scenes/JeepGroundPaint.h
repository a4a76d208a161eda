#pragma once
// The colours of a jeep level's ground in its look (scenes/JeepLook.h), one per height of its
// grid: cover that is lusher in the hollows and drier on the rises, bare dirt where it steepens and rock on the steepest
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


}  // namespace scenes
