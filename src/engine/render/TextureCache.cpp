/*
 * Finds or loads the GL region for a sprite, keyed by its file and, for an SVG, by a rounded
 * drawing size. A loaded image goes to the atlas if one is set and has room, otherwise to a
 * texture of its own. An atlas may empty a page at any placement, so entries held there are
 * checked again on each request and reloaded if lost. Each request stamps its entry with the frame
 * count that endFrame() advances and uses for eviction.
 */
#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"

namespace eng {

namespace {

constexpr unsigned long kKeepFrames = 180;
constexpr int kMaxSide = 4096;

bool isSvg(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return ext == ".svg";
}

// Sizes step by 1/8 of an octave, so a tween or a resize makes few textures.
int bucket(float pixels) {
    if (pixels <= 8) return 8;
    // 100 and 105 pixels both round up to 2^6.75, about 107.6, and so share a 108-pixel raster.
    const float step = std::exp2(std::ceil(std::log2(pixels) * 8.0f) / 8.0f);
    return std::min(kMaxSide, int(std::ceil(step)));
}

}  // namespace

TextureCache::~TextureCache() {
    for (auto& [key, e] : textures_) destroyTexture(e.texture);
}

Vec2 TextureCache::naturalSize(const Sprite& sprite) {
    const std::string file = sprite.file.string();
    if (auto it = natural_.find(file); it != natural_.end()) return it->second;
    Vec2 size{sprite.width, sprite.height};
    if (SDL_Surface* s = IMG_Load(file.c_str())) {
        size = {float(s->w), float(s->h)};
        SDL_FreeSurface(s);
    }
    // Measuring decodes the whole image, so the result is kept, even the fallback for an
    // unreadable file.
    natural_[file] = size;
    return size;
}

const TextureRegion* TextureCache::get(const Sprite& sprite, Vec2 pixels) {
    const std::string& file = sprite.file.native();
    // A file that failed once is not tried again at any size, which also keeps the error from
    // being logged every frame.
    if (failed_.find(file) != failed_.end()) return nullptr;
    const bool svg = isSvg(sprite.file);
    // Bitmaps use 0, 0 and so have one entry whatever size they are drawn at. The key only views
    // the sprite's path; an owning Key is built on insertion.
    const std::tuple<std::string_view, int, int> key =
        svg ? std::tuple<std::string_view, int, int>{file, bucket(std::fabs(pixels.x)), bucket(std::fabs(pixels.y))}
            : std::tuple<std::string_view, int, int>{file, 0, 0};
    auto it = textures_.find(key);
    if (it != textures_.end() && it->second.slot) {
        // Still in the atlas, or read again below.
        if (const TextureRegion* r = atlas_ ? atlas_->find(*it->second.slot) : nullptr) it->second.region = *r;
        else {
            // An entry with a slot has no texture of its own to destroy, so erasing it is enough.
            textures_.erase(it);
            it = textures_.end();
        }
    }
    if (it == textures_.end()) {
        SDL_Surface* surface = nullptr;
        if (svg) {
            if (SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb")) {
                surface = IMG_LoadSizedSVG_RW(rw, std::get<1>(key), std::get<2>(key));
                // IMG_LoadSizedSVG_RW leaves the stream open, so it is closed here whether or not
                // the load worked.
                SDL_RWclose(rw);
            }
        } else {
            surface = IMG_Load(file.c_str());
        }
        if (!surface) {
            log_.error("Sprite could not be read: " + sprite.path + " (" + IMG_GetError() + ")");
            failed_[file] = true;
            return nullptr;
        }
        Entry e;
        e.lastUsed = frame_;
        if (atlas_) e.slot = atlas_->place(surface);
        if (e.slot) {
            e.region = e.slot->region;
        } else {
            e.texture = uploadSurface(surface);
            e.region = {e.texture.id, e.texture.width, e.texture.height, 0, 0, 1, 1};
        }
        SDL_FreeSurface(surface);
        it = textures_.emplace(Key{file, std::get<1>(key), std::get<2>(key)}, e).first;
    }
    it->second.lastUsed = frame_;
    // Map nodes do not move when others are added, so the pointer holds until this entry is
    // erased.
    return &it->second.region;
}

void TextureCache::endFrame() {
    ++frame_;
    evictUnusedTextures(textures_, frame_, kKeepFrames);
}

}  // namespace eng
