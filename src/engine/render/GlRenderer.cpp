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
constexpr int kUiFloats = 14;  // per vertex

Color mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

struct GlRenderer::GridMesh {
    unsigned long version = 0;
    GlMesh mesh;
    bool seen = true;
};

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
    if (!meshProgram_->build(kMeshVertex, kMeshFragment, error) || !quadProgram_->build(kQuadVertex, kQuadFragment, error) ||
        !uiProgram_->build(kUiVertex, kUiFragment, error))
        throw std::runtime_error("the renderer's shaders do not build: " + error);
    textures_ = std::make_unique<TextureCache>(engine.log());
    text_ = std::make_unique<TextRaster>(engine.log());
    atlas_ = std::make_unique<TextureAtlas>();
    textures_->useAtlas(atlas_.get());
    text_->useAtlas(atlas_.get());
    for (Primitive p : {Primitive::Box, Primitive::Sphere, Primitive::Cylinder, Primitive::Plane, Primitive::Capsule,
                        Primitive::Cone, Primitive::Blob})
        primitives_[int(p)] = std::make_unique<GlMesh>(buildPrimitive(p, drawnSegments(p)));
    models_ = std::make_unique<ModelLibrary>(engine.resources(), engine.log());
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
    for (int a = 0, offset = 0; a < 5; offset += sizes[a++]) {
        glEnableVertexAttribArray(GLuint(a));
        glVertexAttribPointer(GLuint(a), sizes[a], GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(std::size_t(offset) * sizeof(float)));
    }
    glBindVertexArray(0);

    const unsigned char white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
}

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
    glDepthMask(GL_TRUE);

    std::vector<Camera*> cameras;
    for (Camera* c : engine_.world().findObjectsOfType<Camera>())
        if (c->enabled()) cameras.push_back(c);
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    if (cameras.empty()) {
        glClearColor(0.12f, 0.13f, 0.15f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (std::size_t i = 0; i < cameras.size(); ++i) drawCamera(*cameras[i], i == 0);
    const int beforeUi = stats_.drawCalls;
    drawUi();
    stats_.uiCalls = stats_.drawCalls - beforeUi;

    for (auto it = grids_.begin(); it != grids_.end();) {
        if (!it->second->seen) it = grids_.erase(it);
        else (it++)->second->seen = false;
    }
    textures_->endFrame();
    text_->endFrame();
    atlas_->endFrame();
}

void GlRenderer::drawCamera(Camera& camera, bool first) {
    const float aspect = viewport_.y > 0 ? viewport_.x / viewport_.y : 1;
    const Transform& t = camera.transform();
    const Vec3 eye = t.position();
    const Mat4 projection = camera.orthographic
                                ? Mat4::orthographic(camera.orthographicSize * aspect, camera.orthographicSize,
                                                     camera.nearClip, camera.farClip)
                                : Mat4::perspective(camera.fieldOfView, aspect, camera.nearClip, camera.farClip);
    const Mat4 viewProj = projection * Mat4::view(eye, t.rotation());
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

const GlMesh& GlRenderer::gridMesh(const MeshRenderer& m) {
    auto& slot = grids_[&m];
    if (!slot || slot->version != m.shapeVersion()) {
        slot = std::make_unique<GridMesh>();
        slot->version = m.shapeVersion();
        const std::vector<Color> painted = m.colors.empty() && m.paintColors ? m.paintColors() : std::vector<Color>{};
        slot->mesh.upload(buildHeightGrid(m.columns, m.rows, m.cellSize, m.heights, m.colors.empty() ? painted : m.colors));
    }
    slot->seen = true;
    return slot->mesh;
}

const GlMesh* GlRenderer::modelMesh(const std::string& path) {
    auto [it, added] = modelMeshes_.try_emplace(path);
    if (added)
        if (const MeshGeometry* g = models_->geometry(path)) it->second = std::make_unique<GlMesh>(*g);
    return it->second.get();
}

void GlRenderer::drawMesh(const GlMesh& mesh, const Mat4& model, Color color, bool unlit) {
    glUniformMatrix4fv(meshProgram_->uniform("uModel"), 1, GL_FALSE, model.m);
    glUniform4f(meshProgram_->uniform("uColor"), color.r, color.g, color.b, color.a);
    glUniform1i(meshProgram_->uniform("uUnlit"), unlit ? 1 : 0);
    mesh.draw();
    stats_.drawCalls += 1;
    stats_.triangles += mesh.triangles();
}

void GlRenderer::drawMeshes(const Mat4& viewProj, Vec3 eye, const Camera& camera) {
    struct Item {
        const GlMesh* mesh;
        Mat4 model;
        Color color;
        bool unlit;
        float distance;
    };
    std::vector<Item> opaque, translucent;
    for (MeshRenderer* m : engine_.world().findObjectsOfType<MeshRenderer>()) {
        if (!m->enabled()) continue;
        const Transform& t = m->transform();
        Vec3 position = t.position();
        Quat rotation = t.rotation();
        if (m->vehicleWheel >= 0)
            if (const auto* v = m->gameObject().getComponentInParent<VehicleController>();
                v && m->vehicleWheel < v->wheelCount()) {
                const WheelPose pose = v->wheelPose(m->vehicleWheel);
                position = pose.position;
                rotation = pose.rotation * t.localRotation();
            }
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
        if (m->isStatic && m->primitive != Primitive::HeightGrid && m->vehicleWheel < 0 && !(seeThrough && m->unlit)) {
            staticBatch_->add(*m);
            continue;
        }
        item.distance = distance(position, eye);
        (seeThrough ? translucent : opaque).push_back(item);
    }
    staticBatch_->update();
    const bool anyStatic =
        !staticBatch_->lit().empty() || !staticBatch_->unlit().empty() || !staticBatch_->seeThrough().empty();
    if (opaque.empty() && translucent.empty() && !anyStatic) return;

    Vec3 toLight = Vec3{-0.35f, 1.0f, -0.45f}.normalized();
    Color lightColor = Color::white();
    float ambient = 0.35f;
    if (Light* l = engine_.world().findObjectOfType<Light>(); l && l->enabled()) {
        toLight = -l->transform().forward();
        lightColor = {l->color.r * l->intensity, l->color.g * l->intensity, l->color.b * l->intensity};
        ambient = std::clamp(l->ambient, 0.0f, 1.0f);
    }
    meshProgram_->use();
    glUniformMatrix4fv(meshProgram_->uniform("uViewProj"), 1, GL_FALSE, viewProj.m);
    glUniform3f(meshProgram_->uniform("uToLight"), toLight.x, toLight.y, toLight.z);
    glUniform3f(meshProgram_->uniform("uLightColor"), lightColor.r, lightColor.g, lightColor.b);
    glUniform1f(meshProgram_->uniform("uAmbient"), ambient);
    glUniform3f(meshProgram_->uniform("uEye"), eye.x, eye.y, eye.z);
    const Color fog = camera.background;
    glUniform3f(meshProgram_->uniform("uFogColor"), fog.r, fog.g, fog.b);
    const bool useFog = camera.fog && !camera.orthographic;
    glUniform2f(meshProgram_->uniform("uFog"), useFog ? camera.fogStart : 0, useFog ? camera.fogEnd : 0);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    for (const Item& i : opaque) drawMesh(*i.mesh, i.model, i.color, i.unlit);
    if (!staticBatch_->lit().empty()) drawMesh(staticBatch_->lit(), Mat4::identity(), Color::white(), false);
    if (!staticBatch_->unlit().empty()) drawMesh(staticBatch_->unlit(), Mat4::identity(), Color::white(), true);
    // Far to near, without writing depth, so water shows what lies under it.
    std::sort(translucent.begin(), translucent.end(), [](const Item& a, const Item& b) { return a.distance > b.distance; });
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // Static see-through scenery is mostly shadows on the ground: under everything else.
    if (!staticBatch_->seeThrough().empty())
        drawMesh(staticBatch_->seeThrough(), Mat4::identity(), Color::white(), false);
    for (const Item& i : translucent) drawMesh(*i.mesh, i.model, i.color, i.unlit);
    drawParticles(camera);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void GlRenderer::drawParticles(const Camera& camera) {
    // Each particle a soft disc facing the camera: a fan from an opaque middle to a clear rim.
    constexpr int kRim = 6;
    const Vec3 right = camera.transform().right(), up = camera.transform().up();
    MeshGeometry g;
    for (ParticleEmitter* e : engine_.world().findObjectsOfType<ParticleEmitter>()) {
        if (!e->enabled()) continue;
        for (const ParticleEmitter::Particle& p : e->particles()) {
            const float t = std::clamp(e->progress(p), 0.0f, 1.0f);
            const float radius = 0.5f * (e->startSize + (e->endSize - e->startSize) * t);
            Color middle = e->color;
            middle.a *= 1.0f - t;
            Color rim = middle;
            rim.a = 0;
            const auto base = static_cast<std::uint32_t>(g.vertices.size());
            g.vertices.push_back({p.position, -camera.transform().forward(), middle});
            for (int k = 0; k < kRim; ++k) {
                const float a = 2 * kPi * float(k) / kRim;
                g.vertices.push_back({p.position + (right * std::cos(a) + up * std::sin(a)) * radius,
                                      -camera.transform().forward(), rim});
            }
            for (int k = 0; k < kRim; ++k)
                g.indices.insert(g.indices.end(), {base, base + 1 + std::uint32_t(k), base + 1 + std::uint32_t((k + 1) % kRim)});
        }
    }
    if (g.indices.empty()) return;
    particles_->upload(g);
    drawMesh(*particles_, Mat4::identity(), Color::white(), true);
}

void GlRenderer::drawQuad(const Mat4& mvp, const TextureRegion* texture, Color color, bool flipX, bool flipY) {
    quadProgram_->use();
    glUniformMatrix4fv(quadProgram_->uniform("uMvp"), 1, GL_FALSE, mvp.m);
    // Texture rows are stored top first: the quad's bottom edge reads the region's last row.
    const TextureRegion whole;
    const TextureRegion& r = texture ? *texture : whole;
    float u0 = r.u0, u1 = r.u1, v0 = r.v1, v1 = r.v0;
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    glUniform4f(quadProgram_->uniform("uUv"), u0, v0, u1, v1);
    glUniform4f(quadProgram_->uniform("uColor"), color.r, color.g, color.b, color.a);
    glUniform1i(quadProgram_->uniform("uMode"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture ? texture->id : white_);
    glUniform1i(quadProgram_->uniform("uTexture"), 0);
    glBindVertexArray(quadVao_);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(0);
    stats_.drawCalls += 1;
    stats_.triangles += 2;
}

void GlRenderer::uiQuad(const Rect& r, unsigned texture, const float uv[4], Color c, float radius, float mode) {
    if (texture && uiTexture_ && texture != uiTexture_) flushUi();
    if (texture) uiTexture_ = texture;
    // Two triangles; uv[0..3] are u0, v at the bottom, u1, v at the top.
    const float corners[6][2] = {{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}};
    for (const auto& k : corners) {
        const float v[kUiFloats] = {r.x + k[0] * r.width,
                                    r.y + k[1] * r.height,
                                    k[0] ? uv[2] : uv[0],
                                    k[1] ? uv[3] : uv[1],
                                    c.r,
                                    c.g,
                                    c.b,
                                    c.a,
                                    k[0],
                                    k[1],
                                    r.width,
                                    r.height,
                                    radius,
                                    mode};
        uiVertices_.insert(uiVertices_.end(), v, v + kUiFloats);
    }
}

void GlRenderer::uiImage(const Rect& r, const TextureRegion& texture, Color color) {
    const float uv[4] = {texture.u0, texture.v1, texture.u1, texture.v0};
    uiQuad(r, texture.id, uv, color, 0, 0);
}

void GlRenderer::uiRoundedRect(const Rect& r, float radius, Color color) {
    if (r.width <= 0 || r.height <= 0 || color.a <= 0) return;
    // Reads no texture, so it joins whichever batch is open.
    const float uv[4] = {0, 1, 1, 0};
    uiQuad(r, 0, uv, color, std::clamp(radius, 0.0f, 0.5f * std::min(r.width, r.height)), 1);
}

void GlRenderer::flushUi() {
    if (uiVertices_.empty()) return;
    uiProgram_->use();
    const Mat4 screen = Mat4::ortho2d(viewport_.x, viewport_.y);
    glUniformMatrix4fv(uiProgram_->uniform("uScreen"), 1, GL_FALSE, screen.m);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, uiTexture_ ? uiTexture_ : white_);
    glUniform1i(uiProgram_->uniform("uTexture"), 0);
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(uiVertices_.size() * sizeof(float)), uiVertices_.data(), GL_STREAM_DRAW);
    const int vertices = int(uiVertices_.size()) / kUiFloats;
    glDrawArrays(GL_TRIANGLES, 0, vertices);
    glBindVertexArray(0);
    stats_.drawCalls += 1;
    stats_.triangles += vertices / 3;
    uiVertices_.clear();
    uiTexture_ = 0;
}

void GlRenderer::drawSprites(const Mat4& viewProj, float pixelsPerUnitAtOne, Vec3 eye, const Camera& camera) {
    struct Item {
        SpriteRenderer* sprite;
        Text* text;
        int order;
    };
    std::vector<Item> items;
    for (SpriteRenderer* s : engine_.world().findObjectsOfType<SpriteRenderer>())
        if (s->enabled() && s->sprite) items.push_back({s, nullptr, s->sortingOrder});
    for (Text* t : engine_.world().findObjectsOfType<Text>())
        if (t->enabled() && t->worldSpace) items.push_back({nullptr, t, 1 << 20});
    if (items.empty()) return;
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.order < b.order; });

    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Item& i : items) {
        const Transform& t = i.sprite ? i.sprite->transform() : i.text->transform();
        const Vec3 scale = t.lossyScale();
        const float dist = camera.orthographic ? 1.0f : std::max(distance(t.position(), eye), 1e-3f);
        const float screenPerUnit = pixelsPerUnitAtOne / dist;
        if (i.sprite) {
            const Sprite& sprite = *i.sprite->sprite;
            const Vec2 natural = textures_->naturalSize(sprite);
            const float ppu = i.sprite->pixelsPerUnit > 0 ? i.sprite->pixelsPerUnit : 100;
            const Vec2 world{natural.x / ppu, natural.y / ppu};
            const Vec2 onScreen{world.x * std::fabs(scale.x) * screenPerUnit, world.y * std::fabs(scale.y) * screenPerUnit};
            const TextureRegion* tex = textures_->get(sprite, onScreen);
            if (!tex) continue;
            const Mat4 model = Mat4::trs(t.position(), t.rotation(), scale) * Mat4::scaling({world.x, world.y, 1}) *
                               Mat4::translation({-0.5f, -0.5f, 0});
            drawQuad(viewProj * model, tex, i.sprite->color, i.sprite->flipX, i.sprite->flipY);
        } else {
            // A world text's font size is in hundredths of a unit, like a sprite's pixels.
            const Text& text = *i.text;
            const int pixelSize = std::max(1, int(std::lround(text.fontSize * 0.01f * std::fabs(scale.y) * screenPerUnit)));
            const TextureRegion* tex = text_->get(text.text, text.richText, text.color, pixelSize, 0, text.alignment, text.font.get());
            if (!tex) continue;
            const float unitsPerPixel = 0.01f * float(text.fontSize) / float(pixelSize);
            const Vec2 world{tex->width * unitsPerPixel, tex->height * unitsPerPixel};
            const Mat4 model = Mat4::trs(t.position(), t.rotation(), scale) * Mat4::scaling({world.x, world.y, 1}) *
                               Mat4::translation({-0.5f, -0.5f, 0});
            drawQuad(viewProj * model, tex, {1, 1, 1, text.color.a});
        }
    }
    glDisable(GL_BLEND);
}

