/*
 * Generates vertices and indices for the built-in shapes and for height grids, without touching
 * GL. The primitives are centred on the origin and fit a cube of side 1. Shapes are put together
 * from helpers that append to one mesh, offsetting their indices by the vertices already there, so
 * a cylinder is a revolved side followed by two discs.
 */
#include "engine/render/MeshGeometry.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

using Index = std::uint32_t;

// The corners must follow the outline, since the triangles a-b-c and a-c-d share the diagonal a-c.
// Each quad has its own vertices, which keeps the box's edges hard.
void addQuad(MeshGeometry& g, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 n) {
    const Index base = static_cast<Index>(g.vertices.size());
    for (Vec3 p : {a, b, c, d}) g.vertices.push_back({p, n});
    g.indices.insert(g.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

MeshGeometry box() {
    MeshGeometry g;
    const float h = 0.5f;
    // Each face: its normal and two in-plane axes.
    const Vec3 faces[6][3] = {{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
                              {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
                              {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}};
    for (const auto& f : faces) {
        const Vec3 n = f[0], u = f[1], v = f[2];
        const Vec3 c = n * h;
        addQuad(g, c - u * h - v * h, c + u * h - v * h, c + u * h + v * h, c - u * h + v * h, n);
    }
    return g;
}

MeshGeometry plane() {
    MeshGeometry g;
    addQuad(g, {-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, Vec3::up());
    return g;
}

// A surface of revolution about Y through the profile points (radius, height, normal in the
// radius-height plane); consecutive points are joined by a band.
struct ProfilePoint { float r, y, nr, ny; };

// Each profile point becomes a ring of segments + 1 vertices, the last lying on the first, so the
// index arithmetic never has to wrap round.
void revolve(MeshGeometry& g, const std::vector<ProfilePoint>& profile, int segments) {
    const Index base = static_cast<Index>(g.vertices.size());
    const int ring = segments + 1;
    for (const ProfilePoint& p : profile)
        for (int s = 0; s <= segments; ++s) {
            const float a = 2 * kPi * float(s) / float(segments);
            const float ca = std::cos(a), sa = std::sin(a);
            // Normalising here lets callers pass normals of any length but zero.
            g.vertices.push_back({{p.r * ca, p.y, p.r * sa}, Vec3{p.nr * ca, p.ny, p.nr * sa}.normalized()});
        }
    for (std::size_t i = 0; i + 1 < profile.size(); ++i)
        for (int s = 0; s < segments; ++s) {
            // a and b are neighbours on one ring, c and d the same pair on the next. With 6
            // segments a ring has 7 vertices, so i = 1, s = 2 gives 9, 10, 16 and 17.
            const Index a = base + Index(i * ring + s), b = a + 1, c = a + Index(ring), d = c + 1;
            g.indices.insert(g.indices.end(), {a, c, b, b, c, d});
        }
}

// Repeats the rim's vertices instead of sharing the side's, because a cap needs its own flat
// normal.
void disc(MeshGeometry& g, float y, float r, float ny, int segments) {
    const Index centre = static_cast<Index>(g.vertices.size());
    g.vertices.push_back({{0, y, 0}, {0, ny, 0}});
    for (int s = 0; s <= segments; ++s) {
        const float a = 2 * kPi * float(s) / float(segments);
        g.vertices.push_back({{r * std::cos(a), y, r * std::sin(a)}, {0, ny, 0}});
    }
    for (int s = 0; s < segments; ++s) g.indices.insert(g.indices.end(), {centre, centre + 1 + Index(s), centre + 2 + Index(s)});
}

// Returns steps + 1 points on a circle of radius 0.5 around height cy. Since steps is a divisor,
// it must be at least 1.
std::vector<ProfilePoint> arc(float cy, float from, float to, int steps) {
    std::vector<ProfilePoint> out;
    for (int i = 0; i <= steps; ++i) {
        const float t = from + (to - from) * float(i) / float(steps);  // latitude, radians
        const float c = std::cos(t), s = std::sin(t);
        out.push_back({0.5f * c, cy + 0.5f * s, c, s});
    }
    return out;
}

}  // namespace

MeshGeometry buildPrimitive(Primitive primitive, int segments) {
    // Six is also what keeps the capsule's segments / 4 at 1 or more; a 0 there would divide by
    // zero in arc.
    segments = std::max(segments, 6);
    MeshGeometry g;
    switch (primitive) {
    case Primitive::Box: return box();
    case Primitive::Plane: return plane();
    case Primitive::Sphere:
        revolve(g, arc(0, -kPi / 2, kPi / 2, segments / 2), segments);
        return g;
    case Primitive::Cylinder:
        revolve(g, {{0.5f, -0.5f, 1, 0}, {0.5f, 0.5f, 1, 0}}, segments);
        disc(g, 0.5f, 0.5f, 1, segments);
        disc(g, -0.5f, 0.5f, -1, segments);
        return g;
    case Primitive::Capsule: {
        // Hemispheres of diameter 1 at the ends of a height-1 body: radius 0.25 keeps it in 1.
        auto lower = arc(0, -kPi / 2, 0, segments / 4);
        auto upper = arc(0, 0, kPi / 2, segments / 4);
        std::vector<ProfilePoint> p;
        for (auto q : lower) p.push_back({q.r * 0.5f, -0.25f + (q.y) * 0.5f, q.nr, q.ny});
        for (auto q : upper) p.push_back({q.r * 0.5f, 0.25f + (q.y) * 0.5f, q.nr, q.ny});
        // The lower arc ends at height -0.25 and the upper starts at 0.25, both with radius 0.25,
        // so the band joining them is the straight side. The poles land at -0.5 and 0.5.
        revolve(g, p, segments);
        return g;
    }
    case Primitive::Cone: {
        // The side's normal leans up by the slope: radius 0.5 over height 1.
        const float nr = 1.0f, ny = 0.5f;
        revolve(g, {{0.5f, -0.5f, nr, ny}, {0.0f, 0.5f, nr, ny}}, segments);
        disc(g, -0.5f, 0.5f, -1, segments);
        return g;
    }
    case Primitive::Blob: {
        // Rings from the middle out: radius and opacity.
        const float rings[][2] = {{0.0f, 1.0f}, {0.22f, 0.92f}, {0.38f, 0.45f}, {0.5f, 0.0f}};
        const int ring = segments + 1;
        for (const auto& r : rings)
            for (int s = 0; s <= segments; ++s) {
                const float a = 2 * kPi * float(s) / float(segments);
                g.vertices.push_back({{r[0] * std::cos(a), 0, r[0] * std::sin(a)}, Vec3::up(), {1, 1, 1, r[1]}});
            }
        for (Index k = 0; k + 1 < Index(std::size(rings)); ++k)
            for (int s = 0; s < segments; ++s) {
                const Index a = k * Index(ring) + Index(s), b = a + 1, c = a + Index(ring), d = c + 1;
                g.indices.insert(g.indices.end(), {a, c, b, b, c, d});
            }
        return g;
    }
    // These have no fixed shape to build and give an empty mesh.
    case Primitive::HeightGrid:
    case Primitive::Model: return {};
    }
    return g;
}

// Heights are read row by row, rows running along z, and the grid is centred on the origin: 5
// columns of cell size 2 span x from -4 to 4. A grid under 2 by 2, or too few heights, gives an
// empty mesh.
MeshGeometry buildHeightGrid(int columns, int rows, float cellSize, const std::vector<float>& heights,
                             const std::vector<Color>& colors) {
    MeshGeometry g;
    if (columns < 2 || rows < 2 || heights.size() < std::size_t(columns) * std::size_t(rows)) return g;
    // Clamping lets border vertices ask for neighbours beyond the grid; they get the edge's own
    // height.
    auto h = [&](int c, int r) {
        c = std::clamp(c, 0, columns - 1);
        r = std::clamp(r, 0, rows - 1);
        return heights[std::size_t(r) * columns + c];
    };
    const float x0 = -0.5f * cellSize * float(columns - 1), z0 = -0.5f * cellSize * float(rows - 1);
    g.vertices.reserve(std::size_t(columns) * rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // The slope is taken between the neighbours on both sides, two cells apart, hence 2 *
            // cellSize below. Heights 0, 1, 2 along x with cell size 1 give (-2, 2, 0) before
            // normalising.
            const float dx = (h(c + 1, r) - h(c - 1, r)), dz = (h(c, r + 1) - h(c, r - 1));
            const Vec3 n = Vec3{-dx, 2 * cellSize, -dz}.normalized();
            // Colours count only when there is exactly one for each height; otherwise the whole
            // grid is white.
            const Color color = colors.size() == heights.size() ? colors[std::size_t(r) * columns + c] : Color::white();
            g.vertices.push_back({{x0 + cellSize * float(c), h(c, r), z0 + cellSize * float(r)}, n, color});
        }
    g.indices.reserve(std::size_t(columns - 1) * (rows - 1) * 6);
    for (int r = 0; r + 1 < rows; ++r)
        for (int c = 0; c + 1 < columns; ++c) {
            // The cell's two triangles share the diagonal from b to d.
            const Index a = Index(r * columns + c), b = a + 1, d = a + Index(columns), e = d + 1;
            g.indices.insert(g.indices.end(), {a, d, b, b, d, e});
        }
    return g;
}

}  // namespace eng
