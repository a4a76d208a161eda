#pragma once
// Draws the loaded scenes into the window each frame (frame step 7): for each camera by depth,
// the meshes lit by the sun with distance fog towards the sky colour, translucent ones after
// the opaque ones, vehicle wheels, then sprites by sorting order and texts in the world; then
// the canvases on top, as the UI's layout places them. The UI's images and texts are packed
// into atlas pages, and consecutive UI quads that read the same texture are drawn in one call,
// in hierarchy order as before. Needs the window's GL context.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Subsystem.h"
#include "engine/render/Mat4.h"
#include "engine/render/MeshGeometry.h"
#include "engine/ui/UiLayout.h"

namespace eng {

class Engine;
class Window;
class Camera;
class MeshRenderer;
class ParticleEmitter;
class SpriteRenderer;
class Text;
class TextureCache;
class TextRaster;
class GlProgram;
class GlMesh;
class StaticBatch;
class ModelLibrary;
struct GlTexture;
struct TextureRegion;
class TextureAtlas;
struct Rect;
struct UiElement;

struct RenderStats {
    int drawCalls = 0;
    long triangles = 0;
    // drawCalls by pass: the world's meshes, its sprites and texts, the canvases.
    int meshCalls = 0;
    int spriteCalls = 0;
    int uiCalls = 0;
};

class GlRenderer : public FrameRenderer {
public:
    // The renderer of `window`, or null with the reason in the engine's log (its shaders do
    // not build on this GL).
    static std::unique_ptr<GlRenderer> open(Engine& engine, Window& window);
    ~GlRenderer() override;

    void render() override;
    const RenderStats& stats() const { return stats_; }

private:
    static constexpr int kUiFloats = 14;  // floats per UI vertex: position, uv, colour, local, shape
    GlRenderer(Engine& engine, Window& window);  // throws when the shaders do not build
    struct GridMesh;

    void drawCamera(Camera& camera, bool first);
    void drawMeshes(const Mat4& viewProj, Vec3 eye, const Camera& camera);
    void useMeshProgram(const Mat4& viewProj, Vec3 eye, const Camera& camera);  // light, eye and fog uniforms
    void drawSprites(const Mat4& viewProj, float pixelsPerUnitAtOne, Vec3 eye, const Camera& camera);
    Mat4 viewProjection(const Camera& camera) const;
    // The canvases; those anchored in the world stand where `camera` sees their objects.
    void drawUi(const Camera* camera);
    void drawUiElement(const UiElement& e);
    void drawMesh(const GlMesh& mesh, const Mat4& model, Color color, bool unlit);
    void drawQuad(const Mat4& mvp, const TextureRegion* texture, Color color, bool flipX = false, bool flipY = false);
    // The same quad queued with the UI's, in screen pixels (for flat views).
    void spriteQuad(const Mat4& mvp, const TextureRegion& texture, Color color, bool flipX, bool flipY);
    // UI quads, in screen pixels, queued until a quad needs another texture or the UI ends.
    void uiImage(const Rect& r, const TextureRegion& texture, Color color);
    void uiRoundedRect(const Rect& r, float radius, Color color);
    void uiQuad(const Rect& r, unsigned texture, const float uv[4], Color color, float radius, float mode);
    // A textured quad of any shape, corners in screen pixels in the order (0,0), (1,0), (0,1),
    // (1,1) of its texture region; it joins the queued quads, as those of one page draw at once.
    void uiCorners(const Vec2 (&at)[4], const Vec2 (&uv)[4], unsigned texture, Color color);
    void flushUi();
    void drawTextIn(const Rect& r, const class Text& text, float scale);
    const GlMesh& gridMesh(const class MeshRenderer& m);
    const GlMesh* modelMesh(const std::string& path);
    void drawParticles(const Camera& camera);

    // What a frame gathers to draw, kept from frame to frame so that drawing allocates nothing
    // once the lists have room for the scene.
    struct MeshItem {
        const GlMesh* mesh;
        Mat4 model;
        Color color;
        bool unlit;
        float distance;
    };
    struct SpriteItem {
        SpriteRenderer* sprite;
        Text* text;
        int order;
        std::size_t seq;  // its place in the gathering: equal orders keep it
    };
    std::vector<Camera*> cameras_;
    std::vector<MeshRenderer*> meshRenderers_;
    std::vector<MeshItem> opaque_, translucent_;
    std::vector<SpriteRenderer*> spriteRenderers_;
    std::vector<Text*> texts_;
    std::vector<SpriteItem> spriteItems_;
    std::vector<ParticleEmitter*> emitters_;
    MeshGeometry particleGeometry_;
    UiLayoutLists uiLayout_;

    Engine& engine_;
    Window& window_;
    RenderStats stats_;
    Vec2 viewport_;
    std::unique_ptr<GlProgram> meshProgram_, quadProgram_, uiProgram_;
    std::unique_ptr<TextureAtlas> atlas_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<TextRaster> text_;
    std::map<int, std::unique_ptr<GlMesh>> primitives_;
    std::map<const MeshRenderer*, std::unique_ptr<GridMesh>> grids_;
    std::unique_ptr<ModelLibrary> models_;
    std::map<std::string, std::unique_ptr<GlMesh>> modelMeshes_;  // null: the model cannot be read
    std::unique_ptr<StaticBatch> staticBatch_;
    std::unique_ptr<GlMesh> particles_;  // every emitter's particles of the frame, made again each frame
    unsigned quadVao_ = 0, quadVbo_ = 0;
    unsigned uiVao_ = 0, uiVbo_ = 0;
    std::vector<float> uiVertices_;  // the queued UI quads
    unsigned uiTexture_ = 0;         // the texture they read; 0 while none reads one
    unsigned white_ = 0;
};

}  // namespace eng
