/*
 * Reads an OBJ file through tinyobjloader and turns it into one flat-shaded triangle mesh. The
 * reader parses and triangulates the file, then each face is checked, given a normal from its
 * corners and a colour from its material, and appended as three vertices of its own. Material
 * trouble does not stop the loading: it goes into the optional report while the faces stay white.
 * A parse failure, a face with a missing vertex or a result without triangles gives no mesh and
 * sets the error text.
 */
#include "engine/render/ModelFile.h"

#include <tiny_obj_loader.h>

#include <fstream>
#include <sstream>

namespace eng {

namespace {

// The first material file that `file` names (mtllib) and that cannot give a material: missing,
// unreadable or without a single "newmtl". Empty when every one can.
std::string materialFault(const std::filesystem::path& file) {
    std::ifstream obj(file);
    std::string line;
    while (std::getline(obj, line)) {
        std::istringstream words(line);
        std::string keyword, name;
        if (!(words >> keyword) || keyword != "mtllib") continue;
        // One mtllib line may name several files. Each is looked for beside the model, and the
        // first fault found ends the search.
        while (words >> name) {
            const std::filesystem::path mtl = file.parent_path() / name;
            std::ifstream in(mtl);
            if (!in) return "its material file " + mtl.string() + " is missing or cannot be read; it is drawn white";
            std::string entry;
            bool any = false;
            while (!any && in >> entry) any = entry == "newmtl";
            if (!any) return "its material file " + mtl.string() + " holds no material; it is drawn white";
        }
    }
    return "";
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.push_back(line);
    return out;
}

}  // namespace

std::optional<MeshGeometry> loadModelFile(const std::filesystem::path& file, std::string& error,
                                          ModelFileReport* report) {
    tinyobj::ObjReaderConfig config;
    // Polygons are cut into triangles, so a quad arrives below as two faces of three corners.
    config.triangulate = true;
    config.vertex_color = false;
    config.mtl_search_path = file.parent_path().string();
    tinyobj::ObjReader reader;
    if (!reader.ParseFromFile(file.string(), config)) {
        // Trailing line breaks are cut so that the text fits at the end of a one-line message.
        error = reader.Error().empty() ? "cannot read " + file.string() : reader.Error();
        while (!error.empty() && error.back() == '\n') error.pop_back();
        return std::nullopt;
    }
    // Filled before the faces are checked, so a caller gets the material fault and the warnings
    // even when the mesh is refused further down.
    if (report) {
        report->materialFault = materialFault(file);
        report->warnings = linesOf(reader.Warning());
    }
    const tinyobj::attrib_t& attrib = reader.GetAttrib();
    const std::vector<tinyobj::material_t>& materials = reader.GetMaterials();
    // Vertices lie as a flat x, y, z list: vertex 2 is floats 6 to 8, so the list must hold at
    // least 9. A negative or too large index gives none instead of a read outside the list.
    const auto corner = [&](const tinyobj::index_t& i) -> std::optional<Vec3> {
        if (i.vertex_index < 0 || std::size_t(3 * i.vertex_index + 2) >= attrib.vertices.size()) return std::nullopt;
        const float* v = &attrib.vertices[std::size_t(3 * i.vertex_index)];
        return Vec3{v[0], v[1], v[2]};
    };

    MeshGeometry g;
    for (const tinyobj::shape_t& shape : reader.GetShapes()) {
        const tinyobj::mesh_t& mesh = shape.mesh;
        std::size_t offset = 0;
        for (std::size_t f = 0; f < mesh.num_face_vertices.size(); ++f) {
            const std::size_t count = mesh.num_face_vertices[f];
            const std::size_t first = offset;
            // Advanced before any skip, or the following faces would read the wrong corners:
            // counts 3, 2, 3 start at 0, 3 and 5.
            offset += count;
            if (count != 3) continue;  // lines and points of the file draw nothing
            const auto a = corner(mesh.indices[first]), b = corner(mesh.indices[first + 1]),
                       c = corner(mesh.indices[first + 2]);
            if (!a || !b || !c) {
                error = file.string() + ": a face names a vertex the file does not have";
                return std::nullopt;
            }
            const Vec3 n = cross(*b - *a, *c - *a);
            // The cross product's length is twice the triangle's area. At zero (repeated corners
            // or corners in one line) there is no direction to normalise.
            if (n.length() <= 0) continue;  // a degenerate sliver
            Color color = Color::white();
            const int m = f < mesh.material_ids.size() ? mesh.material_ids[f] : -1;
            if (m >= 0 && std::size_t(m) < materials.size()) {
                const tinyobj::material_t& mat = materials[std::size_t(m)];
                color = {float(mat.diffuse[0]), float(mat.diffuse[1]), float(mat.diffuse[2]), float(mat.dissolve)};
            }
            // Nothing is shared between triangles, since each vertex carries its face's normal:
            // the second triangle uses indices 3, 4, 5.
            const auto base = static_cast<std::uint32_t>(g.vertices.size());
            for (const Vec3& p : {*a, *b, *c}) g.vertices.push_back({p, n.normalized(), color});
            g.indices.insert(g.indices.end(), {base, base + 1, base + 2});
        }
    }
    if (g.indices.empty()) {
        error = file.string() + " holds no triangles";
        return std::nullopt;
    }
    return g;
}

}  // namespace eng
