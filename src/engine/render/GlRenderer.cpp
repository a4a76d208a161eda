/*
 * Draws a frame camera by camera in order of depth, then the canvases over the result. For each
 * camera the mesh pass sorts the scene's renderers into opaque, translucent and static groups and
 * draws them with one shared program, and the sprite pass follows. Meshes are cached between
 * frames: primitives are built at the start, models on first use, height grids whenever their
 * version changes. Grids that no camera asked for during a frame are dropped at its end. The
 * gathering lists are members that are cleared and refilled, so the pointers in them hold only for
 * the pass that filled them.
 */
#include "engine/render/GlRenderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/render/GlMesh.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlTexture.h"
#include "engine/render/Light.h"
#include "engine/render/Mat4.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/StaticBatch.h"
#include "engine/render/TextRaster.h"
#include "engine/render/TextureAtlas.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/UiLayout.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/window/Window.h"

namespace eng {

namespace {

// Normals go through the inverse transpose so they stay perpendicular under uneven scaling. With a
// scale of (2, 1, 1) a slanted normal (1, 1, 0) becomes (0.5, 1, 0), whereas the plain matrix
// would tilt it the wrong way to (2, 1, 0).
const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vColor = aColor;
    vNormal = transpose(inverse(mat3(uModel))) * aNormal;
    gl_Position = uViewProj * world;
}
)";

// Lambert sun plus a sky-to-ground ambient, then linear fog towards the sky colour.
const char* kMeshFragment = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
uniform vec4 uColor;
uniform int uUnlit;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform float uAmbient;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec2 uFog;
out vec4 fragColor;
void main() {
    vec3 color = uColor.rgb * vColor.rgb;
    if (uUnlit == 0) {
        vec3 n = normalize(vNormal);
        float sun = max(dot(n, uToLight), 0.0);
        float sky = 0.75 + 0.25 * n.y;
        color *= uAmbient * sky + (1.0 - uAmbient) * sun * uLightColor;
    }
    float d = length(vWorld - uEye);
    float fog = uFog.y > uFog.x ? clamp((d - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0) : 0.0;
    fragColor = vec4(mix(color, uFogColor, fog), uColor.a * vColor.a);
}
)";

// The corners run from 0 to 1, so a position serves both as the place within the quad and as the
// weight between the two ends of `uUv`. Swapping two ends mirrors the picture.
const char* kQuadVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
uniform mat4 uMvp;
uniform vec4 uUv;
out vec2 vUv;
out vec2 vLocal;
void main() {
    vLocal = aPosition;
    vUv = vec2(mix(uUv.x, uUv.z, aPosition.x), mix(uUv.y, uUv.w, aPosition.y));
    gl_Position = uMvp * vec4(aPosition, 0.0, 1.0);
}
)";

// Mode 0: texture times colour. Mode 1: a rounded rectangle of `uSize` pixels, antialiased.
const char* kQuadFragment = R"(#version 300 es
precision mediump float;
in highp vec2 vUv;
in vec2 vLocal;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform int uMode;
uniform vec2 uSize;
uniform float uRadius;
out vec4 fragColor;
void main() {
    vec4 c = uColor;
    if (uMode == 0) {
        c *= texture(uTexture, vUv);
    } else {
        vec2 h = 0.5 * uSize;
        vec2 q = abs(vLocal * uSize - h) - (h - vec2(uRadius));
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - uRadius;
        c.a *= clamp(0.5 - d, 0.0, 1.0);
    }
    if (c.a <= 0.0) discard;
    fragColor = c;
}
)";

// The UI's quads: the same two modes as above, with everything a quad needs in its vertices
// so that quads of one texture draw together. Vertex: position in pixels, uv, colour, the
// corner's place in the quad (0..1), the quad's size in pixels, corner radius and mode.
const char* kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec4 aShape;
uniform mat4 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
flat out vec4 vShape;
void main() {
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
    vShape = aShape;
    gl_Position = uScreen * vec4(aPosition, 0.0, 1.0);
}
)";

