#pragma once
// The static scenery of the frame merged into one mesh per material (lit, unlit, or lit and
// see-through), each vertex carrying its mesh's colour, so that a level's rocks, walls, trees
// and their shadows take three draw calls instead of one each. The merge is made again when the set of static meshes drawn changes, or
// one of them moves or is reshaped.

#include <map>
#include <memory>
#include <vector>

#include "engine/render/GlMesh.h"

namespace eng {

class MeshRenderer;
class ModelLibrary;

class StaticBatch {
public:
    explicit StaticBatch(ModelLibrary& models) : models_(models) {}

    // Whether a static mesh is merged with the see-through ones.
    static bool seeThrough(const MeshRenderer& m);
    // Takes part in this frame's merge; call for each static mesh drawn, in a stable order.
    void add(const MeshRenderer& m);
    // Brings the merged meshes up to date with what was added since the last call.
    void update();
    const GlMesh& lit() const { return lit_; }
    const GlMesh& unlit() const { return unlit_; }
    // Drawn blended after the opaque meshes, without writing depth.
    const GlMesh& seeThrough() const { return seeThrough_; }

private:
    struct Member {
        const MeshRenderer* renderer;
        unsigned long shape;
        unsigned placement;
        bool operator==(const Member&) const = default;
    };
    void rebuild();
    const MeshGeometry* shapeOf(const MeshRenderer& m);

    ModelLibrary& models_;
    std::vector<Member> members_, next_;
    std::map<int, std::unique_ptr<MeshGeometry>> primitives_;
    GlMesh lit_, unlit_, seeThrough_;
};

}  // namespace eng
