// The renderer's world-space 2D: sprites, world texts, particles and their quads.
#include "engine/render/GlRenderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/render/GlMesh.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlTexture.h"
#include "engine/render/Mat4.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRaster.h"
#include "engine/render/TextureAtlas.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "engine/window/Window.h"

namespace eng {

void GlRenderer::drawParticles(const Camera& camera) {
    // Each particle a soft disc facing the camera: a fan from an opaque middle to a clear rim.
    constexpr int kRim = 6;
    const Vec3 right = camera.transform().right(), up = camera.transform().up();
    MeshGeometry& g = particleGeometry_;
    g.vertices.clear();
    g.indices.clear();
    engine_.world().findObjectsOfType(emitters_);
    for (ParticleEmitter* e : emitters_) {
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

void GlRenderer::spriteQuad(const Mat4& mvp, const TextureRegion& texture, Color color, bool flipX, bool flipY) {
    // As drawQuad does it: the quad's bottom edge reads the region's last row.
    float u0 = texture.u0, u1 = texture.u1, v0 = texture.v1, v1 = texture.v0;
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    Vec2 at[4], uv[4];
    int nearer = 0, farther = 0;  // corners before the near plane, beyond the far one
    for (int k = 0; k < 4; ++k) {
        const float x = float(k & 1), y = float(k >> 1);
        const Vec3 ndc = mvp.transformPoint({x, y, 0});
        nearer += ndc.z < -1;
        farther += ndc.z > 1;
        at[k] = {(ndc.x * 0.5f + 0.5f) * viewport_.x, (ndc.y * 0.5f + 0.5f) * viewport_.y};
        uv[k] = {u0 + (u1 - u0) * x, v0 + (v1 - v0) * y};
    }
    // Wholly outside the camera's depth range, as the GPU would clip it.
    if (nearer == 4 || farther == 4) return;
    uiCorners(at, uv, texture.id, color);
}

void GlRenderer::drawSprites(const Mat4& viewProj, float pixelsPerUnitAtOne, Vec3 eye, const Camera& camera) {
    using Item = SpriteItem;
    std::vector<Item>& items = spriteItems_;
    items.clear();
    engine_.world().findObjectsOfType(spriteRenderers_);
    for (SpriteRenderer* s : spriteRenderers_)
        if (s->enabled() && s->sprite) items.push_back({s, nullptr, s->sortingOrder, items.size()});
    engine_.world().findObjectsOfType(texts_);
    for (Text* t : texts_)
        if (t->enabled() && t->worldSpace) items.push_back({nullptr, t, 1 << 20, items.size()});
    if (items.empty()) return;
    // Equal orders keep the order they were gathered in, without stable_sort's buffer.
    std::sort(items.begin(), items.end(),
              [](const Item& a, const Item& b) { return a.order != b.order ? a.order < b.order : a.seq < b.seq; });

    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Seen flat, quads are placed in screen pixels and those in a row that read one texture
    // page draw in one call; seen in perspective, each is drawn on its own so that its texture
    // follows the perspective.
    const bool flat = camera.orthographic;
    auto quad = [&](const Mat4& mvp, const TextureRegion& tex, Color color, bool flipX, bool flipY) {
        if (flat) spriteQuad(mvp, tex, color, flipX, flipY);
        else drawQuad(mvp, &tex, color, flipX, flipY);
    };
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
            quad(viewProj * model, *tex, i.sprite->color, i.sprite->flipX, i.sprite->flipY);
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
            quad(viewProj * model, *tex, {1, 1, 1, text.color.a}, false, false);
        }
    }
    flushUi();
    glDisable(GL_BLEND);
}

}  // namespace eng
