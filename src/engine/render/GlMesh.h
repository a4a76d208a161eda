#pragma once
// Mesh geometry uploaded to the GPU: a vertex array with positions, normals and colours, and
// indices.

#include "engine/render/MeshGeometry.h"

namespace eng {

class GlMesh {
public:
    GlMesh() = default;
    explicit GlMesh(const MeshGeometry& geometry) { upload(geometry); }
    ~GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    void upload(const MeshGeometry& geometry);
    void draw() const;
    int triangles() const { return count_ / 3; }
    bool empty() const { return count_ == 0; }

private:
    unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
    int count_ = 0;
};

}  // namespace eng
