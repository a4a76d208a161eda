#pragma once
// Sprite images as GL textures. SVG files are rasterised at the size they are drawn on screen
// (rounded up a little so that small changes reuse a texture); bitmaps are loaded as they are.
// Textures not drawn for a while are released.

#include <map>
#include <string>
#include <tuple>

#include "engine/core/Math.h"
#include "engine/render/GlTexture.h"
#include "engine/resources/Resources.h"

namespace eng {

class Log;

class TextureCache {
public:
    explicit TextureCache(Log& log) : log_(log) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The image's own size in pixels (an SVG's width and height); the sprite's when unreadable.
    Vec2 naturalSize(const Sprite& sprite);
    // A texture for drawing `sprite` over about `pixels` on screen; null when it cannot load.
    const GlTexture* get(const Sprite& sprite, Vec2 pixels);
    void endFrame();
    std::size_t size() const { return textures_.size(); }

private:
    struct Entry {
        GlTexture texture;
        unsigned long lastUsed = 0;
    };
    using Key = std::tuple<std::string, int, int>;

    Log& log_;
    std::map<std::string, Vec2> natural_;
    std::map<std::string, bool> failed_;
    std::map<Key, Entry> textures_;
    unsigned long frame_ = 0;
};

}  // namespace eng
