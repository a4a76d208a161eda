#pragma once
// The model files that meshes name, each read once from assets/ and kept for the run. A model
// that cannot be read is logged once, with why, and draws nothing.

#include <map>
#include <memory>
#include <string>

#include "engine/render/MeshGeometry.h"

namespace eng {

class Log;
class Resources;

class ModelLibrary {
public:
    ModelLibrary(Resources& resources, Log& log) : resources_(resources), log_(log) {}

    // The mesh of the model at `path` ("models/jeep_body", extension optional), or null.
    const MeshGeometry* geometry(const std::string& path);

private:
    Resources& resources_;
    Log& log_;
    std::map<std::string, std::unique_ptr<MeshGeometry>> models_;  // null: could not be read
};

}  // namespace eng
