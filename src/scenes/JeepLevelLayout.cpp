#include "scenes/JeepLevelLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "shared/LangKeys.h"

namespace scenes {

namespace {

using eng::Vec3;

// A small generator of our own, so that a layout is the same on every compiler and library.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    float uniform(float lo, float hi) {
        const float u = static_cast<float>(next() >> 40) / static_cast<float>(1ull << 24);
        return lo + (hi - lo) * u;
    }
    bool chance(float p) { return uniform(0, 1) < p; }

private:
    std::uint64_t state_;
};

Vec3 headingOf(float yawDegrees) {
    const float r = yawDegrees * eng::kDegToRad;
    return {std::sin(r), 0, std::cos(r)};
}

float flatDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Distance on the ground from p to the segment a-b.
float distanceToSegment(Vec3 p, Vec3 a, Vec3 b) {
    const Vec3 ab{b.x - a.x, 0, b.z - a.z};
    const Vec3 ap{p.x - a.x, 0, p.z - a.z};
    const float len2 = ab.x * ab.x + ab.z * ab.z;
    const float t = len2 > 0 ? std::clamp((ap.x * ab.x + ap.z * ab.z) / len2, 0.0f, 1.0f) : 0.0f;
    return flatDistance(p, Vec3{a.x + ab.x * t, 0, a.z + ab.z * t});
}

float smoothstep(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

struct Ridge {
    Vec3 center;
    Vec3 along;  // unit, the driving direction
    float height;
};

// Tuning of the difficulty ramp. Level 0 is a gentle drive; level 9 is long, hilly, bumpy and
// crowded, with narrow gates.
constexpr float kCell = 1.5f;
constexpr float kMargin = 30.0f;      // ground beyond the outermost stop
constexpr float kRidgeSigma = 2.0f;   // along-track width of a bump
constexpr float kRidgeHalfSpan = 7.0f;
constexpr float kRidgeFlankReach = 30.0f;  // exp(-30 * 30 / 8) is 0 in float
constexpr float kClearance = 6.0f;    // free ground each side of the straight way between stops
constexpr float kStopClearance = 9.0f;
constexpr float kPickupOffset = 4.5f;  // from the straight way; inside kClearance

}  // namespace

float JeepLevelLayout::heightAt(float x, float z) const {
    if (columns < 2 || rows < 2) return groundCenter.y;
    const float gx = std::clamp((x - groundCenter.x + halfWidth()) / cellSize, 0.0f, static_cast<float>(columns - 1));
    const float gz = std::clamp((z - groundCenter.z + halfDepth()) / cellSize, 0.0f, static_cast<float>(rows - 1));
    const int ix = std::min(static_cast<int>(gx), columns - 2);
    const int iz = std::min(static_cast<int>(gz), rows - 2);
    const float fx = gx - static_cast<float>(ix), fz = gz - static_cast<float>(iz);
    auto h = [&](int cx, int cz) { return heights[static_cast<std::size_t>(cz) * columns + cx]; };
    const float top = h(ix, iz) * (1 - fx) + h(ix + 1, iz) * fx;
    const float bottom = h(ix, iz + 1) * (1 - fx) + h(ix + 1, iz + 1) * fx;
    return groundCenter.y + top * (1 - fz) + bottom * fz;
}

namespace {

// The random draws of a layout come in this order, so that a level stays the same: the route,
// the hills, the bumps, the rocks and gates, the ponds.
struct Making {
    JeepLevelLayout& out;
    Rng rng;
    int level;
    float lv;    // the level as a number to scale by
    bool heavy;  // mode 2: longer, hillier, more crowded
    std::vector<Vec3> corners;  // the spawn point, then every stop
    float minX = 0, minZ = 0;   // the ground grid's first point

