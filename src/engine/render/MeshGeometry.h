#pragma once
// Triangle meshes of the primitives, built on the CPU: unit shapes centred on the origin (the
// mesh renderer's size and centre scale and place them) and height grids.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"

namespace eng {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Color color = Color::white();  // times the mesh's own colour
};

struct MeshGeometry {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

// Box: a cube of side 1. Sphere: diameter 1. Cylinder, capsule: diameter 1 and height 1 along
// Y. Cone: base of diameter 1 at y = -0.5, tip at y = 0.5. Plane: 1 x 1 in XZ, facing up.
// Blob: a soft shadow, a disc of diameter 1 in XZ facing up, opaque in its middle and fading
// out to its rim through its vertices' alpha (drawn see-through). Height grids and models have
// no unit shape: empty.
MeshGeometry buildPrimitive(Primitive primitive, int segments = 24);
// How finely the renderer cuts each primitive's curves.
inline int drawnSegments(Primitive p) { return p == Primitive::Sphere ? 32 : 24; }
// `columns` x `rows` heights (row-major, row along Z), centred on the origin; `colors`, when
// it holds one per height, colours the vertices.
MeshGeometry buildHeightGrid(int columns, int rows, float cellSize, const std::vector<float>& heights,
                             const std::vector<Color>& colors = {});

}  // namespace eng
