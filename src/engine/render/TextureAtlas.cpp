/*
 * Packs RGBA images into large GL textures and hands out slots that stay usable until their page
 * is emptied. A placement looks for room on the existing pages, then on a new page, then on the
 * page used longest ago, and uploads the image with its border there. Lookups and uploads stamp
 * the page with the current frame number, and that stamp keeps it from being emptied before
 * endFrame() moves the number on. Creating, filling and deleting pages all need the GL context to
 * be current.
 */
#include "engine/render/TextureAtlas.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace eng {

TextureAtlas::TextureAtlas(int pageSize, int maxPages, int maxImageWidth, int maxImageHeight)
    : pageSize_(pageSize), maxPages_(maxPages), maxWidth_(maxImageWidth), maxHeight_(maxImageHeight) {}

TextureAtlas::~TextureAtlas() {
    for (Page& p : pages_)
        if (p.id) glDeleteTextures(1, &p.id);
}

std::optional<std::pair<int, int>> TextureAtlas::fit(Page& page, int w, int h) {
    // The lowest shelf that is tall enough without wasting more than half its height.
    Shelf* best = nullptr;
    // With h = 20, shelves from 20 to 40 rows high qualify; one of 41 is passed over. Among equal
    // heights the first one wins.
    for (Shelf& s : page.shelves)
        if (s.height >= h && s.height <= h * 2 && pageSize_ - s.x >= w && (!best || s.height < best->height)) best = &s;
    if (!best) {
        // A shelf keeps the height of the image that opened it, so a new one needs h free rows
        // below the last. The width test matters here because a new shelf starts empty at x = 0.
        if (pageSize_ - page.top < h || w > pageSize_) return std::nullopt;
        page.shelves.push_back({page.top, h, 0});
        page.top += h;
        best = &page.shelves.back();
    }
    const std::pair<int, int> at{best->x, best->y};
    best->x += w;
    return at;
}

void TextureAtlas::clear(Page& page) {
    page.shelves.clear();
    page.top = 0;
    // Only the bookkeeping is reset; the old pixels stay in the texture until overwritten. The new
    // generation makes find() turn down slots handed out earlier.
    ++page.generation;
}

std::optional<TextureAtlas::Slot> TextureAtlas::place(SDL_Surface* surface) {
    if (!surface || surface->w <= 0 || surface->h <= 0 || surface->w > maxWidth_ || surface->h > maxHeight_) return std::nullopt;
    // RGBA32 means the bytes R, G, B, A in memory order on any machine, which is what GL_RGBA with
    // GL_UNSIGNED_BYTE reads.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return std::nullopt;
    auto slot = place(static_cast<const unsigned char*>(rgba->pixels), rgba->w, rgba->h, rgba->pitch);
    SDL_FreeSurface(rgba);
    return slot;
}

std::optional<TextureAtlas::Slot> TextureAtlas::place(const unsigned char* rgba, int width, int height, int pitch) {
    if (!rgba || width <= 0 || height <= 0 || width > maxWidth_ || height > maxHeight_) return std::nullopt;
    // One border pixel on each side, so a 64 x 32 image takes 66 x 34 on the page.
    const int w = width + 2, h = height + 2;
    std::optional<std::pair<int, int>> at;
    int index = -1;
    for (std::size_t i = 0; i < pages_.size() && !at; ++i)
        if ((at = fit(pages_[i], w, h))) index = int(i);
    if (!at && int(pages_.size()) < maxPages_) {
        Page p;
        glGenTextures(1, &p.id);
        glBindTexture(GL_TEXTURE_2D, p.id);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pageSize_, pageSize_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // GL's default minifying filter expects mipmaps; with level 0 alone the texture would be
        // incomplete and could not be sampled properly.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        pages_.push_back(p);
        index = int(pages_.size()) - 1;
        at = fit(pages_.back(), w, h);
    }
    if (!at) {
        // Every page full: empty the one drawn longest ago, unless this frame draws from it.
        auto oldest = std::min_element(pages_.begin(), pages_.end(),
                                       [](const Page& a, const Page& b) { return a.lastUsed < b.lastUsed; });
        // frame_ starts at 1 and a page's lastUsed at 0, so a page that has received no image yet
        // can be chosen. The list is empty when maxPages_ is 0.
        if (oldest == pages_.end() || oldest->lastUsed >= frame_) return std::nullopt;
        clear(*oldest);
        index = int(oldest - pages_.begin());
        at = fit(*oldest, w, h);
        if (!at) return std::nullopt;
    }

    // The image with its edge pixels repeated one pixel outwards.
    std::vector<std::uint32_t> pixels(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y) {
        // For height 3 the five output rows read source rows 0, 0, 1, 2, 2. The corners follow
        // from this, as the side pixels are copied from the row just written.
        const int sy = std::clamp(y - 1, 0, height - 1);
        const unsigned char* row = rgba + std::ptrdiff_t(sy) * pitch;
        std::uint32_t* out = &pixels[std::size_t(y) * std::size_t(w)];
        std::memcpy(out + 1, row, std::size_t(width) * 4);
        out[0] = out[1];
        out[w - 1] = out[w - 2];
    }
    Page& page = pages_[std::size_t(index)];
    glBindTexture(GL_TEXTURE_2D, page.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, at->first, at->second, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    page.lastUsed = frame_;

    Slot slot;
    slot.page = index;
    slot.generation = page.generation;
    const float size = float(pageSize_);
    // The region leaves the border out: a 64-pixel-wide image placed at x = 0 on a 2048 page has
    // u0 = 1/2048 and u1 = 65/2048.
    slot.region = {page.id,
                   width,
                   height,
                   float(at->first + 1) / size,
                   float(at->second + 1) / size,
                   float(at->first + 1 + width) / size,
                   float(at->second + 1 + height) / size};
    return slot;
}

const TextureRegion* TextureAtlas::find(const Slot& slot) {
    if (slot.page < 0 || slot.page >= int(pages_.size())) return nullptr;
    Page& page = pages_[std::size_t(slot.page)];
    if (page.generation != slot.generation) return nullptr;
    page.lastUsed = frame_;
    // This points into the caller's slot, so it lives no longer than that slot does.
    return &slot.region;
}

}  // namespace eng