    float xOf(int c) const { return minX + kCell * static_cast<float>(c); }
    float zOf(int r) const { return minZ + kCell * static_cast<float>(r); }
    float& height(int c, int r) { return out.heights[static_cast<std::size_t>(r) * out.columns + c]; }
};

// The route: a zigzag of straight stretches that grow longer and turn harder.
void layRoute(Making& m, int stopCount) {
    JeepLevelLayout& out = m.out;
    float yaw = m.rng.uniform(-30, 30);
    out.spawnYaw = yaw;
    out.spawnPosition = Vec3{0, 0, 0};
    Vec3 at = out.spawnPosition;
    float turnSign = m.rng.chance(0.5f) ? 1.0f : -1.0f;
    m.corners = {at};
    for (int i = 0; i < stopCount; ++i) {
        if (i > 0) {
            yaw += turnSign * std::min(70.0f, 25.0f + 4.0f * m.lv + m.rng.uniform(-8, 8));
            turnSign = -turnSign;
        }
        const float length = 45.0f + 5.0f * m.lv + (m.heavy ? 10.0f : 0.0f) + m.rng.uniform(-6, 6);
        at += headingOf(yaw) * length;
        out.routeLength += length;
        out.stops.push_back(at);
        m.corners.push_back(at);
    }
}

// The ground: the route's bounding box with a margin.
void sizeGround(Making& m) {
    float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
    for (const Vec3& c : m.corners) {
        minX = std::min(minX, c.x); maxX = std::max(maxX, c.x);
        minZ = std::min(minZ, c.z); maxZ = std::max(maxZ, c.z);
    }
    minX -= kMargin; maxX += kMargin; minZ -= kMargin; maxZ += kMargin;
    m.out.columns = static_cast<int>(std::ceil((maxX - minX) / kCell)) + 1;
    m.out.rows = static_cast<int>(std::ceil((maxZ - minZ) / kCell)) + 1;
    m.out.groundCenter = Vec3{(minX + maxX) * 0.5f, 0, (minZ + maxZ) * 0.5f};
    m.minX = minX;
    m.minZ = minZ;
}

// Hills: slopes that steepen with the level, flattened around the spawn point so that the
// vehicle starts level.
void raiseHills(Making& m, float hillHeight, float hillScaleX, float hillScaleZ, float phaseX, float phaseZ) {
    JeepLevelLayout& out = m.out;
    out.heights.resize(static_cast<std::size_t>(out.columns) * out.rows);
    // The hills' waves along x and along z, once per column and once per row.
    std::vector<float> waveX(static_cast<std::size_t>(out.columns)), waveZ(static_cast<std::size_t>(out.rows));
    for (int c = 0; c < out.columns; ++c) waveX[static_cast<std::size_t>(c)] = std::sin(m.xOf(c) / hillScaleX + phaseX);
    for (int r = 0; r < out.rows; ++r) waveZ[static_cast<std::size_t>(r)] = std::cos(m.zOf(r) / hillScaleZ + phaseZ);
    for (int r = 0; r < out.rows; ++r) {
        for (int c = 0; c < out.columns; ++c) {
            const float x = m.xOf(c), z = m.zOf(r);
            float h = hillHeight * waveX[static_cast<std::size_t>(c)] * waveZ[static_cast<std::size_t>(r)];
            // The flattening ends 24 m from the spawn point.
            if (std::abs(x - out.spawnPosition.x) <= 24 && std::abs(z - out.spawnPosition.z) <= 24)
                h *= smoothstep(6.0f, 24.0f, flatDistance(Vec3{x, 0, z}, out.spawnPosition));
            m.height(c, r) = h;
        }
    }
}

// Bumps across the way, more and higher with the level.
std::vector<Ridge> placeRidges(Making& m) {
    std::vector<Ridge> ridges;
    for (std::size_t s = 0; s + 1 < m.corners.size(); ++s) {
        const Vec3 a = m.corners[s], b = m.corners[s + 1];
        const Vec3 along = Vec3{b.x - a.x, 0, b.z - a.z}.normalized();
        const int count = 1 + m.level / 2;
        for (int k = 0; k < count; ++k) {
            const float t = m.rng.uniform(0.25f, 0.85f);
            ridges.push_back({lerp(a, b, t), along, 0.25f + 0.035f * m.lv + m.rng.uniform(-0.05f, 0.05f)});
        }
    }
    return ridges;
}

// A bump over the grid points it reaches; every point adds up the bumps over it.
void addRidge(Making& m, const Ridge& ridge) {
    const float reachAlong = 4 * kRidgeSigma, reachAcross = kRidgeHalfSpan + kRidgeFlankReach;
    const float reachX = reachAlong * std::abs(ridge.along.x) + reachAcross * std::abs(ridge.along.z) + kCell;
    const float reachZ = reachAlong * std::abs(ridge.along.z) + reachAcross * std::abs(ridge.along.x) + kCell;
    auto cell = [](float v, int count) { return std::clamp(static_cast<int>(std::floor(v)), 0, count - 1); };
    const int c0 = cell((ridge.center.x - reachX - m.minX) / kCell, m.out.columns);
    const int c1 = cell((ridge.center.x + reachX - m.minX) / kCell + 1, m.out.columns);
    const int r0 = cell((ridge.center.z - reachZ - m.minZ) / kCell, m.out.rows);
    const int r1 = cell((ridge.center.z + reachZ - m.minZ) / kCell + 1, m.out.rows);
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            const Vec3 d{m.xOf(c) - ridge.center.x, 0, m.zOf(r) - ridge.center.z};
            const float along = d.x * ridge.along.x + d.z * ridge.along.z;
            const float across = std::abs(d.x * ridge.along.z - d.z * ridge.along.x);
            if (std::abs(along) > 4 * kRidgeSigma) continue;
            const float side = std::max(0.0f, across - kRidgeHalfSpan);
            // Beyond this the bump's flank is below the smallest float: it adds nothing.
            if (side > kRidgeFlankReach) continue;
            m.height(c, r) += ridge.height * std::exp(-along * along / (2 * kRidgeSigma * kRidgeSigma)) *
                              std::exp(-side * side / 8.0f);
        }
    }
}

