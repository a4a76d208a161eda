/*
 * Turns a course layout into one colour per height of its grid, in the same row-major order as the
 * heights. Each point starts from a blend by height and slope, then takes the track and last the
 * ponds, so a later layer covers an earlier one. The track is a line through the points of
 * jeepTrackOf, measured by distanceFromJeepTrack. Nothing is kept between calls.
 */
#include "scenes/JeepGroundPaint.h"

#include <algorithm>
#include <cmath>

#include "scenes/JeepLevelLayout.h"
#include "scenes/JeepLook.h"

namespace scenes {

namespace {

using eng::Color;
using eng::Vec3;

const Color kPondBed{0.32f, 0.36f, 0.3f, 1};

// Clamps t, because callers pass weights outside 0..1: the height blend below runs from -0.15 to
// 0.95.
Color mix(Color a, Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// Needs e0 and e1 to differ, since their difference is the divisor.
float smooth(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Distance on the ground from p to the segment a-b.
float toSegment(Vec3 p, Vec3 a, Vec3 b) {
    const float abx = b.x - a.x, abz = b.z - a.z, apx = p.x - a.x, apz = p.z - a.z;
    const float len2 = abx * abx + abz * abz;
    // A segment of no length keeps t at 0, which gives the plain distance to a instead of a
    // division by zero.
    const float t = len2 > 0 ? std::clamp((apx * abx + apz * abz) / len2, 0.0f, 1.0f) : 0.0f;
    return std::hypot(apx - abx * t, apz - abz * t);
}

// A still pattern of patches, so that the grass is not one flat colour: -1..1.
float patches(float x, float z) {
    return 0.5f * (std::sin(x * 0.21f + std::cos(z * 0.13f) * 2.0f) + std::sin(z * 0.17f - x * 0.07f));
}

}  // namespace

std::vector<Vec3> jeepTrackOf(const JeepLevelLayout& layout) {
    std::vector<Vec3> track{layout.spawnPosition};
    track.insert(track.end(), layout.stops.begin(), layout.stops.end());
    return track;
}

float distanceFromJeepTrack(const std::vector<Vec3>& track, Vec3 p) {
    // A track of one point has no segments, so it is measured as a segment from the point to
    // itself. An empty track gives 1e9, far from everything.
    float nearest = track.size() == 1 ? toSegment(p, track[0], track[0]) : 1e9f;
    for (std::size_t s = 0; s + 1 < track.size(); ++s) nearest = std::min(nearest, toSegment(p, track[s], track[s + 1]));
    return nearest;
}

std::vector<Color> paintJeepGround(const JeepLevelLayout& layout) {
    const JeepLook* found = jeepLookNamed(layout.look);
    const JeepLook& look = found ? *found : *jeepLookNamed("meadow");
    std::vector<Color> colors(layout.heights.size(), look.lush);
    if (layout.columns < 2 || layout.rows < 2 || layout.heights.size() < colors.size()) return colors;
    const std::vector<Vec3> route = jeepTrackOf(layout);
    float lowest = layout.heights[0], highest = layout.heights[0];
    for (float h : layout.heights) lowest = std::min(lowest, h), highest = std::max(highest, h);
    // The floor keeps level ground, where highest equals lowest, from dividing by zero.
    const float span = std::max(highest - lowest, 1e-3f);
    // Clamping repeats the edge heights, so that the slope can ask for neighbours beyond the
    // border.
    const auto h = [&](int c, int r) {
        c = std::clamp(c, 0, layout.columns - 1);
        r = std::clamp(r, 0, layout.rows - 1);
        return layout.heights[std::size_t(r) * layout.columns + c];
    };
    const float x0 = layout.groundCenter.x - layout.halfWidth(), z0 = layout.groundCenter.z - layout.halfDepth();
    for (int r = 0; r < layout.rows; ++r)
        for (int c = 0; c < layout.columns; ++c) {
            const float x = x0 + layout.cellSize * float(c), z = z0 + layout.cellSize * float(r);
            const float here = h(c, r);
            // Rise over run across both neighbours: with 1.5 m cells, a 0.6 m difference over 3 m
            // is a slope of 0.2, which is already about 90% bare.
            const float slope = std::hypot(h(c + 1, r) - h(c - 1, r), h(c, r + 1) - h(c, r - 1)) / (2 * layout.cellSize);
            // Lush in the hollows, drier up the rises, in patches; bare where it steepens.
            Color ground = mix(look.lush, look.dry, (here - lowest) / span * 0.8f + 0.15f * patches(x, z));
            ground = mix(ground, look.bare, smooth(0.12f, 0.22f, slope));
            ground = mix(ground, look.rock, smooth(0.24f, 0.36f, slope));
            // The track, worn a little darker in patches.
            const float fromTrack = distanceFromJeepTrack(route, {x, 0, z});
            // Swapped and stretched coordinates keep the wear on the track from following the
            // patches in the grass.
            const Color track = mix(look.track, look.wornTrack, 0.5f + 0.5f * patches(1.7f * z, 1.7f * x));
            ground = mix(ground, track, 1.0f - smooth(kTrackHalfWidth, kTrackHalfWidth + kTrackFade, fromTrack));
            // Sand round each pond, and a dark bed under its water.
            for (const JeepObstacle& p : layout.ponds) {
                // Undoes the pond's yaw, so that lx and lz are metres beyond its half size along
                // its own axes.
                const float yaw = p.yaw * eng::kDegToRad;
                const float dx = x - p.center.x, dz = z - p.center.z;
                const float lx = std::abs(dx * std::cos(yaw) - dz * std::sin(yaw)) - 0.5f * p.size.x;
                const float lz = std::abs(dx * std::sin(yaw) + dz * std::cos(yaw)) - 0.5f * p.size.z;
                const float outside = std::max(lx, lz);  // below 0 inside the pond
                // Full sand up to 2 m out, none from 3.5 m. The bed starts half a metre inside the
                // edge, so sand still shows along the rim.
                if (outside < 3.5f) ground = mix(ground, look.shore, 1.0f - smooth(2.0f, 3.5f, outside));
                if (outside < -0.5f) ground = kPondBed;
            }
            colors[std::size_t(r) * layout.columns + c] = ground;
        }
    return colors;
}

}  // namespace scenes
