#pragma once
// Model files: Wavefront OBJ with its MTL materials, read into a flat-shaded mesh. Each
// triangle gets its own three vertices with the face's normal, cross(b - a, c - a) of its
// corners in the file's order (so a file winds each face with that pointing out), and each vertex the diffuse colour (Kd) and opacity
// (d) of its face's material; faces without a material are white. Positions are in the
// game's space as written: metres, Y up, Z forward, X right.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/MeshGeometry.h"

namespace eng {

// What reading a model found short of failing.
struct ModelFileReport {
    // A material file the model names that is missing or holds no material: its faces are
    // drawn white. Empty when there is none.
    std::string materialFault;
    // The reader's own warnings, one per line.
    std::vector<std::string> warnings;
};

// The mesh, or none with `error` saying why (missing or unreadable file, no triangles). The
// materials are looked up beside the file; `report`, when given, receives what was wrong
// with them and the reader's warnings.
std::optional<MeshGeometry> loadModelFile(const std::filesystem::path& file, std::string& error,
                                          ModelFileReport* report = nullptr);

}  // namespace eng