// Whether something of `radius` at `p` keeps off the straight way between two stops (a gate
// may stand across its own stretch) and off every stop.
bool clearOfRoute(const Making& m, Vec3 p, float radius, std::size_t ownSegment, bool gate) {
    for (std::size_t s = 0; s + 1 < m.corners.size(); ++s) {
        if (gate && s == ownSegment) continue;
        if (distanceToSegment(p, m.corners[s], m.corners[s + 1]) < kClearance + radius) return false;
    }
    for (const Vec3& c : m.corners)
        if (flatDistance(p, c) < kStopClearance + radius) return false;
    return true;
}

// Rocks along the way, and from level 2 on gates to thread on every other stretch.
void placeObstacles(Making& m) {
    JeepLevelLayout& out = m.out;
    auto place = [&](Vec3 p, Vec3 size, float obstacleYaw) {
        p.y = out.heightAt(p.x, p.z) + size.y * 0.5f - 0.3f;
        out.obstacles.push_back({p, size, obstacleYaw});
    };
    for (std::size_t s = 0; s + 1 < m.corners.size(); ++s) {
        const Vec3 a = m.corners[s], b = m.corners[s + 1];
        const Vec3 along = Vec3{b.x - a.x, 0, b.z - a.z}.normalized();
        const Vec3 across{along.z, 0, -along.x};
        const float segmentYaw = std::atan2(along.x, along.z) * eng::kRadToDeg;
        const int rocks = 2 + m.level / 2 + (m.heavy ? 1 : 0);
        for (int k = 0; k < rocks; ++k) {
            const float t = m.rng.uniform(0.15f, 0.9f);
            const float side = (k % 2 == 0 ? 1.0f : -1.0f) * m.rng.uniform(7.5f, 11.0f);
            const Vec3 size{m.rng.uniform(1.8f, 3.2f), m.rng.uniform(1.2f, 2.4f), m.rng.uniform(1.8f, 3.2f)};
            const Vec3 p = lerp(a, b, t) + across * side;
            if (clearOfRoute(m, p, 0.5f * std::max(size.x, size.z), s, false)) place(p, size, m.rng.uniform(0, 90));
        }
        if (m.level >= 2 && s % 2 == 1) {
            const float halfGap = 6.0f - 0.1f * m.lv;
            const float t = m.rng.uniform(0.5f, 0.75f);
            const Vec3 middle = lerp(a, b, t);
            for (float side : {1.0f, -1.0f}) {
                const Vec3 p = middle + across * (side * (halfGap + 1.5f));
                const Vec3 size{3.0f, 1.6f, 1.2f};
                if (clearOfRoute(m, p, 0.0f, s, true)) place(p, size, segmentYaw);
            }
        }
    }
}

// Water from level 2 on: a pond beside every other stretch, for the corner cutters.
void placePonds(Making& m) {
    if (m.level < 2) return;
    for (std::size_t s = 0; s + 1 < m.corners.size(); s += 2) {
        const Vec3 a = m.corners[s], b = m.corners[s + 1];
        const Vec3 along = Vec3{b.x - a.x, 0, b.z - a.z}.normalized();
        const Vec3 across{along.z, 0, -along.x};
        const float side = m.rng.chance(0.5f) ? 1.0f : -1.0f;
        const Vec3 size{10.0f, 2.0f, 10.0f};
        Vec3 p = lerp(a, b, m.rng.uniform(0.35f, 0.65f)) + across * (side * 17.0f);
        if (!clearOfRoute(m, p, 7.5f, s, false)) continue;
        p.y = m.out.heightAt(p.x, p.z) - 0.8f;
        m.out.ponds.push_back({p, size, std::atan2(along.x, along.z) * eng::kRadToDeg});
    }
}