// The rounded shape is a signed distance in pixels, negative inside. For a 100 by 40 quad with
// radius 10, the centre gives q = (-40, -10) and d = -20, so it is fully covered; the outer corner
// gives q = (10, 10) and d = 4.1, so it is dropped. On the edge itself d = 0 leaves half the
// alpha.
const char* kUiFragment = R"(#version 300 es
precision mediump float;
in highp vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
flat in vec4 vShape;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec4 c = vColor;
    if (vShape.w < 0.5) {
        c *= texture(uTexture, vUv);
    } else {
        vec2 h = 0.5 * vShape.xy;
        float radius = vShape.z;
        vec2 q = abs(vLocal * vShape.xy - h) - (h - vec2(radius));
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
        c.a *= clamp(0.5 - d, 0.0, 1.0);
    }
    if (c.a <= 0.0) discard;
    fragColor = c;
}
)";


}  // namespace

// A height grid's uploaded mesh with the shape version it was built from. `seen` is set at each
// use and cleared at the end of the frame; an entry still unset at the next sweep is erased.
struct GlRenderer::GridMesh {
    unsigned long version = 0;
    GlMesh mesh;
    bool seen = true;
};

// The private constructor reports failure by throwing, and this turns that into a log line and a
// null pointer. The constructor being private is also why plain `new` stands here, as make_unique
// could not reach it.
std::unique_ptr<GlRenderer> GlRenderer::open(Engine& engine, Window& window) {
    try {
        return std::unique_ptr<GlRenderer>(new GlRenderer(engine, window));
    } catch (const std::exception& e) {
        engine.log().error(std::string(e.what()) + " (" + window.glVersion() + ")");
        return nullptr;
    }
}

GlRenderer::GlRenderer(Engine& engine, Window& window)
    : engine_(engine), window_(window) {
    meshProgram_ = std::make_unique<GlProgram>();
    quadProgram_ = std::make_unique<GlProgram>();
    uiProgram_ = std::make_unique<GlProgram>();
    std::string error;
    // The chain stops at the first program that fails, so `error` holds the log of that one.
    if (!meshProgram_->build(kMeshVertex, kMeshFragment, error) || !quadProgram_->build(kQuadVertex, kQuadFragment, error) ||
        !uiProgram_->build(kUiVertex, kUiFragment, error))
        throw std::runtime_error("the renderer's shaders do not build: " + error);
    textures_ = std::make_unique<TextureCache>(engine.log());
    text_ = std::make_unique<TextRaster>(engine.log());
    atlas_ = std::make_unique<TextureAtlas>();
    // Pictures and texts are given the same atlas, so that UI quads of both kinds can read one
    // page and be drawn together.
    textures_->useAtlas(atlas_.get());
    text_->useAtlas(atlas_.get());
    // drawMeshes looks these up with at(), which throws for a missing key, so a new primitive must
    // be listed here. HeightGrid and Model are left out because they get their meshes elsewhere.
    for (Primitive p : {Primitive::Box, Primitive::Sphere, Primitive::Cylinder, Primitive::Plane, Primitive::Capsule,
                        Primitive::Cone, Primitive::Blob})
        primitives_[int(p)] = std::make_unique<GlMesh>(buildPrimitive(p, drawnSegments(p)));
    models_ = std::make_unique<ModelLibrary>(engine.resources(), engine.log());
    // The batch is built on the model library, so the library has to exist first.
    staticBatch_ = std::make_unique<StaticBatch>(*models_);
    particles_ = std::make_unique<GlMesh>();

    const float quad[] = {0, 0, 1, 0, 0, 1, 1, 1};
    glGenVertexArrays(1, &quadVao_);
    glGenBuffers(1, &quadVbo_);
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindVertexArray(0);

    glGenVertexArrays(1, &uiVao_);
    glGenBuffers(1, &uiVbo_);
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    const int stride = kUiFloats * int(sizeof(float));
    const int sizes[] = {2, 2, 4, 2, 4};
    // The sizes must add up to kUiFloats and follow the layout locations of the UI vertex shader.
    // The offsets come out as 0, 2, 4, 8 and 10 floats in a vertex of 14, or 56 bytes.
    for (int a = 0, offset = 0; a < 5; offset += sizes[a++]) {
        glEnableVertexAttribArray(GLuint(a));
        glVertexAttribPointer(GLuint(a), sizes[a], GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(std::size_t(offset) * sizeof(float)));
    }
    glBindVertexArray(0);

    const unsigned char white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    // One texel is already a full mipmap chain, so the texture is complete under GL's default
    // filter and needs no parameters.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
}

