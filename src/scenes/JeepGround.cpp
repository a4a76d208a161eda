#include "scenes/JeepGround.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/physics3d/Collider.h"
#include "jeep/KVRT_WaterDetector.h"
#include "scenes/JeepEffects.h"
#include "scenes/JeepGroundPaint.h"
#include "scenes/JeepLevelLayout.h"
#include "scenes/JeepLook.h"
#include "scenes/ObjectBuilders.h"

namespace scenes {

using eng::Color;
using eng::GameObject;
using eng::Primitive;
using eng::Vec3;

namespace {

void addHeightGrid(GameObject& level, const JeepLevelLayout& layout) {
    GameObject& ground = make("Ground", &level, layout.groundCenter);
    auto& terrain = ground.addComponent<eng::TerrainCollider>();
    terrain.columns = layout.columns;
    terrain.rows = layout.rows;
    terrain.cellSize = layout.cellSize;
    terrain.heights = layout.heights;
    auto& look = mesh(ground, Primitive::HeightGrid, Color::white());
    look.columns = layout.columns;
    look.rows = layout.rows;
    look.cellSize = layout.cellSize;
    look.heights = layout.heights;
    // Painted when first drawn: nine of a scene's ten levels are never shown.
    look.paintColors = [layout = std::make_shared<const JeepLevelLayout>(layout)] { return paintJeepGround(*layout); };
    look.castShadow = false;
}

// Walls round the ground so that nobody drives off the edge of the world: a run of short
// stretches along each edge, each reaching from below the lowest ground under it to well above
// the highest, so that no sky shows between wall and ground wherever the ground rises or dips.
void addWalls(GameObject& level, const JeepLevelLayout& layout, const JeepLook& look) {
    GameObject& walls = make("Walls", &level);
    const float w = layout.halfWidth(), d = layout.halfDepth(), t = 1.0f;
    constexpr float kStretch = 12.0f, kBelow = 1.5f, kAbove = 3.0f;
    const Vec3 c = layout.groundCenter;
    struct Edge {
        Vec3 from, along;  // the edge's start and its unit direction
        float length;
    };
    const Edge edges[] = {{{c.x - w, 0, c.z + d}, {1, 0, 0}, 2 * w},
                          {{c.x - w, 0, c.z - d}, {1, 0, 0}, 2 * w},
                          {{c.x + w, 0, c.z - d}, {0, 0, 1}, 2 * d},
                          {{c.x - w, 0, c.z - d}, {0, 0, 1}, 2 * d}};
    int n = 0;
    for (const Edge& e : edges) {
        const int stretches = std::max(1, static_cast<int>(std::ceil(e.length / kStretch)));
        const float each = e.length / static_cast<float>(stretches);
        for (int k = 0; k < stretches; ++k) {
            float low = 1e9f, high = -1e9f;
            for (float s = each * k; s <= each * (k + 1) + 1e-3f; s += 0.5f * layout.cellSize) {
                const Vec3 p = e.from + e.along * std::min(s, e.length);
                const float g = layout.heightAt(p.x, p.z);
                low = std::min(low, g);
                high = std::max(high, g);
            }
            const float bottom = low - kBelow, top = high + kAbove;
            // A little longer than its share, so that neighbours overlap at their steps.
            const float length = each + t;
            const Vec3 size = e.along.x != 0 ? Vec3{length, top - bottom, t} : Vec3{t, top - bottom, length};
            const Vec3 middle = e.from + e.along * (each * (k + 0.5f));
            GameObject& wall = make("Wall" + std::to_string(++n), &walls, {middle.x, 0.5f * (top + bottom), middle.z});
            wall.setTag("Wall");
            wall.addComponent<eng::BoxCollider>().size = size;
            staticMesh(wall, Primitive::Box, look.wall, size);
            // A lighter coping along the top, so that the wall reads as built stone.
            const Vec3 cap{size.x + 0.3f, 0.35f, size.z + 0.3f};
            staticMesh(make("Coping", &wall, {0, 0.5f * size.y, 0}), Primitive::Box, look.coping, cap).castShadow = false;
        }
    }
}

// Scenery beyond the walls, never in the way: rounded hills fading into the haze and a ring of
// trees just outside, in the colours of the level's country, as many as it grows. The numbers
// only vary the shapes from one to the next.
void addScenery(GameObject& level, const JeepLevelLayout& layout, const JeepLook& look) {
    GameObject& scenery = make("Scenery", &level);
    const float w = layout.halfWidth(), d = layout.halfDepth();
    const Vec3 c = layout.groundCenter;
    const int hillsPerSide = 5;
    int n = 0;
    for (int side = 0; side < 4; ++side)
        for (int k = 0; k < hillsPerSide; ++k) {
            const float t = (k + 0.5f) / hillsPerSide * 2.0f - 1.0f;  // -1..1 along the side
            const bool alongX = side < 2;
            const float sign = side % 2 == 0 ? 1.0f : -1.0f;
            const float out = 45.0f + 20.0f * static_cast<float>((k * 7 + side * 3) % 3);
            const float width = 70.0f + 18.0f * static_cast<float>((k + side) % 3);
            const float height = 26.0f + 10.0f * static_cast<float>((k * 5 + side) % 4);
            const Vec3 at = alongX ? Vec3{c.x + t * (w + 30), -4, c.z + sign * (d + out)}
                                   : Vec3{c.x + sign * (w + out), -4, c.z + t * (d + 30)};
            auto& hill = staticMesh(make("Hill" + std::to_string(++n), &scenery, at), Primitive::Sphere,
                              look.farHills[(k + side) % 3], {width, height, width});
            hill.castShadow = false;
        }
    n = 0;
    const float spacing = 14.0f;
    for (int side = 0; side < 4; ++side) {
        const bool alongX = side < 2;
        const float sign = side % 2 == 0 ? 1.0f : -1.0f;
        const float length = alongX ? 2 * w : 2 * d;
        const int count = std::max(2, static_cast<int>(length / spacing));
        for (int k = 0; k < count; ++k) {
            if (static_cast<float>((k * 7 + side * 3) % 10) >= look.treeShare * 10.0f) continue;
            const float t = (k + 0.5f) / count * 2.0f - 1.0f;
            const float out = 6.0f + 3.0f * static_cast<float>((k * 3 + side) % 3);
            const Vec3 at = alongX ? Vec3{c.x + t * w, 0, c.z + sign * (d + out)} : Vec3{c.x + sign * (w + out), 0, c.z + t * d};
            const float tall = 6.0f + 2.0f * static_cast<float>((k + side * 2) % 3);
            GameObject& tree = make("Tree" + std::to_string(++n), &scenery, at);
            staticMesh(make("Trunk", &tree, {0, 1.0f, 0}), Primitive::Cylinder, Color{0.45f, 0.3f, 0.18f, 1},
                 {0.6f, 2.0f, 0.6f});
            staticMesh(make("Crown", &tree, {0, 2.0f + 0.5f * tall, 0}), Primitive::Cone,
                 look.crowns[(k + side) % 2],
                 {0.45f * tall, tall, 0.45f * tall});
            blobShadow(tree, 0.6f * tall, 0.6f * tall, 0.06f, true);
        }
    }
}

// A deep bed under a clear surface, a sandy shore round it and a glint on it.
void addPond(GameObject& water, int number, const JeepObstacle& p, GameObject* failPanel) {
    GameObject& pond = make("Pond" + std::to_string(number), &water, p.center, {0, p.yaw, 0});
    auto& volume = pond.addComponent<eng::BoxCollider>();
    volume.setTrigger(true);
    volume.size = p.size;
    pond.addComponent<N904::KVRT_WaterDetector>().levelFailPanel = failPanel;
    const float top = 0.5f * p.size.y - 0.05f;
    addJeepSplash(pond, top);
    staticMesh(make("Bed", &pond, {0, top - 0.12f, 0}), Primitive::Box, Color{0.05f, 0.2f, 0.38f, 1},
         {p.size.x - 0.2f, 0.06f, p.size.z - 0.2f})
        .castShadow = false;
    auto& surface = mesh(make("Surface", &pond, {0, top, 0}), Primitive::Box, Color{0.16f, 0.5f, 0.82f, 1},
                         {p.size.x, 0.1f, p.size.z});
    surface.opacity = 0.72f;
    surface.castShadow = false;
    auto& glint = glowingMesh(make("Glint", &pond, {0.15f * p.size.x, top + 0.06f, -0.1f * p.size.z}), Primitive::Box,
                              Color{0.85f, 0.95f, 1.0f, 1}, {0.35f * p.size.x, 0.02f, 0.12f * p.size.z});
    glint.opacity = 0.35f;
    const float rim = 1.4f;
    const Vec3 shoreAt[] = {{0, top - 0.02f, 0.5f * (p.size.z + rim)}, {0, top - 0.02f, -0.5f * (p.size.z + rim)},
                            {0.5f * (p.size.x + rim), top - 0.02f, 0}, {-0.5f * (p.size.x + rim), top - 0.02f, 0}};
    const Vec3 shoreSize[] = {{p.size.x + 2 * rim, 0.16f, rim}, {p.size.x + 2 * rim, 0.16f, rim},
                              {rim, 0.16f, p.size.z}, {rim, 0.16f, p.size.z}};
    for (int i = 0; i < 4; ++i)
        staticMesh(make("Shore" + std::to_string(i + 1), &pond, shoreAt[i]), Primitive::Box, Color{0.86f, 0.77f, 0.55f, 1},
             shoreSize[i])
            .castShadow = false;
}

void addRocks(GameObject& level, const JeepLevelLayout& layout) {
    GameObject& obstacles = make("Obstacles", &level);
    const Color stone[] = {{0.55f, 0.53f, 0.5f, 1}, {0.6f, 0.5f, 0.4f, 1}, {0.47f, 0.48f, 0.52f, 1}};
    int n = 0;
    for (const JeepObstacle& o : layout.obstacles) {
        GameObject& rock = make("Rock" + std::to_string(++n), &obstacles, o.center, {0, o.yaw, 0});
        rock.addComponent<eng::BoxCollider>().size = o.size;
        staticMesh(rock, Primitive::Model, stone[n % 3], o.size).model =
            o.model.empty() ? "models/rock_" + std::to_string(n % 3 + 1) : o.model;
        // The rock sits 0.3 m into the ground.
        blobShadow(rock, 1.5f * o.size.x, 1.5f * o.size.z, 0.36f - 0.5f * o.size.y, true);
    }
}

}  // namespace

void buildJeepGround(GameObject& level, const JeepLevelLayout& layout, GameObject* failPanel) {
    const JeepLook* found = jeepLookNamed(layout.look);
    const JeepLook& look = found ? *found : *jeepLookNamed("meadow");
    addHeightGrid(level, layout);
    addWalls(level, layout, look);
    addScenery(level, layout, look);
    GameObject& water = make("Water", &level);
    int n = 0;
    for (const JeepObstacle& p : layout.ponds) addPond(water, ++n, p, failPanel);
    addRocks(level, layout);
}

}  // namespace scenes