// The speed pickup halfway along the first stretch, a little off the way on the side away from
// the first turn; rocks keep further out, so it never sits inside one.
void placeSpeedPickup(Making& m) {
    const Vec3 a = m.corners[0], b = m.corners[1];
    const Vec3 along = Vec3{b.x - a.x, 0, b.z - a.z}.normalized();
    const Vec3 across{along.z, 0, -along.x};
    const float awayFromTurn = m.corners.size() > 2 && eng::dot(m.corners[2] - b, across) > 0 ? -1.0f : 1.0f;
    Vec3 p = lerp(a, b, 0.5f) + across * (awayFromTurn * kPickupOffset);
    p.y = m.out.heightAt(p.x, p.z);
    m.out.speedPickup = p;
}

}  // namespace

JeepLevelLayout makeJeepLevelLayout(int mode, int level) {
    JeepLevelLayout out;
    out.mode = mode;
    out.level = level;
    out.cellSize = kCell;
    Making m{out, Rng(0x7A11B1ADEull * static_cast<std::uint64_t>(mode) + 7919ull * static_cast<std::uint64_t>(level + 1)),
             level, static_cast<float>(level), mode == 2, {}};
    const int stopCount = 3 + (level * 5 + 4) / 9;
    layRoute(m, stopCount);
    sizeGround(m);
    const float hillHeight = 1.5f + 0.25f * m.lv + (m.heavy ? 0.5f : 0.0f);
    const float hillScaleX = 22.0f + m.rng.uniform(-3, 3), hillScaleZ = 22.0f + m.rng.uniform(-3, 3);
    const float phaseX = m.rng.uniform(0, 6.28f), phaseZ = m.rng.uniform(0, 6.28f);
    const std::vector<Ridge> ridges = placeRidges(m);
    raiseHills(m, hillHeight, hillScaleX, hillScaleZ, phaseX, phaseZ);
    for (const Ridge& ridge : ridges) addRidge(m, ridge);
    out.spawnPosition.y = out.heightAt(0, 0);
    for (Vec3& s : out.stops) s.y = out.heightAt(s.x, s.z);
    placeObstacles(m);
    placePonds(m);
    placeSpeedPickup(m);
    // The time allowed: less slack per metre as the levels go on.
    const float metresPerSecond = 4.5f + 0.25f * m.lv + (m.heavy ? 0.3f : 0.0f);
    out.timeLimit = std::round(out.routeLength / metresPerSecond + 20.0f);
    out.objective = LangKeys::objectiveStops(stopCount);
    return out;
}

void placeJeepCheckpoints(JeepLevelLayout& layout, int count) {
    layout.checkpoints.clear();
    if (count <= 0) return;
    constexpr float kAboveGround = 1.2f;
    layout.checkpoints.push_back({layout.spawnPosition + Vec3{0, kAboveGround, 0}, layout.spawnYaw});
    std::vector<Vec3> corners{layout.spawnPosition};
    corners.insert(corners.end(), layout.stops.begin(), layout.stops.end());
    const float spacing = layout.routeLength / static_cast<float>(count);
    for (int k = 1; k < count; ++k) {
        float along = spacing * static_cast<float>(k);
        for (std::size_t s = 0; s + 1 < corners.size(); ++s) {
            const Vec3 a = corners[s], b = corners[s + 1];
            const float length = flatDistance(a, b);
            if (along > length && s + 2 < corners.size()) {
                along -= length;
                continue;
            }
            // Keep off the stops at either end of the stretch.
            const float t = std::clamp(along, std::min(12.0f, 0.3f * length), std::max(length - 12.0f, 0.7f * length)) / length;
            Vec3 p = lerp(a, b, t);
            p.y = layout.heightAt(p.x, p.z) + kAboveGround;
            layout.checkpoints.push_back({p, std::atan2(b.x - a.x, b.z - a.z) * eng::kRadToDeg});
            break;
        }
    }
}

}  // namespace scenes