void GlRenderer::drawTextIn(const Rect& r, const Text& text, float scale) {
    const int pixelSize = std::max(1, int(std::lround(float(text.fontSize) * scale)));
    const TextureRegion* tex = text_->get(text.text, text.richText, text.color, pixelSize, int(std::ceil(r.width)), text.alignment,
                                     text.font.get());
    if (!tex) return;
    const int column = int(text.alignment) % 3, row = int(text.alignment) / 3;  // row 0 is the top
    const float w = float(tex->width), h = float(tex->height);
    const float x = column == 0 ? r.x : column == 1 ? r.x + (r.width - w) * 0.5f : r.x + r.width - w;
    const float y = row == 0 ? r.y + r.height - h : row == 1 ? r.y + (r.height - h) * 0.5f : r.y;
    // Whole pixels keep glyphs sharp.
    uiImage({std::round(x), std::round(y), w, h}, *tex, {1, 1, 1, text.color.a});
}

void GlRenderer::drawUiElement(const UiElement& e) {
    GameObject& o = *e.object;
    if (!o.activeInHierarchy()) return;
    const Rect& r = e.screen;
    Color tint = Color::white();
    if (const Button* b = o.getComponent<Button>(); b && b->enabled())
        tint = !b->interactable ? b->disabledColor : b->pressed() ? b->pressedColor : b->normalColor;
    if (const Image* img = o.getComponent<Image>(); img && img->enabled()) {
        const Color c = mul(img->color, tint);
        if (SpriteRef s = img->activeSprite()) {
            if (const TextureRegion* tex = textures_->get(*s, {r.width, r.height}); tex && c.a > 0) uiImage(r, *tex, c);
        } else {
            uiRoundedRect(r, img->cornerRadius * e.scale, c);
        }
    }
    if (const Slider* s = o.getComponent<Slider>(); s && s->enabled() && o.transform().children().empty()) {
        // A slider built without parts of its own: track, fill and knob.
        const float t = std::clamp(s->normalizedValue(), 0.0f, 1.0f);
        const float th = std::max(4.0f, r.height * 0.35f), knob = std::max(th * 1.8f, r.height * 0.9f);
        const Rect track{r.x, r.y + (r.height - th) * 0.5f, r.width, th};
        const Color dim = s->interactable ? Color::white() : Color{0.6f, 0.6f, 0.6f, 0.6f};
        uiRoundedRect(track, th * 0.5f, mul({0.08f, 0.1f, 0.14f, 0.55f}, dim));
        uiRoundedRect({track.x, track.y, track.width * t, th}, th * 0.5f, mul({1.0f, 0.67f, 0.16f, 1}, dim));
        uiRoundedRect({r.x + r.width * t - knob * 0.5f, r.y + (r.height - knob) * 0.5f, knob, knob}, knob * 0.5f,
                        mul({0.98f, 0.98f, 0.96f, 1}, dim));
    }
    if (const Text* text = o.getComponent<Text>(); text && text->enabled() && !text->worldSpace)
        drawTextIn(r, *text, e.scale);
}

void GlRenderer::drawUi() {
    const auto elements = layoutUi(engine_.world(), viewport_);
    if (elements.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const UiElement& e : elements) drawUiElement(e);
    flushUi();
    glDisable(GL_BLEND);
}

}  // namespace eng
