#pragma once
// Sprite images as GL textures. SVG files are rasterised at the size they are drawn on screen
// (rounded up a little so that small changes reuse a texture); bitmaps are loaded as they are.
// Textures not drawn for a while are released. With an atlas, images that fit are packed into
// its pages instead of textures of their own.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Math.h"
#include "engine/render/GlTexture.h"
#include "engine/render/TextureAtlas.h"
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
    // Where to read `sprite` drawn over about `pixels` on screen; null when it cannot load.
    const TextureRegion* get(const Sprite& sprite, Vec2 pixels);
    // Packs the images read from now on into `atlas` where they fit (null: none).
    void useAtlas(TextureAtlas* atlas) { atlas_ = atlas; }
    void endFrame();
    std::size_t size() const { return textures_.size(); }

private:
    struct Entry {
        GlTexture texture;  // none when the image is in the atlas
        std::optional<TextureAtlas::Slot> slot;
        TextureRegion region;
        unsigned long lastUsed = 0;
    };
    using Key = std::tuple<std::string, int, int>;

    Log& log_;
    TextureAtlas* atlas_ = nullptr;
    std::map<std::string, Vec2> natural_;
    // Both looked up by the sprite's own path (std::less<>), so a frame's lookups copy nothing.
    std::map<std::string, bool, std::less<>> failed_;
    std::map<Key, Entry, std::less<>> textures_;
    unsigned long frame_ = 0;
};

}  // namespace eng
