/*
 * Computes the heights of a course's ground, for the whole grid or at one position. Both ways use
 * the same feature functions: the waves are multiplied by the flats, then ridges and hills are
 * added. That order matters, because a flat scales whatever height is there when it runs, and
 * would flatten hills added before it. The grid way visits a box of points round each feature,
 * while pointHeight asks every feature, so each function must give its neutral value (1 for a
 * flat, 0 for the others) beyond its reach.
 */
#include "scenes/JeepGroundShape.h"

#include <algorithm>
#include <cmath>

namespace scenes {

namespace {

// Reaches are multiples of a feature's own spread: a ridge's width and flank, and a hill's radius.
constexpr float kRidgeAlongReach = LevelTunings::kRidgeAlongReach.value;
constexpr float kRidgeFlankReach = LevelTunings::kRidgeFlankReach.value;
constexpr float kHillReach = LevelTunings::kHillReach.value;

float smoothstep(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// A view over the caller's shape and heights, which must outlive it. minX and minZ are the world
// position of point (0, 0), and at() checks no bounds.
struct Grid {
    const JeepGroundShape& shape;
    std::vector<float>& heights;
    float minX, minZ;

    float xOf(int c) const { return minX + shape.cellSize * static_cast<float>(c); }
    float zOf(int r) const { return minZ + shape.cellSize * static_cast<float>(r); }
    float& at(int c, int r) { return heights[static_cast<std::size_t>(r) * shape.columns + c]; }

    // The grid points within `reachX`, `reachZ` of (x, z), as column and row bounds.
    template <class Fn>
    void around(float x, float z, float reachX, float reachZ, Fn fn) {
        // Both bounds are clamped, so a feature wholly off the grid still visits points on the
        // nearest edge; fn itself must leave those unchanged.
        auto cell = [](float v, int count) { return std::clamp(static_cast<int>(std::floor(v)), 0, count - 1); };
        const int c0 = cell((x - reachX - minX) / shape.cellSize, shape.columns);
        // The extra 1 makes up for rounding down. With minX 0, 1.5 m cells, x 10 and reach 4, the
        // columns run from 4 to 10, that is from 6 m to 15 m, which covers 6..14.
        const int c1 = cell((x + reachX - minX) / shape.cellSize + 1, shape.columns);
        const int r0 = cell((z - reachZ - minZ) / shape.cellSize, shape.rows);
        const int r1 = cell((z + reachZ - minZ) / shape.cellSize + 1, shape.rows);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) fn(c, r);
    }
};

// Assigns the heights instead of adding to them, so it must run before the other features.
void addWaves(Grid& g) {
    const JeepGroundShape& s = g.shape;
    std::vector<float> waveX(static_cast<std::size_t>(s.columns)), waveZ(static_cast<std::size_t>(s.rows));
    for (int c = 0; c < s.columns; ++c) waveX[static_cast<std::size_t>(c)] = std::sin(g.xOf(c) / s.waves.length.x + s.waves.phase.x);
    for (int r = 0; r < s.rows; ++r) waveZ[static_cast<std::size_t>(r)] = std::cos(g.zOf(r) / s.waves.length.y + s.waves.phase.y);
    // sin and cos once per column and once per row; waveAt() is the same product.
    for (int r = 0; r < s.rows; ++r)
        for (int c = 0; c < s.columns; ++c)
            g.at(c, r) = s.waves.height * waveX[static_cast<std::size_t>(c)] * waveZ[static_cast<std::size_t>(r)];
}

// What each kind of feature does at one point, the same on the grid and off it.
float waveAt(const JeepWaves& w, float x, float z) {
    return w.height * std::sin(x / w.length.x + w.phase.x) * std::cos(z / w.length.y + w.phase.y);
}

// A factor for the height: 0 within inner, 1 beyond outer, and half way at 10 m for 6 and 14.
// Needs outer above inner. Overlapping flats multiply, so two halves leave a quarter.
float flatFactor(const JeepFlat& f, float x, float z) {
    if (std::abs(x - f.at.x) > f.outer || std::abs(z - f.at.y) > f.outer) return 1;
    return smoothstep(f.inner, f.outer, std::hypot(x - f.at.x, z - f.at.y));
}

// A ridge's direction and how far it reaches: along it, beyond its span, and as a box on the
// grid.
struct RidgeReach {
    eng::Vec2 direction;
    float along, flank, boxX, boxZ;
};

RidgeReach reachOf(const JeepRidge& ridge, float cellSize) {
    const float yaw = ridge.yaw * eng::kDegToRad;
    RidgeReach r;
    // Yaw 0 points along +z and yaw 90 along +x.
    r.direction = {std::sin(yaw), std::cos(yaw)};
    r.along = kRidgeAlongReach * ridge.width;
    r.flank = kRidgeFlankReach * ridge.flank;
    const float across = ridge.halfSpan + r.flank;
    // The half sizes of the upright box that holds the turned ridge, with one cell to spare. At
    // yaw 90, boxX is along plus a cell and boxZ is across plus a cell.
    r.boxX = r.along * std::abs(r.direction.x) + across * std::abs(r.direction.y) + cellSize;
    r.boxZ = r.along * std::abs(r.direction.y) + across * std::abs(r.direction.x) + cellSize;
    return r;
}

float ridgeAt(const JeepRidge& ridge, const RidgeReach& reach, float x, float z) {
    const float dx = x - ridge.at.x, dz = z - ridge.at.y;
    // Splits the offset into metres along the driving direction and metres to the side of it.
    const float a = dx * reach.direction.x + dz * reach.direction.y;
    const float across = std::abs(dx * reach.direction.y - dz * reach.direction.x);
    if (std::abs(a) > reach.along) return 0;
    // Stays 0 within halfSpan, so the crest keeps its full height there and falls off only past
    // its ends.
    const float side = std::max(0.0f, across - ridge.halfSpan);
    if (side > reach.flank) return 0;
    return ridge.height * std::exp(-a * a / (2 * ridge.width * ridge.width)) *
           std::exp(-side * side / (2 * ridge.flank * ridge.flank));
}

float hillAt(const JeepHill& hill, float x, float z) {
    const float reach = kHillReach * hill.radius;
    const float dx = x - hill.at.x, dz = z - hill.at.y;
    const float d2 = dx * dx + dz * dz;
    // Compares squares to spare a root. The cut leaves a small step at the rim, exp(-kHillReach² /
    // 2) of the height, which grows if the reach is shortened.
    if (d2 > reach * reach) return 0;
    return hill.height * std::exp(-d2 / (2 * hill.radius * hill.radius));
}

void addFlat(Grid& g, const JeepFlat& f) {
    g.around(f.at.x, f.at.y, f.outer, f.outer, [&](int c, int r) { g.at(c, r) *= flatFactor(f, g.xOf(c), g.zOf(r)); });
}

void addRidge(Grid& g, const JeepRidge& ridge) {
    const RidgeReach reach = reachOf(ridge, g.shape.cellSize);
    g.around(ridge.at.x, ridge.at.y, reach.boxX, reach.boxZ,
             [&](int c, int r) { g.at(c, r) += ridgeAt(ridge, reach, g.xOf(c), g.zOf(r)); });
}

void addHill(Grid& g, const JeepHill& hill) {
    const float reach = kHillReach * hill.radius;
    g.around(hill.at.x, hill.at.y, reach, reach, [&](int c, int r) { g.at(c, r) += hillAt(hill, g.xOf(c), g.zOf(r)); });
}

// One grid point's height, feature by feature in the grid's order.
float pointHeight(const JeepGroundShape& s, float x, float z) {
    float h = waveAt(s.waves, x, z);
    for (const JeepFlat& f : s.flats) h *= flatFactor(f, x, z);
    for (const JeepRidge& r : s.ridges) h += ridgeAt(r, reachOf(r, s.cellSize), x, z);
    for (const JeepHill& hill : s.hills) h += hillAt(hill, x, z);
    return h;
}

}  // namespace

std::vector<float> jeepGroundHeights(const JeepGroundShape& shape) {
    // Negative counts become 0, giving an empty result instead of a huge allocation.
    std::vector<float> heights(static_cast<std::size_t>(std::max(shape.columns, 0)) * static_cast<std::size_t>(std::max(shape.rows, 0)));
    if (heights.empty()) return heights;
    // There is one cell fewer than points: 5 columns of 1.5 m round centre 0 start at -3.
    Grid g{shape, heights, shape.center.x - 0.5f * shape.cellSize * static_cast<float>(shape.columns - 1),
           shape.center.y - 0.5f * shape.cellSize * static_cast<float>(shape.rows - 1)};
    addWaves(g);
    for (const JeepFlat& f : shape.flats) addFlat(g, f);
    for (const JeepRidge& r : shape.ridges) addRidge(g, r);
    for (const JeepHill& h : shape.hills) addHill(g, h);
    return heights;
}

float jeepGroundHeightAt(const JeepGroundShape& shape, float x, float z) {
    if (shape.columns < 2 || shape.rows < 2) return 0;
    const float minX = shape.center.x - 0.5f * shape.cellSize * static_cast<float>(shape.columns - 1);
    const float minZ = shape.center.y - 0.5f * shape.cellSize * static_cast<float>(shape.rows - 1);
    // A position off the grid takes the height of the nearest edge.
    const float gx = std::clamp((x - minX) / shape.cellSize, 0.0f, static_cast<float>(shape.columns - 1));
    const float gz = std::clamp((z - minZ) / shape.cellSize, 0.0f, static_cast<float>(shape.rows - 1));
    // Keeps ix + 1 on the grid: with 5 columns, the far edge gives gx 4, ix 3 and fx 1, so it
    // reads column 4.
    const int ix = std::min(static_cast<int>(gx), shape.columns - 2);
    const int iz = std::min(static_cast<int>(gz), shape.rows - 2);
    const float fx = gx - static_cast<float>(ix), fz = gz - static_cast<float>(iz);
    auto h = [&](int c, int r) {
        return pointHeight(shape, minX + shape.cellSize * static_cast<float>(c), minZ + shape.cellSize * static_cast<float>(r));
    };
    // Blends the four corners of the cell instead of evaluating the features at (x, z), since the
    // built ground is straight between its points and would differ from the true curve.
    const float top = h(ix, iz) * (1 - fx) + h(ix + 1, iz) * fx;
    const float bottom = h(ix, iz + 1) * (1 - fx) + h(ix + 1, iz + 1) * fx;
    return top * (1 - fz) + bottom * fz;
}

}  // namespace scenes
