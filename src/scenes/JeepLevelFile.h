#pragma once
// Jeep courses from their files (docs/levels.md): the levels of each mode listed in
// levels/jeepN/levels.json, one file per level, and the trials' courses, one file per trial.

#include <optional>
#include <string>
#include <vector>

#include "scenes/JeepLevelLayout.h"

namespace eng {
class Log;
class Resources;
}  // namespace eng

namespace scenes {

class LevelFile;

// "levels/jeep1/levels.json"
std::string jeepLevelListFile(int mode);
// "levels/trials/NAME.json" for the trial scene NAME.
std::string trialCourseFile(const std::string& scene);

// The files of a mode's levels, in level order; throws LevelDataError when the list cannot be
// read.
std::vector<std::string> readJeepLevelList(const eng::Resources& resources, int mode);
// The same, from the level list at `path`.
std::vector<std::string> readJeepLevelList(const eng::Resources& resources, const std::string& path);
// How much of the ground to make: the whole height grid for the course played, or none for a
// course of which only the route and its points are needed (heights are then worked out at
// those points alone).
enum class JeepGroundDetail { Grid, PointsOnly };

// A course; throws LevelDataError naming the field it cannot read.
JeepLevelLayout readJeepCourse(const LevelFile& file, JeepGroundDetail detail = JeepGroundDetail::Grid);
// The course at `path`; when it cannot be read, one error line and none. Fields no builder
// reads are warning lines.
std::optional<JeepLevelLayout> loadJeepCourse(const eng::Resources& resources, eng::Log& log, const std::string& path,
                                              JeepGroundDetail detail = JeepGroundDetail::Grid);

}  // namespace scenes