// The meshes and programs held by members delete their GL objects after this body, so the context
// must still be current until destruction ends.
GlRenderer::~GlRenderer() {
    glDeleteBuffers(1, &uiVbo_);
    glDeleteVertexArrays(1, &uiVao_);
    glDeleteTextures(1, &white_);
    glDeleteBuffers(1, &quadVbo_);
    glDeleteVertexArrays(1, &quadVao_);
}

void GlRenderer::render() {
    stats_ = {};
    viewport_ = window_.drawableSize();
    glViewport(0, 0, GLsizei(viewport_.x), GLsizei(viewport_.y));
    glDisable(GL_CULL_FACE);
    // glClear writes depth only while the depth mask is on, so it must be set before the first
    // clear.
    glDepthMask(GL_TRUE);

    std::vector<Camera*>& cameras = cameras_;
    engine_.world().findObjectsOfType(cameras);
    std::erase_if(cameras, [](const Camera* c) { return !c->enabled(); });
    // Insertion keeps equal depths in creation order without stable_sort's buffer; a scene
    // has a camera or two.
    for (std::size_t i = 1; i < cameras.size(); ++i)
        for (std::size_t j = i; j > 0 && cameras[j]->depth < cameras[j - 1]->depth; --j)
            std::swap(cameras[j], cameras[j - 1]);
    // Without a camera nothing else would clear the window, and the canvases are still drawn.
    if (cameras.empty()) {
        glClearColor(0.12f, 0.13f, 0.15f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (std::size_t i = 0; i < cameras.size(); ++i) drawCamera(*cameras[i], i == 0);
    const int beforeUi = stats_.drawCalls;
    // Canvases anchored in the world go by the first camera, the enabled one with the lowest
    // depth.
    drawUi(cameras.empty() ? nullptr : cameras.front());
    stats_.uiCalls = stats_.drawCalls - beforeUi;

    // The sweep comes after all cameras, so a grid used by any of them survives. Entries are keyed
    // by address, so one left behind by a destroyed renderer could be mistaken for that of a new
    // object at the same place. A disabled renderer loses its grid too and has it built again when
    // it returns.
    for (auto it = grids_.begin(); it != grids_.end();) {
        if (!it->second->seen) it = grids_.erase(it);
        else (it++)->second->seen = false;
    }
    textures_->endFrame();
    text_->endFrame();
    atlas_->endFrame();
}

// The view is applied first and the projection second, matching the shaders' matrix times column
// vector. A window of no height falls back to aspect 1 to avoid dividing by zero. In an
// orthographic view of size 5 at 16:9, the half width is about 8.9 units.
Mat4 GlRenderer::viewProjection(const Camera& camera) const {
    const float aspect = viewport_.y > 0 ? viewport_.x / viewport_.y : 1;
    const Transform& t = camera.transform();
    const Mat4 projection = camera.orthographic
                                ? Mat4::orthographic(camera.orthographicSize * aspect, camera.orthographicSize,
                                                     camera.nearClip, camera.farClip)
                                : Mat4::perspective(camera.fieldOfView, aspect, camera.nearClip, camera.farClip);
    return projection * Mat4::view(t.position(), t.rotation());
}

// Later cameras clear only depth, so they draw over the picture of earlier ones without being
// hidden by its geometry. The sprite scale works out like this: a viewport 1080 pixels high gives
// about 935 pixels per unit at distance 1 with a 60 degree view, or 108 anywhere with an
// orthographic size of 5.
void GlRenderer::drawCamera(Camera& camera, bool first) {
    const Vec3 eye = camera.transform().position();
    const Mat4 viewProj = viewProjection(camera);
    if (first) {
        const Color b = camera.background;
        glClearColor(b.r, b.g, b.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    const int beforeMeshes = stats_.drawCalls;
    drawMeshes(viewProj, eye, camera);
    stats_.meshCalls += stats_.drawCalls - beforeMeshes;
    // Screen pixels per world unit at distance 1 (perspective) or anywhere (orthographic).
    const float pixelsPerUnit = camera.orthographic
                                    ? viewport_.y / (2 * std::max(camera.orthographicSize, 1e-4f))
                                    : viewport_.y / (2 * std::tan(camera.fieldOfView * kDegToRad * 0.5f));
    const int beforeSprites = stats_.drawCalls;
    drawSprites(viewProj, pixelsPerUnit, eye, camera);
    stats_.spriteCalls += stats_.drawCalls - beforeSprites;
}

// Returns the renderer's grid mesh, building it again only when shapeVersion() differs from the
// stored one. A change to heights or colours that leaves the version as it was does not show. The
// reference holds until the next rebuild or the sweep in render().
const GlMesh& GlRenderer::gridMesh(const MeshRenderer& m) {
    auto& slot = grids_[&m];
    if (!slot || slot->version != m.shapeVersion()) {
        slot = std::make_unique<GridMesh>();
        slot->version = m.shapeVersion();
        // Stored colours win over the `paintColors` callback, which runs only during a rebuild and
        // not every frame.
        const std::vector<Color> painted = m.colors.empty() && m.paintColors ? m.paintColors() : std::vector<Color>{};
        slot->mesh.upload(buildHeightGrid(m.columns, m.rows, m.cellSize, m.heights, m.colors.empty() ? painted : m.colors));
    }
    slot->seen = true;
    return slot->mesh;
}

// The entry is made before loading, so a model that cannot be read stays as null and is not tried
// again each frame. The meshes are held by pointer, so adding further models does not move those
// already returned.
const GlMesh* GlRenderer::modelMesh(const std::string& path) {
    auto [it, added] = modelMeshes_.try_emplace(path);
    if (added)
        if (const MeshGeometry* g = models_->geometry(path)) it->second = std::make_unique<GlMesh>(*g);
    return it->second.get();
}

// Uniforms go to the program in use, so useMeshProgram must have run before this.
void GlRenderer::drawMesh(const GlMesh& mesh, const Mat4& model, Color color, bool unlit) {
    glUniformMatrix4fv(meshProgram_->uniform("uModel"), 1, GL_FALSE, model.m);
    glUniform4f(meshProgram_->uniform("uColor"), color.r, color.g, color.b, color.a);
    glUniform1i(meshProgram_->uniform("uUnlit"), unlit ? 1 : 0);
    mesh.draw();
    stats_.drawCalls += 1;
    stats_.triangles += mesh.triangles();
}

void GlRenderer::useMeshProgram(const Mat4& viewProj, Vec3 eye, const Camera& camera) {
    Vec3 toLight = Vec3{-0.35f, 1.0f, -0.45f}.normalized();
    Color lightColor = Color::white();
    float ambient = 0.35f;
    // A disabled light counts as none: the default sun above is used, and no other light is looked
    // for.
    if (Light* l = engine_.world().findObjectOfType<Light>(); l && l->enabled()) {
        // The light's forward is the way it shines, while the shader wants the direction towards
        // it.
        toLight = -l->transform().forward();
        lightColor = {l->color.r * l->intensity, l->color.g * l->intensity, l->color.b * l->intensity};
        // The shader weighs the sun by 1 - ambient, so a value above 1 would make sunlight darken.
        // At 0.35, a surface facing up under a white sun straight overhead gets 0.35 + 0.65 = 1,
        // and one facing down gets 0.35 * 0.5 = 0.175.
        ambient = std::clamp(l->ambient, 0.0f, 1.0f);
    }
    meshProgram_->use();
    glUniformMatrix4fv(meshProgram_->uniform("uViewProj"), 1, GL_FALSE, viewProj.m);
    glUniform3f(meshProgram_->uniform("uToLight"), toLight.x, toLight.y, toLight.z);
    glUniform3f(meshProgram_->uniform("uLightColor"), lightColor.r, lightColor.g, lightColor.b);
    glUniform1f(meshProgram_->uniform("uAmbient"), ambient);
    glUniform3f(meshProgram_->uniform("uEye"), eye.x, eye.y, eye.z);
    // Fading to the background colour lets far meshes melt into what the first camera cleared the
    // window to.
    const Color fog = camera.background;
    glUniform3f(meshProgram_->uniform("uFogColor"), fog.r, fog.g, fog.b);
    const bool useFog = camera.fog && !camera.orthographic;
    // Equal ends switch the fog off in the shader. With 80 and 400, a point 240 away is half
    // fogged.
    glUniform2f(meshProgram_->uniform("uFog"), useFog ? camera.fogStart : 0, useFog ? camera.fogEnd : 0);
}

// Gathers everything first and draws afterwards, because the static batch must have all its
// members before its update, and translucent items need sorting. Opaque meshes come first and fill
// the depth buffer that the blended ones are tested against.
void GlRenderer::drawMeshes(const Mat4& viewProj, Vec3 eye, const Camera& camera) {
    using Item = MeshItem;
    std::vector<Item>& opaque = opaque_;
    std::vector<Item>& translucent = translucent_;
    opaque.clear();
    translucent.clear();
    engine_.world().findObjectsOfType(meshRenderers_);
    for (MeshRenderer* m : meshRenderers_) {
        if (!m->enabled()) continue;
        const Transform& t = m->transform();
        Vec3 position = t.position();
        Quat rotation = t.rotation();
        // A wheel's mesh takes its place from the vehicle's wheel pose instead of its own
        // transform. Without a vehicle above it, or with an index past the wheel count, it stays
        // where its transform puts it.
        if (m->vehicleWheel >= 0)
            if (const auto* v = m->gameObject().getComponentInParent<VehicleController>();
                v && m->vehicleWheel < v->wheelCount()) {
                const WheelPose pose = v->wheelPose(m->vehicleWheel);
                position = pose.position;
                // The mesh's local rotation is applied first, so a model turned to fit its axle
                // keeps that turn while the wheel spins and steers.
                rotation = pose.rotation * t.localRotation();
            }
        // The centre offset is scaled and rotated with the object, but not stretched by `size`,
        // which is multiplied in further inside. With a scale of 2, a centre of (0, 1, 0) lies 2
        // units up.
        const Mat4 placed = Mat4::trs(position, rotation, t.lossyScale()) * Mat4::translation(m->center);
        Item item{nullptr, placed, m->color, m->unlit, 0};
        if (m->primitive == Primitive::HeightGrid) {
            item.mesh = &gridMesh(*m);
        } else if (m->primitive == Primitive::Model) {
            item.mesh = modelMesh(m->model);
            if (!item.mesh) continue;
            item.model = placed * Mat4::scaling(m->size);
        } else {
            item.mesh = primitives_.at(int(m->primitive)).get();
            item.model = placed * Mat4::scaling(m->size);
        }
        item.color.a *= std::clamp(m->opacity, 0.0f, 1.0f);
        const bool seeThrough = StaticBatch::seeThrough(*m);
        // The batch's see-through mesh is drawn lit, so unlit see-through items must take the
        // ordinary path. Height grids and wheels also stay out, as they have their own mesh cache
        // and a moving pose.
        if (m->isStatic && m->primitive != Primitive::HeightGrid && m->vehicleWheel < 0 && !(seeThrough && m->unlit)) {
            staticBatch_->add(*m);
            continue;
        }
        item.distance = distance(position, eye);
        (seeThrough ? translucent : opaque).push_back(item);
    }
    // This has to follow the last add() of the pass and come before the batch's meshes are read
    // below.
    staticBatch_->update();
    const bool anyStatic =
        !staticBatch_->lit().empty() || !staticBatch_->unlit().empty() || !staticBatch_->seeThrough().empty();
    if (opaque.empty() && translucent.empty() && !anyStatic) return;

    useMeshProgram(viewProj, eye, camera);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    // Opaque items need no sorting, since the depth test settles which one shows.
    for (const Item& i : opaque) drawMesh(*i.mesh, i.model, i.color, i.unlit);
    // Identity and white mean the batch's vertices must already carry world positions and final
    // colours.
    if (!staticBatch_->lit().empty()) drawMesh(staticBatch_->lit(), Mat4::identity(), Color::white(), false);
    if (!staticBatch_->unlit().empty()) drawMesh(staticBatch_->unlit(), Mat4::identity(), Color::white(), true);
    // Far to near, without writing depth, so water shows what lies under it.
    std::sort(translucent.begin(), translucent.end(), [](const Item& a, const Item& b) { return a.distance > b.distance; });
    glEnable(GL_BLEND);
    // Alpha has its own factors so that blending keeps an opaque target opaque: half-transparent
    // over 1 gives 0.5 + 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // Static see-through scenery is mostly shadows on the ground: under everything else.
    if (!staticBatch_->seeThrough().empty())
        drawMesh(staticBatch_->seeThrough(), Mat4::identity(), Color::white(), false);
    for (const Item& i : translucent) drawMesh(*i.mesh, i.model, i.color, i.unlit);
    // Particles come last with blending on and depth writes off, so opaque meshes can hide them
    // while translucent ones cannot.
    drawParticles(camera);
    // Depth writing must be back on before the next camera, or its depth clear would do nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace eng
