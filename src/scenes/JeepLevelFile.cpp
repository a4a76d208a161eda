/*
 * Reads level lists and course files, and turns a course into a layout whose positions already
 * stand on the ground. The ground comes first, because the spawn, stops, checkpoints, pickup,
 * rocks and ponds give only x and z and take their height from it. readJeepCourse does the
 * reading, and loadJeepCourse wraps it for callers that want a log entry and an empty result
 * instead of a LevelDataError. Unknown fields are an error in a level list, but a course that has
 * them is still returned.
 */
#include "scenes/JeepLevelFile.h"

#include "engine/log/Log.h"
#include "scenes/JeepGroundShape.h"
#include "scenes/LevelTunings.h"
#include "scenes/JeepLook.h"
#include "scenes/LevelData.h"

namespace scenes {

namespace {

eng::Vec2 point(const LevelNode& node, const char* key) { return node.vec2(key); }

JeepGroundShape readGround(const LevelNode& g) {
    JeepGroundShape shape;
    shape.center = point(g, "center");
    shape.columns = g.integer("columns");
    shape.rows = g.integer("rows");
    shape.cellSize = g.number("cellSize");
    // Heights are blended between neighbouring points, so each side needs at least one whole cell.
    if (shape.columns < 2) g.refuse("columns", "must be 2 or more");
    if (shape.rows < 2) g.refuse("rows", "must be 2 or more");
    if (shape.cellSize <= 0) g.refuse("cellSize", "must be above 0");
    // Without waves the height stays 0, which leaves level ground for the features to build on.
    if (g.has("waves")) {
        const LevelNode w = g.child("waves");
        shape.waves.height = w.number("height");
        shape.waves.length = w.vec2("length");
        // Both lengths are divisors in the wave formula.
        if (shape.waves.length.x == 0 || shape.waves.length.y == 0) w.refuse("length", "must not be 0");
        shape.waves.phase = w.vec2("phase");
    }
    for (const LevelNode& f : g.list("flats")) shape.flats.push_back({point(f, "at"), f.number("inner"), f.number("outer")});
    for (const LevelNode& r : g.list("ridges")) {
        JeepRidge ridge;
        ridge.at = point(r, "at");
        ridge.yaw = r.number("yaw");
        ridge.height = r.number("height");
        // The defaults already in the ridge serve as fallbacks, so a file may leave these three
        // out.
        ridge.width = r.number("width", ridge.width);
        ridge.halfSpan = r.number("halfSpan", ridge.halfSpan);
        ridge.flank = r.number("flank", ridge.flank);
        // Both are divisors in the ridge's falloff. A halfSpan of 0 is fine: the crest then falls
        // off from its middle.
        if (ridge.width <= 0 || ridge.flank <= 0) r.refuse("width", "and flank must be above 0");
        shape.ridges.push_back(ridge);
    }
    for (const LevelNode& h : g.list("hills")) {
        JeepHill hill{point(h, "at"), h.number("radius"), h.number("height")};
        if (hill.radius <= 0) h.refuse("radius", "must be above 0");
        shape.hills.push_back(hill);
    }
    return shape;
}

// A box standing on the ground at its `at`, its bottom `sink` metres below the ground there.
template <class OnGround>
JeepObstacle readBox(const LevelNode& o, const OnGround& onGround, float sink) {
    const eng::Vec2 at = point(o, "at");
    const eng::Vec3 size = o.vec3("size");
    if (size.x <= 0 || size.y <= 0 || size.z <= 0) o.refuse("size", "must be above 0 on every axis");
    JeepObstacle box;
    box.size = size;
    // The position is the box's centre: 2 m high and sunk 0.3 m, it lies 0.7 m above the ground.
    // The ground is sampled at `at` alone, so on a slope the corners sit higher or lower against
    // it.
    box.center = onGround(at) + eng::Vec3{0, size.y * 0.5f - o.number("sink", sink), 0};
    box.yaw = o.number("yaw", 0);
    box.model = o.text("model", "");
    return box;
}


}  // namespace

// Mode 1 gives levels/jeep1/levels.json.
std::string jeepLevelListFile(int mode) { return "levels/jeep" + std::to_string(mode) + "/levels.json"; }

std::string trialCourseFile(const std::string& scene) { return "levels/trials/" + scene + ".json"; }

std::vector<std::string> readJeepLevelList(const eng::Resources& resources, int mode) {
    return readJeepLevelList(resources, jeepLevelListFile(mode));
}

std::vector<std::string> readJeepLevelList(const eng::Resources& resources, const std::string& path) {
    const LevelFile file(resources, path);
    std::vector<std::string> levels = file.root().texts("levels");
    // Asked only after "levels" has been read, or that field would count as unread too. The
    // message names just the first one found.
    if (const std::vector<std::string> unread = file.unreadFields(); !unread.empty())
        throw LevelDataError(file.path() + ": " + unread.front() + " is not a field of a level list");
    return levels;
}

JeepLevelLayout readJeepCourse(const LevelFile& file, JeepGroundDetail detail) {
    const LevelNode root = file.root();
    JeepLevelLayout course;
    course.name = root.text("name", "");
    course.timeLimit = root.number("timeLimit");
    course.objective = root.text("objective", "");
    course.vehicle = root.integer("vehicle", 0);
    // A file that names no look keeps the layout's default, which is checked like any other name.
    course.look = root.text("look", course.look);
    if (!jeepLookNamed(course.look)) root.refuse("look", "must be one of " + jeepLookNames());

    const JeepGroundShape ground = readGround(root.child("ground"));
    course.groundCenter = {ground.center.x, 0, ground.center.y};
    course.columns = ground.columns;
    course.rows = ground.rows;
    course.cellSize = ground.cellSize;
    // Must come before the first use of onGround, which in Grid detail reads these heights through
    // the course. In other detail they stay empty, and heights come straight from the shape.
    if (detail == JeepGroundDetail::Grid) course.heights = jeepGroundHeights(ground);
    // The second number of a point in the file is world z, so at.y goes into the z place.
    const auto onGround = [&](eng::Vec2 at) {
        const float y = detail == JeepGroundDetail::Grid ? course.heightAt(at.x, at.y) : jeepGroundHeightAt(ground, at.x, at.y);
        return eng::Vec3{at.x, y, at.y};
    };

    const LevelNode spawn = root.child("spawn");
    course.spawnPosition = onGround(point(spawn, "at"));
    course.spawnYaw = spawn.number("yaw");
    for (const eng::Vec2 at : root.points("stops")) course.stops.push_back(onGround(at));
    if (course.stops.empty()) root.refuse("stops", "must hold at least one stop");

    // The start is the first respawn point; the file lists the ones after it.
    const float kAboveGround = LevelTunings::kVehicleAboveGround.value;
    // The list is therefore never empty, and index 0 is the start. Respawn points are raised above
    // the ground, while spawnPosition itself stays on it.
    course.checkpoints.push_back({course.spawnPosition + eng::Vec3{0, kAboveGround, 0}, course.spawnYaw});
    for (const LevelNode& c : root.list("checkpoints"))
        course.checkpoints.push_back({onGround(point(c, "at")) + eng::Vec3{0, kAboveGround, 0}, c.number("yaw")});
    // The flag tells a course without a pickup from one whose pickup lies at the origin.
    if (root.has("speedPickup")) {
        course.hasSpeedPickup = true;
        course.speedPickup = onGround(point(root, "speedPickup"));
    }
    for (const LevelNode& r : root.list("rocks")) course.obstacles.push_back(readBox(r, onGround, LevelTunings::kRockSink.value));
    // Ponds are boxes like rocks, with their own default sink.
    for (const LevelNode& w : root.list("water")) course.ponds.push_back(readBox(w, onGround, LevelTunings::kWaterSink.value));
    return course;
}

std::optional<JeepLevelLayout> loadJeepCourse(const eng::Resources& resources, eng::Log& log, const std::string& path,
                                              JeepGroundDetail detail) {
    try {
        const LevelFile file(resources, path);
        JeepLevelLayout course = readJeepCourse(file, detail);
        // Comes after the reading, when the fields in use have been asked for. A course that fails
        // to read skips it and logs only its error.
        file.warnUnread(log);
        return course;
    } catch (const LevelDataError& e) {
        log.error(e.what());
        return std::nullopt;
    }
}

}  // namespace scenes
