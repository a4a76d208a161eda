/*
 * Draws laid-out text on the CPU and keeps the result as a texture region for later frames. A
 * request is looked up by everything that shapes its pixels; on a miss the lines are rendered
 * piece by piece into one surface, which goes into the atlas or, failing that, a texture of its
 * own. Each hit renews the entry's frame stamp, which endFrame() uses to drop texts long unused. A
 * returned pointer leads into the map, so it must not be kept across frames.
 */
#include "engine/render/TextRaster.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/text/TextMetrics.h"

namespace eng {

namespace {

constexpr unsigned long kKeepFrames = 180;

unsigned pack(Color c) {
    // Adding 0.5 rounds to the nearest step: 0.5 becomes 128. Colours that round to the same bytes
    // share one entry.
    auto b = [](float v) { return unsigned(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return b(c.r) << 24 | b(c.g) << 16 | b(c.b) << 8 | b(c.a);
}

SDL_Color sdlColor(Color c) {
    auto b = [](float v) { return Uint8(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

}  // namespace

TextRaster::~TextRaster() {
    for (auto& [key, e] : textures_) destroyTexture(e.texture);
}

const TextureRegion* TextRaster::get(const std::string& text, bool rich, Color color, int pixelSize, int maxWidth,
                                 TextAlign align, const Font* face) {
    if (text.empty() || pixelSize <= 0) return nullptr;
    pixelSize = std::min(pixelSize, 512);
    // Alpha is fixed before the key is made, so a text that fades keeps using one texture.
    color.a = 1;
    const int column = int(align) % 3;  // 0 left, 1 centre, 2 right
    const std::string_view facePath = face ? std::string_view(face->path) : std::string_view();
    const std::tuple<std::string_view, bool, unsigned, int, int, int, std::string_view> key{
        text, rich, pack(color), pixelSize, maxWidth, column, facePath};
    if (auto it = textures_.find(key); it != textures_.end()) {
        Entry& e = it->second;
        // A text in the atlas must be asked for again each time, since its page may have been
        // emptied; one with its own texture needs no such check.
        const TextureRegion* inAtlas = e.slot && atlas_ ? atlas_->find(*e.slot) : nullptr;
        if (!e.slot || inAtlas) {
            e.lastUsed = frame_;
            return e.region.id ? &e.region : nullptr;
        }
        textures_.erase(it);  // its atlas page was emptied: drawn again below
    }
    TTF_Font* f = fonts_.font(face, pixelSize);
    const std::optional<TextLayout> laid = fonts_.layout(text, rich, color, pixelSize, maxWidth, face, centredText(align));
    // Nothing is stored here, so the next request tries again.
    if (!f || !laid) return nullptr;

    const int width = std::max(1, laid->width);
    const int height = std::max(1, laid->height);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!target) return nullptr;
    SDL_FillRect(target, nullptr, 0);
    for (std::size_t li = 0; li < laid->lines.size(); ++li) {
        const TextLine& line = laid->lines[li];
        // For a width of 100 and a line of 40, the line starts at 0, 30 or 60.
        int x = column == 0 ? 0 : column == 1 ? (width - line.width) / 2 : width - line.width;
        // Each piece is one colour, rendered whole so that kerning holds within it.
        for (const TextPiece& piece : line.pieces) {
            if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, piece.text.c_str(), sdlColor(piece.color))) {
                // Copies the pixels with their alpha as they are; blending them onto the clear
                // surface would leave its alpha out of the result.
                SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
                SDL_Rect dst{x, int(li) * laid->lineSkip, s->w, s->h};
                SDL_BlitSurface(s, nullptr, target, &dst);
                x += s->w;
                SDL_FreeSurface(s);
            }
        }
    }
    Entry e;
    e.lastUsed = frame_;
    if (atlas_) e.slot = atlas_->place(target);
    if (e.slot) {
        e.region = e.slot->region;
    } else {
        // A texture of its own is used whole, so its coordinates run from 0 to 1.
        e.texture = uploadSurface(target);
        e.region = {e.texture.id, e.texture.width, e.texture.height, 0, 0, 1, 1};
    }
    SDL_FreeSurface(target);
    // The key now takes its own copies of the strings, because the views used for the lookup last
    // only as long as the caller's text and font.
    auto it = textures_.emplace(Key{text, rich, pack(color), pixelSize, maxWidth, column, std::string(facePath)}, e).first;
    return it->second.region.id ? &it->second.region : nullptr;
}

void TextRaster::endFrame() {
    ++frame_;
    evictUnusedTextures(textures_, frame_, kKeepFrames);
}

}  // namespace eng
