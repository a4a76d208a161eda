#pragma once
// Texts drawn into textures with SDL_ttf: UTF-8 with colour runs, laid out in lines by the
// line-breaking rules of their language (engine/text/TextLayout.h), lines aligned left,
// centre or right, in the fonts of engine/text/FontCache.h.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Math.h"
#include "engine/render/GlTexture.h"
#include "engine/render/TextureAtlas.h"
#include "engine/text/FontCache.h"
#include "engine/ui/Text.h"

namespace eng {

class Log;

class TextRaster {
public:
    explicit TextRaster(Log& log) : fonts_(log) {}
    ~TextRaster();
    TextRaster(const TextRaster&) = delete;
    TextRaster& operator=(const TextRaster&) = delete;

    // The font file in use; empty when none could be found.
    const std::string& fontFile() const { return fonts_.defaultFile(); }

    // `text` in `color` (its alpha is left to the drawing) at `pixelSize`, wrapped to
    // `maxWidth` pixels when that is above 0, in `font` (none: the default font). Null when
    // there is no font or nothing to draw.
    const TextureRegion* get(const std::string& text, bool rich, Color color, int pixelSize, int maxWidth, TextAlign align,
                         const Font* font = nullptr);
    void endFrame();
    // Packs the texts drawn from now on into `atlas` where they fit (null: none).
    void useAtlas(TextureAtlas* atlas) { atlas_ = atlas; }

private:
    struct Entry {
        GlTexture texture;  // none when the text is in the atlas
        std::optional<TextureAtlas::Slot> slot;
        TextureRegion region;
        unsigned long lastUsed = 0;
    };
    using Key = std::tuple<std::string, bool, unsigned, int, int, int, std::string>;

    FontCache fonts_;
    TextureAtlas* atlas_ = nullptr;
    // Looked up by views of the text and font path (std::less<>): a frame's lookups copy nothing.
    std::map<Key, Entry, std::less<>> textures_;
    unsigned long frame_ = 0;
};

}  // namespace eng
