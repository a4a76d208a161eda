// The renderer's UI pass: quads queued in hierarchy order and drawn in one call per texture run.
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

namespace {

Color mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

// Queues an axis-aligned rectangle, in pixels, as two triangles. Nothing reaches GL until flushUi,
// so draw order is queue order. A batch can hold just one texture, so a quad with another one
// sends the open batch first.
void GlRenderer::uiQuad(const Rect& r, unsigned texture, const float uv[4], Color c, float radius, float mode) {
    // Texture 0 means the quad reads none and never breaks a batch, and a batch without a texture
    // adopts the first that comes. Queuing textures 0, 5, 0, 5, 7 flushes once, before the 7.
    if (texture && uiTexture_ && texture != uiTexture_) flushUi();
    if (texture) uiTexture_ = texture;
    // Two triangles; uv[0..3] are u0, v at the bottom, u1, v at the top.
    const float corners[6][2] = {{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}};
    for (const auto& k : corners) {
        // Fourteen values in the order position, uv, colour, corner, size, radius, mode. uiCorners
        // writes the same layout, so a change here must be made there too.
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

// Takes corners already placed in pixels, so the quad may be rotated or skewed. Corner k has its x
// side in bit 0 and its y side in bit 1: 0 is bottom left, 1 bottom right, 2 top left, 3 top
// right. Batching follows the same rule as uiQuad.
void GlRenderer::uiCorners(const Vec2 (&at)[4], const Vec2 (&uv)[4], unsigned texture, Color c) {
    if (texture && uiTexture_ && texture != uiTexture_) flushUi();
    if (texture) uiTexture_ = texture;
    // The triangles 0-1-2 and 2-1-3 share the diagonal between corners 1 and 2.
    for (const int k : {0, 1, 2, 2, 1, 3}) {
        const float v[kUiFloats] = {at[k].x, at[k].y, uv[k].x, uv[k].y, c.r, c.g, c.b, c.a,
                                    float(k & 1), float(k >> 1), 0, 0, 0, 0};
        uiVertices_.insert(uiVertices_.end(), v, v + kUiFloats);
    }
}

// v1 is passed as the bottom because texture rows are stored top first.
void GlRenderer::uiImage(const Rect& r, const TextureRegion& texture, Color color) {
    const float uv[4] = {texture.u0, texture.v1, texture.u1, texture.v0};
    uiQuad(r, texture.id, uv, color, 0, 0);
}

void GlRenderer::uiRoundedRect(const Rect& r, float radius, Color color) {
    // The size test also protects the clamp below, whose upper bound must not fall under its lower
    // bound of 0.
    if (r.width <= 0 || r.height <= 0 || color.a <= 0) return;
    // Reads no texture, so it joins whichever batch is open.
    const float uv[4] = {0, 1, 1, 0};
    // The radius stops at half the shorter side: a 40 by 10 rectangle asked for 20 gets 5, which
    // makes a pill.
    uiQuad(r, 0, uv, color, std::clamp(radius, 0.0f, 0.5f * std::min(r.width, r.height)), 1);
}

// Draws everything queued in one call and leaves the queue empty. It sets no blend or depth state,
// so callers must flush while their own state is still in force.
void GlRenderer::flushUi() {
    if (uiVertices_.empty()) return;
    uiProgram_->use();
    const Mat4 screen = Mat4::ortho2d(viewport_.x, viewport_.y);
    glUniformMatrix4fv(uiProgram_->uniform("uScreen"), 1, GL_FALSE, screen.m);
    glActiveTexture(GL_TEXTURE0);
    // white_ is bound when no quad in the batch named a texture, as in a run of rounded
    // rectangles.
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
    // Clearing keeps the vector's capacity, so later batches can refill it without allocating.
    uiVertices_.clear();
    uiTexture_ = 0;
}

// Asks for the text at its final pixel size and draws the region unscaled, placed in the rectangle
// by its alignment. Text larger than the rectangle hangs over its edges, as nothing here clips it.
void GlRenderer::drawTextIn(const Rect& r, const Text& text, float scale) {
    const int pixelSize = std::max(1, int(std::lround(float(text.fontSize) * scale)));
    const TextureRegion* tex = text_->get(text.text, text.richText, text.color, pixelSize, int(std::ceil(r.width)), text.alignment,
                                     text.font.get());
    if (!tex) return;
    // Alignment counts across and then down: 5 gives column 2 and row 1, so right and middle.
    const int column = int(text.alignment) % 3, row = int(text.alignment) / 3;  // row 0 is the top
    const float w = float(tex->width), h = float(tex->height);
    const float x = column == 0 ? r.x : column == 1 ? r.x + (r.width - w) * 0.5f : r.x + r.width - w;
    // y grows upwards, so the top row adds the spare height: text 20 high in a 100 high rectangle
    // starts 80 above its bottom.
    const float y = row == 0 ? r.y + r.height - h : row == 1 ? r.y + (r.height - h) * 0.5f : r.y;
    // Whole pixels keep glyphs sharp.
    uiImage({std::round(x), std::round(y), w, h}, *tex, {1, 1, 1, text.color.a});
}

// Queues an object's parts from back to front: image, slider, then text, each covering the one
// before.
void GlRenderer::drawUiElement(const UiElement& e) {
    GameObject& o = *e.object;
    if (!o.activeInHierarchy()) return;
    const Rect& r = e.screen;
    Color tint = Color::white();
    // The tint reaches the Image alone. A button that can't be used shows its disabled colour even
    // while pressed.
    if (const Button* b = o.getComponent<Button>(); b && b->enabled())
        tint = !b->interactable ? b->disabledColor : b->pressed() ? b->pressedColor : b->normalColor;
    if (const Image* img = o.getComponent<Image>(); img && img->enabled()) {
        const Color c = mul(img->color, tint);
        // The rounded rectangle is for images with no sprite. If a sprite is set but yields no
        // region, nothing is drawn.
        if (SpriteRef s = img->activeSprite()) {
            if (const TextureRegion* tex = textures_->get(*s, {r.width, r.height}); tex && c.a > 0) uiImage(r, *tex, c);
        } else {
            uiRoundedRect(r, img->cornerRadius * e.scale, c);
        }
    }
    if (const Slider* s = o.getComponent<Slider>(); s && s->enabled() && o.transform().children().empty()) {
        // A slider built without parts of its own: track, fill and knob.
        const float t = std::clamp(s->normalizedValue(), 0.0f, 1.0f);
        // A height of 20 gives a track of 7 and a knob of 18. The minimum of 4 keeps a thin slider
        // visible.
        const float th = std::max(4.0f, r.height * 0.35f), knob = std::max(th * 1.8f, r.height * 0.9f);
        const Rect track{r.x, r.y + (r.height - th) * 0.5f, r.width, th};
        const Color dim = s->interactable ? Color::white() : Color{0.6f, 0.6f, 0.6f, 0.6f};
        uiRoundedRect(track, th * 0.5f, mul({0.08f, 0.1f, 0.14f, 0.55f}, dim));
        // At t = 0 the fill has no width and uiRoundedRect drops it.
        uiRoundedRect({track.x, track.y, track.width * t, th}, th * 0.5f, mul({1.0f, 0.67f, 0.16f, 1}, dim));
        // The knob's centre runs the full width of the track, so at either end half of it sticks
        // out.
        uiRoundedRect({r.x + r.width * t - knob * 0.5f, r.y + (r.height - knob) * 0.5f, knob, knob}, knob * 0.5f,
                        mul({0.98f, 0.98f, 0.96f, 1}, dim));
    }
    if (const Text* text = o.getComponent<Text>(); text && text->enabled() && !text->worldSpace)
        drawTextIn(r, *text, e.scale);
}

// Lays out the UI and draws its elements in layout order with the depth test off, so later ones
// cover earlier ones. Without a camera, toScreen stays unset.
void GlRenderer::drawUi(const Camera* camera) {
    WorldToScreen toScreen;
    // Held here and captured by reference, so the function is small enough to need no heap.
    const Mat4 viewProj = camera ? viewProjection(*camera) : Mat4::identity();
    if (camera) {
        toScreen = [&viewProj, size = viewport_](Vec3 world) -> std::optional<Vec2> {
            const Vec3 ndc = viewProj.transformPoint(world);
            // Just the depth range is tested: a point off to the side still gets a position, which
            // may lie outside the viewport.
            if (ndc.z < -1 || ndc.z > 1) return std::nullopt;
            return Vec2{(ndc.x * 0.5f + 0.5f) * size.x, (ndc.y * 0.5f + 0.5f) * size.y};
        };
    }
    layoutUi(engine_.world(), viewport_, toScreen, uiLayout_);
    const std::vector<UiElement>& elements = uiLayout_.elements;
    if (elements.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const UiElement& e : elements) drawUiElement(e);
    // The last batch is still queued here and needs blending on.
    flushUi();
    glDisable(GL_BLEND);
}

}  // namespace eng
